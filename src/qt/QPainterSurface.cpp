#include "qt/QPainterSurface.h"

#include <QFontDatabase>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>
#include <cmath>

namespace rivo {

namespace {

QColor toQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

QString fromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Cell height (ascent + descent) of a family per unit of font size, measured
// once at a large size where rounding does not matter: with the face's one
// engine where the surface has one (a PDF), else with Qt's font.
double cellPerPixel(const QFont& base, const QRawFont* face)
{
    static QHash<QString, double> ratios;
    const QString key = base.family() + QString::number(base.weight()) + (face ? QStringLiteral("/face") : QString());
    auto it = ratios.constFind(key);
    if (it != ratios.constEnd())
        return *it;
    double ratio = 0;
    if (face) {
        QRawFont probe = *face;
        probe.setPixelSize(1000);
        ratio = (probe.ascent() + probe.descent()) / 1000.0;
    } else {
        QFont probe = base;
        probe.setPixelSize(1000);
        const QFontMetricsF m(probe);
        ratio = (m.ascent() + m.descent()) / 1000.0;
    }
    const double safe = ratio > 0.5 && ratio < 2.0 ? ratio : 1.15;
    ratios.insert(key, safe);
    return safe;
}

// The face as one font engine made once per family, weight and resolution;
// every size is a copy of it at that size, which asks the font configuration
// nothing more.
QRawFont rawFace(const QFont& font, int dpi)
{
    static QHash<QString, QRawFont> faces;
    const QString key = font.family() + QString::number(font.weight()) + '/' + QString::number(dpi);
    auto it = faces.constFind(key);
    if (it != faces.constEnd())
        return *it;
    QRawFont raw = QRawFont::fromFont(font);
    faces.insert(key, raw);
    return raw;
}

// The pixel size Qt gives a font set by point size on a device of `dpi`:
// hundredths first, then whole pixels.
double pixelSizeOf(const QFont& font, int dpi)
{
    const double pixels = std::floor(font.pointSizeF() * dpi / 72.0 * 100 + 0.5) / 100;
    return std::round(pixels);
}

// A text that a layout shapes as drawText does: no tabs or other controls,
// which the two place by rules of their own.
bool plainText(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x9c)
            return false;
    return true;
}

// Latin, Greek, and the punctuation, symbols and mathematical signs of the
// report: characters a shaper leaves as the character map gives them (the
// report's faces have no ligatures, and kerning is off). Marks, invisible
// format characters and the soft hyphen it treats by rules of its own.
bool unshapedScript(QChar c)
{
    const char16_t u = c.unicode();
    if (c.isMark() || c.category() == QChar::Other_Format || u == 0xad)
        return false;
    return (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u < 0x250) || (u >= 0x370 && u < 0x400) ||
           (u >= 0x2000 && u < 0x2400 && u != 0x2028 && u != 0x2029);
}

// Fills `r` with the glyphs of `raw` for its text, each advancing by its own
// width, where a shaper would give the same: every character is of such a
// script and the face has a glyph for it. False otherwise.
bool mapsWhole(const QRawFont& raw, QPainterSurface::Run& r)
{
    for (const QChar c : r.text)
        if (!unshapedScript(c))
            return false;
    const QList<quint32> indexes = raw.glyphIndexesForString(r.text);
    if (indexes.size() != r.text.size())
        return false;
    for (const quint32 i : indexes)
        if (i == 0)
            return false;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes);
    QList<QPointF> positions;
    positions.reserve(indexes.size());
    double x = 0;  // advances are whole 64ths of a unit: the sum is exact
    for (const QPointF& a : advances) {
        positions.push_back(QPointF(x, 0));
        x += a.x();
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    r.width = x;
    r.glyphs = {run};
    return true;
}

bool sameBrush(const QBrush& a, const QBrush& b)
{
    return a.style() == b.style() && (a.style() == Qt::NoBrush || a.color() == b.color());
}

// How far a box of a group must stay from the glyphs drawn before it in the
// report's order, in report units (0.7 mm): two pixels and more of a page
// shown at 72 dpi and up, so that neither antialiasing nor a viewer's
// snapping of the box to whole pixels lets the two share a pixel.
constexpr double inkMargin = 3;

}  // namespace

QPainterSurface::QPainterSurface(QPainter& painter)
    : painter_(painter)
{
    const int dpi = painter_.device() ? painter_.device()->logicalDpiY() : 96;
    dpi_ = dpi > 0 ? dpi : 96;
    // A printer's engine derives from the PDF one and writes text as text too.
    pdf_ = painter_.paintEngine() && painter_.paintEngine()->type() == QPaintEngine::Pdf;
    pen_ = QPen(Qt::black, 0, Qt::SolidLine);
    pen_.setCosmetic(false);
    useLinePen();
    brush_ = QBrush(Qt::white);
    painter_.setBrush(brush_);
    heldBrush_ = brush_;
    setFont(FontSpec{});
    if (painter_.hasClipping())
        visible_ = painter_.clipBoundingRect();
}

