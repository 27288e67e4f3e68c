#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "drawings/StiffenerSketches.h"
#include "report/RecordingSurface.h"

namespace rivo {

namespace {

using Op = RecordingSurface::Op;
using Draw = std::function<void(DrawingSurface&, int top)>;

constexpr Rgb blue{0, 0, 255};
constexpr Rgb shade{220, 220, 200};
const FontSpec labelFont{faceArial, 14, weightNormal, 0};
const FontSpec verticalFont{faceArial, 12, weightNormal, 900};

Draw sectionAA(double t1, double t2, double tw, double bs, double ts, double ep, double e, double h)
{
    return [=](DrawingSurface& s, int at) { drawSectionAA(s, t1, t2, tw, bs, ts, ep, e, h, at); };
}
Draw stiffener(double bsr, double tsr, double tw, double fy)
{
    return [=](DrawingSurface& s, int at) { drawStiffenerEffectiveArea(s, bsr, tsr, tw, fy, at); };
}
Draw endPostAt(double bs, double ts, double tw, double fy, double e)
{
    return [=](DrawingSurface& s, int at) { drawEndPostEffectiveArea(s, bs, ts, tw, fy, e, at); };
}

// The report's defaults: a welded girder h 1000, flanges 20, web 8, S355; end
// post 120 x 12, pairs 240 apart or 250 from the girder's end; intermediate
// stiffener 75 x 8.
const Draw rigidEnd = sectionAA(20, 20, 8, 120, 12, 240, 250, 1000);
const Draw nonRigidEnd = sectionAA(20, 20, 8, 120, 12, 0, 250, 1000);
const Draw intermediate = stiffener(75, 8, 8, 355);
const Draw endPost = endPostAt(120, 12, 8, 355, 250);
// 15·ε·tw = 15·0.8136·8 = 97.6 exceeds e.
const Draw endPostNearTheEnd = endPostAt(120, 12, 8, 355, 60);

constexpr int top = 400;

RecordingSurface record(const Draw& draw, int at = top)
{
    RecordingSurface s;
    draw(s, at);
    return s;
}

std::vector<std::string> textsIn(const RecordingSurface& s, const FontSpec& font, Rgb colour)
{
    std::vector<std::string> out;
    for (const auto& c : s.texts())
        if (c.font == font && c.colour == colour)
            out.push_back(c.text);
    return out;
}

bool isDrawn(const RecordingSurface::Call& c)
{
    return c.op == Op::MoveTo || c.op == Op::LineTo || c.op == Op::Rectangle || c.op == Op::Ellipse || c.op == Op::Text;
}

}  // namespace

TEST(StiffenerSketches, TitlesAndLabelsInBlack)
{
    struct Case {
        const char* name;
        Draw draw;
        std::string text;
        int x, y;
    };
    // Section A-A: k = min(75/(2.2·120), 75/1000) = 0.075, half depth 37.5 → 38,
    // bs 9; cy 550, so the girder runs from 550 − 38 − 75 = 437 to 513 and the
    // plan's web lies at 625. The inner stiffener stands at 80 + 0.075·240 = 98.
    // Intermediate: k = 210/(2.4·97.6) = 0.896, bsr 67.2 → 67.
    // End post: k = 139/(250 + 12/2) = 0.543 (its end kept inside), bs 65.2 → 65.
    const Case cases[] = {
        {"section A-A", rigidEnd, "LÕIGE A - A", 170, 625 - 9 - 40},
        {"reaction", rigidEnd, "R", 98 + 10, 513 + 10},
        {"right section mark", rigidEnd, "A ", 315, 475 - 15},
        {"intermediate stiffener", intermediate, "JÄIKUSRIBI EFEKTIIVPINDALA", 140, 550 - 67 - 50},
        {"end post", endPost, "TOERIBI EFEKTIIVPINDALA", 140, 550 - 65 - 50},
    };
    for (const auto& c : cases) {
        const RecordingSurface s = record(c.draw);
        const auto* t = s.findText(c.text);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(std::make_pair(t->x1, t->y1), std::make_pair(c.x, c.y)) << c.name;
        EXPECT_EQ(t->font, labelFont) << c.name;
        EXPECT_EQ(t->colour, black) << c.name;
    }

    // The left mark's letter would start at 38, left of the square: it is kept
    // at the square's edge, at the right mark's height.
    std::vector<std::pair<int, int>> marks;
    for (const auto& t : record(rigidEnd).texts())
        if (t.text == "A ")
            marks.emplace_back(t.x1, t.y1);
    EXPECT_EQ(marks, (std::vector<std::pair<int, int>>{{315, 460}, {50, 460}}));
}

TEST(StiffenerSketches, DimensionLabels)
{
    struct Case {
        const char* name;
        Draw draw;
        std::vector<std::string> vertical, horizontal;
    };
    const Case cases[] = {
        {"rigid end post", rigidEnd, {" 1000.0 ", " 120.0 "}, {" 240.0 ", " 12.0 "}},
        // One pair: its distance is the one from the girder's end.
        {"non-rigid end post", nonRigidEnd, {" 1000.0 ", " 120.0 "}, {" 250.0 ", " 12.0 "}},
        {"intermediate stiffener", intermediate, {" 75.0 ", " 8.0 "}, {" 8.0 ", " 97.6 ", " 97.6 "}},
        {"end post", endPost, {" 120.0 ", " 8.0 "}, {" 12.0 ", " 97.6 ", " 97.6 ", " 250.0 "}},
        // The strip on the end's side is e long, and says so as well as e does.
        {"end post near the end", endPostNearTheEnd, {" 120.0 ", " 8.0 "}, {" 12.0 ", " 60.0 ", " 97.6 ", " 60.0 "}},
    };
    for (const auto& c : cases) {
        const RecordingSurface s = record(c.draw);
        EXPECT_EQ(textsIn(s, verticalFont, blue), c.vertical) << c.name;
        EXPECT_EQ(textsIn(s, labelFont, blue), c.horizontal) << c.name;
    }

    // The distance sits just right of the inner stiffener, 20 above the
    // girder's top at 437: 80 + 18 + 3 for ep = 240; 0.075·250 = 18.75 → 19.
    struct Distance {
        Draw draw;
        std::string text;
        int x;
    };
    for (const auto& d : {Distance{rigidEnd, " 240.0 ", 101}, Distance{nonRigidEnd, " 250.0 ", 102}}) {
        const RecordingSurface s = record(d.draw);
        const auto* t = s.findText(d.text);
        ASSERT_NE(t, nullptr) << d.text;
        EXPECT_EQ(std::make_pair(t->x1, t->y1), std::make_pair(d.x, 417)) << d.text;
    }
}

TEST(StiffenerSketches, SectionAAShowsOuterPairOnlyForRigidEndPost)
{
    // Plates are 0.075·12 = 0.9 → 1 thick, so the outer pair's far face is at
    // x 79. The web in plan lies at 625 ± 0.5; its faces truncate to 624 and
    // 625, and the outer pair's plates reach 9 beyond them.
    using Segment = std::tuple<int, int, int, int>;
    struct Case {
        const char* name;
        Draw draw;
        bool outerPair;
        std::vector<Segment> endInPlan;
    };
    const Case cases[] = {
        {"rigid", rigidEnd, true, {{80, 624, 80, 615}, {80, 624, 80, 635}}},
        {"non-rigid", nonRigidEnd, false, {{80, 624, 80, 625}}},
    };
    for (const auto& c : cases) {
        const RecordingSurface s = record(c.draw);
        bool farFace = false;
        std::vector<Segment> endInPlan;
        for (const auto& l : s.calls) {
            if (l.op != Op::LineTo || l.colour != black)
                continue;
            if (l.x1 == 79 && l.x2 == 79)
                farFace = true;
            if (l.x1 == 80 && l.x2 == 80 && l.y1 > 550)
                endInPlan.emplace_back(l.x1, l.y1, l.x2, l.y2);
        }
        EXPECT_EQ(farFace, c.outerPair) << c.name;
        EXPECT_EQ(endInPlan, c.endInPlan) << c.name;
    }
}

TEST(StiffenerSketches, EndPostWebStripOnTheEndsSideIsNoLongerThanE)
{
    // e = 250: k = 0.543; plates 6.5 → 7 thick, strips 0.543·97.6 = 53.0 → 53 on
    // either side (143.5 and 256.5 truncated); web 4.3 → 4 thick, faces 548, 552;
    // the girder's end at 200 − 136 − 3.5.
    // e = 60: k = 210/(2·120 + 20) = 0.808 (the plates fit); plates 9.7 → 10,
    // outer strip 0.808·60 = 48.5 → 48, from 200 − 48 − 5 = 147, which is the
    // girder's end; inner strip 78.9 → 79; web 6.5 → 6, faces 547, 553.
    using Box = std::tuple<int, int, int, int>;
    struct Case {
        const char* name;
        Draw draw;
        Box outer, inner;
        int girderEnd;
    };
    const Case cases[] = {
        {"full strip", endPost, {143, 548, 200, 552}, {200, 548, 256, 552}, 60},
        {"strip of e", endPostNearTheEnd, {147, 547, 200, 553}, {200, 547, 284, 553}, 147},
    };
    for (const auto& c : cases) {
        const RecordingSurface s = record(c.draw);
        std::vector<Box> shaded;
        for (const auto& r : s.calls)
            if (r.op == Op::Rectangle && r.background == shade) {
                EXPECT_EQ(r.colour, white) << c.name;
                shaded.emplace_back(r.x1, r.y1, r.x2, r.y2);
            }
        ASSERT_EQ(shaded.size(), 3u) << c.name;  // the plates, then the two strips
        EXPECT_EQ(shaded[1], c.outer) << c.name;
        EXPECT_EQ(shaded[2], c.inner) << c.name;

        bool endDrawn = false;
        for (const auto& l : s.calls)
            endDrawn |= l.op == Op::LineTo && l.colour == black && l.x1 == c.girderEnd && l.x2 == c.girderEnd;
        EXPECT_TRUE(endDrawn) << c.name;
    }
}

TEST(StiffenerSketches, StayInsideTheirSquareWhateverTheSizes)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        Draw draw;
        bool empty;  // no usable scale, or a size that is not a number
    };
    const Case cases[] = {
        {"rigid end post", rigidEnd, false},
        {"non-rigid end post", nonRigidEnd, false},
        {"intermediate stiffener", intermediate, false},
        {"end post", endPost, false},
        {"end post near the end", endPostNearTheEnd, false},
        {"end post far from the end", endPostAt(250, 25, 8, 355, 1000), false},
        {"wide stiffener", stiffener(250, 20, 12, 235), false},
        {"shallow girder, far pairs", sectionAA(30, 30, 20, 300, 30, 600, 0, 400), false},

        {"A-A zeros", sectionAA(0, 0, 0, 0, 0, 0, 0, 0), true},
        {"A-A negative", sectionAA(-20, -20, -8, -120, -12, -240, -250, -1000), true},
        {"A-A NaN depth", sectionAA(20, 20, 8, 120, 12, 240, 250, nan), true},
        {"A-A infinite flange", sectionAA(inf, 20, 8, 120, 12, 240, 250, 1000), true},
        {"A-A huge", sectionAA(1e12, 1e12, 1e12, 1e12, 1e12, 1e12, 1e12, 1e12), false},
        {"A-A huge distance", sectionAA(20, 20, 8, 120, 12, 1e12, 250, 1000), false},
        {"A-A no depth", sectionAA(20, 20, 8, 120, 12, 240, 250, 0), false},

        {"stiffener zeros", stiffener(0, 0, 0, 0), true},
        {"stiffener negative", stiffener(-75, -8, -8, -355), true},
        {"stiffener no fy", stiffener(75, 8, 8, 0), true},
        {"stiffener NaN web", stiffener(75, 8, nan, 355), true},
        {"stiffener infinite", stiffener(inf, 8, 8, 355), true},
        {"stiffener huge", stiffener(1e12, 1e12, 1e12, 1e12), false},
        {"stiffener huge plate", stiffener(75, 1e12, 8, 355), false},

        {"end post zeros", endPostAt(0, 0, 0, 0, 0), true},
        {"end post at the end, no web", endPostAt(120, 12, 0, 355, 0), true},
        {"end post negative", endPostAt(-120, -12, -8, -355, -250), true},
        {"end post NaN e", endPostAt(120, 12, 8, 355, nan), true},
        {"end post infinite", endPostAt(120, inf, 8, 355, 250), true},
        {"end post huge", endPostAt(1e12, 1e12, 1e12, 1e12, 1e12), false},
        {"end post negative web", endPostAt(120, 12, -8, 355, 250), false},
    };

    for (const auto& c : cases)
        for (int at : {top, -1000, INT_MAX - 300}) {
            const RecordingSurface s = record(c.draw, at);
            const int left = 50, right = 350, bottom = at + 300;
            auto inside = [&](int x, int y) { return x >= left && x <= right && y >= at && y <= bottom; };

            // The report's transcript leaves the figure's labels out.
            ASSERT_FALSE(s.calls.empty()) << c.name;
            EXPECT_EQ(s.calls.front().op, Op::BeginFigure) << c.name;
            EXPECT_EQ(s.calls.back().op, Op::EndFigure) << c.name;

            // The square is cleared to white before anything else is drawn.
            std::vector<RecordingSurface::Call> drawn;
            for (const auto& call : s.calls)
                if (isDrawn(call))
                    drawn.push_back(call);
            ASSERT_FALSE(drawn.empty()) << c.name;
            const auto& frame = drawn.front();
            EXPECT_EQ(frame.op, Op::Rectangle) << c.name;
            EXPECT_EQ(std::make_tuple(frame.x1, frame.y1, frame.x2, frame.y2), std::make_tuple(50, at, 350, bottom))
                << c.name;
            EXPECT_EQ(frame.background, white) << c.name;
            EXPECT_EQ(frame.colour, white) << c.name;
            if (c.empty) {
                EXPECT_EQ(drawn.size(), 1u) << c.name;
            }

            for (const auto& d : drawn) {
                if (d.op == Op::MoveTo) {
                    EXPECT_TRUE(inside(d.x1, d.y1)) << c.name << " move " << d.x1 << "," << d.y1;
                } else if (d.op == Op::Text) {
                    // The whole cell: a vertical label runs upwards from its
                    // reference with the cell to its right.
                    const int w = d.x2 - d.x1, h = d.font.height;
                    const bool fits = d.font.escapement == 900 ? inside(d.x1, d.y1) && inside(d.x1 + h, d.y1 - w)
                                                               : inside(d.x1, d.y1) && inside(d.x1 + w, d.y1 + h);
                    EXPECT_TRUE(fits) << c.name << " text '" << d.text << "' at " << d.x1 << "," << d.y1;
                } else {
                    EXPECT_TRUE(inside(d.x1, d.y1) && inside(d.x2, d.y2))
                        << c.name << " shape " << d.x1 << "," << d.y1 << " " << d.x2 << "," << d.y2;
                }
            }
            // Nothing in a sketch loops over its sizes.
            EXPECT_LT(s.calls.size(), 300u) << c.name;

            // The report carries on with these.
            EXPECT_EQ(s.textColour, black) << c.name;
            EXPECT_EQ(s.backgroundColour, white) << c.name;
            EXPECT_EQ(std::make_tuple(s.penStyle, s.penWidth, s.penColour), std::make_tuple(PenStyle::Solid, 0, black))
                << c.name;
            EXPECT_FALSE(s.brushHollow) << c.name;
            EXPECT_EQ(s.brushColour, white) << c.name;
        }
}

}  // namespace rivo
