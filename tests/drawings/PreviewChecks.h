#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "report/RecordingSurface.h"

namespace rivo {

// A rectangle in surface units, printed in a failing expectation.
struct Box {
    int left, top, right, bottom;
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Box& b)
{
    return os << "(" << b.left << ", " << b.top << ") - (" << b.right << ", " << b.bottom << ")";
}

// Every move, line, rectangle, ellipse and text the preview drew, each as the
// box of its two points: a preview that draws only its frame has that one box.
inline std::vector<Box> shapesDrawn(const RecordingSurface& s)
{
    using Op = RecordingSurface::Op;
    std::vector<Box> shapes;
    for (const RecordingSurface::Call& k : s.calls)
        if (k.op == Op::MoveTo || k.op == Op::LineTo || k.op == Op::Rectangle || k.op == Op::Ellipse ||
            k.op == Op::Text)
            shapes.push_back({k.x1, k.y1, k.x2, k.y2});
    return shapes;
}

// A text a preview drew: what, where, how big, which way and in which colour.
struct Label {
    std::string text;
    int x, y;
    int height, escapement;
    Rgb colour;
    bool operator==(const Label&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Label& l)
{
    return os << "\"" << l.text << "\" at (" << l.x << ", " << l.y << ") height " << l.height << " escapement "
              << l.escapement << " colour " << int(l.colour.r) << "," << int(l.colour.g) << "," << int(l.colour.b);
}

// Every text the preview drew, in drawing order.
inline std::vector<Label> labels(const RecordingSurface& s)
{
    std::vector<Label> out;
    for (const RecordingSurface::Call& c : s.texts())
        out.push_back({c.text, c.x1, c.y1, c.font.height, c.font.escapement, c.colour});
    return out;
}

// Everything a dialog's preview drew lies inside its width × height frame:
// every point, and every text's cell where it fits (a vertical one lies right
// of and above its reference point). The surface is left as the dialog's next
// drawing expects: thin solid black pen, white brush, black text on white.
inline void expectInsideFrameAndLeftClean(const RecordingSurface& s, int width, int height, const std::string& where)
{
    using Op = RecordingSurface::Op;
    const int w = std::max(width, 0), h = std::max(height, 0);
    auto inside = [&](int x, int y) { return x >= 0 && x <= w && y >= 0 && y <= h; };
    for (const RecordingSurface::Call& c : s.calls) {
        switch (c.op) {
        case Op::MoveTo: EXPECT_TRUE(inside(c.x1, c.y1)) << where; break;
        case Op::LineTo:
        case Op::Rectangle:
        case Op::Ellipse: EXPECT_TRUE(inside(c.x1, c.y1) && inside(c.x2, c.y2)) << where; break;
        case Op::Text: {
            EXPECT_TRUE(inside(c.x1, c.y1)) << where << " \"" << c.text << "\"";
            const int length = c.x2 - c.x1, cellHeight = c.font.height;
            const bool vertical = c.font.escapement == 900;
            const int across = vertical ? cellHeight : length, down = vertical ? length : cellHeight;
            if (across <= w && down <= h) {
                EXPECT_TRUE(vertical ? inside(c.x1 + cellHeight, c.y1 - length) : inside(c.x2, c.y1 + cellHeight))
                    << where << " \"" << c.text << "\"";
            }
            break;
        }
        default: break;
        }
    }

    EXPECT_EQ(s.penStyle, PenStyle::Solid) << where;
    EXPECT_EQ(s.penWidth, 0) << where;
    EXPECT_EQ(s.penColour, black) << where;
    EXPECT_FALSE(s.brushHollow) << where;
    EXPECT_EQ(s.brushColour, white) << where;
    EXPECT_EQ(s.textColour, black) << where;
    EXPECT_EQ(s.backgroundColour, white) << where;
}

}  // namespace rivo
