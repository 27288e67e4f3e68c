#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "../checks/ReportFixtures.h"
#include "analysis/OpenedProject.h"
#include "project/Combinations.h"
#include "project/ProjectFile.h"
#include "report/BatchSummary.h"
#include "report/RecordingSurface.h"
#include "report/Report.h"
#include "report/ReportJson.h"
#include "report/Transcript.h"

namespace rivo {

namespace {

// The HEB 300 beam-column of the examples, resting on a 100 mm bearing
// 50 mm from its end, under three combinations: one with a large shear
// force, one with a large moment (lateral-torsional buckling), one with a
// large support reaction (the web under the transverse force).
ProjectRecord threeCombinations()
{
    ProjectRecord p;
    EXPECT_TRUE(readProjectFile(RIVO_SOURCE_DIR "/examples/heb-beam-column.osl", p).ok);
    EXPECT_TRUE(recomputeOpenedSection(p, ProfileLibrary(RIVO_SOURCE_DIR "/Profiilid")).ok());
    p.bearingLength = 100;
    p.bearingEndDistance = 50;
    p.showWebShear = 1;
    p.showSummary = 1;
    p.showCombinations = 1;
    setCombinations(p, {{"Nihe", 100, 60, 5, 0, 800, 0.5, 0.5, 150, 0},
                        {"Kiive", 100, 400, 5, 0, 100, 0.5, 0.5, 150, 0},
                        {"Tugi", 100, 60, 5, 0, 100, 0.5, 0.5, 900, 0}});
    return p;
}

const SummaryRow* rowOf(const Summary& s, const std::string& check)
{
    for (const SummaryRow& row : s.rows)
        if (row.check == check)
            return &row;
    return nullptr;
}

// The member under one of its combinations alone.
Summary aloneUnder(ProjectRecord p, std::size_t index)
{
    setCombinations(p, {combinationsOf(p)[index]});
    Report report;
    RecordingSurface s;
    report.draw(s, p, fixedClock());
    return report.summary;
}

}  // namespace

// Shear is governed by one combination, lateral-torsional buckling by another
// and the web under the support reaction by a third; each row is its own
// combination's, and each block prints under its combination.
TEST(Combinations, EachCheckIsGovernedByItsOwnCombination)
{
    const ProjectRecord p = threeCombinations();
    Report report;
    RecordingSurface s;
    report.draw(s, p, fixedClock());
    const Summary& sum = report.summary;

    // HEB 300, a rolled I: A v = 1.2·h w·t w = 1.2 × (300 − 2 × 19) × 11 = 3458.4 mm²;
    // V pl,Rd = 3458.4 × 355 / √3 / 1.0 = 708.8 kN.
    const double VplRd = 1.2 * 262 * 11 * 355 / std::sqrt(3.0) / 1000;
    const SummaryRow* shear = rowOf(sum, "V z,Ed ≤ V pl,Rd");
    ASSERT_NE(shear, nullptr);
    EXPECT_EQ(shear->combination, "Nihe");
    EXPECT_NEAR(shear->eta, 800 / VplRd, 1e-4);

    // Only "Kiive" bends the member enough for lateral-torsional buckling to count.
    const nlohmann::json j = nlohmann::json::parse(reportJson(p, report));
    const nlohmann::json& ltbBlock = j.at("checks").at("lateralTorsionalBuckling");
    const SummaryRow* ltb = rowOf(sum, "M y,Ed ≤ M b,Rd");
    ASSERT_NE(ltb, nullptr);
    EXPECT_EQ(ltb->combination, "Kiive");
    EXPECT_NEAR(ltb->eta, 400 / ltbBlock.at("MbRd").get<double>(), 1e-9);

    // The web under R Ed; F Rd does not depend on R Ed.
    const Summary alone[] = {aloneUnder(p, 0), aloneUnder(p, 1), aloneUnder(p, 2)};
    const SummaryRow* web = rowOf(sum, "R Ed ≤ F Rd");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->combination, "Tugi");
    EXPECT_NEAR(web->eta, rowOf(alone[0], "R Ed ≤ F Rd")->eta * 900 / 150, 1e-9);

    // Every row is the one of the combination where it is largest, as that
    // combination alone gives it.
    const char* names[] = {"Nihe", "Kiive", "Tugi"};
    for (const SummaryRow& row : sum.rows) {
        double largest = -1;
        std::string where;
        for (std::size_t i = 0; i < 3; ++i)
            if (const SummaryRow* own = rowOf(alone[i], row.check); own && own->eta > largest) {
                largest = own->eta;
                where = names[i];
            }
        EXPECT_EQ(row.combination, where) << row.check;
        EXPECT_EQ(row.eta, largest) << row.check;
    }

    // The JSON: each block of its combination, the combinations' own verdicts.
    EXPECT_EQ(j.at("checks").at("separateResistances").at("combination"), "Nihe");
    EXPECT_EQ(j.at("checks").at("separateResistances").at("VzEd"), 800);
    EXPECT_EQ(j.at("checks").at("lateralTorsionalBuckling").at("combination"), "Kiive");
    EXPECT_EQ(j.at("checks").at("transverseForce").at("combination"), "Tugi");
    const nlohmann::json& combos = j.at("combinations");
    ASSERT_EQ(combos.size(), 3u);
    EXPECT_EQ(combos.at(1).at("name"), "Kiive");
    EXPECT_EQ(combos.at(1).at("governing").at("combination"), "Kiive");
    EXPECT_EQ(combos.at(1).at("eta"), alone[1].rows[static_cast<std::size_t>(*alone[1].governing)].eta);
    EXPECT_EQ(combos.at(1).at("ok"), *alone[1].ok);
    EXPECT_EQ(j.at("inputs").at("combinations").size(), 3u);
    EXPECT_EQ(j.at("inputs").at("combinations").at(2).at("REd"), 900);
    EXPECT_EQ(j.at("inputs").at("MyEd"), 60);  // the first combination's
    const std::size_t g = static_cast<std::size_t>(*sum.governing);
    EXPECT_EQ(j.at("summary").at("rows").at(g).at("combination"), sum.rows[g].combination);

    // The report: a line under each heading names its combination and forces.
    const std::string text = transcriptOf(s, reportPageHeight);
    // (Too long for one line, the forces take the next.)
    EXPECT_NE(text.find("RISTLÕIKE RIVOVUVOVO ERALDI N, M ja V-st\nKombinatsioon Nihe:\nNEd = 100.00 kN, My,Ed = "
                        "60.00 kNm, Mz,Ed = 5.00 kNm, Vy,Ed = 0.00 kN, Vz,Ed = 800.00 kN\n"),
              std::string::npos)
        << text;
    const std::size_t ltbHeading = text.find("KIIVEPÜSIVUS");
    ASSERT_NE(ltbHeading, std::string::npos);
    EXPECT_EQ(text.find("\nKombinatsioon Kiive:\nNEd = 100.00 kN, My,Ed = 400.00 kNm", ltbHeading),
              text.find('\n', ltbHeading));
    EXPECT_NE(text.find("KOORMUSKOMBINATSIOONID"), std::string::npos);
}

}  // namespace rivo
