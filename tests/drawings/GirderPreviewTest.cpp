#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "PreviewChecks.h"
#include "drawings/GirderPreview.h"
#include "report/RecordingSurface.h"

namespace rivo {

namespace {

using Op = RecordingSurface::Op;
using Call = RecordingSurface::Call;

constexpr Rgb blue{0, 0, 255};
constexpr Rgb magenta{255, 0, 255};
constexpr Rgb weldColour{200, 50, 0};

// The dialogs' preview frame.
constexpr int frameWidth = 292, frameHeight = 398;

struct Girder {
    double t1, t2, tw, aw, zc, gap, h, b1, b2;
};

// The welded I girder dialog's defaults; gap is not used by it.
constexpr Girder defaultGirder{20, 20, 8, 10, 500, 0, 1000, 300, 300};

enum class Kind { Welded, TwoWebs };

const char* nameOf(Kind k)
{
    return k == Kind::Welded ? "welded" : "two webs";
}

RecordingSurface draw(Kind kind, const Girder& g, int width = frameWidth, int height = frameHeight)
{
    RecordingSurface s;
    if (kind == Kind::Welded)
        drawWeldedGirderPreview(s, width, height, {sectionWeldedI, g.h, g.b1, g.b2, g.t1, g.t2, g.tw, g.aw, 0}, g.zc);
    else
        drawTwoWebGirderPreview(s, width, height, {sectionTwoWeb, g.h, g.b1, g.b2, g.t1, g.t2, g.tw, g.aw, g.gap},
                                g.zc);
    return s;
}

// The outline, and the two-web girder's weld hatching, are drawn with a solid
// black pen of width 2.
bool isBlackStroke(const Call& c)
{
    return c.op == Op::LineTo && c.penStyle == PenStyle::Solid && c.penWidth == 2 && c.colour == black;
}

bool isDiagonal(const Call& c)
{
    return c.x1 != c.x2 && c.y1 != c.y2;
}

struct Box {
    int left, top, right, bottom;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b)
{
    return os << "(" << b.left << ", " << b.top << ") - (" << b.right << ", " << b.bottom << ")";
}

Box outlineBox(const RecordingSurface& s)
{
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    Box b{most, most, least, least};
    for (const Call& c : s.calls)
        if (isBlackStroke(c)) {
            b.left = std::min({b.left, c.x1, c.x2});
            b.top = std::min({b.top, c.y1, c.y2});
            b.right = std::max({b.right, c.x1, c.x2});
            b.bottom = std::max({b.bottom, c.y1, c.y2});
        }
    return b;
}

struct Label {
    std::string text;
    int x, y;
    int height, escapement;
    Rgb colour;
    bool operator==(const Label&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Label& l)
{
    return os << "\"" << l.text << "\" at (" << l.x << ", " << l.y << ") height " << l.height << " escapement "
              << l.escapement << " colour " << int(l.colour.r) << "," << int(l.colour.g) << "," << int(l.colour.b);
}

std::vector<Label> labels(const RecordingSurface& s)
{
    std::vector<Label> out;
    for (const Call& c : s.texts())
        out.push_back({c.text, c.x1, c.y1, c.font.height, c.font.escapement, c.colour});
    return out;
}

}  // namespace

TEST(GirderPreview, DefaultWeldedGirder)
{
    // s = min(0.7·292/300, 0.7·398/1000) = 0.2786: half depth 139.3 → 139 about
    // the centre (146, 199); half flange 41.79 → 42; half web 1.11 → 1;
    // flanges 5.57 → 6 thick; centroid 139.3 → 139 above the bottom.
    const RecordingSurface s = draw(Kind::Welded, defaultGirder);

    EXPECT_EQ(outlineBox(s), (Box{104, 60, 188, 338}));

    std::set<int> webFaces;
    for (const Call& c : s.calls)
        if (isBlackStroke(c) && c.x1 == c.x2 && std::min(c.y1, c.y2) == 66 && std::max(c.y1, c.y2) == 332)
            webFaces.insert(c.x1);
    EXPECT_EQ(webFaces, (std::set<int>{145, 147}));

    std::vector<int> yAxis;
    for (const Call& c : s.calls)
        if (c.op == Op::LineTo && c.penStyle == PenStyle::DashDot && c.colour == red && c.y1 == c.y2)
            yAxis.push_back(c.y1);
    EXPECT_EQ(yAxis, (std::vector<int>{199}));

    // Horizontal dimension texts 13 left of the centre or 6 right of the web;
    // vertical ones run up from their reference points: the depth's at
    // ((146 − 42)/2 − 6, 199 + 13), the centroid height's at
    // ((292 + 145 + 42)/2 − 6, (199 + 338)/2 + 13), the flange thicknesses'
    // right of x 167, 26 below the top flange and 5 above the bottom one.
    const std::vector<Label> expected{
        {"Y", 267, 183, 14, 0, red},          {"Z", 150, 3, 14, 0, red},        {" 300.0 ", 133, 23, 14, 0, blue},
        {" 300.0 ", 133, 361, 14, 0, blue},   {"8.0", 153, 235, 14, 0, blue},   {" 1000.0 ", 46, 212, 12, 900, blue},
        {" 500.0 ", 233, 281, 12, 900, blue}, {"20.0", 171, 92, 12, 900, blue}, {"20.0", 173, 327, 12, 900, blue},
        {"1", 139, 44, 14, 0, magenta},       {"2", 139, 342, 14, 0, magenta},
    };
    EXPECT_EQ(labels(s), expected);

    // The welds' hypotenuses, 3 pixels each way from the corners.
    std::set<std::vector<int>> hypotenuses;
    for (const Call& c : s.calls)
        if (c.op == Op::LineTo && c.colour == weldColour && std::abs(c.x1 - c.x2) == 3 && std::abs(c.y1 - c.y2) == 3)
            hypotenuses.insert({c.x1, c.y1, c.x2, c.y2});
    const std::set<std::vector<int>> corners{
        {142, 66, 145, 69}, {150, 66, 147, 69}, {142, 332, 145, 329}, {150, 332, 147, 329}};
    EXPECT_EQ(hypotenuses, corners);
}

TEST(GirderPreview, TopFlangeThicknessLabelClearsItsTicks)
{
    // The label runs up from its reference point: 26 below the flange's
    // underside for a two-digit thickness, 18 for one digit.
    struct Case {
        double t1;
        const char* text;
        int underside;  // 60 + R(0.2786·t1)
        int labelY;
    };
    const Case cases[] = {
        {8, "8.0", 62, 80},
        {10, "10.0", 63, 89},
        {12, "12.0", 63, 89},
    };
    for (const Case& c : cases)
        for (Kind kind : {Kind::Welded, Kind::TwoWebs}) {
            Girder g = defaultGirder;
            g.t1 = c.t1;
            g.gap = 200;
            const RecordingSurface s = draw(kind, g);
            // The web thickness may read the same, but runs across.
            const Call* label = nullptr;
            for (const Call& k : s.calls)
                if (k.op == Op::Text && k.text == c.text && k.font.escapement == 900) {
                    label = &k;
                    break;
                }
            ASSERT_NE(label, nullptr) << c.t1 << " " << nameOf(kind);
            EXPECT_EQ(label->y1, c.labelY) << c.t1 << " " << nameOf(kind);
            EXPECT_EQ(label->y1 - c.underside, c.t1 < 10 ? 18 : 26) << c.t1 << " " << nameOf(kind);
        }
}

TEST(GirderPreview, TwoWebWeldsMoveInsideWhereAWebIsFlushWithAFlange)
{
    // h 800 governs: s = 0.7·398/800 = 0.34825. The gap 139.3 → 139 puts the
    // outer web faces at 146 ± 69.5 (drawn at 76 and 215), and 2·R(1.74) = 4
    // further in the inner faces (80 and 211).
    const std::set<int> outer{76, 215}, inner{80, 211};
    struct Case {
        double b1, b2;
        std::set<int> top, bottom;
    };
    const Case cases[] = {
        {400, 400, inner, inner},
        {400, 420, inner, outer},
        {420, 400, outer, inner},
        {420, 420, outer, outer},
    };
    for (const Case& c : cases) {
        const RecordingSurface s = draw(Kind::TwoWebs, {20, 20, 10, 20, 400, 400, 800, c.b1, c.b2});
        // Each stroke ends on its web face.
        std::set<int> top, bottom;
        for (const Call& k : s.calls)
            if (isBlackStroke(k) && isDiagonal(k))
                (k.y2 < 199 ? top : bottom).insert(k.x2);
        EXPECT_EQ(top, c.top) << c.b1 << " " << c.b2;
        EXPECT_EQ(bottom, c.bottom) << c.b1 << " " << c.b2;
    }
}

TEST(GirderPreview, WeldHatchingFollowsTheWeldLeg)
{
    struct Case {
        Kind kind;
        double aw;
        bool visible;
    };
    const Case cases[] = {
        {Kind::Welded, 10, true},
        {Kind::Welded, 0, false},
        {Kind::TwoWebs, 10, true},
        {Kind::TwoWebs, 0, false},
    };
    for (const Case& c : cases) {
        Girder g = defaultGirder;
        g.aw = c.aw;
        g.gap = 200;
        const RecordingSurface s = draw(c.kind, g);
        bool anyHatching = false;
        for (const Call& k : s.calls)
            if (k.op == Op::LineTo && k.penWidth == 2 && isDiagonal(k))
                anyHatching = true;
        EXPECT_EQ(anyHatching, c.visible) << nameOf(c.kind) << " " << c.aw;
    }

    // With no leg every stroke is still drawn, as a point at its corner.
    Girder g = defaultGirder;
    g.aw = 0;
    std::set<std::vector<int>> strokes;
    for (const Call& k : draw(Kind::Welded, g).calls)
        if (k.op == Op::LineTo && k.colour == weldColour)
            strokes.insert({k.x1, k.y1, k.x2, k.y2});
    const std::set<std::vector<int>> points{
        {145, 66, 145, 66}, {147, 66, 147, 66}, {145, 332, 145, 332}, {147, 332, 147, 332}};
    EXPECT_EQ(strokes, points);
}

TEST(GirderPreview, WideShallowGirderFitsTheFrameWidth)
{
    // 2000 wide governs: s = 0.7·292/2000 = 0.1022. Half flange 102.2 → 102,
    // half depth 5.11 → 5. Scaled by its depth alone (2.786) the flanges would
    // be 5572 pixels wide.
    const Girder wide{10, 10, 8, 5, 50, 1000, 100, 2000, 2000};
    for (Kind kind : {Kind::Welded, Kind::TwoWebs})
        EXPECT_EQ(outlineBox(draw(kind, wide)), (Box{44, 194, 248, 204})) << nameOf(kind);
}

TEST(GirderPreview, NoScaleLeavesOnlyTheFrame)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        Girder girder;
        int width, height;
    };
    const Case cases[] = {
        {"no sizes", {20, 20, 8, 10, 500, 200, 0, 0, 0}, frameWidth, frameHeight},
        {"negative sizes", {20, 20, 8, 10, 500, 200, -1000, -300, -300}, frameWidth, frameHeight},
        {"not numbers", {20, 20, 8, 10, 500, 200, nan, nan, nan}, frameWidth, frameHeight},
        {"infinitely deep", {20, 20, 8, 10, 500, 200, inf, 300, 300}, frameWidth, frameHeight},
        {"infinitely wide", {20, 20, 8, 10, 500, 200, 1000, 300, inf}, frameWidth, frameHeight},
        {"empty frame", defaultGirder, 0, 0},
    };
    for (const Case& c : cases)
        for (Kind kind : {Kind::Welded, Kind::TwoWebs}) {
            const RecordingSurface s = draw(kind, c.girder, c.width, c.height);
            std::vector<Box> shapes;
            for (const Call& k : s.calls)
                if (k.op == Op::MoveTo || k.op == Op::LineTo || k.op == Op::Rectangle || k.op == Op::Ellipse ||
                    k.op == Op::Text)
                    shapes.push_back({k.x1, k.y1, k.x2, k.y2});
            EXPECT_EQ(shapes, (std::vector<Box>{{0, 0, c.width, c.height}})) << c.name << " " << nameOf(kind);
        }
}

