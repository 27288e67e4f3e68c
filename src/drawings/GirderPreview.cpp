#include "drawings/GirderPreview.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "drawings/Primitives.h"

namespace {

constexpr Rgb magenta{255, 0, 255};
constexpr Rgb weldColour{200, 50, 0};
constexpr Rgb blue{0, 0, 255};

constexpr int labelHeight = 14;
constexpr int verticalLabelHeight = 12;

// The girder fills at most this share of the frame either way, leaving room
// for the dimensions around it.
constexpr double reach = 0.7;

FontSpec horizontalFont()
{
    return {faceArial, labelHeight, weightNormal, 0};
}

// Reads bottom to top; its cell lies to the right of the reference point and
// above it.
FontSpec verticalFont()
{
    return {faceArial, verticalLabelHeight, weightNormal, 900};
}

// NaN goes to the low end, and so does everything when the range is empty.
double within(double v, double lo, double hi)
{
    if (!(v >= lo) || hi < lo)
        return lo;
    return v > hi ? hi : v;
}

// Forwards to the dialog's surface with every coordinate held inside the
// frame, so that the ticks and overshoot drawDimensionLine adds around its end
// points cannot leave it either.
class Framed final : public DrawingSurface {
public:
    Framed(DrawingSurface& s, int width, int height) : s_(s), w_(width), h_(height) {}

    void setFont(const FontSpec& font) override { s_.setFont(font); }
    void setPen(PenStyle style, int width, Rgb colour) override { s_.setPen(style, width, colour); }
    void setSolidBrush(Rgb colour) override { s_.setSolidBrush(colour); }
    void setHollowBrush() override { s_.setHollowBrush(); }
    void setTextColour(Rgb colour) override { s_.setTextColour(colour); }
    void setBackgroundColour(Rgb colour) override { s_.setBackgroundColour(colour); }
    void textOut(int x, int y, const std::string& text) override { s_.textOut(cx(x), cy(y), text); }
    int textWidth(const std::string& text) override { return s_.textWidth(text); }
    void moveTo(int x, int y) override { s_.moveTo(cx(x), cy(y)); }
    void lineTo(int x, int y) override { s_.lineTo(cx(x), cy(y)); }
    void rectangle(int left, int top, int right, int bottom) override
    {
        s_.rectangle(cx(left), cy(top), cx(right), cy(bottom));
    }
    void ellipse(int left, int top, int right, int bottom) override
    {
        s_.ellipse(cx(left), cy(top), cx(right), cy(bottom));
    }

private:
    DrawingSurface& s_;
    int w_, h_;
    int cx(int x) const { return std::clamp(x, 0, w_); }
    int cy(int y) const { return std::clamp(y, 0, h_); }
};

struct Girder {
    double t1, t2, tw, aw, zc, gap, h, b1, b2;
};

// Pixels per mm that fit the girder into the frame both ways; 0 when no size
// gives a usable scale. A wide, shallow girder scaled by its depth alone would
// run out of the frame.
double fitScale(double width, double height, const Girder& g)
{
    double widest = 0;
    if (g.b1 > 0)
        widest = g.b1;
    if (g.b2 > widest)
        widest = g.b2;
    double scale = std::numeric_limits<double>::infinity();
    if (widest > 0)
        scale = reach * width / widest;
    if (g.h > 0)
        scale = std::min(scale, reach * height / g.h);
    return std::isfinite(scale) && scale > 0 ? scale : 0;
}

// A scaled size in whole pixels; one that is not a number draws as nothing.
double whole(double v)
{
    const double r = roundToWhole(v);
    return std::isnan(r) ? 0 : r;
}

// The parts both girders share, in the frame's pixels. Coordinates are kept
// as doubles and cut toward zero only when handed to the surface, after being
// held inside the frame, so that no size can overflow or poison the cast.
class Preview {
public:
    Preview(DrawingSurface& s, int width, int height, const Girder& sizes)
        : g(sizes), f_(s, std::max(width, 0), std::max(height, 0)), w_(std::max(width, 0)), h_(std::max(height, 0))
    {
        scale_ = fitScale(w_, h_, g);
        cx = std::max(width, 0) / 2;
        cy = std::max(height, 0) / 2;
        hh = whole(g.h * scale_ / 2);
        hb1 = whole(g.b1 * scale_ / 2);
        hb2 = whole(g.b2 * scale_ / 2);
        hbm = std::max(hb1, hb2);
        hw2 = whole(g.tw * scale_ / 2);
        ws = whole(g.aw * scale_);
        gapPx = whole(g.gap * scale_);
        top = cy - hh;
        bottom = cy + hh;
        u1 = top + whole(g.t1 * scale_);
        u2 = bottom - whole(g.t2 * scale_);
        zy = bottom - whole(g.zc * scale_);
    }

    const Girder g;
    double cx = 0, cy = 0, hh = 0, hb1 = 0, hb2 = 0, hbm = 0, hw2 = 0, ws = 0, gapPx = 0;
    double top = 0, bottom = 0;
    double u1 = 0, u2 = 0;  // underside of the top flange, top face of the bottom flange
    double zy = 0;          // the y axis

