#include "drawings/SectionSketch.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "drawings/Primitives.h"
#include "project/SectionType.h"

namespace rivo {

namespace {

constexpr int side = 300;
// The section fills at most 70 % of the square either way, leaving room for
// the dimensions around it.
constexpr double reach = 0.7 * side;
constexpr double halfReach = reach / 2;

// k·v rounded half up within [0, cap]: a size that is not positive or not a
// number draws as nothing, an absurd one as large as the square allows.
double scaled(double k, double v, double cap)
{
    const double x = k * v;
    if (!(x > 0))
        return 0;
    return std::min(roundToWhole(std::min(x, cap)), cap);
}

// Dimensions are written only for sizes a reader could take for real.
bool shown(double v)
{
    return std::isfinite(v) && v > 0;
}

enum class Beside { Right, Left };

// Everything goes through here so that coordinates stay inside the square,
// whatever the sizes did to them.
class Sketch {
public:
    Sketch(DrawingSurface& s, int left, int top)
        : s_(s)
        , left_(left)
        , top_(top)
        , right_(left + side)
        , bottom_(top + side)
    {
    }

    DrawingSurface& surface()
    {
        return s_;
    }
    double left() const
    {
        return left_;
    }
    double top() const
    {
        return top_;
    }
    double right() const
    {
        return right_;
    }

    int x(double v) const
    {
        return static_cast<int>(within(v, left_, right_));
    }
    int y(double v) const
    {
        return static_cast<int>(within(v, top_, bottom_));
    }

    void move(double px, double py)
    {
        s_.moveTo(x(px), y(py));
    }
    void to(double px, double py)
    {
        s_.lineTo(x(px), y(py));
    }
    void line(double x1, double y1, double x2, double y2)
    {
        move(x1, y1);
        to(x2, y2);
    }

    void font(const FontSpec& f)
    {
        if (!(hasFont_ && f == font_))
            s_.setFont(f);
        font_ = f;
        hasFont_ = true;
    }

    int width(const std::string& text)
    {
        font(labelFont());
        return s_.textWidth(text);
    }

    // Reference at the top left of the cell; the cell kept inside when it fits.
    void text(double px, double py, const std::string& text)
    {
        const int w = width(text);
        px = within(px, left_, right_ - w);
        py = within(py, top_, bottom_ - labelHeight);
        s_.textOut(x(px), y(py), text);
    }

    // Runs upwards from the reference; the cell spans the label height to the
    // right of it.
    void verticalText(double px, double py, const std::string& text)
    {
        font(verticalLabelFont());
        const int w = s_.textWidth(text);
        px = within(px, left_, right_ - verticalLabelHeight);
        py = within(within(py, top_ + w, bottom_), top_, bottom_);
        s_.textOut(x(px), y(py), text);
    }

    // The ticks reach 10 across a dimension line and the line runs on 5 past
    // its ends, so its points keep that far from the square's edges.
    double dimX(double v) const
    {
        return within(v, left_ + 10, right_ - 10);
    }
    double dimY(double v) const
    {
        return within(v, top_ + 10, bottom_ - 10);
    }

    // A label sits on the line, breaking it, when the line is long enough;
    // otherwise it follows the line's end.
    void horizontalDimension(double x1, double x2, double py, const std::string& label, Beside beside = Beside::Right)
    {
        x1 = dimX(x1);
        x2 = dimX(x2);
        py = dimY(py);
        drawDimensionLine(s_, x1, py, x2, py, 1, 0);
        // 13 left of the middle, but never over the far tick of a short line.
        double tx = std::min((x1 + x2) / 2 - 13, x2 - 5 - width(label));
        if ((x2 - x1) / 2 <= 25)
            tx = beside == Beside::Right ? x2 + 10 : x1 - 10 - width(label);
        text(tx, py - 7, label);
    }

    void verticalDimension(double px, double y1, double y2, const std::string& label)
    {
        px = dimX(px);
        y1 = dimY(y1);
        y2 = dimY(y2);
        drawDimensionLine(s_, px, y1, px, y2, 0, 1);
        font(verticalLabelFont());
        const int w = s_.textWidth(label);
        double ty = (y1 + y2) / 2 + w / 2.0;
        if ((y2 - y1) / 2 <= 25)
            ty = y1 - 10;
        verticalText(px - verticalLabelHeight / 2.0, ty, label);
    }

