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
#include "drawings/LabelPlacement.h"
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

// A text's cell: a vertical text runs up from its reference point, the cell
// to its right.
Box cellOf(const Call& t)
{
    const int length = t.x2 - t.x1;
    if (t.font.escapement == 900)
        return {t.x1, t.y1 - length, t.x1 + t.font.height, t.y1};
    return {t.x1, t.y1, t.x2, t.y1 + t.font.height};
}

// Cells that share inner points; touching edges do not.
bool overlap(const Box& a, const Box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct Segment {
    int x1, y1, x2, y2;
};

// Distance from the segment to the nearest point of the box; 0 on or inside.
// The segments here run across or down.
int gapBetween(const Segment& s, const Box& b)
{
    const int dx = std::max({0, b.left - std::max(s.x1, s.x2), std::min(s.x1, s.x2) - b.right});
    const int dy = std::max({0, b.top - std::max(s.y1, s.y2), std::min(s.y1, s.y2) - b.bottom});
    return std::max(dx, dy);
}

bool onBorder(int x, int y, const Box& b)
{
    const bool inX = x >= b.left - 1 && x <= b.right + 1, inY = y >= b.top - 1 && y <= b.bottom + 1;
    return inX && inY &&
           (std::abs(x - b.left) <= 1 || std::abs(x - b.right) <= 1 || std::abs(y - b.top) <= 1 ||
            std::abs(y - b.bottom) <= 1);
}

// A dimension as drawn: its line (the first of the five strokes of
// drawDimensionLine, with 5 of overshoot), its label's cell and the leader
// drawn just before the label, if any. The lines come first, the labels after
// them in the same order.
struct Dimension {
    Segment line;
    std::string text;
    Box label;
    bool hasLeader = false;
    Segment leader;
};

bool isBlue(const Call& c)
{
    return c.op == Op::LineTo && c.colour == blue && c.penStyle == PenStyle::Solid;
}

std::vector<Dimension> dimensions(const RecordingSurface& s)
{
    std::vector<Dimension> out;
    std::vector<Segment> strokes;
    std::size_t i = 0;
    for (; i < s.calls.size() && s.calls[i].op != Op::Text; ++i)
        if (isBlue(s.calls[i]))
            strokes.push_back({s.calls[i].x1, s.calls[i].y1, s.calls[i].x2, s.calls[i].y2});
    for (std::size_t k = 0; k + 5 <= strokes.size(); k += 5)
        out.push_back({strokes[k], "", {}, false, {}});
    std::size_t next = 0;
    bool leader = false;
    Segment last{};
    for (; i < s.calls.size(); ++i) {
        const Call& c = s.calls[i];
        if (isBlue(c)) {
            leader = true;
            last = {c.x1, c.y1, c.x2, c.y2};
        } else if (c.op == Op::Text && c.colour == blue) {
            if (next < out.size()) {
                out[next].text = c.text;
                out[next].label = cellOf(c);
                out[next].hasLeader = leader;
                out[next].leader = last;
            }
            ++next;
            leader = false;
        }
    }
    EXPECT_EQ(next, out.size()) << "a label for every dimension";
    return out;
}

}  // namespace

TEST(LabelPlacement, KeepsSlidesMovesOutOrHides)
{
    // A 200 x 100 frame with one plate across its middle, and a 30 x 14 label
    // that names a horizontal line. Where a place is asked for, the answer is
    // worked out by hand below.
    const LabelRect frame{0, 0, 200, 100}, plate{60, 40, 140, 60};
    auto label = [](LabelRect box, double x1, double x2, double y, unsigned own = 0) {
        LabelBox b;
        b.box = box;
        b.hasLine = true;
        b.x1 = x1;
        b.x2 = x2;
        b.y1 = b.y2 = y;
        b.ownPlates = own;
        return b;
    };
    enum Outcome { Kept, Beside, Out };
    struct Case {
        const char* name;
        std::vector<LabelBox> wanted;
        Outcome last;        // what becomes of the last label
        LabelRect besideAt;  // for Beside
    };
    const Case cases[] = {
        {"free", {label({10, 10, 40, 24}, 10, 40, 17)}, Kept, {}},
        {"on its own plate, clear of its edges", {label({85, 43, 115, 57}, 70, 130, 50, 1)}, Kept, {}},
        // Its line 35 runs 5 above the plate: the label's bottom goes up from
        // 42 to 39, one clear of the plate's top 40, a step of 3 across its
        // line; along it, clear of the plate (left 29 or 141), is further.
        {"on a plate it does not name", {label({85, 28, 115, 42}, 80, 120, 35)}, Beside, {85, 25, 115, 39}},
        // The second wants the first one's place. Touching its line 17 it
        // cannot get above or below the first, so it slides along the line to
        // 2 right of the first's right 40.
        {"second on the first",
         {label({10, 10, 40, 24}, 0, 100, 17), label({10, 10, 40, 24}, 0, 100, 17)},
         Beside,
         {42, 10, 72, 24}},
        // Its line lies inside the plate it does not name, 70 to 130 at 50:
        // every place beside it covers the plate.
        {"line inside a plate", {label({85, 43, 115, 57}, 70, 130, 50)}, Out, {}},
    };
    for (const Case& c : cases) {
        const std::vector<LabelPlacement> placed = placeLabels(c.wanted, {frame, {plate}, plate, {}});
        ASSERT_EQ(placed.size(), c.wanted.size()) << c.name;
        const LabelPlacement& p = placed.back();
        const LabelRect& wanted = c.wanted.back().box;
        EXPECT_TRUE(p.shown) << c.name;
        EXPECT_EQ(p.leader, c.last == Out) << c.name;
        if (c.last == Kept) {
            EXPECT_EQ(p.box, wanted) << c.name;
        }
        if (c.last == Beside) {
            EXPECT_EQ(p.box, c.besideAt) << c.name;
        }
        if (c.last == Out) {
            // From the line's middle (100, 50) to the nearest point of the
            // box, which keeps 4 off the plate: bottom at most 36 above it, 14
            // up, and at least 3 aside so that the leader slants: √(4² + 14²).
            EXPECT_EQ(p.fromX, 100) << c.name;
            EXPECT_EQ(p.fromY, 50) << c.name;
            EXPECT_EQ(p.toX, std::clamp(100.0, p.box.left, p.box.right)) << c.name;
            EXPECT_EQ(p.toY, std::clamp(50.0, p.box.top, p.box.bottom)) << c.name;
            EXPECT_TRUE(p.box.bottom <= 36 || p.box.top >= 64 || p.box.right <= 56 || p.box.left >= 144) << c.name;
            EXPECT_NEAR(std::hypot(p.toX - 100, p.toY - 50), 14.6, 0.1) << c.name;
        }
    }

    // Too long for the frame: not shown at all rather than cut or overlapping.
    const LabelBox tooLong = label({0, 0, 50, 14}, 0, 50, 7);
    EXPECT_FALSE(placeLabels({tooLong}, {{0, 0, 40, 20}, {}, {}, {}}).front().shown);
}

