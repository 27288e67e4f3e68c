#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>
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

    // The installed family that stands in for a report face.
    static QString familyFor(const std::string& face);

    // A text as drawn in one font: the string Qt takes and its advance.
    struct Run {
        QString text;
        double width = 0;
    };
    struct CachedFont {
        QFont font;
        QFontMetricsF metrics;
        double ascent = 0;
        // Texts measured in this font. A pass draws the same few hundred texts
        // on every repaint and measures most of them again to lay out the
        // line, and shaping is what a text costs.
        std::unordered_map<std::string, Run> runs;
        const Run& run(const std::string& text);
    };
    // The font a report face becomes on this painter's device; made once for
    // the life of the program (the report is drawn on the GUI thread only).
    CachedFont& fontFor(const FontSpec& spec);
    // The pen for a report pen under the painter's present transform.
    static QPen penFor(PenStyle style, int width, Rgb colour, const QTransform& deviceTransform);

private:
    QPainter& painter_;
    QPen pen_;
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

    void applyPen();
};

}  // namespace rivo
