#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>

#include "drawings/Primitives.h"
#include "report/RecordingSurface.h"

namespace rivo {

namespace {

using Segment = std::tuple<int, int, int, int>;

std::vector<Segment> segments(const RecordingSurface& s)
{
    std::vector<Segment> out;
    for (const auto& c : s.calls)
        if (c.op == RecordingSurface::Op::LineTo)
            out.emplace_back(c.x1, c.y1, c.x2, c.y2);
    return out;
}

}  // namespace

TEST(Primitives, RoundToWholeIsHalfUp)
{
    const std::pair<double, double> cases[] = {{2.5, 3}, {2.49, 2}, {-2.5, -2}, {-2.51, -3}, {0, 0}, {7, 7}};
    for (auto [in, out] : cases)
        EXPECT_EQ(roundToWhole(in), out) << in;
}

TEST(Primitives, DimensionLines)
{
    RecordingSurface v;
    drawDimensionLine(v, 100, 50, 100, 150, 0, 1);
    EXPECT_EQ(
        segments(v),
        (std::vector<Segment>{
            {100, 45, 100, 155}, {110, 50, 90, 50}, {110, 150, 90, 150}, {96, 54, 104, 46}, {96, 154, 104, 146}}));

    // Horizontal, with coordinates truncated towards zero.
    RecordingSurface h;
    drawDimensionLine(h, 10.9, 20.7, 60.2, 20.7, 1, 0);
    EXPECT_EQ(
        segments(h),
        (std::vector<Segment>{{5, 20, 65, 20}, {10, 30, 10, 10}, {60, 30, 60, 10}, {6, 24, 14, 16}, {56, 24, 64, 16}}));
}

TEST(Primitives, ArcHalvesFollowTheCentre)
{
    // Centre below the end points: the upper half, as in the page header.
    RecordingSurface up;
    drawArc(up, 562, 60, 689, 60, 625, 120);
    auto seg = segments(up);
    ASSERT_EQ(seg.size(), 100u);
    for (const auto& [xa, ya, xb, yb] : seg)
        EXPECT_LE(yb, 60);
    EXPECT_EQ(std::get<3>(seg[49]), 33);  // x = 625.5, top of the circle of radius 87

    // Start at the centre's height, end below it: the lower half.
    RecordingSurface down;
    drawArc(down, 0, 0, 100, 50, 50, 0);
    seg = segments(down);
    EXPECT_EQ(std::get<3>(seg[49]), 50);  // x = 50: straight below the centre
    EXPECT_EQ(std::make_pair(std::get<2>(seg[99]), std::get<3>(seg[99])), std::make_pair(100, 50));

    // End point outside the circle's reach: the chords keep the last real height
    // and only the final chord reaches the end point.
    RecordingSurface out;
    drawArc(out, 0, 0, 200, 10, 50, 0);
    seg = segments(out);
    EXPECT_EQ(std::get<3>(seg[60]), std::get<3>(seg[98]));
    EXPECT_EQ(std::make_pair(std::get<2>(seg[99]), std::get<3>(seg[99])), std::make_pair(200, 10));
}

TEST(Primitives, DrawingBoxHoldsEveryPointInside)
{
    // The box from (50, 100) to (350, 400): a point is held inside it, then cut
    // towards zero.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double x, y;
        int px, py;
    };
    const Case cases[] = {
        {200.9, 250.9, 200, 250},                             // inside: 200.9 -> 200
        {349.99, 100.5, 349, 100}, {-1e300, 1e300, 50, 400},  // absurd sizes: the nearest edges
        {inf, -inf, 350, 100},     {nan, nan, 50, 100},       // no number: the left and top edges
    };
    for (const Case& c : cases) {
        RecordingSurface s;
        DrawingBox box(s, 50, 100, 350, 400);
        box.line(200, 250, c.x, c.y);
        EXPECT_EQ(segments(s), (std::vector<Segment>{{200, 250, c.px, c.py}})) << c.x << " " << c.y;
    }
}

TEST(Primitives, DimensionPointsKeepClearOfTheBoxEdges)
{
    RecordingSurface s;
    // Ticks reach 10 across the line: 10 in from each edge of (50, 100)-(350, 400).
    const DrawingBox square(s, 50, 100, 350, 400);
    EXPECT_EQ(square.dimX(0), 60);
    EXPECT_EQ(square.dimX(200), 200);
    EXPECT_EQ(square.dimX(1e9), 340);
    EXPECT_EQ(square.dimY(-1e9), 110);
    EXPECT_EQ(square.dimY(1e9), 390);
    // A box less than 20 across keeps them at its middle: (0 + 12) / 2 = 6.
    const DrawingBox narrow(s, 0, 0, 12, 8);
    EXPECT_EQ(narrow.dimX(0), 6);
    EXPECT_EQ(narrow.dimX(100), 6);
    EXPECT_EQ(narrow.dimY(-3), 4);
}

TEST(Primitives, DrawingBoxKeepsTextCellsInside)
{
    // Recorded widths are half the cell height a character: 7 for the label
    // font (14), 6 for the vertical one (12). The box is (50, 100)-(350, 400).
    struct Case {
        bool vertical;
        double x, y;
        std::string text;
        int px, py;
    };
    const Case cases[] = {
        {false, 340, 395, "12345", 315, 386},  // 350 - 5·7 = 315, 400 - 14 = 386
        {false, 10, 10, "12345", 50, 100},
        {false, 200, 200, std::string(50, '8'), 50, 200},  // 350 wide: no room, from the left edge
        {true, 345, 105, "1234", 338, 124},                // 350 - 12 = 338; runs up 4·6 = 24 from 124
        {true, 10, 1e9, "1234", 50, 400},
    };
    for (const Case& c : cases) {
        RecordingSurface s;
        DrawingBox box(s, 50, 100, 350, 400);
        s.setFont(c.vertical ? verticalLabelFont() : labelFont());
        if (c.vertical)
            box.verticalText(c.x, c.y, c.text);
        else
            box.text(c.x, c.y, c.text);
        ASSERT_EQ(s.texts().size(), 1u);
        EXPECT_EQ(std::make_pair(s.texts()[0].x1, s.texts()[0].y1), std::make_pair(c.px, c.py)) << c.text;
    }
}

TEST(Primitives, FormatNumberIsBounded)
{
    EXPECT_EQ(formatNumber("%.0f", 300), "300");
    EXPECT_EQ(formatNumber("%.1f", 12.25), "12.2");
    EXPECT_EQ(formatNumber("%.0f", 1e80).size(), 59u);
}

TEST(Primitives, ShortenedToFitCutsWholeCharactersAndAddsAnEllipsis)
{
    RecordingSurface s;  // 19 high: every character 9 wide
    struct Case {
        std::string text;
        int width;
        std::string expected;
    };
    const Case cases[] = {
        {"Sild", 36, "Sild"},             // fits exactly
        {"Sild üle jõe", 45, "Sild…"},    // 4 + 1 characters; the blank before "…" is dropped
        {"Sild üle jõe", 63, "Sild ü…"},  // "ü" is two bytes, one character
        {"Sild üle jõe", 62, "Sild…"},    // 6 + 1 do not fit, 5 + 1 = "Sild " + "…"
        {"õõõõ", 27, "õõ…"},              // never half a character
        {"abc", 5, "…"},                  // nothing fits but the ellipsis
        {std::string(998, 'x'), 900, std::string(99, 'x') + "…"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortenedToFit(s, c.text, c.width), c.expected) << c.text << " in " << c.width;
}

}  // namespace rivo
