#include "drawings/StiffenerSketches.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

#include "analysis/EnFormulas.h"
#include "drawings/Primitives.h"

namespace rivo {

namespace {

constexpr int squareLeft = 50;
constexpr int side = 300;
constexpr double cx = squareLeft + side / 2;

void thickPen(DrawingSurface& s)
{
    s.setPen(PenStyle::Solid, 2, black);
}

void outlinePen(DrawingSurface& s)
{
    s.setPen(PenStyle::Solid, 0, black);
}

void shadeEdgePen(DrawingSurface& s)
{
    s.setPen(PenStyle::Solid, 0, white);
}

void dimensionPen(DrawingSurface& s)
{
    s.setPen(PenStyle::Solid, 0, dimensionBlue);
}

void breakPen(DrawingSurface& s)
{
    s.setPen(PenStyle::Dash, 0, labelMagenta);
}

std::string label(double value)
{
    return formatNumber(" %3.1lf ", value);
}

// k·v rounded half up. A size that is not positive draws as nothing, an absurd
// one no larger than the square, so sums of them stay finite.
double scaled(double k, double v)
{
    const double x = k * v;
    if (!(x > 0))
        return 0;
    return roundToWhole(std::min(x, static_cast<double>(side)));
}

// std::min would keep or drop a NaN depending on the order of its arguments;
// here a meaningless candidate makes the scale meaningless.
double smaller(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::numeric_limits<double>::quiet_NaN();
    return std::min(a, b);
}

bool usable(double scale)
{
    return std::isfinite(scale) && scale > 0;
}

bool allFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The web length that acts with a stiffener on each side of it, 15·ε·tw.
double webStrip(double tw, double fy)
{
    return 15 * epsilon(fy) * tw;
}

// Clears the square, even for sizes that cannot be drawn, so the place the
// report keeps for the sketch is never left with whatever was there; the rest
// is drawn only when the sizes allow it. Titles and labels are black whatever
// the report last wrote in.
template <typename Draw>
void sketch(DrawingSurface& s, int top, bool drawable, Draw draw)
{
    s.beginFigure();
    // The square's far edge must be a coordinate at all.
    if (top > INT_MAX - side) {
        leaveForTheReport(s);
        s.endFigure();
        return;
    }
    shadeEdgePen(s);
    s.setSolidBrush(white);
    s.rectangle(squareLeft, top, squareLeft + side, top + side);
    outlinePen(s);
    s.setBackgroundColour(white);
    s.setTextColour(black);
    if (drawable) {
        // Everything goes through the box so that coordinates stay inside the
        // square, whatever the sizes did to them.
        DrawingBox q(s, squareLeft, top, squareLeft + side, static_cast<double>(top) + side);
        draw(q);
    }
    leaveForTheReport(s);
    s.endFigure();
}

// An effective section in plan at scale k: a stiffener's plates standing on
// the web's faces y1 (upper) and y2.
struct Plan {
    double cy, bk, tk, y1, y2;
};

Plan layOutPlan(const DrawingBox& q, double k, double b, double t, double tw)
{
    Plan g{};
    g.cy = roundToWhole(q.top() + 150);
    g.bk = scaled(k, b);
    g.tk = scaled(k, t);
    const double wh = scaled(k, tw) * 0.5;
    g.y1 = g.cy - wh;
    g.y2 = g.cy + wh;
    return g;
}

// The plates and the strips of web acting with them, each strip given by its
// left and right ends.
void shade(DrawingBox& q, const Plan& g, std::initializer_list<std::pair<double, double>> strips)
{
    DrawingSurface& s = q.surface();
    shadeEdgePen(s);
    s.setSolidBrush(sketchShade);
    q.rectangle(cx - g.tk / 2, g.y1 - g.bk, cx + g.tk / 2, g.y2 + g.bk);
    for (const auto& [from, to] : strips)
        q.rectangle(from, g.y1, to, g.y2);
    s.setSolidBrush(white);
    outlinePen(s);
}

void plates(DrawingBox& q, const Plan& g)
{
    q.move(cx + g.tk / 2, g.y1);
    q.to(cx + g.tk / 2, g.y1 - g.bk);
    q.to(cx - g.tk / 2, g.y1 - g.bk);
    q.to(cx - g.tk / 2, g.y1);
    q.move(cx + g.tk / 2, g.y2);
    q.to(cx + g.tk / 2, g.y2 + g.bk);
    q.to(cx - g.tk / 2, g.y2 + g.bk);
    q.to(cx - g.tk / 2, g.y2);
}

// The web's outline and the plates, the dashed breaks where the web is cut
// off, the title, and the web's outline again over the breaks.
template <typename Web, typename Breaks>
void outlines(DrawingBox& q, const Plan& g, const char* title, Web web, Breaks breaks)
{
    DrawingSurface& s = q.surface();
    web();
    plates(q, g);
    breakPen(s);
    s.setFont(labelFont());
    breaks();
    thickPen(s);
    q.text(cx - 60, g.cy - g.bk - 50, title);
    outlinePen(s);
    web();
}

// The plates' width b and thickness t, and the web's thickness; b's label
// bBelow under the plate's end, t's tRight right of the plate's axis.
void plateDimensions(DrawingBox& q, const Plan& g, double b, double t, double tw, double bBelow, double tRight)
{
    DrawingSurface& s = q.surface();
    dimensionPen(s);
    s.setFont(verticalLabelFont());
    s.setTextColour(dimensionBlue);
    q.verticalDimension(cx + g.tk + 15, g.y2, g.y2 + g.bk, label(b), cx + g.tk + 20, g.y2 + g.bk + bBelow);
    q.verticalDimension(300, g.y1, g.y2, label(tw), 285, g.y2 + 30);
    s.setFont(labelFont());
    q.horizontalDimension(cx - g.tk / 2, cx + g.tk / 2, g.y1 - g.bk - 15, label(t), cx + tRight, g.y1 - g.bk - 25);
}

// Section A-A: the girder's end at endX, the girder cut at cutX.
constexpr double endX = 80;
constexpr double cutX = 305;

struct EndSizes {
    double t1, t2, tw, bs, ts, ep, e, h;
};

// Section A-A laid out at scale k: the elevation above, the plan below.
struct EndLayout {
    bool rigid;
    double bk, tk, t1k, t2k, wh;  // scaled sizes; wh half the web
    double xp;                    // the inner stiffener's axis
    double yT, yB, ym;            // the flanges' outer faces and the middle between them
    double yc;                    // the web's axis in the plan
};

EndLayout layOutEnd(const DrawingBox& q, double k, const EndSizes& z)
{
    EndLayout g{};
    g.rigid = z.ep > 0;
    const double cy = roundToWhole(q.top() + 150);
    const double hh = scaled(k, z.h * 0.5);
    g.bk = scaled(k, z.bs);
    g.tk = scaled(k, z.ts);
    g.t1k = scaled(k, z.t1);
    g.t2k = scaled(k, z.t2);
    g.wh = scaled(k, z.tw) * 0.5;
    g.xp = endX + scaled(k, g.rigid ? z.ep : z.e);
    const double gap = (cy - q.top()) * 0.5;
    g.yT = cy - hh - gap;
    g.yB = g.yT + 2 * hh;
    g.ym = (g.yB + g.yT) * 0.5;
    g.yc = cy + gap;
    return g;
}

// The flanges' faces, the girder's end, the stiffeners.
void endElevation(DrawingBox& q, const EndLayout& g)
{
    for (double y : {g.yB, g.yB - g.t2k, g.yT, g.yT + g.t1k})
        q.line(endX, y, cutX, y);
    q.line(endX, g.yT, endX, g.yB);
    if (g.rigid) {
        q.move(endX, g.yB);
        q.to(endX - g.tk, g.yB);
        q.to(endX - g.tk, g.yT);
        q.to(endX, g.yT);
    }
    q.line(g.xp - g.tk / 2, g.yT + g.t1k, g.xp - g.tk / 2, g.yB - g.t2k);
    q.line(g.xp + g.tk / 2, g.yT + g.t1k, g.xp + g.tk / 2, g.yB - g.t2k);
}

// At the web's mid-depth.
void endPlan(DrawingBox& q, const EndLayout& g)
{
    const double yc = g.yc, wh = g.wh, bk = g.bk, tk = g.tk, xp = g.xp;
    q.line(endX, yc + wh, cutX, yc + wh);
    q.line(endX, yc - wh, cutX, yc - wh);
    if (g.rigid) {
        const double above = yc - wh - bk, below = yc + 2 * wh + bk;
        q.line(endX, yc - wh, endX, above);
        q.line(endX, yc - wh, endX, below);
        q.line(endX - tk, yc - wh, endX - tk, above);
        q.line(endX - tk, yc - wh, endX - tk, below);
        q.line(endX - tk, above, endX, above);
        q.line(endX - tk, below, endX, below);
    } else {
        q.line(endX, yc - wh, endX, yc + wh);
    }
    q.move(xp - tk / 2, yc - wh);
    q.to(xp - tk / 2, yc - wh - bk);
    q.to(xp + tk / 2, yc - wh - bk);
    q.to(xp + tk / 2, yc - wh);
    q.move(xp - tk / 2, yc + wh);
    q.to(xp - tk / 2, yc + wh + bk);
    q.to(xp + tk / 2, yc + wh + bk);
    q.to(xp + tk / 2, yc + wh);
}

// The breaks, the support reaction under the inner stiffener, the section
// marks and the title.
void endMarks(DrawingBox& q, const EndLayout& g)
{
    DrawingSurface& s = q.surface();
    breakPen(s);
    s.setFont(labelFont());
    q.line(cutX, g.yT - 20, cutX, g.yB + 20);
    q.line(cutX, g.yc - 20, cutX, g.yc + 30);

    thickPen(s);
    q.line(g.xp, g.yB, g.xp, g.yB + 25);
    q.line(g.xp, g.yB, g.xp - 5, g.yB + 5);
    q.line(g.xp, g.yB, g.xp + 5, g.yB + 5);
    q.text(g.xp + 10, g.yB + 10, "R");
    // The left mark and its letter start left of the square; they stop at its
    // edge, short of the depth's dimension.
    q.line(40, g.ym, 55, g.ym);
    q.line(300, g.ym, 315, g.ym);
    q.text(315, g.ym - 15, "A ");
    q.text(38, g.ym - 15, "A ");
    q.text(cx - 30, g.yc - g.bk - 40, "LÕIGE A - A");
}

void endDimensions(DrawingBox& q, const EndLayout& g, const EndSizes& z)
{
    DrawingSurface& s = q.surface();
    dimensionPen(s);
    s.setFont(verticalLabelFont());
    s.setTextColour(dimensionBlue);
    q.verticalDimension(65, g.yT, g.yB, label(z.h), 60, g.ym + 18);
    q.verticalDimension(g.xp + 15, g.yc + g.wh, g.yc + g.wh + g.bk, label(z.bs), g.xp + 20, g.yc + g.bk + 30);
    s.setFont(labelFont());
    q.horizontalDimension(endX, g.xp, g.yT - 20, label(g.rigid ? z.ep : z.e), g.xp + 3, g.yT - 20);
    q.horizontalDimension(g.xp - g.tk / 2, g.xp + g.tk / 2, g.yc - g.bk - 15, label(z.ts), g.xp + 10, g.yc - g.bk - 25);
}

}  // namespace

void drawSectionAA(DrawingSurface& s, double t1, double t2, double tw, double bs, double ts, double ep, double e,
                   double h, int top)
{
    const double k = smaller(75 / (2.2 * bs), 75 / h);
    const bool drawable = allFinite({t1, t2, tw, bs, ts, ep, e, h}) && usable(k);
    sketch(s, top, drawable, [&](DrawingBox& q) {
        const EndSizes z{t1, t2, tw, bs, ts, ep, e, h};
        const EndLayout g = layOutEnd(q, k, z);
        endElevation(q, g);
        endPlan(q, g);
        endMarks(q, g);
        endDimensions(q, g, z);
    });
}

void drawStiffenerEffectiveArea(DrawingSurface& s, double bsr, double tsr, double tw, double fy, int top)
{
    const double l15 = webStrip(tw, fy);
    const double k = smaller(210 / (2 * bsr + 20), 210 / (2.4 * l15));
    const bool drawable = allFinite({bsr, tsr, tw, fy}) && usable(k);
    sketch(s, top, drawable, [&](DrawingBox& q) {
        const Plan g = layOutPlan(q, k, bsr, tsr, tw);
        const double tk = g.tk, lk = scaled(k, l15);
        shade(q, g, {{cx - lk - tk / 2, cx + lk + tk / 2}});
        auto web = [&] {
            q.line(80, g.y1, 320, g.y1);
            q.line(80, g.y2, 320, g.y2);
        };
        auto breaks = [&] {
            q.line(320, g.y1 - 20, 320, g.y2 + 20);
            q.line(80, g.y1 - 20, 80, g.y2 + 30);
        };
        outlines(q, g, "JÄIKUSRIBI EFEKTIIVPINDALA", web, breaks);

        plateDimensions(q, g, bsr, tsr, tw, 25, 5);
        const double yd = g.y1 - 0.65 * g.bk;
        q.horizontalDimension(cx - lk - tk / 2, cx - tk / 2, yd, label(l15), cx - lk / 2 - 15, yd - 5);
        q.horizontalDimension(cx + tk / 2, cx + tk / 2 + lk, yd, label(l15), cx + lk / 2 - 15, yd - 5);
    });
}

void drawEndPostEffectiveArea(DrawingSurface& s, double bs, double ts, double tw, double fy, double e, int top)
{
    const double l15 = webStrip(tw, fy);
    const double lo = std::min(e, l15);  // the strip on the girder end's side
    double k = 210 / (std::max(l15, e) + l15);
    if (usable(k)) {
        // Scaled by the web alone, wide plates would push the title above the
        // square, and an end post far from the girder's end would put that end
        // past the square's left edge (at e = 250 already). The plates fit as
        // in the intermediate stiffener's sketch; the end keeps 10 clear for
        // its dimension, and one more for rounding.
        if (2 * bs + 20 > 0)
            k = std::min(k, 210 / (2 * bs + 20));
        if (e + ts / 2 > 0)
            k = std::min(k, (cx - squareLeft - 11) / (e + ts / 2));
    }
    const bool drawable = allFinite({bs, ts, tw, fy, e}) && usable(k);
    sketch(s, top, drawable, [&](DrawingBox& q) {
        const Plan g = layOutPlan(q, k, bs, ts, tw);
        const double tk = g.tk, ek = scaled(k, e), lk = scaled(k, l15), lok = scaled(k, lo);
        const double xe = cx - ek - tk / 2;  // the girder's end
        shade(q, g, {{cx - lok - tk / 2, cx}, {cx, cx + lk + tk / 2}});
        auto web = [&] {
            q.line(xe, g.y1, 320, g.y1);
            q.move(xe, g.y1);
            q.to(xe, g.y2);
            q.to(320, g.y2);
        };
        outlines(q, g, "TOERIBI EFEKTIIVPINDALA", web, [&] { q.line(320, g.y1 - 20, 320, g.y2 + 20); });

        plateDimensions(q, g, bs, ts, tw, 20, 15);
        const double yd = g.y1 - 0.65 * g.bk;
        q.horizontalDimension(cx - lok - tk / 2, cx - tk / 2, yd, label(lo), cx - lok / 2 - 18, yd - 5);
        q.horizontalDimension(cx + tk / 2, cx + tk / 2 + lk, yd, label(l15), cx + lk / 2 - 12, yd - 5);
        const double ye = g.y1 + 0.65 * g.bk;
        q.horizontalDimension(xe, cx - tk / 2, ye, label(e), cx - ek / 2 - 18, ye - 5);
    });
}

}  // namespace rivo
