#include "drawings/Primitives.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "drawings/Typesetting.h"

namespace rivo {

namespace {

// Truncation towards zero, kept inside int so absurd sizes cannot overflow.
int toInt(double v)
{
    if (!(v == v))
        return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (v <= lo)
        return std::numeric_limits<int>::min();
    if (v >= hi)
        return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

void line(DrawingSurface& s, double xa, double ya, double xb, double yb)
{
    s.moveTo(toInt(xa), toInt(ya));
    s.lineTo(toInt(xb), toInt(yb));
}

}  // namespace

void drawDimensionLine(DrawingSurface& s, double x1, double y1, double x2, double y2, int dx, int dy)
{
    line(s, x1 - 5 * dx, y1 - 5 * dy, x2 + 5 * dx, y2 + 5 * dy);
    line(s, x1 + 10 * dy, y1 + 10 * dx, x1 - 10 * dy, y1 - 10 * dx);
    line(s, x2 + 10 * dy, y2 + 10 * dx, x2 - 10 * dy, y2 - 10 * dx);
    line(s, x1 - 4, y1 + 4, x1 + 4, y1 - 4);
    line(s, x2 - 4, y2 + 4, x2 + 4, y2 - 4);
}

void drawArc(DrawingSurface& s, double x1, double y1, double x2, double y2, double cx, double cy)
{
    const double r2 = (cx - x1) * (cx - x1) + (cy - y1) * (cy - y1);
    s.moveTo(toInt(x1), toInt(y1));
    const double sign = (cy > y1 || cy > y2) ? -1.0 : 1.0;
    double y = y1;
    for (int i = 1; i <= 100; ++i) {
        double x = x1 + i * (x2 - x1) / 100;
        const double d = r2 - (x - cx) * (x - cx);
        if (d >= 0)
            y = roundToWhole(cy + sign * std::sqrt(d));
        if (i == 100) {
            x = x2;
            y = y2;
        }
        s.lineTo(toInt(roundToWhole(x)), toInt(y));
    }
}

double roundToWhole(double x)
{
    const double f = std::floor(x);
    return (x - f < 0.5) ? f : std::ceil(x);
}

std::string formatNumber(const char* format, double value)
{
    std::string text = formatValue(format, value);
    if (text.size() > 59)
        text.resize(59);
    return text;
}

FontSpec labelFont()
{
    return {faceArial, labelHeight, weightNormal, 0};
}

FontSpec verticalLabelFont()
{
    return {faceArial, verticalLabelHeight, weightNormal, 900};
}

double within(double v, double lo, double hi)
{
    if (!(v >= lo) || hi < lo)
        return lo;
    return v > hi ? hi : v;
}

double wholePixels(double v)
{
    const double r = roundToWhole(v);
    return std::isnan(r) ? 0 : r;
}

int DrawingBox::x(double v) const
{
    return static_cast<int>(within(v, left_, right_));
}

int DrawingBox::y(double v) const
{
    return static_cast<int>(within(v, top_, bottom_));
}

double DrawingBox::dimX(double v) const
{
    const double middle = (left_ + right_) / 2;
    return within(v, std::min(left_ + 10, middle), std::max(right_ - 10, middle));
}

double DrawingBox::dimY(double v) const
{
    const double middle = (top_ + bottom_) / 2;
    return within(v, std::min(top_ + 10, middle), std::max(bottom_ - 10, middle));
}

void DrawingBox::move(double px, double py)
{
    s_.moveTo(x(px), y(py));
}

void DrawingBox::to(double px, double py)
{
    s_.lineTo(x(px), y(py));
}

void DrawingBox::line(double x1, double y1, double x2, double y2)
{
    move(x1, y1);
    to(x2, y2);
}

void DrawingBox::rectangle(double x1, double y1, double x2, double y2)
{
    s_.rectangle(x(x1), y(y1), x(x2), y(y2));
}

void DrawingBox::ellipse(double x1, double y1, double x2, double y2)
{
    s_.ellipse(x(x1), y(y1), x(x2), y(y2));
}

void DrawingBox::arc(double x1, double y1, double x2, double y2, double cx, double cy)
{
    drawArc(s_, within(x1, left_, right_), within(y1, top_, bottom_), within(x2, left_, right_),
            within(y2, top_, bottom_), within(cx, left_, right_), within(cy, top_, bottom_));
}

void DrawingBox::text(double px, double py, const std::string& text)
{
    const int w = s_.textWidth(text);
    s_.textOut(x(within(px, left_, right_ - w)), y(within(py, top_, bottom_ - labelHeight)), text);
}

void DrawingBox::verticalText(double px, double py, const std::string& text)
{
    const int w = s_.textWidth(text);
    s_.textOut(x(within(px, left_, right_ - verticalLabelHeight)), y(within(py, top_ + w, bottom_)), text);
}

void DrawingBox::horizontalDimension(double x1, double x2, double py, const std::string& label, double tx, double ty)
{
    drawDimensionLine(s_, dimX(x1), dimY(py), dimX(x2), dimY(py), 1, 0);
    text(tx, ty, label);
}

void DrawingBox::verticalDimension(double px, double y1, double y2, const std::string& label, double tx, double ty)
{
    drawDimensionLine(s_, dimX(px), dimY(y1), dimX(px), dimY(y2), 0, 1);
    verticalText(tx, ty, label);
}

void leaveForTheReport(DrawingSurface& s)
{
    s.setTextColour(black);
    s.setBackgroundColour(white);
    s.setPen(PenStyle::Solid, 0, black);
    s.setSolidBrush(white);
}

std::string shortenedToFit(DrawingSurface& s, const std::string& text, int width)
{
    if (s.textWidth(text) <= width)
        return text;
    static const std::string ellipsis = "\u2026";
    // Byte offsets where a code point begins: the only places to cut.
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            cuts.push_back(i);
    auto shortened = [&](std::size_t count) {
        std::string head = text.substr(0, cuts[count]);
        while (!head.empty() && head.back() == ' ')
            head.pop_back();
        return head + ellipsis;
    };
    // The longest head that fits, by bisection: a job text may be ~1000
    // characters long and each width is a measurement.
    std::size_t lo = 0, hi = cuts.size();  // shortened(lo) fits or lo == 0; shortened(hi) does not
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (s.textWidth(shortened(mid)) <= width)
            lo = mid;
        else
            hi = mid;
    }
    return shortened(lo);
}

void DrawingSurface::textOutWithin(int x, int y, const std::string& text, int right)
{
    textOut(x, y, shortenedToFit(*this, text, right - x));
}

}  // namespace rivo