TEST(GirderPreview, AnySizesStayInsideTheFrame)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double most = std::numeric_limits<double>::max();
    const Girder girders[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {-20, -20, -8, -10, -500, -200, -1000, -300, -300},
        {nan, nan, nan, nan, nan, nan, nan, nan, nan},
        {inf, inf, inf, inf, inf, inf, inf, inf, inf},
        {-inf, -inf, -inf, -inf, -inf, -inf, -inf, -inf, -inf},
        {1e12, 1e12, 1e12, 1e12, 1e12, 1e12, 1e12, 1e12, 1e12},
        {most, most, most, most, most, most, most, most, most},
        {1e-300, 1e-300, 1e-300, 1e-300, 1e-300, 1e-300, 1e-300, 1e-300, 1e-300},
        // Sizes that do not govern the scale, absurd or missing.
        {1e12, -1e12, 1e12, 1e12, -1e12, 1e12, 1000, 300, 300},
        {nan, nan, nan, nan, nan, nan, 1000, 300, 300},
        {inf, -inf, inf, -inf, inf, -inf, 1000, 300, 300},
        {-inf, inf, -inf, inf, -inf, inf, 1000, 300, 300},
        // Webs outside the flanges, webs touching, flanges deeper than the girder.
        {20, 20, 8, 10, 500, 1000, 1000, 300, 300},
        {20, 20, 8, 10, 500, 0, 1000, 300, 300},
        {20, 20, 200, 10, 500, 250, 1000, 300, 300},
        {800, 800, 8, 10, 500, 200, 1000, 300, 300},
        // Only one way to scale.
        {20, 20, 8, 10, 500, 200, 1000, 0, 0},
        {20, 20, 8, 10, 500, 200, 0, 300, nan},
    };
    struct Frame {
        int width, height;
    };
    const Frame frames[] = {{frameWidth, frameHeight}, {0, 0}, {15, 10}, {-5, 40}, {40, -5}, {3000, 20}};

    for (const Frame& f : frames)
        for (std::size_t i = 0; i < std::size(girders); ++i)
            for (Kind kind : {Kind::Welded, Kind::TwoWebs}) {
                const RecordingSurface s = draw(kind, girders[i], f.width, f.height);
                const std::string where = std::string(nameOf(kind)) + " girder " + std::to_string(i) + " in " +
                                          std::to_string(f.width) + " x " + std::to_string(f.height);

                // About a hundred and fifty calls for a whole girder.
                EXPECT_LT(s.calls.size(), 400u) << where;
                expectInsideFrameAndLeftClean(s, f.width, f.height, where);
            }
}

}  // namespace rivo
