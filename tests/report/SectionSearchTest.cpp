#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/OpenedProject.h"
#include "project/Combinations.h"
#include "project/ProjectFile.h"
#include "report/MemberOutcome.h"
#include "report/SectionSearch.h"

namespace rivo {

namespace {

const ProfileLibrary& bundledLibrary()
{
    static const ProfileLibrary library(RIVO_SOURCE_DIR "/Profiilid");
    return library;
}

ProjectRecord example(const std::string& name)
{
    ProjectRecord p;
    EXPECT_TRUE(readProjectFile(RIVO_SOURCE_DIR "/examples/" + name, p).ok);
    EXPECT_TRUE(recomputeOpenedSection(p, bundledLibrary()).ok());
    return p;
}

// The IPE beam of the examples held laterally at short intervals, so that
// only the cross-section's bending resistance decides: M y,Ed = 230 kNm,
// V z,Ed = 100 kN, nothing else.
ProjectRecord restrainedBeam()
{
    ProjectRecord p = example("ipe-beam.osl");
    p.LLT = 0.3;
    setCombinations(p, {{"Kasutus", 0, 120, 0, 0, 60, 1, 1, 0, 0}, {"Murdepiir", 0, 230, 0, 0, 100, 1, 1, 0, 0}});
    return p;
}

// The member's verdict and governing η with the section applied, as the
// report computes it.
struct Judged {
    bool ok = false;
    double eta = 0;
};
Judged judged(const ProjectRecord& p)
{
    const MemberOutcome m = computeMember(p);
    EXPECT_TRUE(m.summary.governing.has_value());
    return {m.summary.ok.value_or(false), m.summary.rows[static_cast<std::size_t>(*m.summary.governing)].eta};
}

}  // namespace

// The program checks a class 1 section against M y,el,Rd as well as M y,pl,Rd;
// M y,el,Rd = W el,y · f y / γ M0 with the library's W el,y:
//   IPE 330: 713.16 cm³ × 355 MPa = 253.17 kNm, η = 230 / 253.17 = 0.908: passes;
//   IPE 300: 557.08 cm³ × 355 MPa = 197.76 kNm, η = 230 / 197.76 = 1.163: fails.
TEST(SectionSearch, LightestPassingIpeIsFoundByHand)
{
    const ProjectRecord p = restrainedBeam();
    DesignResult r;
    ASSERT_TRUE(designRolled(p, bundledLibrary(), {"IPE"}, StiffenerOrigin::entered, r).ok());
    ASSERT_FALSE(r.entries.empty());
    const DesignEntry& lightest = r.entries.front();
    EXPECT_EQ(lightest.section, "IPE 330");
    EXPECT_TRUE(lightest.ok);
    EXPECT_NEAR(lightest.governing.eta, 230 / (713.16e3 * 355 / 1e6), 1e-9);
    EXPECT_EQ(lightest.governing.check, "M y,Ed ≤ M y,el,Rd");
    EXPECT_EQ(lightest.governing.combination, "Murdepiir");
    // 62.607 cm² × 7850 kg/m³ = 49.15 kg/m.
    EXPECT_NEAR(lightest.mass, 62.607e2 * 7850 / 1e6, 1e-9);

    // Every passing one by mass, then the failing ones by η: the next size
    // down first, failing on the same check.
    const auto firstFailing =
        std::find_if(r.entries.begin(), r.entries.end(), [](const DesignEntry& e) { return !e.ok; });
    ASSERT_NE(firstFailing, r.entries.end());
    EXPECT_EQ(firstFailing->section, "IPE 300");
    EXPECT_EQ(firstFailing->governing.check, "M y,Ed ≤ M y,el,Rd");
    EXPECT_NEAR(firstFailing->governing.eta, 230 / (557.08e3 * 355 / 1e6), 1e-9);
    EXPECT_TRUE(std::is_sorted(r.entries.begin(), firstFailing,
                               [](const DesignEntry& a, const DesignEntry& b) { return a.mass < b.mass; }));
    EXPECT_TRUE(std::is_sorted(firstFailing, r.entries.end(), [](const DesignEntry& a, const DesignEntry& b) {
        return a.governing.eta < b.governing.eta;
    }));
    EXPECT_LE(r.entries.end() - firstFailing, 10);
    // IPE 330 to IPE 600, the end of the library's list.
    EXPECT_EQ(firstFailing - r.entries.begin(), 7);
}

// Every candidate the search lists is judged exactly as the report judges
// the project with that section applied, under all its combinations; the
// failing ones beyond the first ten are those of larger η.
TEST(SectionSearch, RolledEntriesAreTheReportsVerdicts)
{
    ProjectRecord p = example("frame-column.osl");
    DesignResult r;
    ASSERT_TRUE(designRolled(p, bundledLibrary(), {"HEB", "HEA"}, StiffenerOrigin::entered, r).ok());
    std::vector<double> failingEtas;
    for (const DesignEntry& e : r.entries) {
        ProjectRecord applied = p;
        ASSERT_TRUE(
            applyRolledProfile(applied, bundledLibrary(), e.typeIndex, e.numberIndex, StiffenerOrigin::entered).ok());
        const Judged j = judged(applied);
        EXPECT_EQ(j.ok, e.ok) << e.section;
        EXPECT_EQ(j.eta, e.governing.eta) << e.section;  // the same computation, to the last digit
        if (!e.ok)
            failingEtas.push_back(e.governing.eta);
    }
    // Exhaustively: no failing profile left out has a smaller η.
    std::vector<double> all;
    std::vector<std::string> types;
    ASSERT_TRUE(bundledLibrary().readProfileTypes(types).ok());
    for (const std::string& name : {std::string("HEB"), std::string("HEA")}) {
        std::vector<std::string> entries;
        ASSERT_TRUE(bundledLibrary().listProfiles(name, entries).ok());
        const int type = static_cast<int>(std::find(types.begin(), types.end(), name) - types.begin());
        for (std::size_t n = 0; n < entries.size(); ++n) {
            ProjectRecord applied = p;
            ASSERT_TRUE(
                applyRolledProfile(applied, bundledLibrary(), type, static_cast<int>(n), StiffenerOrigin::entered)
                    .ok());
            const Judged j = judged(applied);
            if (!j.ok)
                all.push_back(j.eta);
        }
    }
    std::sort(all.begin(), all.end());
    all.resize(std::min<std::size_t>(all.size(), 10));
    EXPECT_EQ(failingEtas, all);
}

namespace {

// A welded girder judged the way the report judges it.
struct Listed {
    GirderPlates plates;
    double area = 0;
    double eta = 0;
    bool ok = false;
};

std::vector<Listed> everyGirder(const ProjectRecord& p, const GirderSpace& space)
{
    std::vector<Listed> all;
    std::vector<double> widths;
    for (double b = 10; b <= space.bMax; b += 10)
        if (b >= space.bMin)
            widths.push_back(b);
    for (const double b1 : widths)
        for (const double b2 : widths)
            for (const double t1 : space.thicknesses)
                for (const double t2 : space.thicknesses)
                    for (const double tw : space.thicknesses) {
                        if (!space.freeFlanges && (b1 != b2 || t1 != t2))
                            continue;
                        const double narrowest = p.boxGap + 2 * tw + 2 * p.boxAw + 20;
                        if (space.type == sectionTwoWeb && std::min(b1, b2) < narrowest)
                            continue;
                        const GirderPlates g{space.hMin, tw, b1, t1, b2, t2};
                        ProjectRecord applied = p;
                        EXPECT_FALSE(applyGirderPlates(applied, space.type, g, StiffenerOrigin::entered));
                        const Judged j = judged(applied);
                        all.push_back({g, applied.secA, j.eta, j.ok});
                    }
    return all;
}

}  // namespace

// A small space listed in full, ranked by hand's rules, against the search
// that walks it by increasing area and stops early: equal flanges and free,
// one web and two.
TEST(SectionSearch, GirderSearchFindsWhatAnExhaustiveListingFinds)
{
    struct Case {
        const char* example;
        bool free;
        double scale;  // of the forces: sets how many pass
        double bMin, bMax;
    };
    // The two-web example's flanges must be 332 mm + 2 t w wide or more.
    for (const Case c : {Case{"welded-girder.osl", false, 1, 195, 235}, Case{"welded-girder.osl", true, 1, 195, 235},
                         Case{"two-web-girder.osl", true, 5, 340, 390}, Case{"welded-girder.osl", true, 5, 195, 235}}) {
        SCOPED_TRACE(std::string(c.example) + (c.free ? " free" : " equal") + " × " + std::to_string(c.scale));
        ProjectRecord p = example(c.example);
        const double s = c.scale;
        // R Ed = 200 kN: the end post holds whatever the girder.
        setCombinations(p, {{"A", 50 * s, 400 * s, 0, 0, 400 * s, 1, 1, 200, 0},
                            {"B", 300 * s, 200 * s, 10 * s, 0, 200 * s, 1, 1, 200, 0}});
        GirderSpace space = defaultGirderSpace(p);
        space.bMin = c.bMin;
        space.bMax = c.bMax;
        space.thicknesses = {10, 12, 15, 8};
        space.freeFlanges = c.free;
        const DesignResult r = designGirder(p, space, StiffenerOrigin::entered);

        std::vector<Listed> all = everyGirder(p, space);
        const bool anyPasses = std::any_of(all.begin(), all.end(), [](const Listed& l) { return l.ok; });
        if (anyPasses)
            all.erase(std::remove_if(all.begin(), all.end(), [](const Listed& l) { return !l.ok; }), all.end());
        const auto key = [&](const Listed& l) {
            const GirderPlates& g = l.plates;
            return anyPasses ? std::make_tuple(l.area, l.eta, g.h, g.b1, g.t1, g.b2, g.t2, g.tw)
                             : std::make_tuple(l.eta, l.area, g.h, g.b1, g.t1, g.b2, g.t2, g.tw);
        };
        std::sort(all.begin(), all.end(), [&](const Listed& a, const Listed& b) { return key(a) < key(b); });
        all.resize(std::min<std::size_t>(all.size(), 10));

        ASSERT_EQ(r.entries.size(), all.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(r.entries[i].plates, all[i].plates) << i << ": " << r.entries[i].section;
            EXPECT_EQ(r.entries[i].governing.eta, all[i].eta) << i;
            EXPECT_EQ(r.entries[i].ok, all[i].ok) << i;
        }
        EXPECT_EQ(anyPasses, c.example[0] == 't' || c.scale == 1);
        if (anyPasses) {
            EXPECT_LT(r.evaluated, r.candidates);  // it stopped early
        }
    }
}

TEST(SectionSearch, GirderNamesAndSpaceRefusals)
{
    EXPECT_EQ(girderName({1000, 10, 300, 20, 250, 15}), "1000×10/300×20/250×15");
    EXPECT_EQ(girderName({812.5, 8, 300, 20, 300, 20}), "812.5×8/300×20/300×20");

    const ProjectRecord p;
    GirderSpace good = defaultGirderSpace(p);
    EXPECT_FALSE(girderSpaceProblem(good));
    GirderSpace noWidth = good;
    noWidth.bMin = 101;
    noWidth.bMax = 109;  // no multiple of 10 between
    GirderSpace noThickness = good;
    noThickness.thicknesses.clear();
    GirderSpace zeroThickness = good;
    zeroThickness.thicknesses = {10, 0};
    GirderSpace falling = good;
    falling.hMin = 1200;
    falling.hMax = 1000;
    falling.hStep = 100;
    for (const GirderSpace& bad : {noWidth, noThickness, zeroThickness, falling})
        EXPECT_TRUE(girderSpaceProblem(bad));
}

// The two-web girder's flanges must reach 10 mm past both welds: the gap,
// two webs and two welds and 20 mm; narrower ones are not tried.
TEST(SectionSearch, TwoWebFlangesCoverTheWebsAndWelds)
{
    ProjectRecord p = example("two-web-girder.osl");
    GirderSpace space = defaultGirderSpace(p);
    ASSERT_EQ(space.type, sectionTwoWeb);
    space.bMin = 100;
    space.bMax = 2000;
    space.thicknesses = {6, 20};
    setCombinations(p, {{"A", 0, 1e6, 0, 0, 0, 1, 1, 0, 0}});  // nothing passes: the ten of smallest η
    const DesignResult r = designGirder(p, space, StiffenerOrigin::entered);
    ASSERT_FALSE(r.entries.empty());
    for (const DesignEntry& e : r.entries) {
        const double narrowest = p.boxGap + 2 * e.plates.tw + 2 * p.boxAw + 20;
        EXPECT_GE(e.plates.b1, narrowest) << e.section;
        EXPECT_GE(e.plates.b2, narrowest) << e.section;
        EXPECT_FALSE(e.ok);
    }
}

// Free values of S355 hold for plates up to 40 mm: thicker girders are left
// out rather than checked on 355 MPa; with the grade named, they are checked
// on its 335 MPa.
TEST(SectionSearch, ThickPlatesAreCheckedOnTheirOwnStrength)
{
    ProjectRecord p = example("welded-girder.osl");
    setCombinations(p, {{"A", 0, 2000, 0, 0, 300, 1, 1, 200, 0}});
    GirderSpace space = defaultGirderSpace(p);
    space.bMin = 300;
    space.bMax = 320;
    space.thicknesses = {20, 50};
    const DesignResult free = designGirder(p, space, StiffenerOrigin::entered);
    EXPECT_EQ(free.skipped, 9u);  // of 12 girders, all but the three 20 mm ones
    for (const DesignEntry& e : free.entries)
        EXPECT_EQ(std::max({e.plates.t1, e.plates.t2, e.plates.tw}), 20) << e.section;

    p.steelGrade = "S355";
    const DesignResult graded = designGirder(p, space, StiffenerOrigin::entered);
    EXPECT_EQ(graded.skipped, 0u);
    const auto thick = std::find_if(graded.entries.begin(), graded.entries.end(),
                                    [](const DesignEntry& e) { return e.plates.t1 == 50; });
    ASSERT_NE(thick, graded.entries.end());
    ProjectRecord applied = p;
    EXPECT_FALSE(applyGirderPlates(applied, sectionWeldedI, thick->plates, StiffenerOrigin::entered));
    EXPECT_EQ(applied.fyk, 335);
}

// --h 800:1000:100 takes 800, 900 and 1000 mm: under a moment nothing
// carries, the deepest girder comes nearest.
TEST(SectionSearch, DepthsRunFromMinToMaxInclusive)
{
    ProjectRecord p = example("welded-girder.osl");
    setCombinations(p, {{"A", 0, 1e5, 0, 0, 0, 1, 1, 0, 0}});
    GirderSpace space = defaultGirderSpace(p);
    space.hMin = 800;
    space.hMax = 1000;
    space.hStep = 100;
    space.bMin = space.bMax = 300;
    space.thicknesses = {20};
    const DesignResult r = designGirder(p, space, StiffenerOrigin::entered);
    ASSERT_EQ(r.entries.size(), 3u);
    EXPECT_EQ(r.entries[0].section, "1000×20/300×20/300×20");
    EXPECT_EQ(r.entries[2].section, "800×20/300×20/300×20");
}

TEST(SectionSearch, CsvTable)
{
    DesignEntry passing;
    passing.section = "IPE 300";
    passing.mass = 42.2432;
    passing.governing = SummaryRow("", "M y,Ed ≤ M y,el,Rd", "6.2.5", 0.8966, true);
    passing.governing.combination = "KK 1, \"ULS\"";
    passing.ok = true;
    DesignEntry failing;
    failing.section = "1000×10/300×20/300×20";
    failing.mass = 141.3;
    failing.governing = SummaryRow("", "V z,Ed ≤ V pl,Rd", "6.2.6", std::numeric_limits<double>::infinity(), false);
    failing.governing.combination = "-1";
    EXPECT_EQ(designCsv({passing, failing}),
              "ristlõige,kg/m,määrav kontroll,kombinatsioon,EN punkt,η,otsus\n"
              "IPE 300,42.24,\"M y,Ed ≤ M y,el,Rd\",\"KK 1, \"\"ULS\"\"\",6.2.5,0.90,Korras!\n"
              "1000×10/300×20/300×20,141.30,\"V z,Ed ≤ V pl,Rd\",'-1,6.2.6,∞,Ei rahulda!\n");
}

TEST(SectionSearch, UnknownTypeIsRefusedByName)
{
    DesignResult r;
    const LibraryResult refused =
        designRolled(example("ipe-beam.osl"), bundledLibrary(), {"IPE", "IPX"}, StiffenerOrigin::entered, r);
    EXPECT_EQ(refused.error, LibraryError::profileMissing);
    EXPECT_NE(refused.message.find("\"IPX\""), std::string::npos) << refused.message;
    EXPECT_TRUE(r.entries.empty());
}

// Stopped from another thread before it starts: nothing evaluated, said so.
TEST(SectionSearch, CancelledSearchSaysSo)
{
    SearchControl control;
    control.cancel = true;
    DesignResult r;
    ASSERT_TRUE(
        designRolled(restrainedBeam(), bundledLibrary(), {"IPE", "HEA"}, StiffenerOrigin::entered, r, &control).ok());
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(r.entries.empty());
    EXPECT_EQ(control.total.load(), r.candidates);
}

}  // namespace rivo
