#include <gtest/gtest.h>

#include "../checks/ReportFixtures.h"
#include "report/ClassAndPropertiesSection.h"
#include "report/CombinedResistanceSection.h"
#include "report/MemberBucklingSection.h"
#include "report/SeparateResistancesSection.h"
#include "report/StiffenersSection.h"
#include "report/WebShearBucklingSection.h"

#include <nlohmann/json.hpp>

#include "report/Transcript.h"

#include "report/ReportJson.h"

#include "project/ProjectFile.h"

#include "analysis/OpenedProject.h"

#include "report/RecordingSurface.h"
#include "report/Report.h"

namespace rivo {

namespace {

using Op = RecordingSurface::Op;
using Call = RecordingSurface::Call;

std::vector<Call> ofOp(const RecordingSurface& s, Op op)
{
    std::vector<Call> out;
    for (const Call& c : s.calls)
        if (c.op == op)
            out.push_back(c);
    return out;
}

int countText(const RecordingSurface& s, const std::string& text)
{
    int n = 0;
    for (const Call& c : s.texts())
        n += c.text == text;
    return n;
}

// The first line of a report without a section, under page 1's verdict (one
// line without a section) and a blank line.
constexpr int belowVerdict = 173 + 2 * 23;

}  // namespace

TEST(Report, NewProjectDrawsOnlyPageOneFrame)
{
    ProjectRecord project;
    RecordingSurface s;
    Report report;
    report.draw(s, project, fixedClock());

    EXPECT_EQ(report.pageCount(), 1);
    const auto rects = ofOp(s, Op::Rectangle);
    ASSERT_EQ(rects.size(), 2u);  // page frame and firm block
    EXPECT_EQ(std::tie(rects[0].x1, rects[0].y1, rects[0].x2, rects[0].y2), std::make_tuple(25, 120, 850, 1100));

    // The two grey dashed separators at y 1 and 1230.
    std::vector<int> separators;
    for (const Call& c : ofOp(s, Op::LineTo))
        if (c.penStyle == PenStyle::Dash && c.colour == Rgb{210, 210, 210} && c.x1 == 0 && c.x2 == 900)
            separators.push_back(c.y1);
    EXPECT_EQ(separators, (std::vector<int>{1, 1230}));

    EXPECT_EQ(s.findText("TERAS"), nullptr);
    EXPECT_EQ(s.findText("ARVUTUSLIKUD SISEJÕUD"), nullptr);
    EXPECT_NE(s.findText("RIVOVUVOVO"), nullptr);
    EXPECT_NE(s.findText("Leht "), nullptr);
}

TEST(Report, SteelEchoLinesAndColumns)
{
    ProjectRecord project;
    project.showSteelData = 1;
    project.showCombinations = 0;
    RecordingSurface s;
    Report report;
    report.draw(s, project, fixedClock());

    const Call* heading = s.findText("TERAS");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x1, 50);
    EXPECT_EQ(heading->y1, belowVerdict);
    EXPECT_EQ(heading->font.weight, 700);

    const Call* fyk = s.findText(" = 355.00 ");
    ASSERT_NE(fyk, nullptr);
    EXPECT_EQ(fyk->y1, belowVerdict + 23);
    const Call* fuk = s.findText(" = 510.00 ");
    ASSERT_NE(fuk, nullptr);
    EXPECT_EQ(fuk->y1, belowVerdict + 23);
    const Call* gamma = s.findText("γ");
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->font.face, faceSymbol);
    EXPECT_EQ(std::make_pair(gamma->x1, gamma->y1), std::make_pair(50, belowVerdict + 2 * 23 - 5));
    const Call* e = s.findText("Ε");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::make_pair(e->x1, e->y1), std::make_pair(250, belowVerdict + 3 * 23 - 5));
    EXPECT_NE(s.findText(" = 210000.00 "), nullptr);
    EXPECT_NE(s.findText(" = 1.25 "), nullptr);
    EXPECT_EQ(countText(s, " M0 ") + countText(s, " M1 ") + countText(s, " M2 "), 3);

    // Heading, three value lines and two empty lines.
    EXPECT_EQ(report.layout.curY, belowVerdict + 5 * 23);
    EXPECT_EQ(report.layout.posOnPage, 8 * 23);
}

