#include "drawings/ProfileSketch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawings/PreviewFrame.h"

namespace rivo {

namespace {

// The profile fills at most this share of the frame either way, leaving room
// for the dimensions around it.
constexpr double reach = 0.7;

// Channels shallower than this are drawn from a fifth of the frame's width,
// since their flanges are wide for their depth and reach far right.
constexpr double shallowChannel = 80;

enum Code { iSection = 1, channel = 2, squareTube = 3, rectangularTube = 4, circularTube = 5 };

// Pixels per mm that fit the profile into the frame both ways; 0 when no size
// gives a usable scale. Scaled by its depth alone, a wide profile would run
// out of the frame. An infinite size leaves no room for the rest, hence 0.
double fitScale(double width, double height, double depth, double drawnWidth)
{
    double scale = std::numeric_limits<double>::infinity();
    if (depth > 0)
        scale = reach * height / depth;
    if (drawnWidth > 0)
        scale = std::min(scale, reach * width / drawnWidth);
    return std::isfinite(scale) && scale > 0 ? scale : 0;
}

// The tables of these types give the mean thickness of a sloping flange.
bool isTapered(const std::string& typeName)
{
    return typeName == "I" || typeName == "I_(VENE)" || typeName == "U" || typeName == "U_(VENE)";
}

class Sketch : public PreviewFrame {
public:
    Sketch(DrawingSurface& surface, int width, int height, const std::string& typeName, const ProfileRecord& profile)
        : PreviewFrame(surface, width, height)
        , p_(profile)
        , name_(typeName)
    {
        const int code = p_.typeCode;
        if (code < iSection || code > circularTube)
            return;
        scale_ = fitScale(w_, h_, p_.h, code == circularTube ? p_.h : p_.b);
        const double s = scale_;

        const int w = static_cast<int>(w_), h = static_cast<int>(h_);
        cx = (code == channel && p_.h < shallowChannel) ? w / 5 : w / 2;
        cy = h / 2;
        hh = wholePixels(0.5 * s * p_.h);
        hb = wholePixels(code == channel ? s * p_.b : 0.5 * s * p_.b);
        tfs = wholePixels(s * p_.tf);
        hw2 = wholePixels(0.5 * s * p_.tw);
        rs = wholePixels(s * p_.r);
        if ((code == iSection || code == channel) && isTapered(name_)) {
            tp = wholePixels(0.12 * (0.5 * hb - rs));
            tr = wholePixels(0.6 * rs);
        }
        top = cy - hh;
        bottom = cy + hh;
        yT1 = top + tfs;
        yT2 = yT1 + tp;
        yT3 = yT2 + rs;
        yB1 = bottom - tfs;
        yB2 = yB1 - tp;
        yB3 = yB2 - rs;
        xL = cx - hw2;
        xR = cx + hw2;
        xc = code == channel ? xL + s * p_.e0 : cx;
    }

    // Clears the frame to white and borders it; false when there is no
    // profile to draw in it.
    bool frame()
    {
        clear();
        return scale_ > 0;
    }

    void outline()
    {
        switch (p_.typeCode) {
        case iSection: iOutline(); break;
        case channel: channelOutline(); break;
        case squareTube:
        case rectangularTube: boxOutline(); break;
        default:
            f_.ellipse(x(cx - hh), y(top), x(cx + hh), y(bottom));
            f_.ellipse(x(cx - hh + tfs), y(top + tfs), x(cx + hh - tfs), y(bottom - tfs));
            break;
        }
    }

    void axes()
    {
        PreviewFrame::axes(cy, xc, cy);
    }

    void dimensions()
    {
        const int code = p_.typeCode;
        f_.setPen(PenStyle::Solid, 0, dimensionBlue);
        f_.setFont(labelFont());
        f_.setTextColour(dimensionBlue);

        if (code != circularTube) {
            // A channel's width runs from its back, the others' about the centre.
            const double left = code == channel ? xL : cx - hb;
            const double right = code == channel ? xL + hb : cx + hb;
            const double tx = code == channel ? 0.5 * hb + cx - hw2 - 13 : cx - 13;
            const std::string width = formatNumber(" %3.1lf ", p_.b);
            horizontalDimension(left, right, top / 2, width, tx, top / 2 - 7);
            const double yb = (h_ + bottom) / 2;
            horizontalDimension(left, right, yb, width, tx, yb - 7);
        }
        if (code == iSection || code == channel) {
            // A third of the way down to the bottom flange, clear of the y axis.
            const double yw = hh / 3 + cy;
            horizontalDimension(xL, xR, yw, formatNumber("%2.1lf", p_.tw), xR + 6, yw - 10);
        }
        if (code == channel) {
            const double ye = hh / 8 + cy;
            horizontalDimension(xL, xc, ye, formatNumber("%2.1lf", p_.e0), xc + 6, ye - 10);
        }

        f_.setFont(verticalLabelFont());
        const double xh = code == circularTube ? (cx - hh) / 2 : code == channel ? xL / 2 : (cx - hb) / 2;
        verticalDimension(xh, top, bottom, formatNumber(" %3.1lf ", p_.h), xh - 6, cy + 13);
        const double xz = code == circularTube ? cx + 16 : (w_ + cx - hw2 + hb) / 2;
        verticalDimension(xz, cy, bottom, formatNumber(" %3.1lf ", p_.h / 2), xz - 6, (bottom + cy) / 2 + 13);
        // A two-digit label needs the longer run down the flange to clear it.
        const std::string thickness = formatNumber("%3.1lf", p_.tf);
        if (code != circularTube) {
            const double xt = cx + 0.5 * hb;
            verticalDimension(xt, top, yT2, thickness, xt + 4, yT2 + (p_.tf >= 10 ? 26 : 18));
            verticalDimension(xt, yB2, bottom, thickness, xt + 6, yB2 - 5);
        } else {
            verticalDimension(cx + 10, top, yT2, thickness, cx + 14, yT2 + (p_.tf >= 10 ? 26 : 24));
        }
        f_.setFont(labelFont());
    }