    // A plate thickness: a short vertical line with its label to the right,
    // clear of the ticks.
    void thicknessDimension(double px, double y1, double y2, const std::string& label)
    {
        px = dimX(px);
        y1 = dimY(y1);
        y2 = dimY(y2);
        drawDimensionLine(s_, px, y1, px, y2, 0, 1);
        text(px + 12, (y1 + y2) / 2 - labelHeight / 2.0, label);
    }

    void arc(double x1, double y1, double x2, double y2, double cx, double cy)
    {
        drawArc(s_, within(x1, left_, right_), within(y1, top_, bottom_), within(x2, left_, right_),
                within(y2, top_, bottom_), within(cx, left_, right_), within(cy, top_, bottom_));
    }

    // Corners of radius r, each drawn from its start on the edge before it.
    void roundedRectangle(double x0, double y0, double x1, double y1, double r)
    {
        move(x0 + r, y0);
        to(x1 - r, y0);
        if (r > 0)
            arc(x1 - r, y0, x1, y0 + r, x1 - r, y0 + r);
        to(x1, y1 - r);
        if (r > 0)
            arc(x1, y1 - r, x1 - r, y1, x1 - r, y1 - r);
        to(x0 + r, y1);
        if (r > 0)
            arc(x0 + r, y1, x0, y1 - r, x0 + r, y1 - r);
        to(x0, y0 + r);
        if (r > 0)
            arc(x0, y0 + r, x0 + r, y0, x0 + r, y0 + r);
    }

