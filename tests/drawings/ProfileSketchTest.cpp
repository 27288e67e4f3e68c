#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PreviewChecks.h"
#include "drawings/ProfileSketch.h"
#include "report/RecordingSurface.h"

namespace rivo {

namespace {

using Op = RecordingSurface::Op;
using Call = RecordingSurface::Call;

constexpr Rgb blue{0, 0, 255};
constexpr Rgb magenta{255, 0, 255};

// About the size of the dialog's sketch frame.
constexpr int frameWidth = 306, frameHeight = 332;

ProfileRecord profile(int code, double h, double b, double tw, double tf, double r, double e0 = 0)
{
    ProfileRecord p;
    p.typeCode = code;
    p.h = h;
    p.b = b;
    p.tw = tw;
    p.tf = tf;
    p.r = r;
    p.e0 = e0;
    return p;
}

const ProfileRecord heb300 = profile(1, 300, 300, 11, 19, 27);
const ProfileRecord i300 = profile(1, 300, 125, 10.8, 16.2, 10.8);

RecordingSurface draw(const std::string& typeName, const ProfileRecord& p, int width = frameWidth,
                      int height = frameHeight)
{
    RecordingSurface s;
    drawProfileSketch(s, width, height, typeName, p);
    return s;
}

using Point = std::pair<int, int>;

// A move followed by its lines, drawn with the outline's solid black pen of
// width 2: a straight line has one segment, an arc a hundred chords.
struct Stroke {
    std::vector<Point> points;
    bool isArc() const
    {
        return points.size() > 2;
    }
    Point start() const
    {
        return points.front();
    }
    Point end() const
    {
        return points.back();
    }
};

std::vector<Stroke> outline(const RecordingSurface& s)
{
    std::vector<Stroke> strokes;
    bool open = false;
    for (const Call& c : s.calls) {
        const bool outlinePen = c.penStyle == PenStyle::Solid && c.penWidth == 2 && c.colour == black;
        if (c.op == Op::MoveTo && outlinePen) {
            strokes.push_back({{{c.x1, c.y1}}});
            open = true;
        } else if (c.op == Op::LineTo && open) {
            strokes.back().points.push_back({c.x2, c.y2});
        } else {
            open = false;
        }
    }
    return strokes;
}

std::multiset<Point> ends(const std::vector<Stroke>& strokes, bool arcs)
{
    std::multiset<Point> out;
    for (const Stroke& k : strokes)
        if (k.isArc() == arcs) {
            out.insert(k.start());
            out.insert(k.end());
        }
    return out;
}

}  // namespace

TEST(ProfileSketch, Heb300FitsTheFrameWidth)
{
    // The width governs: s = min(0.7·332/300, 0.7·306/300) = 0.714, so the
    // flanges span 153 ± 107 = 70 % of the frame, and the depth 166 ± 107
    // (top 59, bottom 273). Flanges R(13.57) = 14 thick; half web R(3.93) = 4.
    const RecordingSurface s = draw("HEB", heb300);

    int left = frameWidth, right = 0, top = frameHeight, bottom = 0;
    for (const Stroke& k : outline(s))
        for (const Point& p : k.points) {
            left = std::min(left, p.first);
            right = std::max(right, p.first);
            top = std::min(top, p.second);
            bottom = std::max(bottom, p.second);
        }
    EXPECT_EQ((Box{left, top, right, bottom}), (Box{46, 59, 260, 273}));

    // Widths 13 left of the centre, halfway above the top and below the
    // bottom; the web's 6 right of it; the depth's left of the flanges; the
    // half depth's halfway between the flange tip and the frame's right edge;
    // the flange thicknesses' at half the half width.
    const std::vector<Label> expected{
        {"Y", 280, 150, 14, 0, red},          {"Z", 157, 3, 14, 0, red},        {" 300.0 ", 140, 22, 14, 0, blue},
        {" 300.0 ", 140, 295, 14, 0, blue},   {"11.0", 163, 191, 14, 0, blue},  {" 300.0 ", 17, 179, 12, 900, blue},
        {" 150.0 ", 275, 232, 12, 900, blue}, {"19.0", 210, 99, 12, 900, blue}, {"19.0", 212, 254, 12, 900, blue},
        {"1", 146, 43, 14, 0, magenta},       {"2", 146, 277, 14, 0, magenta},
    };
    EXPECT_EQ(labels(s), expected);
}

TEST(ProfileSketch, TheTypeDecidesTaperedFlangesAndRoundedTips)
{
    // I 300 at s = 0.7·332/300: half flange 48, root radius 8, so the taper
    // tp = R(0.12·(24 − 8)) = 2 and each flange's inside rises 2·tp = 4.
    struct Case {
        const char* name;
        const ProfileRecord& profile;
        std::size_t arcs;  // four root arcs, and four at the tips when rounded
        std::set<int> rises;
    };
    const Case cases[] = {
        {"HEB", heb300, 4, {}},
        {"IPE", i300, 4, {}},
        {"I", i300, 8, {4}},
        {"I_(VENE)", i300, 8, {4}},
    };
    for (const Case& c : cases) {
        const std::vector<Stroke> strokes = outline(draw(c.name, c.profile));
        std::size_t arcs = 0;
        std::set<int> rises;
        for (const Stroke& k : strokes) {
            if (k.isArc())
                ++arcs;
            else if (k.start().first != k.end().first && k.start().second != k.end().second)
                rises.insert(std::abs(k.end().second - k.start().second));
        }
        EXPECT_EQ(arcs, c.arcs) << c.name;
        EXPECT_EQ(rises, c.rises) << c.name;

        // A sloping inside runs from a root arc to a tip arc.
        const std::multiset<Point> arcEnds = ends(strokes, true);
        for (const Stroke& k : strokes)
            if (!k.isArc() && k.start().second != k.end().second && k.start().first != k.end().first) {
                EXPECT_EQ(arcEnds.count(k.start()), 1u) << c.name;
                EXPECT_EQ(arcEnds.count(k.end()), 1u) << c.name;
            }
    }
}

TEST(ProfileSketch, ShallowChannelStartsAFifthAcross)
{
    // U 65 at s = 0.7·332/65 = 3.575: half web R(9.83) = 10 about 306 div 5 =
    // 61, flanges R(150.2) = 150 long; the z axis 14.2·s = 50.8 right of the
    // back. U 80 at s = 2.905: half web 9 about 306 div 2 = 153, flanges 131;
    // the z axis 14.5·s = 42.1 right of the back.
    struct Case {
        ProfileRecord profile;
        std::set<int> verticals;  // back, inside of the web, flange tips
        int zAxis;
    };
    const Case cases[] = {
        {profile(2, 65, 42, 5.5, 7.5, 7.5, 14.2), {51, 71, 201}, 101},
        {profile(2, 80, 45, 6, 8, 8, 14.5), {144, 162, 275}, 186},
    };
    for (const Case& c : cases) {
        const RecordingSurface s = draw("U", c.profile);
        std::set<int> verticals;
        for (const Stroke& k : outline(s))
            if (!k.isArc() && k.start().first == k.end().first)
                verticals.insert(k.start().first);
        EXPECT_EQ(verticals, c.verticals) << c.profile.h;

        std::set<int> zAxis;
        for (const Call& k : s.calls)
            if (k.op == Op::LineTo && k.penStyle == PenStyle::DashDot && k.x1 == k.x2)
                zAxis.insert(k.x1);
        EXPECT_EQ(zAxis, std::set<int>{c.zAxis}) << c.profile.h;
        // Fibre 1 is marked on it.
        EXPECT_EQ(s.findText("1")->x1, c.zAxis - 7) << c.profile.h;
    }
}

TEST(ProfileSketch, CircularTubeHasDepthCentroidAndWallOnly)
{
    // D 219.1 at s = 0.7·306/219.1: radius 107 about (153, 166), wall R(7.82) = 8.
    const RecordingSurface s = draw("YMARTORU", profile(5, 219.1, 0, 8, 8, 0));

    // All three run upwards: the depth's left of the tube, the half depth's 16
    // right of the centre, the wall's 10 right of it and 24 below the wall's
    // inside, as its label has one digit before the point.
    std::vector<Label> dimensions;
    for (const Label& l : labels(s))
        if (l.colour == blue)
            dimensions.push_back(l);
    // Half of the double nearest 219.1 lies just below 109.55.
    const std::vector<Label> expected{
        {" 219.1 ", 17, 179, 12, 900, blue},
        {" 109.5 ", 163, 232, 12, 900, blue},
        {"8.0", 167, 91, 12, 900, blue},
    };
    EXPECT_EQ(dimensions, expected);

    std::vector<Box> rings;
    for (const Call& c : s.calls)
        if (c.op == Op::Ellipse && c.colour == black)
            rings.push_back({c.x1, c.y1, c.x2, c.y2});
    EXPECT_EQ(rings, (std::vector<Box>{{46, 59, 260, 273}, {54, 67, 252, 265}}));
}

TEST(ProfileSketch, HollowSectionCornersAreRoundInsideAndOut)
{
    struct Case {
        const char* name;
        ProfileRecord profile;
    };
    const Case cases[] = {
        {"RISTTORU", profile(4, 200, 100, 8, 8, 20)},
        {"RUUTTORU", profile(3, 150, 150, 10, 10, 25)},
    };
    for (const Case& c : cases) {
        const std::vector<Stroke> strokes = outline(draw(c.name, c.profile));
        std::size_t arcs = 0;
        for (const Stroke& k : strokes)
            if (k.isArc()) {
                ++arcs;
                EXPECT_NE(k.start().first, k.end().first) << c.name;
                EXPECT_NE(k.start().second, k.end().second) << c.name;
            }
        EXPECT_EQ(arcs, 8u) << c.name;
        // Both rings closed: every side ends where a corner arc does.
        EXPECT_EQ(ends(strokes, false), ends(strokes, true)) << c.name;
    }
}

TEST(ProfileSketch, NoScaleOrNoKnownTypeLeavesOnlyTheFrame)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        ProfileRecord profile;
        int width, height;
    };
    const Case cases[] = {
        {"no sizes", profile(1, 0, 0, 11, 19, 27), frameWidth, frameHeight},
        {"negative sizes", profile(1, -300, -300, 11, 19, 27), frameWidth, frameHeight},
        {"not numbers", profile(2, nan, nan, 6, 8, 8, 14.5), frameWidth, frameHeight},
        {"infinitely deep", profile(1, inf, 300, 11, 19, 27), frameWidth, frameHeight},
        {"infinitely wide", profile(4, 200, inf, 8, 8, 20), frameWidth, frameHeight},
        {"no type", profile(0, 300, 300, 11, 19, 27), frameWidth, frameHeight},
        {"unknown type", profile(6, 300, 300, 11, 19, 27), frameWidth, frameHeight},
        {"empty frame", heb300, 0, 0},
        {"frame without width", heb300, 0, frameHeight},
    };
    for (const Case& c : cases) {
        const RecordingSurface s = draw("HEB", c.profile, c.width, c.height);
        EXPECT_EQ(shapesDrawn(s), (std::vector<Box>{{0, 0, c.width, c.height}})) << c.name;
    }
}