    DrawingSurface& surface() { return f_; }

    // Clears the frame to white and borders it; false when the sizes give no
    // scale to draw the girder at.
    bool frame()
    {
        f_.setSolidBrush(white);
        f_.setBackgroundColour(white);
        outlinePen();
        f_.rectangle(0, 0, static_cast<int>(w_), static_cast<int>(h_));
        return scale_ > 0;
    }

    void outlinePen() { f_.setPen(PenStyle::Solid, 2, black); }

    void line(double x1, double y1, double x2, double y2)
    {
        f_.moveTo(x(x1), y(y1));
        f_.lineTo(x(x2), y(y2));
    }

    // The flanges' outer faces and ends; the lines between the flanges and
    // the webs differ between the girders.
    void flangeFacesAndEnds()
    {
        line(cx - hb2, bottom, cx + hb2, bottom);
        line(cx - hb1, top, cx + hb1, top);
        line(cx - hb2, bottom, cx - hb2, u2);
        line(cx - hb1, top, cx - hb1, u1);
        line(cx + hb2, bottom, cx + hb2, u2);
        line(cx + hb1, top, cx + hb1, u1);
    }

    void axes()
    {
        f_.setPen(PenStyle::DashDot, 0, red);
        f_.setFont(horizontalFont());
        line(30, zy, 0.95 * w_, zy);
        f_.setTextColour(red);
        text(0.95 * w_ - 10, zy - 16, "Y");
        line(cx, cy + 0.45 * h_, cx, cy - 0.49 * h_);
        text(cx + 4, cy - 0.49 * h_, "Z");
    }

    // With the horizontal font still selected from the axes.
    void startDimensions()
    {
        f_.setPen(PenStyle::Solid, 0, blue);
        f_.setTextColour(blue);
    }

    void horizontalDimension(double x1, double x2, double py, const std::string& label, double tx, double ty)
    {
        drawDimensionLine(f_, dimX(x1), dimY(py), dimX(x2), dimY(py), 1, 0);
        text(tx, ty, label);
    }

    void flangeWidths()
    {
        horizontalDimension(cx - hb1, cx + hb1, top / 2, formatNumber(" %3.1lf ", g.b1), cx - 13, top / 2 - 7);
        const double yb = (h_ + bottom) / 2;
        horizontalDimension(cx - hb2, cx + hb2, yb, formatNumber(" %3.1lf ", g.b2), cx - 13, yb - 7);
    }

    // A third of the way down to the bottom flange, clear of the y axis at
    // mid-depth.
    void webThickness(double x1, double x2, double tx)
    {
        const double yw = hh / 3 + cy;
        horizontalDimension(x1, x2, yw, formatNumber("%2.1lf", g.tw), tx, yw - 10);
    }

    // Depth, centroid height and flange thicknesses, with the thickness
    // dimensions a share of the half flange widths right of the centre.
    void verticalDimensions(double flangeShare)
    {
        f_.setFont(verticalFont());
        const double xh = (cx - hbm) / 2;
        verticalDimension(xh, top, bottom, formatNumber(" %3.1lf ", g.h), xh - 6, cy + 13);
        const double xz = ((w_ + cx - hw2) + hbm) / 2;
        verticalDimension(xz, zy, bottom, formatNumber(" %3.1lf ", g.zc), xz - 6, (zy + bottom) / 2 + 13);
        // A two-digit label needs the longer run down the flange to clear it.
        const double x1 = cx + flangeShare * hb1;
        verticalDimension(x1, top, u1, formatNumber("%3.1lf", g.t1), x1 + 4, u1 + (g.t1 >= 10 ? 26 : 18));
        const double x2 = cx + flangeShare * hb2;
        verticalDimension(x2, u2, bottom, formatNumber("%3.1lf", g.t2), x2 + 6, u2 - 5);
        f_.setFont(horizontalFont());
    }

    void fibres()
    {
        f_.setPen(PenStyle::Solid, 2, magenta);
        f_.setTextColour(magenta);
        f_.ellipse(x(cx - 1), y(top - 2), x(cx + 2), y(top + 2));
        text(cx - 7, top - 16, "1");
        f_.ellipse(x(cx - 1), y(bottom - 2), x(cx + 2), y(bottom + 2));
        text(cx - 7, bottom + 4, "2");
    }

    // What the dialog's next drawing expects to find.
    void finish()
    {
        f_.setPen(PenStyle::Solid, 0, black);
        f_.setSolidBrush(white);
        f_.setTextColour(black);
        f_.setBackgroundColour(white);
    }

private:
    Framed f_;
    double w_, h_;
    double scale_ = 0;

    int x(double v) const { return static_cast<int>(within(v, 0, w_)); }
    int y(double v) const { return static_cast<int>(within(v, 0, h_)); }

