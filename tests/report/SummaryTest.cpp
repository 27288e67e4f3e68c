#include <gtest/gtest.h>

#include <limits>
#include <regex>

#include <nlohmann/json.hpp>

#include "../checks/ReportFixtures.h"
#include "../project/TempFolder.h"
#include "analysis/OpenedProject.h"
#include "analysis/WeldedSection.h"
#include "drawings/Typesetting.h"
#include "project/ProjectFile.h"
#include "report/BatchSummary.h"
#include "report/RecordingSurface.h"
#include "report/Report.h"
#include "report/ReportJson.h"
#include "report/Transcript.h"

namespace rivo {

namespace {

ProjectRecord example(const char* name)
{
    ProjectRecord p;
    EXPECT_TRUE(readProjectFile(std::string(RIVO_SOURCE_DIR "/examples/") + name, p).ok);
    EXPECT_TRUE(recomputeOpenedSection(p, ProfileLibrary(RIVO_SOURCE_DIR "/Profiilid")).ok());
    return p;
}

}  // namespace

// The welded girder example: every check of every section, whatever the
// project prints; the governing one is the first of the largest η.
TEST(Summary, EveryCheckAndTheGoverningOne)
{
    ProjectRecord p = example("welded-girder.osl");
    ASSERT_EQ(p.showSummary, 1);
    p.showSummary = 0;     // not printed...
    p.showStiffeners = 0;  // ...and the stiffeners not printed, still judged
    Report report;
    RecordingSurface s;
    report.draw(s, p, fixedClock());
    const Summary& sum = report.summary;
    // (6.44) too: a small axial force is no reason to skip it; the web's 7.1 and 8.
    ASSERT_EQ(sum.rows.size(), 18u);
    // The end post reaction, R Ed = 1560 kN against N ribi,Rd = 2880 mm² × 355 / 1000 = 1022.4 kN:
    // η = 1.526. The file has no stiffeners line: a girder of before it has a non-rigid end
    // post, and is judged by that one alone.
    ASSERT_TRUE(sum.governing);
    const SummaryRow& governing = sum.rows[static_cast<std::size_t>(*sum.governing)];
    EXPECT_EQ(governing.check, "Mittejäik toeribi: R Ed ≤ N ribi,Rd");
    EXPECT_EQ(governing.section, "TOE- JA JÄIKUSRIBI RIVOVUVOVO");
    EXPECT_NEAR(governing.eta, 1560 / 1022.4, 1e-3);
    for (const SummaryRow& row : sum.rows)
        EXPECT_EQ(row.check.find("Jäik toeribi"), std::string::npos) << row.check;
    EXPECT_EQ(sum.ok, false);
    // The first row: N Ed = 1200 kN against the class 4 section's
    // N c,Rd = A eff·f y = 14 862 mm² × 355 = 5276.0 kN (A eff as the class test finds it).
    EXPECT_EQ(sum.rows[0].check, "N Ed ≤ N c,Rd");
    EXPECT_EQ(sum.rows[0].clause, "6.2.4");
    EXPECT_NEAR(sum.rows[0].eta, 1200 / (14862.0 * 0.355), 1e-4);

    // Not printed without its flag; the JSON has it always.
    EXPECT_EQ(transcriptOf(s, reportPageHeight).find("KOKKUVÕTE"), std::string::npos);
    const nlohmann::json j = nlohmann::json::parse(reportJson(p, report));
    const nlohmann::json& js = j.at("summary");
    EXPECT_EQ(js.at("rows").size(), 18u);
    EXPECT_EQ(js.at("governing").get<int>(), *sum.governing);
    EXPECT_FALSE(js.at("ok").get<bool>());
    EXPECT_EQ(js.at("rows").at(0).at("section").get<std::string>(), "RISTLÕIKE RIVOVUVOVO ERALDI N, M ja V-st");
    for (const char* key : {"section", "check", "clause", "eta", "ok"})
        EXPECT_TRUE(js.at("rows").at(0).contains(key)) << key;
}

TEST(Summary, PrintedTableWithTheGoverningRowInBold)
{
    ProjectRecord p = example("heb-beam-column.osl");
    p.showSummary = 1;
    Report report;
    RecordingSurface s;
    report.draw(s, p, fixedClock());
    const std::string text = transcriptOf(s, reportPageHeight);
    ASSERT_NE(text.find("KOKKUVÕTE"), std::string::npos);
    EXPECT_NE(text.find("Kontroll"), std::string::npos);
    const Summary& sum = report.summary;
    ASSERT_TRUE(sum.governing);
    const SummaryRow& governing = sum.rows[static_cast<std::size_t>(*sum.governing)];
    // Its check text is drawn bold, the others not.
    int boldChecks = 0;
    for (const RecordingSurface::Call& c : s.texts())
        for (const SummaryRow& row : sum.rows)
            if (c.text == row.check && c.font.weight == weightBold) {
                ++boldChecks;
                EXPECT_EQ(c.text, governing.check);
            }
    EXPECT_GE(boldChecks, 1);
    EXPECT_NE(text.find("Määrav kontroll: " + governing.check), std::string::npos);
    EXPECT_NE(text.find(*sum.ok ? "Varras tervikuna: Korras!" : "Varras tervikuna: Ei rahulda!"), std::string::npos);
}

// A moment the girder cannot begin to carry: every η of a thousand or more
// shows as "> 999", in the lines after the verdicts and in the table, while
// the summary's own numbers (the CSV's and the JSON's) stay as computed.
TEST(Summary, HugeUtilisationShowsAsAbove999)
{
    ProjectRecord p = example("welded-girder.osl");
    p.MyEd = 1e8;  // kNm
    p.showSummary = 1;
    Report report;
    RecordingSurface s;
    DrawOptions options = fixedClock();
    options.allSections = true;
    report.draw(s, p, options);
    const std::string text = transcriptOf(s, reportPageHeight);

    EXPECT_NE(text.find("η > 999"), std::string::npos);
    // No η of four digits or more is printed as a number.
    EXPECT_FALSE(std::regex_search(text, std::regex("η = [0-9]{4}"))) << text;
    EXPECT_FALSE(std::regex_search(text, std::regex(R"((^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$))", std::regex::icase)))
        << text;
    EXPECT_FALSE(std::regex_search(text, std::regex(R"(-0(\.0+([^0-9]|$)|[^0-9.,]|$))"))) << text;

    const Summary& sum = report.summary;
    ASSERT_TRUE(sum.governing);
    const SummaryRow& governing = sum.rows[static_cast<std::size_t>(*sum.governing)];
    ASSERT_GE(governing.eta, 1000);
    // The KOKKUVÕTE row of the governing check, its clause and then its η column.
    const std::size_t table = text.find("KOKKUVÕTE");
    ASSERT_NE(table, std::string::npos);
    const std::size_t row = text.find(governing.check, text.find("Otsus", table));
    ASSERT_NE(row, std::string::npos);
    const std::string rowLine = text.substr(row, text.find('\n', row) - row);
    EXPECT_TRUE(std::regex_search(rowLine, std::regex(" > 999 +Ei rahulda!$"))) << rowLine;
    EXPECT_NE(text.find("Määrav kontroll: " + governing.check + " (" + governing.clause + "),  η > 999"),
              std::string::npos);

    // The CSV's cell and the JSON keep the number.
    EXPECT_EQ(etaText(governing.eta), formatValue("%.2f", governing.eta));
    const nlohmann::json j = nlohmann::json::parse(reportJson(p, report));
    EXPECT_DOUBLE_EQ(j.at("summary").at("rows").at(*sum.governing).at("eta").get<double>(), governing.eta);
}

// What the report shows of η against what the CSV keeps.
TEST(Summary, EtaShownAndKept)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double eta;
        std::string shown, kept;
    } cases[] = {
        {0, "0.00", "0.00"},           {0.834, "0.83", "0.83"},
        {999.994, "999.99", "999.99"}, {999.996, "> 999", "1000.00"},  // would print as 1000.00
        {1000, "> 999", "1000.00"},    {1e12, "> 999", "1000000000000.00"},
        {inf, "> 999", "∞"},           {nan, notComputed, "∞"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(etaShown(c.eta), c.shown) << c.eta;
        EXPECT_EQ(etaText(c.eta), c.kept) << c.eta;
    }
}

