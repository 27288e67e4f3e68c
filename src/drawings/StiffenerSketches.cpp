#include "drawings/StiffenerSketches.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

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

// Everything goes through here so that coordinates stay inside the square,
// whatever the sizes did to them; each is cut towards zero on the way out.
class Square {
public:
    Square(DrawingSurface& s, int top)
        : s_(s)
        , top_(top)
        , bottom_(static_cast<double>(top) + side)
    {
    }

    DrawingSurface& surface()
    {
        return s_;
    }
    double top() const
    {
        return top_;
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
    void rectangle(double x1, double y1, double x2, double y2)
    {
        s_.rectangle(x(x1), y(y1), x(x2), y(y2));
    }

    // In the selected horizontal font; the cell kept inside when it fits.
    void text(double px, double py, const std::string& text)
    {
        const int w = s_.textWidth(text);
        px = within(px, left_, right_ - w);
        py = within(py, top_, bottom_ - labelHeight);
        s_.textOut(x(px), y(py), text);
    }

    // In the selected vertical font: runs upwards from the reference, with the
    // cell to its right.
    void verticalText(double px, double py, const std::string& text)
    {
        const int w = s_.textWidth(text);
        px = within(px, left_, right_ - verticalLabelHeight);
        py = within(py, top_ + w, bottom_);
        s_.textOut(x(px), y(py), text);
    }

    // The ticks reach 10 across a dimension line and the line runs on 5 past
    // its ends, so its points keep that far from the square's edges.
    void horizontalDimension(double x1, double x2, double py, const std::string& label, double tx, double ty)
    {
        drawDimensionLine(s_, dimX(x1), dimY(py), dimX(x2), dimY(py), 1, 0);
        text(tx, ty, label);
    }

    void verticalDimension(double px, double y1, double y2, const std::string& label, double tx, double ty)
    {
        drawDimensionLine(s_, dimX(px), dimY(y1), dimX(px), dimY(y2), 0, 1);
        verticalText(tx, ty, label);
    }

private:
    double dimX(double v) const
    {
        return within(v, left_ + 10, right_ - 10);
    }
    double dimY(double v) const
    {
        return within(v, top_ + 10, bottom_ - 10);
    }

    DrawingSurface& s_;
    double left_ = squareLeft, right_ = squareLeft + side;
    double top_, bottom_;
};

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
        Square q(s, top);
        draw(q);
    }
    leaveForTheReport(s);
    s.endFigure();
}

// A stiffener's plates in plan, standing on the web faces y1 (upper) and y2.
void plates(Square& q, double y1, double y2, double b, double t)
{
    q.move(cx + t / 2, y1);
    q.to(cx + t / 2, y1 - b);
    q.to(cx - t / 2, y1 - b);
    q.to(cx - t / 2, y1);
    q.move(cx + t / 2, y2);
    q.to(cx + t / 2, y2 + b);
    q.to(cx - t / 2, y2 + b);
    q.to(cx - t / 2, y2);
}

}  // namespace

