#include "drawings/GirderPreview.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "drawings/PreviewFrame.h"

namespace rivo {

namespace {

constexpr Rgb weldColour{200, 50, 0};

// The girder fills at most this share of the frame either way, leaving room
// for the dimensions around it.
constexpr double reach = 0.7;

struct Girder {
    double t1, t2, tw, aw, zc, gap, h, b1, b2;
};

// The plates in the order they are given to the frame, as the bits of the
// labels that may lie on them: a thickness on its own plate.
constexpr unsigned topFlange = 1, bottomFlange = 2, webs = 4 | 8;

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

// The parts both girders share, in the frame's pixels.
class Preview : public PreviewFrame {
public:
    Preview(DrawingSurface& s, int width, int height, const Girder& sizes)
        : PreviewFrame(s, width, height)
        , g(sizes)
    {
        scale_ = fitScale(w_, h_, g);
        cx = std::max(width, 0) / 2;
        cy = std::max(height, 0) / 2;
        hh = wholePixels(g.h * scale_ / 2);
        hb1 = wholePixels(g.b1 * scale_ / 2);
        hb2 = wholePixels(g.b2 * scale_ / 2);
        hbm = std::max(hb1, hb2);
        hw2 = wholePixels(g.tw * scale_ / 2);
        ws = wholePixels(g.aw * scale_);
        gapPx = wholePixels(g.gap * scale_);
        top = cy - hh;
        bottom = cy + hh;
        u1 = top + wholePixels(g.t1 * scale_);
        u2 = bottom - wholePixels(g.t2 * scale_);
        zy = bottom - wholePixels(g.zc * scale_);
    }

    const Girder g;
    double cx = 0, cy = 0, hh = 0, hb1 = 0, hb2 = 0, hbm = 0, hw2 = 0, ws = 0, gapPx = 0;
    double top = 0, bottom = 0;
    double u1 = 0, u2 = 0;  // underside of the top flange, top face of the bottom flange
    double zy = 0;          // the y axis

    // Clears the frame to white and borders it; false when the sizes give no
    // scale to draw the girder at. The labels wait for the whole drawing.
    bool frame()
    {
        clear();
        collectLabels();
        plate(cx - hb1, top, cx + hb1, u1);
        plate(cx - hb2, u2, cx + hb2, bottom);
        return scale_ > 0;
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
        PreviewFrame::axes(zy, cx, cy);
    }

    // With the horizontal font still selected from the axes.
    void startDimensions()
    {
        f_.setPen(PenStyle::Solid, 0, dimensionBlue);
        useTextColour(dimensionBlue);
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
        horizontalDimension(x1, x2, yw, formatNumber("%2.1lf", g.tw), tx, yw - 10, webs);
    }

    // Depth, centroid height and flange thicknesses, with the thickness
    // dimensions a share of the half flange widths right of the centre.
    void verticalDimensions(double flangeShare)
    {
        useFont(verticalLabelFont());
        const double xh = (cx - hbm) / 2;
        verticalDimension(xh, top, bottom, formatNumber(" %3.1lf ", g.h), xh - 6, cy + 13);
        const double xz = ((w_ + cx - hw2) + hbm) / 2;
        verticalDimension(xz, zy, bottom, formatNumber(" %3.1lf ", g.zc), xz - 6, (zy + bottom) / 2 + 13);
        // A two-digit label needs the longer run down the flange to clear it.
        const double x1 = cx + flangeShare * hb1;
        verticalDimension(x1, top, u1, formatNumber("%3.1lf", g.t1), x1 + 4, u1 + (g.t1 >= 10 ? 26 : 18), topFlange);
        const double x2 = cx + flangeShare * hb2;
        verticalDimension(x2, u2, bottom, formatNumber("%3.1lf", g.t2), x2 + 6, u2 - 5, bottomFlange);
        useFont(labelFont());
    }

    // The fibres' numbers are the last labels.
    void fibres()
    {
        PreviewFrame::fibres(cx, top, bottom);
        drawLabels();
    }

private:
    double scale_ = 0;
};

}  // namespace

void drawWeldedGirderPreview(DrawingSurface& s, int width, int height, const Plates& g, double zc)
{
    Preview p(s, width, height, {g.t1, g.t2, g.tw, g.w, zc, 0, g.h, g.b1, g.b2});
    if (p.frame()) {
        const double xl = p.cx - p.hw2, xr = p.cx + p.hw2;
        const double cx = p.cx, u1 = p.u1, u2 = p.u2;
        p.plate(xl, u1, xr, u2);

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

void drawTwoWebGirderPreview(DrawingSurface& s, int width, int height, const Plates& g, double zc)
{
    const double gap = g.gap, b1 = g.b1, b2 = g.b2;
    Preview p(s, width, height, {g.t1, g.t2, g.tw, g.w, zc, gap, g.h, b1, b2});
    if (p.frame()) {
        // The outer faces may lie on half pixels; they are cut when drawn.
        const double xo1 = p.cx - p.gapPx / 2, xo2 = p.cx + p.gapPx / 2;
        const double xi1 = xo1 + 2 * p.hw2, xi2 = xo2 - 2 * p.hw2;
        const double u1 = p.u1, u2 = p.u2;
        p.plate(xo1, u1, xi1, u2);
        p.plate(xi2, u1, xo2, u2);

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
        // Right of the left web, left of the right one, 6 clear of each.
        p.webThickness(xi2, xo2, xi2 - 6 - p.surface().textWidth(formatNumber("%2.1lf", g.tw)));
        p.verticalDimensions(0.1);
        p.fibres();
    }
    p.finish();
}

}  // namespace rivo