TEST(Summary, WithoutASectionThereIsNoVerdict)
{
    ProjectRecord p;
    p.sectionType = 0;
    Report report;
    RecordingSurface s;
    report.draw(s, p, fixedClock());
    EXPECT_TRUE(report.summary.rows.empty());
    const nlohmann::json j = nlohmann::json::parse(reportJson(p, report));
    EXPECT_TRUE(j.at("summary").at("rows").empty());
    EXPECT_TRUE(j.at("summary").at("governing").is_null());
    EXPECT_TRUE(j.at("summary").at("ok").is_null());
}

// Free values of 355 MPa name S355, which gives f y = 335 MPa for the welded
// girder's top flange of 50 mm (40 < t ≤ 80): the report says so in red under
// TERAS and under KOKKUVÕTE, and the summary table in its remark.
const std::string thickFlangeWarning = "Hoiatus: f yk = 355 MPa on suurem kui S355 väärtus 335 MPa paksusel 50 mm.";

ProjectRecord thickFlangedGirder()
{
    ProjectRecord p = example("welded-girder.osl");
    p.t1 = 50;
    computeWeldedProperties(p, sectionWeldedI);
    return p;
}

TEST(Summary, SteelWarningInRedUnderTerasAndKokkuvote)
{
    ProjectRecord p = thickFlangedGirder();
    p.showSteelData = 1;
    p.showSummary = 1;
    Report report;
    RecordingSurface s;
    report.draw(s, p, fixedClock());
    int drawn = 0;
    for (const RecordingSurface::Call& c : s.texts())
        if (c.text == thickFlangeWarning) {
            EXPECT_EQ(c.colour, red);
            ++drawn;
        }
    EXPECT_EQ(drawn, 2);
    const std::vector<std::string> lines = reportLines(s);
    const auto lineWith = [&](const std::string& text) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // TERAS, f yk and f uk, γ M0 and γ M1, γ M2 and E s, then the warning.
    const auto teras = lineWith("TERAS");
    ASSERT_LT(teras + 4, lines.end());
    EXPECT_NE(teras[4].find(thickFlangeWarning), std::string::npos) << teras[4];
    const auto summary = lineWith("KOKKUVÕTE");
    ASSERT_LT(summary + 1, lines.end());
    EXPECT_EQ(summary[1], thickFlangeWarning);

    // The grade's own values for the plate leave nothing to say; the heading names it.
    p.steelGrade = "S355";
    p.fyk = 335;
    p.fuk = 470;
    RecordingSurface graded;
    report.draw(graded, p, fixedClock());
    EXPECT_TRUE(report.summary.warnings.empty());
    const std::vector<std::string> gradedLines = reportLines(graded);
    const auto heading = std::find_if(gradedLines.begin(), gradedLines.end(),
                                      [](const std::string& line) { return line.find("TERAS") != std::string::npos; });
    ASSERT_NE(heading, gradedLines.end());
    EXPECT_NE(heading->find("S355 EN 10025-2"), std::string::npos) << *heading;
}