void drawSectionAA(DrawingSurface& s, double t1, double t2, double tw, double bs, double ts, double ep, double e,
                   double h, int top)
{
    const double k = smaller(75 / (2.2 * bs), 75 / h);
    const bool drawable = allFinite({t1, t2, tw, bs, ts, ep, e, h}) && usable(k);
    sketch(s, top, drawable, [&](Square& q) {
        constexpr double endX = 80;  // the girder's end
        constexpr double cutX = 305;
        const bool rigid = ep > 0;
        const double cy = roundToWhole(q.top() + 150);
        const double hh = scaled(k, h * 0.5);
        const double bk = scaled(k, bs), tk = scaled(k, ts), t1k = scaled(k, t1), t2k = scaled(k, t2);
        const double wh = scaled(k, tw) * 0.5;
        const double xp = endX + scaled(k, rigid ? ep : e);  // the inner stiffener's axis
        const double gap = (cy - q.top()) * 0.5;
        const double yT = cy - hh - gap, yB = yT + 2 * hh, ym = (yB + yT) * 0.5;
        const double yc = cy + gap;  // the web's axis in the plan

        // Elevation: the flanges' faces, the girder's end, the stiffeners.
        for (double y : {yB, yB - t2k, yT, yT + t1k})
            q.line(endX, y, cutX, y);
        q.line(endX, yT, endX, yB);
        if (rigid) {
            q.move(endX, yB);
            q.to(endX - tk, yB);
            q.to(endX - tk, yT);
            q.to(endX, yT);
        }
        q.line(xp - tk / 2, yT + t1k, xp - tk / 2, yB - t2k);
        q.line(xp + tk / 2, yT + t1k, xp + tk / 2, yB - t2k);

        // Plan at the web's mid-depth.
        q.line(endX, yc + wh, cutX, yc + wh);
        q.line(endX, yc - wh, cutX, yc - wh);
        if (rigid) {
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

        breakPen(s);
        s.setFont(labelFont());
        q.line(cutX, yT - 20, cutX, yB + 20);
        q.line(cutX, yc - 20, cutX, yc + 30);

        // The support reaction under the inner stiffener, the section marks.
        thickPen(s);
        q.line(xp, yB, xp, yB + 25);
        q.line(xp, yB, xp - 5, yB + 5);
        q.line(xp, yB, xp + 5, yB + 5);
        q.text(xp + 10, yB + 10, "R");
        // The left mark and its letter start left of the square; they stop at
        // its edge, short of the depth's dimension.
        q.line(40, ym, 55, ym);
        q.line(300, ym, 315, ym);
        q.text(315, ym - 15, "A ");
        q.text(38, ym - 15, "A ");
        q.text(cx - 30, yc - bk - 40, "LÕIGE A - A");

        dimensionPen(s);
        s.setFont(verticalLabelFont());
        s.setTextColour(dimensionBlue);
        q.verticalDimension(65, yT, yB, label(h), 60, ym + 18);
        q.verticalDimension(xp + 15, yc + wh, yc + wh + bk, label(bs), xp + 20, yc + bk + 30);
        s.setFont(labelFont());
        q.horizontalDimension(endX, xp, yT - 20, label(rigid ? ep : e), xp + 3, yT - 20);
        q.horizontalDimension(xp - tk / 2, xp + tk / 2, yc - bk - 15, label(ts), xp + 10, yc - bk - 25);
    });
}

void drawStiffenerEffectiveArea(DrawingSurface& s, double bsr, double tsr, double tw, double fy, int top)
{
    const double l15 = webStrip(tw, fy);
    const double k = smaller(210 / (2 * bsr + 20), 210 / (2.4 * l15));
    const bool drawable = allFinite({bsr, tsr, tw, fy}) && usable(k);
    sketch(s, top, drawable, [&](Square& q) {
        const double cy = roundToWhole(q.top() + 150);
        const double bk = scaled(k, bsr), tk = scaled(k, tsr), lk = scaled(k, l15);
        const double wh = scaled(k, tw) * 0.5;
        const double y1 = cy - wh, y2 = cy + wh;  // the web's faces

        shadeEdgePen(s);
        s.setSolidBrush(sketchShade);
        q.rectangle(cx - tk / 2, y1 - bk, cx + tk / 2, y2 + bk);
        q.rectangle(cx - lk - tk / 2, y1, cx + lk + tk / 2, y2);
        s.setSolidBrush(white);
        outlinePen(s);

        auto web = [&] {
            q.line(80, y1, 320, y1);
            q.line(80, y2, 320, y2);
        };
        web();
        plates(q, y1, y2, bk, tk);

        breakPen(s);
        s.setFont(labelFont());
        q.line(320, y1 - 20, 320, y2 + 20);
        q.line(80, y1 - 20, 80, y2 + 30);

        thickPen(s);
        q.text(cx - 60, cy - bk - 50, "JÄIKUSRIBI EFEKTIIVPINDALA");
        // The web's faces over the dashed break lines.
        outlinePen(s);
        web();

        dimensionPen(s);
        s.setFont(verticalLabelFont());
        s.setTextColour(dimensionBlue);
        q.verticalDimension(cx + tk + 15, y2, y2 + bk, label(bsr), cx + tk + 20, y2 + bk + 25);
        q.verticalDimension(300, y1, y2, label(tw), 285, y2 + 30);
        s.setFont(labelFont());
        q.horizontalDimension(cx - tk / 2, cx + tk / 2, y1 - bk - 15, label(tsr), cx + 5, y1 - bk - 25);
        const double yd = y1 - 0.65 * bk;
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
    sketch(s, top, drawable, [&](Square& q) {
        const double cy = roundToWhole(q.top() + 150);
        const double bk = scaled(k, bs), tk = scaled(k, ts), ek = scaled(k, e), lk = scaled(k, l15);
        const double lok = scaled(k, lo);
        const double wh = scaled(k, tw) * 0.5;
        const double y1 = cy - wh, y2 = cy + wh;  // the web's faces
        const double xe = cx - ek - tk / 2;       // the girder's end

        shadeEdgePen(s);
        s.setSolidBrush(sketchShade);
        q.rectangle(cx - tk / 2, y1 - bk, cx + tk / 2, y2 + bk);
        q.rectangle(cx - lok - tk / 2, y1, cx, y2);
        q.rectangle(cx, y1, cx + lk + tk / 2, y2);
        s.setSolidBrush(white);
        outlinePen(s);

        auto web = [&] {
            q.line(xe, y1, 320, y1);
            q.move(xe, y1);
            q.to(xe, y2);
            q.to(320, y2);
        };
        web();
        plates(q, y1, y2, bk, tk);

        breakPen(s);
        s.setFont(labelFont());
        q.line(320, y1 - 20, 320, y2 + 20);

        thickPen(s);
        q.text(cx - 60, cy - bk - 50, "TOERIBI EFEKTIIVPINDALA");
        // The web's outline over the dashed break line.
        outlinePen(s);
        web();

        dimensionPen(s);
        s.setFont(verticalLabelFont());
        s.setTextColour(dimensionBlue);
        q.verticalDimension(cx + tk + 15, y2, y2 + bk, label(bs), cx + tk + 20, y2 + bk + 20);
        q.verticalDimension(300, y1, y2, label(tw), 285, y2 + 30);
        s.setFont(labelFont());
        q.horizontalDimension(cx - tk / 2, cx + tk / 2, y1 - bk - 15, label(ts), cx + 15, y1 - bk - 25);
        const double yd = y1 - 0.65 * bk;
        q.horizontalDimension(cx - lok - tk / 2, cx - tk / 2, yd, label(lo), cx - lok / 2 - 18, yd - 5);
        q.horizontalDimension(cx + tk / 2, cx + tk / 2 + lk, yd, label(l15), cx + lk / 2 - 12, yd - 5);
        const double ye = y1 + 0.65 * bk;
        q.horizontalDimension(xe, cx - tk / 2, ye, label(e), cx - ek / 2 - 18, ye - 5);
    });
}

}  // namespace rivo