QPainterSurface::~QPainterSurface()
{
    // flushTexts() is the place; this keeps a forgotten group from being lost.
    drawHeldTexts();
}

QString QPainterSurface::familyFor(const std::string& face)
{
    if (face == faceArial || face == faceArialBold)
        return QStringLiteral("Liberation Sans");
    // Times New Roman, and Symbol's Greek letters, from the serif face.
    return QStringLiteral("Liberation Serif");
}

QPainterSurface::Run& QPainterSurface::CachedFont::run(const std::string& text)
{
    auto it = runs.find(text);
    if (it != runs.end())
        return it->second;
    // Numbers change with the input; keep the cache from growing without end.
    if (runs.size() > 20000)
        runs.clear();
    Run r;
    r.text = fromUtf8(text);
    if (raw && mapsWhole(*raw, r)) {
        // Mapped and measured without a shaper.
    } else if (shapingFont && plainText(r.text)) {
        // One line, left to right as the painter draws, never wrapped: the
        // advance is the one horizontalAdvance() gives, and the glyphs are
        // those drawText() would shape.
        QTextLayout layout(r.text, *shapingFont);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e9);
        layout.endLayout();
        r.width = line.horizontalAdvance();
        r.glyphs = layout.glyphRuns();
        const QPointF toBaseline(0, -line.ascent());
        for (QGlyphRun& g : r.glyphs) {
            QList<QPointF> positions = g.positions();
            for (QPointF& p : positions)
                p += toBaseline;
            g.setPositions(positions);
        }
    } else {
        r.width = metrics.horizontalAdvance(r.text);
    }
    return runs.emplace(text, std::move(r)).first->second;
}

const QRectF& QPainterSurface::CachedFont::inkOf(Run& run) const
{
    if (!run.ink) {
        if (run.glyphs.isEmpty()) {
            run.ink = metrics.tightBoundingRect(run.text);
        } else {
            // Glyph by glyph: a glyph run's own bounding rectangle is the line's
            // box, not its ink.
            QRectF ink;
            for (const QGlyphRun& g : run.glyphs) {
                const QRawFont font = g.rawFont();
                const QList<quint32> indexes = g.glyphIndexes();
                const QList<QPointF> positions = g.positions();
                for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
                    const QRectF glyph = font.boundingRect(indexes[i]);
                    if (!glyph.isEmpty())  // a blank leaves no ink
                        ink |= glyph.translated(positions[i]);
                }
            }
            run.ink = ink;
        }
    }
    return *run.ink;
}

QPainterSurface::CachedFont& QPainterSurface::fontFor(const FontSpec& spec)
{
    for (const Used& u : used_)
        if (u.spec == spec)
            return *u.font;

    // Fonts and their metrics are made once per face, size and device
    // resolution: a repaint then costs no font work. Nodes of the map stay put,
    // so surfaces may keep pointers to them.
    static std::unordered_map<std::string, CachedFont> fonts;
    const std::string key = spec.face + '/' + std::to_string(spec.height) + '/' + std::to_string(spec.weight) + '/' +
                            std::to_string(dpi_) + (pdf_ ? "/pdf" : "");
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        QFont font(familyFor(spec.face));
        font.setStyleStrategy(QFont::PreferOutline);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(false);
        const int weight = spec.face == faceArialBold ? weightBold : spec.weight;
        font.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
        // The report sizes fonts by cell height; Qt by em size in device pixels
        // of the painter's own (untransformed) units, set through point size so
        // that any resolution of the device gives the same logical size.
        std::optional<QRawFont> raw;
        if (pdf_)
            raw = rawFace(font, dpi_);
        const double em = spec.height / cellPerPixel(font, raw ? &*raw : nullptr);
        font.setPointSizeF(em * 72.0 / dpi_);
        QFontMetricsF metrics(font, painter_.device());
        if (raw)
            raw->setPixelSize(pixelSizeOf(font, dpi_));
        CachedFont cached{font, metrics, raw ? raw->ascent() : metrics.ascent(), {}, raw, {}};
        // A PDF draws every text it measures once or more, and keeps it as
        // text: shaped once, a text is not shaped again to be drawn. Images
        // are measured on far more often than drawn on, and drawn with
        // transforms of every kind: their texts stay unshaped.
        if (pdf_)
            cached.shapingFont = QFont(font, painter_.device());
        it = fonts.emplace(key, std::move(cached)).first;
    }
    used_.push_back({spec, &it->second});
    return it->second;
}