TEST(Report, ForcesEchoSignOfAxialForce)
{
    struct Case {
        double NEd;
        const char* number;
        const char* word;  // nullptr: the line ends after the number
    } cases[] = {{-250, "-250.00 ", " kN  (TÕMME) "}, {1200, "1200.00 ", " kN  (SURVE) "}, {0, "0.00 ", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.NEd);
        ProjectRecord project;
        project.showForces = 1;
        project.NEd = c.NEd;
        RecordingSurface s;
        Report report;
        report.draw(s, project, fixedClock());

        const Call* heading = s.findText("ARVUTUSLIKUD SISEJÕUD");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->y1, belowVerdict);
        const Call* number = s.findText(c.number);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->y1, belowVerdict + 3 * 23);
        const Call* sub = s.findText(" Ed ");
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->y1, number->y1 + 7);
        EXPECT_EQ(sub->font.height, 13);
        const bool hasTension = s.findText(" kN  (TÕMME) ") != nullptr;
        const bool hasCompression = s.findText(" kN  (SURVE) ") != nullptr;
        if (c.word) {
            const Call* word = s.findText(c.word);
            ASSERT_NE(word, nullptr);
            EXPECT_EQ(word->x1, number->x1 + 8 * 9);  // right after the number
        }
        EXPECT_EQ(hasTension + hasCompression, c.word ? 1 : 0);
        EXPECT_EQ(report.layout.curX, 50);
    }
    // Moments and shear forces in two columns 200 apart.
    ProjectRecord project;
    project.showForces = 1;
    RecordingSurface s;
    Report report;
    report.draw(s, project, fixedClock());
    EXPECT_EQ(s.findText(" y,Ed ")->x1, 59);
    EXPECT_EQ(s.findText(" z,Ed ")->x1, 259);  // M z,Ed, the first " z,Ed " drawn
    EXPECT_EQ(s.findText(" = 1350.00 ")->y1, belowVerdict + 2 * 23);
}

TEST(Report, NextLineBreaksPagesAtThePageLimit)
{
    ProjectRecord project;
    RecordingSurface s;
    Report report;
    report.draw(s, project, fixedClock());
    s.calls.clear();
    report.layout = ReportLayout{};  // from the top of page 1

    // Standard lines: y 173, 196, …; the line that would reach posOnPage 880
    // begins page 2 at 1229 + 150.
    std::vector<int> ys;
    for (int i = 0; i < 40; ++i)
        ys.push_back(report.nextLine(s, 23, 23));
    EXPECT_EQ(ys[0], 173);
    EXPECT_EQ(ys[37], 150 + 38 * 23);  // posOnPage 874, y 1024: last line of page 1
    EXPECT_EQ(ys[38], 1379);
    EXPECT_EQ(ys[39], 1379 + 23);
    EXPECT_EQ(report.pageCount(), 2);
    EXPECT_EQ(report.layout.pagesDone, 1);

    const auto rects = ofOp(s, Op::Rectangle);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(std::tie(rects[0].x1, rects[0].y1, rects[0].x2, rects[0].y2), std::make_tuple(25, 1349, 850, 2329));
    EXPECT_EQ(rects[0].colour, black);
    const Call* page = s.findText("2");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->y1, 1229 + 1125);
    bool separator = false;
    for (const Call& c : ofOp(s, Op::LineTo))
        separator |= c.y1 == 2459 && c.y2 == 2459 && c.penStyle == PenStyle::Dash;
    EXPECT_TRUE(separator);
}

TEST(Report, NextLineReserveAndBigSteps)
{
    ProjectRecord project;
    RecordingSurface s;
    Report report;
    report.draw(s, project, fixedClock());
    report.layout = ReportLayout{};  // from the top of page 1
    // The step counts twice in the test: 400 + 400 fits, 500 + 500 would not.
    EXPECT_EQ(report.nextLine(s, 400, 0), 550);
    EXPECT_EQ(report.nextLine(s, 23, 300), 573);
    EXPECT_EQ(report.pageCount(), 1);
    // A block of 480 no longer fits below posOnPage 446.
    EXPECT_EQ(report.nextLine(s, 23, 480), 1229 + 150);
    // A step that breaks the page is not repeated on the new page.
    EXPECT_EQ(report.nextLine(s, 300, 0), 1229 + 450);
    EXPECT_EQ(report.pageCount(), 2);
}

TEST(Report, NothingLeaksFromOnePassIntoTheNext)
{
    // A report object that has drawn another project first gives the same
    // transcript and values as a fresh one: every pair of the examples, in
    // both orders (class 4 girders, rolled profiles, tubes).
    const std::string dir = RIVO_SOURCE_DIR "/examples/";
    const char* names[] = {"welded-girder.osl", "two-web-girder.osl",   "hea-column.osl",
                           "channel-beam.osl",  "rectangular-tube.osl", "circular-tube.osl"};
    const ProfileLibrary library(RIVO_SOURCE_DIR "/Profiilid");
    std::vector<ProjectRecord> projects;
    for (const char* name : names) {
        ProjectRecord p;
        ASSERT_TRUE(readProjectFile(dir + name, p).ok) << name;
        ASSERT_TRUE(recomputeOpenedSection(p, library).ok()) << name;
        projects.push_back(p);
    }
    DrawOptions options = fixedClock();
    options.allSections = true;
    auto draw = [&](Report& report, const ProjectRecord& p) {
        RecordingSurface s;
        report.draw(s, p, options);
        return transcriptOf(s, reportPageHeight) + reportJson(p, report);
    };
    for (std::size_t a = 0; a < projects.size(); ++a)
        for (std::size_t b = 0; b < projects.size(); ++b) {
            Report fresh;
            const std::string alone = draw(fresh, projects[b]);
            Report used;
            draw(used, projects[a]);
            EXPECT_EQ(draw(used, projects[b]), alone) << names[b] << " after " << names[a];
        }
}

