#pragma once

#include <algorithm>
#include <string>

#include "drawings/DrawingSurface.h"

namespace rivo {

// Shared by every drawing: report sketches, page header, dialog previews.
// Coordinates are doubles truncated towards zero on the way to the surface,
// unless a routine rounds them. The caller's pen is used; nothing is selected.

// A dimension line with 5 units of overshoot, ticks of half-length 10 across it
// and a slash at each end; (dx, dy) is (1, 0) horizontal or (0, 1) vertical.
void drawDimensionLine(DrawingSurface& s, double x1, double y1, double x2, double y2, int dx, int dy);

// The arc about (cx, cy) through the start point, from start to end, as 100
// chords with evenly spaced x; the half above the centre when the centre lies
// below either end point.
void drawArc(DrawingSurface& s, double x1, double y1, double x2, double y2, double cx, double cy);

// `text` as it fits in `width` on `s` in its current font: whole, or as many
// leading characters as fit followed by "…" (nothing but "…" when none do).
// Cuts between UTF-8 code points, never inside one.
std::string shortenedToFit(DrawingSurface& s, const std::string& text, int width);

// Half up: 2.5 -> 3, -2.5 -> -2.
double roundToWhole(double x);

// printf formatting of one value for a dimension label, at most 59 characters.
std::string formatNumber(const char* format, double value);

// The colours and label faces of every dimensioned sketch.
inline constexpr Rgb dimensionBlue{0, 0, 255};
inline constexpr Rgb labelMagenta{255, 0, 255};
inline constexpr Rgb sketchShade{220, 220, 200};
inline constexpr int labelHeight = 14;
inline constexpr int verticalLabelHeight = 12;
FontSpec labelFont();
// Reads bottom to top; its cell lies to the right of the reference point and
// above it.
FontSpec verticalLabelFont();

// v held in [lo, hi]. NaN goes to the low end, and so does everything when the
// range is empty.
double within(double v, double lo, double hi);

// A rectangle of a surface that everything drawn through it is held inside.
// Coordinates stay doubles until they are held inside the rectangle and are
// cut towards zero only then, so that no size can overflow the cast, poison it
// with a NaN or put a line outside. Texts are measured in the selected font.
class DrawingBox {
public:
    DrawingBox(DrawingSurface& s, double left, double top, double right, double bottom)
        : s_(s)
        , left_(left)
        , top_(top)
        , right_(right)
        , bottom_(bottom)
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
    double bottom() const
    {
        return bottom_;
    }

    int x(double v) const;
    int y(double v) const;

    // The ticks reach 10 across a dimension line and it runs on 5 past its
    // ends, so its points keep that far from the edges where the box is big
    // enough.
    double dimX(double v) const;
    double dimY(double v) const;

    void move(double px, double py);
    void to(double px, double py);
    void line(double x1, double y1, double x2, double y2);
    void rectangle(double x1, double y1, double x2, double y2);
    void ellipse(double x1, double y1, double x2, double y2);
    // drawArc with its three points held inside.
    void arc(double x1, double y1, double x2, double y2, double cx, double cy);

    // Reference at the top left of the cell; the cell kept inside when it fits.
    void text(double px, double py, const std::string& text);
    // In a vertical font: runs upwards from the reference, the cell to its
    // right.
    void verticalText(double px, double py, const std::string& text);

    // Dimension lines with their labels at (tx, ty).
    void horizontalDimension(double x1, double x2, double py, const std::string& label, double tx, double ty);
    void verticalDimension(double px, double y1, double y2, const std::string& label, double tx, double ty);

private:
    DrawingSurface& s_;
    double left_, top_, right_, bottom_;
};

// A scaled size in whole pixels, half up; one that is not a number draws as
// nothing.
double wholePixels(double v);

// Black text on white, a thin black pen and a white brush: what the report
// expects to go on with after a sketch.
void leaveForTheReport(DrawingSurface& s);

// Forwards to another surface with every coordinate held inside a width ×
// height frame, so that the ticks and overshoot of drawDimensionLine and the
// chords of drawArc cannot leave a dialog's preview either.
class FramedSurface final : public DrawingSurface {
public:
    FramedSurface(DrawingSurface& s, int width, int height)
        : s_(s)
        , w_(width)
        , h_(height)
    {
    }

    void setFont(const FontSpec& font) override
    {
        s_.setFont(font);
    }
    void setPen(PenStyle style, int width, Rgb colour) override
    {
        s_.setPen(style, width, colour);
    }
    void setSolidBrush(Rgb colour) override
    {
        s_.setSolidBrush(colour);
    }
    void setHollowBrush() override
    {
        s_.setHollowBrush();
    }
    void setTextColour(Rgb colour) override
    {
        s_.setTextColour(colour);
    }
    void setBackgroundColour(Rgb colour) override
    {
        s_.setBackgroundColour(colour);
    }
    void textOut(int x, int y, const std::string& text) override
    {
        s_.textOut(cx(x), cy(y), text);
    }
    int textWidth(const std::string& text) override
    {
        return s_.textWidth(text);
    }
    void moveTo(int x, int y) override
    {
        s_.moveTo(cx(x), cy(y));
    }
    void lineTo(int x, int y) override
    {
        s_.lineTo(cx(x), cy(y));
    }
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
    int cx(int x) const
    {
        return std::clamp(x, 0, w_);
    }
    int cy(int y) const
    {
        return std::clamp(y, 0, h_);
    }
};

}  // namespace rivo