void QPainterSurface::setFont(const FontSpec& font)
{
    if (font_ && font == spec_)
        return;
    spec_ = font;
    font_ = &fontFor(font);
}

void QPainterSurface::useLinePen()
{
    if (held_ == Held::LinePen)
        return;
    painter_.setPen(pen_);
    held_ = Held::LinePen;
}

void QPainterSurface::useTextPen(const QColor& colour)
{
    if (held_ == Held::TextPen && heldTextColour_ == colour)
        return;
    painter_.setPen(colour);
    held_ = Held::TextPen;
    heldTextColour_ = colour;
}

void QPainterSurface::useNoPen()
{
    if (held_ == Held::NoPen)
        return;
    painter_.setPen(Qt::NoPen);
    held_ = Held::NoPen;
}

void QPainterSurface::useBrush(const QBrush& brush)
{
    if (sameBrush(heldBrush_, brush))
        return;
    painter_.setBrush(brush);
    heldBrush_ = brush;
}

QPen QPainterSurface::penFor(PenStyle style, int width, Rgb colour, const QTransform& t)
{
    // Width 0 is the device's thinnest line (a cosmetic pen); wider pens scale
    // with the drawing.
    QPen pen(toQColor(colour), width <= 0 ? 0 : width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    if (style != PenStyle::Solid) {
        // Dashes keep their length in report units on every device: Qt counts a
        // pattern in pen widths, and a cosmetic pen is one device pixel wide.
        const double unitsToPixels = std::sqrt(std::fabs(t.m11() * t.m22() - t.m12() * t.m21()));
        const double penWidth = width <= 0 ? 1.0 : width * unitsToPixels;
        const double k = unitsToPixels > 0 && penWidth > 0 ? unitsToPixels / penWidth : 1.0;
        const QList<qreal> dash{8 * k, 4 * k};
        const QList<qreal> dashDot{10 * k, 3 * k, 2 * k, 3 * k};
        pen.setDashPattern(style == PenStyle::Dash ? dash : dashDot);
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

void QPainterSurface::setPen(PenStyle style, int width, Rgb colour)
{
    QPen pen = penFor(style, width, colour, painter_.deviceTransform());
    if (pen == pen_)
        return;
    pen_ = std::move(pen);
    // Given to the painter with the next line.
    if (held_ == Held::LinePen)
        held_ = Held::Other;
}

void QPainterSurface::setSolidBrush(Rgb colour)
{
    brush_ = QBrush(toQColor(colour));
}

void QPainterSurface::setHollowBrush()
{
    brush_ = QBrush(Qt::NoBrush);
}

void QPainterSurface::setTextColour(Rgb colour)
{
    textColour_ = toQColor(colour);
}

void QPainterSurface::setBackgroundColour(Rgb colour)
{
    background_ = toQColor(colour);
}

void QPainterSurface::textOut(int x, int y, const std::string& text)
{
    if (text.empty())
        return;
    // A repaint of part of the report skips the texts it cannot show.
    if (!visible_.isEmpty() && spec_.escapement == 0 &&
        (y > visible_.bottom() || y + spec_.height < visible_.top() || x > visible_.right()))
        return;
    Run& run = font_->run(text);
    const QRectF cell(0, 0, run.width, spec_.height);
    if (spec_.escapement != 0) {
        drawHeldTexts();
        painter_.save();
        painter_.translate(x, y);
        painter_.rotate(-spec_.escapement / 10.0);
        painter_.fillRect(cell, background_);
        // What is set here goes with the restore.
        const Held held = held_;
        const QColor heldColour = heldTextColour_;
        const CachedFont* heldFont = heldFont_;
        useTextPen(textColour_);
        drawRun(*font_, run.text, run.glyphs, QPointF(0, font_->ascent));
        painter_.restore();
        held_ = held;
        heldTextColour_ = heldColour;
        heldFont_ = heldFont;
        return;
    }
    const QRectF box = cell.translated(x, y);
    const QPointF baseline(x, y + font_->ascent);
    if (!grouping_) {
        painter_.fillRect(box, background_);
        useTextPen(textColour_);
        drawRun(*font_, run.text, run.glyphs, baseline);
        return;
    }
    // Its box goes before the glyphs held back: it may come near none of them.
    for (const QRectF& ink : heldInk_)
        if (ink.intersects(box)) {
            drawHeldTexts();
            break;
        }
    heldTexts_.push_back({box, background_, textColour_, font_, run.text, run.glyphs, baseline});
    const QRectF& ink = font_->inkOf(run);
    if (!ink.isEmpty())
        heldInk_.push_back(ink.translated(baseline).adjusted(-inkMargin, -inkMargin, inkMargin, inkMargin));
}

void QPainterSurface::groupTexts()
{
    drawHeldTexts();
    grouping_ = true;
}

void QPainterSurface::flushTexts()
{
    drawHeldTexts();
    grouping_ = false;
}

void QPainterSurface::drawHeldTexts()
{
    if (heldTexts_.empty())
        return;
    for (const HeldText& t : heldTexts_)
        fillBox(t.box, t.background);
    // Text is filled with the pen's colour: a brush would only be written
    // out again with the pen.
    if (pdf_)
        useBrush(QBrush(Qt::NoBrush));
    for (const HeldText& t : heldTexts_) {
        useTextPen(t.colour);
        drawRun(*t.font, t.text, t.glyphs, t.baseline);
    }
    heldTexts_.clear();
    heldInk_.clear();
}

void QPainterSurface::fillBox(const QRectF& box, const QColor& colour)
{
    if (!pdf_) {
        painter_.fillRect(box, colour);
        return;
    }
    // What fillRect() hands a PDF, without taking the pen and brush back
    // between one box and the next.
    useNoPen();
    useBrush(QBrush(colour));
    painter_.drawRect(box);
}

void QPainterSurface::drawRun(const CachedFont& font, const QString& text, const QList<QGlyphRun>& glyphs,
                              const QPointF& baseline)
{
    if (glyphs.isEmpty()) {
        // The painter's font matters to drawText() alone: it is set here, not
        // for every measurement and every shaped run.
        if (heldFont_ != &font) {
            painter_.setFont(font.font);
            heldFont_ = &font;
        }
        painter_.drawText(baseline, text);
        return;
    }
    for (const QGlyphRun& g : glyphs)
        painter_.drawGlyphRun(baseline, g);
}

int QPainterSurface::textWidth(const std::string& text)
{
    return static_cast<int>(font_->run(text).width + 0.5);
}

void QPainterSurface::moveTo(int x, int y)
{
    current_ = QPoint(x, y);
}

void QPainterSurface::lineTo(int x, int y)
{
    const QPoint to(x, y);
    // A zero-length line draws nothing (Qt would paint a square-capped dot).
    if (to != current_) {
        drawHeldTexts();
        useLinePen();
        painter_.drawLine(current_, to);
    }
    current_ = to;
}

void QPainterSurface::rectangle(int left, int top, int right, int bottom)
{
    drawHeldTexts();
    useLinePen();
    useBrush(brush_);
    painter_.drawRect(QRectF(left, top, right - left, bottom - top));
}

void QPainterSurface::ellipse(int left, int top, int right, int bottom)
{
    drawHeldTexts();
    useLinePen();
    useBrush(brush_);
    painter_.drawEllipse(QRectF(left, top, right - left, bottom - top));
}

std::unordered_map<std::string, QPainterSurface::DecodedImage>& QPainterSurface::decodedImages()
{
    static std::unordered_map<std::string, DecodedImage> images;
    return images;
}

void QPainterSurface::image(int left, int top, int right, int bottom, const std::string& encoded)
{
    auto& images = decodedImages();
    auto it = images.find(encoded);
    if (it == images.end()) {
        if (images.size() >= 4)  // logos of earlier settings
            images.clear();
        QImage decoded;
        decoded.loadFromData(reinterpret_cast<const uchar*>(encoded.data()), static_cast<int>(encoded.size()));
        it = images.emplace(encoded, DecodedImage{std::move(decoded), {}}).first;
    }
    DecodedImage& d = it->second;
    if (d.image.isNull() || right <= left || bottom <= top)
        return;
    // Its proportions kept, centred in the rectangle.
    const QSizeF size = QSizeF(d.image.size()).scaled(QSizeF(right - left, bottom - top), Qt::KeepAspectRatio);
    const QRectF target(left + (right - left - size.width()) / 2, top + (bottom - top - size.height()) / 2,
                        size.width(), size.height());
    drawHeldTexts();
    const bool smooth = painter_.testRenderHint(QPainter::SmoothPixmapTransform);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (pdf_) {
        // The viewer scales it; the file keeps all its pixels for print.
        painter_.drawImage(target, d.image);
    } else {
        // Scaled down with area averaging once: a bilinear filter alone
        // would leave a much larger logo grainy on the screen.
        const QSize pixels = painter_.deviceTransform().mapRect(target).size().toSize();
        if (!pixels.isEmpty() && pixels.width() < d.image.width()) {
            if (d.scaled.size() != pixels)
                d.scaled = d.image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            painter_.drawImage(target, d.scaled);
        } else {
            painter_.drawImage(target, d.image);
        }
    }
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

}  // namespace rivo