TEST(Report, AllSectionsOverridesTheSelection)
{
    ProjectRecord project;
    RecordingSurface s;
    Report report;
    DrawOptions options = fixedClock();
    options.allSections = true;
    report.draw(s, project, options);
    EXPECT_NE(s.findText("TERAS"), nullptr);
    EXPECT_NE(s.findText("ARVUTUSLIKUD SISEJÕUD"), nullptr);
    EXPECT_EQ(report.work.showStiffeners, 1);
}

TEST(Report, RolledProfileNamesOnPageOne)
{
    ProjectRecord project;
    project.sectionType = 1;
    project.profileName = "HEB 300";
    project.profileNorm = "NORM: EN 10365";
    RecordingSurface s;
    Report report;
    report.draw(s, project, fixedClock());
    const Call* name = s.findText("HEB 300");
    ASSERT_NE(name, nullptr);
    // Above the sketch, which stands beside the first lines under page 1's verdict.
    EXPECT_EQ(std::make_pair(name->x1, name->y1), std::make_pair(490, 229));
    const Call* norm = s.findText("NORM: EN 10365");
    ASSERT_NE(norm, nullptr);
    EXPECT_EQ(std::make_pair(norm->x1, norm->y1), std::make_pair(490, 249));
    EXPECT_EQ(norm->font, (FontSpec{faceTimes, 19, 400, 0}));

    // A norm too long for the page ends with "…" inside the frame; the
    // transcript keeps it whole.
    project.profileNorm = "NORM: " + std::string(100, 'N');
    RecordingSurface longNorm;
    report.draw(longNorm, project, fixedClock());
    const Call* cut = longNorm.findText(project.profileNorm);
    ASSERT_NE(cut, nullptr);
    EXPECT_LE(cut->x2, 840);
    EXPECT_TRUE(cut->shown.ends_with("…"));
    EXPECT_NE(transcriptOf(longNorm, reportPageHeight).find(project.profileNorm), std::string::npos);

    project.sectionType = 0;
    RecordingSurface none;
    report.draw(none, project, fixedClock());
    EXPECT_EQ(none.findText("HEB 300"), nullptr);
}

TEST(Report, TrackingRectangleDrawnHollowInGrey)
{
    ProjectRecord project;
    RecordingSurface s;
    Report report;
    DrawOptions options = fixedClock();
    options.tracking = TrackingRect{100, 200, 300, 400};
    report.draw(s, project, options);
    const auto rects = ofOp(s, Op::Rectangle);
    const Call& last = rects.back();
    EXPECT_EQ(std::tie(last.x1, last.y1, last.x2, last.y2), std::make_tuple(100, 200, 300, 400));
    EXPECT_EQ(last.colour, (Rgb{133, 142, 144}));
    EXPECT_EQ(s.penColour, black);  // the report's pen again afterwards
}

TEST(Report, SectionsOnlyLayOutWhatThePassComputed)
{
    // Drawn twice, a report is the same; and its sections drawn again, in the
    // reverse order, change none of the values the pass computed.
    const ProfileLibrary library(RIVO_SOURCE_DIR "/Profiilid");
    for (const char* name : {"welded-girder.osl", "two-web-girder.osl", "hea-column.osl", "channel-beam.osl"}) {
        SCOPED_TRACE(name);
        ProjectRecord p;
        ASSERT_TRUE(readProjectFile(std::string(RIVO_SOURCE_DIR "/examples/") + name, p).ok);
        ASSERT_TRUE(recomputeOpenedSection(p, library).ok());
        DrawOptions options = fixedClock();
        options.allSections = true;
        // The values of the pass, without the page count that more drawing adds to.
        auto values = [&](const Report& report) {
            nlohmann::ordered_json j = nlohmann::ordered_json::parse(reportJson(p, report));
            j.erase("pageCount");
            return j.dump();
        };

        Report report;
        RecordingSurface first, second;
        report.draw(first, p, options);
        const std::string computed = values(report);
        report.draw(second, p, options);
        EXPECT_EQ(transcriptOf(second, reportPageHeight), transcriptOf(first, reportPageHeight));
        EXPECT_EQ(values(report), computed);

        RecordingSurface again;
        drawStiffeners(report, again);
        drawWebShearBuckling(report, again);
        drawMemberBuckling(report, again);
        drawCombinedResistance(report, again);
        drawSeparateResistances(report, again);
        drawClassAndProperties(report, again);
        EXPECT_EQ(values(report), computed);
    }
}

}  // namespace rivo