TEST(GirderPreview, LabelsNeverOverlapAndMoveOutWithALeader)
{
    struct Case {
        const char* name;
        Kind kind;
        Girder girder;  // t1, t2, tw, aw, zc, gap, h, b1, b2
    };
    // zc of the wide flange: (3000·5·297.5 + 300·20·10 + 275·10·157.5) / 23750
    // = 208.7 above the bottom; the others are symmetric, zc = h/2.
    const Case cases[] = {
        {"normal I", Kind::Welded, {20, 20, 10, 5, 500, 0, 1000, 300, 300}},
        {"wide thin flange", Kind::Welded, {5, 20, 10, 5, 208.7, 0, 300, 3000, 300}},
        {"deep web", Kind::Welded, {20, 20, 8, 5, 3000, 0, 6000, 200, 200}},
        {"tiny", Kind::Welded, {1, 1, 0.5, 0.5, 10, 0, 20, 10, 10}},
        {"two webs", Kind::TwoWebs, {20, 20, 10, 5, 500, 200, 1000, 300, 300}},
        {"two webs, wide gap", Kind::TwoWebs, {20, 20, 10, 5, 250, 2800, 500, 3000, 3000}},
        {"two webs, gap 0", Kind::TwoWebs, {20, 20, 10, 5, 500, 0, 1000, 300, 300}},
        {"two webs, narrow and deep", Kind::TwoWebs, {20, 20, 30, 5, 2000, 200, 4000, 300, 300}},
    };
    struct Frame {
        int width, height;
    };
    const Frame frames[] = {{frameWidth, frameHeight}, {300, 300}, {200, 420}, {480, 200}};

    for (const Case& c : cases)
        for (const Frame& f : frames) {
            const RecordingSurface s = draw(c.kind, c.girder, f.width, f.height);
            const std::string where =
                std::string(c.name) + " in " + std::to_string(f.width) + " x " + std::to_string(f.height);

            // Every text, the axes' letters and the fibres' numbers too.
            std::vector<Call> texts = s.texts();
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const Box a = cellOf(texts[i]);
                EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= f.width && a.bottom <= f.height)
                    << where << ": \"" << texts[i].text << "\" " << a;
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(overlap(a, cellOf(texts[j])))
                        << where << ": \"" << texts[i].text << "\" " << a << " on \"" << texts[j].text << "\" "
                        << cellOf(texts[j]);
            }

            // No label hides a stroke of the outline.
            for (const Dimension& d : dimensions(s))
                for (const Call& k : s.calls)
                    if (isBlackStroke(k) && !isDiagonal(k)) {
                        const Box& b = d.label;
                        const bool across = k.y1 == k.y2 && k.y1 > b.top && k.y1 < b.bottom &&
                                            std::max(k.x1, k.x2) > b.left && std::min(k.x1, k.x2) < b.right;
                        const bool down = k.x1 == k.x2 && k.x1 > b.left && k.x1 < b.right &&
                                          std::max(k.y1, k.y2) > b.top && std::min(k.y1, k.y2) < b.bottom;
                        EXPECT_FALSE(across || down) << where << ": \"" << d.text << "\" " << b;
                    }

            // A label away from its line has a leader from the middle of its
            // line to the edge of its cell.
            for (const Dimension& d : dimensions(s)) {
                constexpr int beside = 20;  // 10 of tick, 5 of overshoot and a little air
                if (gapBetween(d.line, d.label) > beside) {
                    EXPECT_TRUE(d.hasLeader) << where << ": \"" << d.text << "\" " << d.label;
                }
                if (!d.hasLeader)
                    continue;
                // The line runs on 5 past each end, so its middle is the middle
                // of the stroke.
                const int mx = (d.line.x1 + d.line.x2) / 2, my = (d.line.y1 + d.line.y2) / 2;
                EXPECT_LE(std::abs(d.leader.x1 - mx) + std::abs(d.leader.y1 - my), 2) << where << ": " << d.text;
                EXPECT_TRUE(onBorder(d.leader.x2, d.leader.y2, d.label)) << where << ": " << d.text;
            }
        }
}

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
            EXPECT_EQ(shapesDrawn(s), (std::vector<Box>{{0, 0, c.width, c.height}})) << c.name << " " << nameOf(kind);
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