TEST(ProfileSketch, AnyRecordStaysInsideTheFrame)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double most = std::numeric_limits<double>::max();
    struct Sizes {
        double h, b, tw, tf, r, e0;
    };
    const Sizes records[] = {
        {0, 0, 0, 0, 0, 0},
        {-300, -300, -11, -19, -27, -14},
        {nan, nan, nan, nan, nan, nan},
        {inf, inf, inf, inf, inf, inf},
        {-inf, -inf, -inf, -inf, -inf, -inf},
        {1e12, 1e12, 1e12, 1e12, 1e12, 1e12},
        {most, most, most, most, most, most},
        {1e-300, 1e-300, 1e-300, 1e-300, 1e-300, 1e-300},
        // Sizes that do not govern the scale, absurd or missing.
        {300, 300, 1e12, -1e12, 1e12, -1e12},
        {300, 300, nan, nan, nan, nan},
        {300, 300, inf, -inf, inf, -inf},
        {300, 300, -inf, inf, -inf, inf},
        // Roots wider than the flanges, flanges deeper than the profile, a web
        // wider than the flanges.
        {300, 125, 10.8, 16.2, 500, 14},
        {300, 300, 11, 400, 27, 14},
        {300, 100, 250, 19, 27, 14},
        // Only one way to scale.
        {1e-300, 300, 11, 19, 27, 14},
        {300, 0, 11, 19, 27, 14},
        {65, nan, 5.5, 7.5, 7.5, 14.2},
    };
    struct Type {
        const char* name;
        int code;
    };
    const Type types[] = {{"HEB", 1},      {"I", 1},        {"U", 2}, {"USP", 2}, {"RUUTTORU", 3},
                          {"RISTTORU", 4}, {"YMARTORU", 5}, {"U", 1}, {"I", 2}};
    struct Frame {
        int width, height;
    };
    const Frame frames[] = {{frameWidth, frameHeight}, {0, 0}, {15, 10}, {-5, 40}, {40, -5}, {3000, 20}, {20, 3000}};

    for (const Frame& f : frames)
        for (std::size_t i = 0; i < std::size(records); ++i)
            for (const Type& t : types) {
                const Sizes& z = records[i];
                const RecordingSurface s =
                    draw(t.name, profile(t.code, z.h, z.b, z.tw, z.tf, z.r, z.e0), f.width, f.height);
                const std::string where = std::string(t.name) + " code " + std::to_string(t.code) + " record " +
                                          std::to_string(i) + " in " + std::to_string(f.width) + " x " +
                                          std::to_string(f.height);

                // About a thousand calls for an I section with its eight arcs.
                EXPECT_LT(s.calls.size(), 1500u) << where;
                expectInsideFrameAndLeftClean(s, f.width, f.height, where);
            }
}

}  // namespace rivo
