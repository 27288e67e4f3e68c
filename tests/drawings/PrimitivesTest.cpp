#include <gtest/gtest.h>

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

TEST(Primitives, FormatNumberIsBounded)
{
    EXPECT_EQ(formatNumber("%.0f", 300), "300");
    EXPECT_EQ(formatNumber("%.1f", 12.25), "12.2");
    EXPECT_EQ(formatNumber("%.0f", 1e80).size(), 59u);
}

}  // namespace rivo
