#include "qt/QPainterSurface.h"

#include <QFontDatabase>
#include <QHash>
#include <QPaintDevice>
#include <QPainterPath>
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
// once at a large size where rounding does not matter.
double cellPerPixel(const QFont& base)
{
    static QHash<QString, double> ratios;
    const QString key = base.family() + QString::number(base.weight());
    auto it = ratios.constFind(key);
    if (it != ratios.constEnd())
        return *it;
    QFont probe = base;
    probe.setPixelSize(1000);
    const QFontMetricsF m(probe);
    const double ratio = (m.ascent() + m.descent()) / 1000.0;
    const double safe = ratio > 0.5 && ratio < 2.0 ? ratio : 1.15;
    ratios.insert(key, safe);
    return safe;
}

}  // namespace

QPainterSurface::QPainterSurface(QPainter& painter)
    : painter_(painter)
{
    const int dpi = painter_.device() ? painter_.device()->logicalDpiY() : 96;
    dpi_ = dpi > 0 ? dpi : 96;
    pen_ = QPen(Qt::black, 0, Qt::SolidLine);
    pen_.setCosmetic(false);
    applyPen();
    painter_.setBrush(Qt::white);
    setFont(FontSpec{});
    if (painter_.hasClipping())
        visible_ = painter_.clipBoundingRect();
}

QString QPainterSurface::familyFor(const std::string& face)
{
    if (face == faceArial || face == faceArialBold)
        return QStringLiteral("Liberation Sans");
    // Times New Roman, and Symbol's Greek letters, from the serif face.
    return QStringLiteral("Liberation Serif");
}

const QPainterSurface::Run& QPainterSurface::CachedFont::run(const std::string& text)
{
    auto it = runs.find(text);
    if (it != runs.end())
        return it->second;
    // Numbers change with the input; keep the cache from growing without end.
    if (runs.size() > 20000)
        runs.clear();
    Run r;
    r.text = fromUtf8(text);
    r.width = metrics.horizontalAdvance(r.text);
    return runs.emplace(text, std::move(r)).first->second;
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
    const std::string key =
        spec.face + '/' + std::to_string(spec.height) + '/' + std::to_string(spec.weight) + '/' + std::to_string(dpi_);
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
        const double em = spec.height / cellPerPixel(font);
        font.setPointSizeF(em * 72.0 / dpi_);
        QFontMetricsF metrics(font, painter_.device());
        it = fonts.emplace(key, CachedFont{font, metrics, metrics.ascent(), {}}).first;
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
    painter_.setFont(font_->font);
}

void QPainterSurface::applyPen()
{
    painter_.setPen(pen_);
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
    pen_ = penFor(style, width, colour, painter_.deviceTransform());
    applyPen();
}

void QPainterSurface::setSolidBrush(Rgb colour)
{
    painter_.setBrush(toQColor(colour));
}

void QPainterSurface::setHollowBrush()
{
    painter_.setBrush(Qt::NoBrush);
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
    const Run& run = font_->run(text);
    const QString& s = run.text;
    const double width = run.width;
    if (spec_.escapement != 0) {
        painter_.save();
        painter_.translate(x, y);
        painter_.rotate(-spec_.escapement / 10.0);
        painter_.fillRect(QRectF(0, 0, width, spec_.height), background_);
        painter_.setPen(textColour_);
        painter_.drawText(QPointF(0, font_->ascent), s);
        painter_.restore();
        return;
    }
    painter_.fillRect(QRectF(x, y, width, spec_.height), background_);
    painter_.setPen(textColour_);
    painter_.drawText(QPointF(x, y + font_->ascent), s);
    applyPen();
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
    if (to != current_)
        painter_.drawLine(current_, to);
    current_ = to;
}

void QPainterSurface::rectangle(int left, int top, int right, int bottom)
{
    painter_.drawRect(QRectF(left, top, right - left, bottom - top));
}

void QPainterSurface::ellipse(int left, int top, int right, int bottom)
{
    painter_.drawEllipse(QRectF(left, top, right - left, bottom - top));
}

}  // namespace rivo