    void fibres()
    {
        PreviewFrame::fibres(xc, top, bottom);
    }

private:
    const ProfileRecord& p_;
    const std::string& name_;
    double scale_ = 0;

    // Pixels, all whole but a channel's xc.
    double cx = 0, cy = 0, hh = 0, hb = 0, tfs = 0, hw2 = 0, rs = 0;
    double tp = 0;  // half the rise of a tapered flange's inside
    double tr = 0;  // the radius rounding a tapered flange's tip
    double top = 0, bottom = 0;
    double yT1 = 0, yT2 = 0, yT3 = 0, yB1 = 0, yB2 = 0, yB3 = 0;
    double xL = 0, xR = 0;  // web faces; xL is a channel's back
    double xc = 0;          // the z axis

    // drawArc saturates its own casts; FramedSurface holds its chords in the frame.
    void arc(double x1, double y1, double x2, double y2, double acx, double acy)
    {
        drawArc(f_, x1, y1, x2, y2, acx, acy);
    }

    void iOutline()
    {
        line(xL, yB3, xL, yT3 - 1);
        line(xR, yB3, xR, yT3 - 1);
        arc(xL, yB3, xL - rs, yB2, xL - rs, yB3);
        arc(xL - rs, yT2, xL, yT3, xL - rs, yT3);
        arc(xR + rs, yT2, xR, yT3, xR + rs, yT3);
        arc(xR, yB3, xR + rs, yB2, xR + rs, yB3);

        const double left = cx - hb, right = cx + hb;
        const double tipB = yB2 + 2 * tp, tipT = yT2 - 2 * tp;  // where the flanges' insides meet the tips
        line(xL - rs, yB2, left + tr, tipB);
        line(left, bottom, right, bottom);
        line(right - tr, tipB, xR + rs, yB2);
        line(xL - rs, yT2, left + tr, tipT);
        line(left, top, right, top);
        line(right - tr, tipT, xR + rs, yT2);

        line(left, bottom, left, yB1 + tr);
        line(left, top, left, yT1 - tr);
        line(right, bottom, right, yB1 + tr);
        line(right, top, right, yT1 - tr);

        if (name_ == "I" || name_ == "I_(VENE)") {
            arc(left + tr, tipB, left, tipB + tr, left + tr, tipB + tr);
            arc(right, tipB + tr, right - tr, tipB, right - tr, tipB + tr);
            arc(left + tr, tipT, left, tipT - tr, left + tr, tipT - tr);
            arc(right, tipT - tr, right - tr, tipT, right - tr, tipT - tr);
        }
    }

    // Opening to the right of the web's back.
    void channelOutline()
    {
        line(xL, bottom, xL, top);
        line(xR, yB3, xR, yT3 - 1);
        arc(xR + rs, yT2, xR, yT3, xR + rs, yT3);
        arc(xR, yB3, xR + rs, yB2, xR + rs, yB3);

        const double tip = xL + hb;
        const double tipB = yB2 + 2 * tp, tipT = yT2 - 2 * tp;
        line(xL, bottom, tip, bottom);
        line(tip - tr, tipB, xR + rs, yB2);
        line(xL, top, tip, top);
        line(tip - tr, tipT, xR + rs, yT2);
        line(tip, bottom, tip, yB1 + tr);
        line(tip, top, tip, yT1 - tr);

        if (name_ == "U" || name_ == "U_(VENE)") {
            arc(tip, tipB + tr, tip - tr, tipB, tip - tr, tipB + tr);
            arc(tip, tipT - tr, tip - tr, tipT, tip - tr, tipT - tr);
        }
    }

    // The inner corners are drawn with the outer radius.
    void boxOutline()
    {
        const double left = cx - hb, right = cx + hb;
        const double innerLeft = left + tfs, innerRight = right - tfs;
        line(left, bottom - rs, left, top + rs);
        line(innerLeft, yB3, innerLeft, yT3);
        line(right, bottom - rs, right, top + rs);
        line(innerRight, yB3, innerRight, yT3);
        line(left + rs, bottom, right - rs, bottom);
        line(innerLeft + rs, yB1, innerRight - rs, yB1);
        line(left + rs, top, right - rs, top);
        line(innerLeft + rs, yT1, innerRight - rs, yT1);

        arc(left, bottom - rs, left + rs, bottom, left + rs, bottom - rs);
        arc(right, bottom - rs, right - rs, bottom, right - rs, bottom - rs);
        arc(left, top + rs, left + rs, top, left + rs, top + rs);
        arc(right, top + rs, right - rs, top, right - rs, top + rs);

        arc(innerLeft, yB3, innerLeft + rs, yB1, innerLeft + rs, yB3);
        arc(innerRight, yB3, innerRight - rs, yB1, innerRight - rs, yB3);
        arc(innerLeft, yT3, innerLeft + rs, yT1, innerLeft + rs, yT3);
        arc(innerRight, yT3, innerRight - rs, yT1, innerRight - rs, yT3);
    }
};

}  // namespace

void drawProfileSketch(DrawingSurface& s, int width, int height, const std::string& typeName,
                       const ProfileRecord& profile)
{
    Sketch k(s, width, height, typeName, profile);
    if (k.frame()) {
        k.outline();
        k.axes();
        k.dimensions();
        k.fibres();
    }
    k.finish();
}

}  // namespace rivo