class SummaryOfSteel : public TempFolderTest { };

TEST_F(SummaryOfSteel, TheTableNamesTheGradeAndSaysTheWarning)
{
    const ProfileLibrary library(RIVO_SOURCE_DIR "/Profiilid");
    ProjectRecord p = thickFlangedGirder();
    ASSERT_TRUE(writeProjectFile(path("free.osl"), p).ok);
    p.steelGrade = "S355";
    ASSERT_TRUE(writeProjectFile(path("graded.osl"), p).ok);  // line 5 keeps 355 and 510

    const SummaryTableRow free = summaryTableRow(path("free.osl"), library);
    EXPECT_EQ(free.fields[3], "S355");
    EXPECT_EQ(free.fields[summaryRemarkField], thickFlangeWarning);
    EXPECT_TRUE(free.warned);
    EXPECT_NE(summaryCsvLine(free).find("," + thickFlangeWarning + "\r\n"), std::string::npos);

    const SummaryTableRow graded = summaryTableRow(path("graded.osl"), library);
    EXPECT_EQ(graded.fields[3], "S355 EN 10025-2");
    EXPECT_EQ(graded.fields[summaryRemarkField], "");
    EXPECT_FALSE(graded.warned);
    ASSERT_TRUE(graded.project);
    EXPECT_EQ(graded.project->fyk, 335);
    EXPECT_EQ(graded.project->fuk, 470);
}

}  // namespace rivo
