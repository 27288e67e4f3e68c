#pragma once

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "drawings/DrawingSurface.h"

namespace rivo {

// DrawingSurface on a QPainter: screen, preview, printer, PDF and PNG alike.
// Logical units are whatever the painter's transform maps; font sizes are cell
// heights in those units.
class QPainterSurface : public DrawingSurface {
public:
    explicit QPainterSurface(QPainter& painter);
    ~QPainterSurface() override;

    void setFont(const FontSpec& font) override;
    void setPen(PenStyle style, int width, Rgb colour) override;
    void setSolidBrush(Rgb colour) override;
    void setHollowBrush() override;
    void setTextColour(Rgb colour) override;
    void setBackgroundColour(Rgb colour) override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void ellipse(int left, int top, int right, int bottom) override;

    // From now until flushTexts(), texts that follow one another are drawn as
    // a group, their background boxes first and their glyphs after, as long
    // as no glyph of the group comes near a box drawn after it in the
    // report's order: every pixel is painted as before and in the same order,
    // and a PDF page is spared switching its graphics state from box to text
    // and back for every text. Meanwhile only this surface draws on the
    // painter, and the painter's transform stays.
    void groupTexts();
    // Draws the texts held back and groups no more.
    void flushTexts();

    // The installed family that stands in for a report face.
    static QString familyFor(const std::string& face);

    // A text as drawn in one font: the string Qt takes and its advance.
    struct Run {
        QString text;
        double width = 0;
        // On a device that keeps text as text (a PDF, a printer), the text
        // shaped when it is measured, with the baseline at 0, and drawn as it
        // is: such a page draws nearly every text it measures, some of them
        // many times.
        QList<QGlyphRun> glyphs;
        // Where its glyphs leave ink, from the reference point on the
        // baseline; found when first needed.
        std::optional<QRectF> ink;
    };
    struct CachedFont {
        QFont font;
        QFontMetricsF metrics;
        double ascent = 0;
        // The font at the device's resolution, for shaping runs; none where
        // runs are not kept shaped.
        std::optional<QFont> shapingFont;
        // On a PDF, the face at this size made from the face's one font
        // engine: most texts are mapped and measured with it, and the few
        // that need shaping (marks, a glyph the face lacks) go to
        // `shapingFont`.
        std::optional<QRawFont> raw;
        // Texts measured in this font. A pass draws the same few hundred texts
        // on every repaint and measures most of them again to lay out the
        // line, and shaping is what a text costs.
        std::unordered_map<std::string, Run> runs;
        Run& run(const std::string& text);
        const QRectF& inkOf(Run& run) const;
    };
    // The font a report face becomes on this painter's device; made once for
    // the life of the program (the report is drawn on the GUI thread only).
    CachedFont& fontFor(const FontSpec& spec);
    // The pen for a report pen under the painter's present transform.
    static QPen penFor(PenStyle style, int width, Rgb colour, const QTransform& deviceTransform);

private:
    QPainter& painter_;
    bool pdf_ = false;  // the painter writes a PDF (or prints through one)
    QPen pen_;          // the report's line pen
    QBrush brush_;      // the report's brush for rectangles and ellipses
    QColor textColour_ = Qt::black;
    QColor background_ = Qt::white;
    QPoint current_;
    FontSpec spec_;
    CachedFont* font_ = nullptr;
    // The fonts this surface has used, so that switching between them costs
    // no lookup in the program-wide cache.
    struct Used {
        FontSpec spec;
        CachedFont* font;
    };
    std::vector<Used> used_;
    int dpi_ = 96;
    QRectF visible_;  // the painter's clip in logical units; empty: everything

    // What the painter holds. Every change of pen costs a PDF page its state
    // written out again: the line pen goes back to the painter only when a
    // line is drawn, the text pen only when a text is, and a pen, brush or
    // font the painter has already is not given to it again.
    enum class Held { Other, LinePen, TextPen, NoPen };
    Held held_ = Held::Other;
    QColor heldTextColour_;
    QBrush heldBrush_;
    const CachedFont* heldFont_ = nullptr;
    void useLinePen();
    void useTextPen(const QColor& colour);
    void useNoPen();
    void useBrush(const QBrush& brush);

    // Texts held back, and where their glyphs leave ink (with a margin): the
    // boxes of the texts that join them may not reach it.
    struct HeldText {
        QRectF box;
        QColor background;
        QColor colour;
        CachedFont* font;
        QString text;
        QList<QGlyphRun> glyphs;
        QPointF baseline;
    };
    bool grouping_ = false;
    std::vector<HeldText> heldTexts_;
    std::vector<QRectF> heldInk_;
    void drawHeldTexts();
    void fillBox(const QRectF& box, const QColor& colour);
    void drawRun(const CachedFont& font, const QString& text, const QList<QGlyphRun>& glyphs, const QPointF& baseline);

public:
    void image(int left, int top, int right, int bottom, const std::string& encoded) override;

private:
    // Images decoded once for the program, by their bytes: every page's
    // header draws the same logo, and a PDF writes an image it was given
    // before (the same QImage) only once. With a copy scaled to the pixels
    // it last filled, for the screen and PNG pages.
    struct DecodedImage {
        QImage image;
        QImage scaled;
    };
    static std::unordered_map<std::string, DecodedImage>& decodedImages();
};

}  // namespace rivo