    void ellipse(double x0, double y0, double x1, double y1)
    {
        s_.ellipse(x(x0), y(y0), x(x1), y(y1));
    }

private:
    DrawingSurface& s_;
    double left_, top_, right_, bottom_;
    FontSpec font_;
    bool hasFont_ = false;
};

// A weld of leg a at the corner where a web face meets a flange face, filled
// with ten lines parallel to its throat; (dx, dy) points away from the web and
// away from the flange.
void weld(Sketch& k, double webX, double flangeY, double a, int dx, int dy)
{
    if (!(a > 0))
        return;
    for (int i = 1; i <= 10; ++i) {
        const double d = a * i / 10;
        k.line(webX + dx * d, flangeY, webX, flangeY + dy * d);
    }
}

struct StressPoint {
    double x, y;
    bool top;
};

}  // namespace

void drawSectionSketch(DrawingSurface& s, int type, double zc, double b1, double b2, double t1, double t2, double tw,
                       double h, double r, double e0, double aw, double gap, int left, int top)
{
    // The square's far corner must be a coordinate at all.
    if (left > INT_MAX - side || top > INT_MAX - side) {
        leaveForTheReport(s);
        return;
    }
    Sketch k(s, left, top);

    s.setPen(PenStyle::Solid, 0, sketchShade);
    s.setSolidBrush(sketchShade);
    s.rectangle(left, top, left + side, top + side);
    s.setBackgroundColour(white);

    const bool iSection = type == sectionRolledI || type == sectionWeldedI;
    const bool welded = type == sectionWeldedI || type == sectionTwoWeb;
    const bool channel = type == sectionChannel;
    const bool tube = isBoxTube(type);
    const bool circle = type == sectionCircularTube;
    if (!(iSection || welded || channel || tube || circle)) {
        leaveForTheReport(s);
        return;
    }

    // A circle's width is its diameter, whatever width the record still holds.
    double widest = circle ? h : 0;
    if (!circle) {
        if (b1 > 0)
            widest = b1;
        if (b2 > widest)
            widest = b2;
    }
    double scale = std::numeric_limits<double>::infinity();
    if (widest > 0)
        scale = reach / widest;
    if (h > 0)
        scale = std::min(scale, reach / h);
    if (!(std::isfinite(scale) && scale > 0)) {
        leaveForTheReport(s);
        return;
    }

    const double cx0 = roundToWhole(left + side / 2.0);
    const double cy = roundToWhole(top + side / 2.0);

    // Half sizes unless named otherwise; each within the square's reach.
    const double hk = scaled(scale, h / 2, halfReach);
    const double yT = cy - hk, yB = cy + hk;
    const double t1k = std::min(scaled(scale, t1, reach), 2 * hk);
    const double t2k = std::min(scaled(scale, t2, reach), 2 * hk - t1k);
    const double b1k = channel ? scaled(scale, b1, reach) : scaled(scale, b1 / 2, halfReach);  // channel: full width
    const double b2k = channel ? b1k : scaled(scale, b2 / 2, halfReach);
    const double twk = scaled(scale, tw / 2, halfReach);
    const double wallK = scaled(scale, tw, reach);  // full web or wall of channels and tubes
    const double rk = welded ? 0 : scaled(scale, r, halfReach);
    const double awk = welded ? scaled(scale, aw, halfReach) : 0;
    const double gk = type == sectionTwoWeb ? scaled(scale, gap / 2, halfReach) : 0;
    const double zck = welded ? std::min(scaled(scale, zc, reach), 2 * hk) : hk;
    const double yC = yB - zck;
    const double yf1 = yT + t1k, yf2 = yB - t2k;  // inner faces of the flanges

    // A shallow channel comes out large; moving it left leaves room on the
    // right for its thickness labels.
    const double cx = channel && h < 80 ? roundToWhole(cx0 - (cx0 - left) / 5) : cx0;
    const double backX = cx - roundToWhole(b1k / 2);  // channel's web back
    const double tipX = backX + b1k;                  // channel's flange tips
    const double e0k = channel ? std::min(scaled(scale, e0, reach), b1k) : 0;
    const double zx = channel ? backX + e0k : cx;  // the z-z axis

    // Stress points in the order of their numbers; the flange tips (3 to 6)
    // only on I sections and girders.
    std::array<StressPoint, 6> points{{{zx, yT, true},
                                       {zx, yB, false},
                                       {cx + b1k, yT, true},
                                       {cx + b2k, yB, false},
                                       {cx - b1k, yT, true},
                                       {cx - b2k, yB, false}}};
    const int pointCount = iSection || welded ? 6 : 2;

    // The numbers go in first so that the lines drawn later stay whole where a
    // number's background touches them. Each sits to the left of its point,
    // above the top fibre or below the bottom one, clear of the width
    // dimensions.
    s.setTextColour(labelMagenta);
    for (int i = 0; i < pointCount; ++i) {
        const std::string number = std::to_string(i + 1);
        const StressPoint& p = points[static_cast<std::size_t>(i)];
        k.text(p.x - 3 - k.width(number), p.top ? p.y - 15 : p.y + 2, number);
    }

    s.setPen(PenStyle::Solid, 2, black);
    s.setHollowBrush();
    if (iSection) {
        const double xl = cx - twk, xr = cx + twk;
        double rf = 0;
        if (type == sectionRolledI)
            rf = within(std::min({rk, b1k - twk, b2k - twk, (yf2 - yf1) / 2}), 0, halfReach);
        k.move(cx - b1k, yT);
        k.to(cx + b1k, yT);
        k.to(cx + b1k, yf1);
        k.to(xr + rf, yf1);
        if (rf > 0)
            k.arc(xr + rf, yf1, xr, yf1 + rf, xr + rf, yf1 + rf);
        k.to(xr, yf2 - rf);
        if (rf > 0)
            k.arc(xr, yf2 - rf, xr + rf, yf2, xr + rf, yf2 - rf);
        k.to(cx + b2k, yf2);
        k.to(cx + b2k, yB);
        k.to(cx - b2k, yB);
        k.to(cx - b2k, yf2);
        k.to(xl - rf, yf2);
        if (rf > 0)
            k.arc(xl - rf, yf2, xl, yf2 - rf, xl - rf, yf2 - rf);
        k.to(xl, yf1 + rf);
        if (rf > 0)
            k.arc(xl, yf1 + rf, xl - rf, yf1, xl - rf, yf1 + rf);
        k.to(cx - b1k, yf1);
        k.to(cx - b1k, yT);
    } else if (type == sectionTwoWeb) {
        k.move(cx - b1k, yT);
        k.to(cx + b1k, yT);
        k.to(cx + b1k, yf1);
        k.to(cx + gk, yf1);
        k.to(cx + gk, yf2);
        k.to(cx + b2k, yf2);
        k.to(cx + b2k, yB);
        k.to(cx - b2k, yB);
        k.to(cx - b2k, yf2);
        k.to(cx - gk, yf2);
        k.to(cx - gk, yf1);
        k.to(cx - b1k, yf1);
        k.to(cx - b1k, yT);
        // Webs thicker than half the gap close the box.
        if (gk > 2 * twk) {
            k.move(cx - gk + 2 * twk, yf1);
            k.to(cx + gk - 2 * twk, yf1);
            k.to(cx + gk - 2 * twk, yf2);
            k.to(cx - gk + 2 * twk, yf2);
            k.to(cx - gk + 2 * twk, yf1);
        }
    } else if (channel) {
        const double xw = backX + std::min(wallK, b1k);
        const double rf = within(std::min({rk, tipX - xw, (yf2 - yf1) / 2}), 0, halfReach);
        k.move(backX, yT);
        k.to(tipX, yT);
        k.to(tipX, yf1);
        k.to(xw + rf, yf1);
        if (rf > 0)
            k.arc(xw + rf, yf1, xw, yf1 + rf, xw + rf, yf1 + rf);
        k.to(xw, yf2 - rf);
        if (rf > 0)
            k.arc(xw, yf2 - rf, xw + rf, yf2, xw + rf, yf2 - rf);
        k.to(tipX, yf2);
        k.to(tipX, yB);
        k.to(backX, yB);
        k.to(backX, yT);
    } else if (tube) {
        const double ro = std::min({rk, b1k, hk});
        k.roundedRectangle(cx - b1k, yT, cx + b1k, yB, ro);
        const double innerHalfWidth = b1k - wallK;
        const double innerHalfDepth = (yf2 - yf1) / 2;
        // A wall as thick as half the tube leaves no hollow to draw.
        if (innerHalfWidth > 0 && innerHalfDepth > 0) {
            const double ri = within(std::min({ro - std::max(wallK, t1k), innerHalfWidth, innerHalfDepth}), 0, ro);
            k.roundedRectangle(cx - innerHalfWidth, yf1, cx + innerHalfWidth, yf2, ri);
        }
    } else {
        k.ellipse(cx - hk, cy - hk, cx + hk, cy + hk);
        const double ri = hk - wallK;
        if (ri > 0)
            k.ellipse(cx - ri, cy - ri, cx + ri, cy + ri);
    }

    if (welded) {
        s.setPen(PenStyle::Solid, 0, black);
        const double halfWeb = (yf2 - yf1) / 2;
        // A weld never runs past the plate beside it.
        auto leg = [&](double room) { return within(std::min({awk, room, halfWeb}), 0, halfReach); };
        if (type == sectionWeldedI) {
            for (int dx : {-1, 1}) {
                weld(k, cx + dx * twk, yf1, leg(b1k - twk), dx, 1);
                weld(k, cx + dx * twk, yf2, leg(b2k - twk), dx, -1);
            }
        } else {
            const double inner = gk - 2 * twk;
            for (int dx : {-1, 1}) {
                weld(k, cx + dx * gk, yf1, leg(b1k - gk), dx, 1);
                weld(k, cx + dx * gk, yf2, leg(b2k - gk), dx, -1);
                if (inner > 0) {
                    weld(k, cx + dx * (gk - 2 * twk), yf1, leg(inner), -dx, 1);
                    weld(k, cx + dx * (gk - 2 * twk), yf2, leg(inner), -dx, -1);
                }
            }
        }
    }

    s.setPen(PenStyle::DashDot, 0, red);
    s.setTextColour(red);
    const double axisEnd = within(0.95 * (left + side), left + 15, k.right());
    k.line(left + 15, yC, axisEnd, yC);
    // The letter goes past the axis's end when the outline reaches under it,
    // as a tube's wall or a flange at the centroid's height does.
    const double letterTop = yC - 16, letterBottom = yC - 2;
    auto spans = [&](double y0, double y1) { return y0 <= letterBottom && y1 >= letterTop; };
    double outlineRight = cx + twk;
    if (tube)
        outlineRight = cx + b1k;
    else if (circle)
        outlineRight = cx + hk;
    else if (channel)
        outlineRight = spans(yT, yf1) || spans(yf2, yB) ? tipX : backX + wallK;
    else {
        if (type == sectionTwoWeb)
            outlineRight = cx + gk;
        if (spans(yT, yf1))
            outlineRight = std::max(outlineRight, cx + b1k);
        if (spans(yf2, yB))
            outlineRight = std::max(outlineRight, cx + b2k);
    }
    k.text(outlineRight < axisEnd - 12 ? axisEnd - 10 : axisEnd + 2, letterTop, "Y");
    k.line(zx, cy + 135, zx, cy - 147);
    k.text(zx + 4, cy - 147, "Z");

    s.setPen(PenStyle::Solid, 0, dimensionBlue);
    s.setTextColour(dimensionBlue);

    if (channel) {
        if (shown(b1))
            k.horizontalDimension(backX, tipX, yT - 20, formatNumber(" %3.1lf ", b1));
        if (shown(e0))
            k.horizontalDimension(backX, zx, yB + 30, formatNumber("%2.1lf", e0));
    } else if (!circle) {
        if (shown(b1))
            k.horizontalDimension(cx - b1k, cx + b1k, yT - 20, formatNumber(" %3.1lf ", b1));
        if (shown(b2))
            k.horizontalDimension(cx - b2k, cx + b2k, yB + 30, formatNumber(" %3.1lf ", b2));
    }

    // Web thickness a third of the way down to the bottom flange, clear of a
    // centroid line near the middle.
    const double webY = cy + hk / 3;
    if (iSection && shown(tw))
        k.horizontalDimension(cx - twk, cx + twk, webY, formatNumber("%2.1lf", tw));
    if (type == sectionTwoWeb) {
        if (shown(tw)) {
            const std::string label = formatNumber("%2.1lf", tw);
            k.horizontalDimension(cx - gk, cx - gk + 2 * twk, webY, label, Beside::Left);
            k.horizontalDimension(cx + gk - 2 * twk, cx + gk, webY, label);
        }
        // Above the middle, where the centroid height's label is not.
        if (shown(gap))
            k.horizontalDimension(cx - gk, cx + gk, cy - hk / 3, formatNumber(" %3.1lf ", gap));
    }

    if (shown(h)) {
        double outer = cx - std::max(b1k, b2k);
        if (channel)
            outer = backX;
        else if (tube)
            outer = cx - b1k;
        const double depthX = circle ? cx - hk - 15 : (left + outer) / 2;
        k.verticalDimension(depthX, yT, yB, formatNumber(" %3.1lf ", h));
    }

    // The centroid height goes where the section leaves a free strip from the
    // bottom fibre up: beside the web over the bottom flange, inside a box or
    // tube, between a channel's axis and its tips, right of a circle.
    const double zcValue = welded ? zc : h / 2;
    if (shown(zcValue) && zck > 0) {
        double zcX = cx - (twk + b2k) / 2;
        if (type == sectionTwoWeb)
            zcX = gk > 2 * twk ? cx - (gk - 2 * twk) / 2 : cx - (gk + b2k) / 2;
        else if (channel)
            zcX = (zx + tipX) / 2;
        else if (tube)
            zcX = cx - (b1k - wallK) / 2;
        else if (circle)
            zcX = cx + hk + 25;  // clear of the letter Y past the axis's end
        k.verticalDimension(zcX, yC, yB, formatNumber(" %3.1lf ", zcValue));
    }

    if (circle) {
        // The wall where it is cut square: at the centre's height, labelled
        // inside the tube.
        if (shown(tw))
            k.horizontalDimension(cx - hk, cx - hk + wallK, yC, formatNumber("%3.1lf", tw));
    } else {
        const double tip1 = channel ? tipX : cx + b1k;
        const double tip2 = channel ? tipX : cx + b2k;
        if (shown(t1))
            k.thicknessDimension(tip1 + 5, yT, yf1, formatNumber("%3.1lf", t1));
        if (shown(t2))
            k.thicknessDimension(tip2 + 5, yf2, yB, formatNumber("%3.1lf", t2));
    }

    s.setPen(PenStyle::Solid, 0, labelMagenta);
    s.setSolidBrush(labelMagenta);
    for (int i = 0; i < pointCount; ++i) {
        const StressPoint& p = points[static_cast<std::size_t>(i)];
        k.ellipse(p.x - 1, p.y - 1, p.x + 1, p.y + 1);
    }

    leaveForTheReport(s);
}

}  // namespace rivo