    // The ticks reach 10 across a dimension line and it runs on 5 past its
    // ends, so its points keep that far from the frame's edges where the frame
    // is big enough.
    double dimX(double v) const { return within(v, std::min(10.0, w_ / 2), std::max(w_ - 10, w_ / 2)); }
    double dimY(double v) const { return within(v, std::min(10.0, h_ / 2), std::max(h_ - 10, h_ / 2)); }

    // Reference at the top left of the cell; the cell kept inside when it fits.
    void text(double px, double py, const std::string& label)
    {
        const int w = f_.textWidth(label);
        f_.textOut(x(within(px, 0, w_ - w)), y(within(py, 0, h_ - labelHeight)), label);
    }

    // Reference at the cell's bottom left, the text running up from it.
    void verticalText(double px, double py, const std::string& label)
    {
        const int w = f_.textWidth(label);
        f_.textOut(x(within(px, 0, w_ - verticalLabelHeight)), y(within(py, w, h_)), label);
    }

    void verticalDimension(double px, double y1, double y2, const std::string& label, double tx, double ty)
    {
        drawDimensionLine(f_, dimX(px), dimY(y1), dimX(px), dimY(y2), 0, 1);
        verticalText(tx, ty, label);
    }
};

}  // namespace

void drawWeldedGirderPreview(DrawingSurface& s, int width, int height, double t1, double t2, double tw, double aw,
                             double zc, double h, double b1, double b2)
{
    Preview p(s, width, height, {t1, t2, tw, aw, zc, 0, h, b1, b2});
    if (p.frame()) {
        const double xl = p.cx - p.hw2, xr = p.cx + p.hw2;
        const double cx = p.cx, u1 = p.u1, u2 = p.u2;

        // Each weld as ten parallel 45° strokes, the last one its hypotenuse.
        p.surface().setPen(PenStyle::Solid, 2, weldColour);
        for (int i = 1; i <= 10; ++i) {
            const double k = i * p.ws / 10;
            p.line(xl - k, u1, xl, u1 + k);
            p.line(xr + k, u1, xr, u1 + k);
            p.line(xl - k, u2, xl, u2 - k);
            p.line(xr + k, u2, xr, u2 - k);
        }

        p.outlinePen();
        p.line(xl, u2, xl, u1);
        p.line(xr, u2, xr, u1);
        p.line(xl, u2, cx - p.hb2, u2);
        p.line(cx + p.hb2, u2, xr, u2);
        p.line(xl, u1, cx - p.hb1, u1);
        p.line(cx + p.hb1, u1, xr, u1);
        p.flangeFacesAndEnds();

        p.axes();
        p.startDimensions();
        p.flangeWidths();
        p.webThickness(xl, xr, xr + 6);
        p.verticalDimensions(0.5);
        p.fibres();
    }
    p.finish();
}

void drawTwoWebGirderPreview(DrawingSurface& s, int width, int height, double t1, double t2, double tw, double aw,
                             double zc, double gap, double h, double b1, double b2)
{
    Preview p(s, width, height, {t1, t2, tw, aw, zc, gap, h, b1, b2});
    if (p.frame()) {
        // The outer faces may lie on half pixels; they are cut when drawn.
        const double xo1 = p.cx - p.gapPx / 2, xo2 = p.cx + p.gapPx / 2;
        const double xi1 = xo1 + 2 * p.hw2, xi2 = xo2 - 2 * p.hw2;
        const double u1 = p.u1, u2 = p.u2;

        // Webs and welds of this girder are drawn in the outline's black.
        for (double x : {xo1, xi1, xo2, xi2})
            p.line(x, u2, x, u1);

        // A web flush with a flange's edge leaves no outer corner to weld, so
        // that flange's welds move to the inner faces; the strokes keep their
        // direction.
        const bool topInside = gap == b1, bottomInside = gap == b2;
        const double topLeft = topInside ? xi1 : xo1, topRight = topInside ? xi2 : xo2;
        const double bottomLeft = bottomInside ? xi1 : xo1, bottomRight = bottomInside ? xi2 : xo2;
        for (int i = 1; i <= 10; ++i) {
            const double k = i * p.ws / 10;
            p.line(topLeft - k, u1, topLeft, u1 + k);
            p.line(topRight + k, u1, topRight, u1 + k);
            p.line(bottomLeft - k, u2, bottomLeft, u2 - k);
            p.line(bottomRight + k, u2, bottomRight, u2 - k);
        }

        // Full-width flanges: the webs stand on them.
        p.line(p.cx - p.hb2, u2, p.cx + p.hb2, u2);
        p.line(p.cx - p.hb1, u1, p.cx + p.hb1, u1);
        p.flangeFacesAndEnds();

        p.axes();
        p.startDimensions();
        const double yg = p.hh / 2.3 + p.top;
        p.horizontalDimension(xo1, xo2, yg, formatNumber(" %3.1lf ", gap), p.cx - 13, yg - 7);
        p.flangeWidths();
        p.webThickness(xo1, xi1, xi1 + 6);
        p.webThickness(xi2, xo2, xi2 - 26);
        p.verticalDimensions(0.1);
        p.fibres();
    }
    p.finish();
}
