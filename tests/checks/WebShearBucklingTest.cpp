/*
 * Checks the web shear buckling calculation and how its report section prints. Some tests call
 * computeWebShearBuckling or shearBucklingReduction directly on a WorkingRecord from webShearWork.
 * Others build a ProjectRecord with girder(...) and run it through a Pass, which holds the drawn
 * report, its printed lines, the red lines and the surface. The hand-worked girder ties each
 * printed string to the numbers in its comment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CheckFixtures.h"
#include "checks/WebShearBuckling.h"
#include "drawings/Typesetting.h"

namespace rivo {

TEST(WebShearBuckling, EtaAndTheBucklingCoefficient)
{
    WorkingRecord w = webShearWork(girder(1000, 300, 20, 8));
    w.fyk = 460;
    // η is 1.2 at fyk 460 and 1.0 at 461, so the switch lies between those two strengths.
    EXPECT_EQ(computeWebShearBuckling(w).etaFactor, 1.2);
    w.fyk = 461;
    EXPECT_EQ(computeWebShearBuckling(w).etaFactor, 1.0);

    // a = hw: 5.34 + 4 = 9.34; just below, 4 + 5.34·(hw/a)² starts from 9.34 too.
    w.fyk = 355;
    w.geoStiffA = 960;
    EXPECT_DOUBLE_EQ(computeWebShearBuckling(w).kTau, 9.34);
    // One step below a = hw takes the other kτ formula, which meets 9.34 only up to rounding,
    // hence EXPECT_NEAR.
    w.geoStiffA = std::nextafter(960.0, 0.0);
    EXPECT_NEAR(computeWebShearBuckling(w).kTau, 9.34, 1e-9);
    // hw/a = 960/480 = 2, squared 4, giving 4 + 21.36 = 25.36.
    w.geoStiffA = 480;  // 4 + 5.34·4
    EXPECT_DOUBLE_EQ(computeWebShearBuckling(w).kTau, 4 + 5.34 * 4);
    // hw/a = 960/1920 = 0.5, squared 0.25, giving 5.34 + 1 = 6.34.
    w.geoStiffA = 1920;  // 5.34 + 4·0.25
    EXPECT_DOUBLE_EQ(computeWebShearBuckling(w).kTau, 6.34);
}

TEST(WebShearBuckling, ReductionBands)
{
    // Each case is λ̄w and η, with the expected band and χw for a rigid and a non-rigid end post.
    // At λ̄w = 0.83/η, χw = 0.83/λ̄w equals η, so bands 1 and 2 meet without a step. At λ̄w = 1.08
    // the rigid value is 1.37/(0.7 + 1.08).
    struct Case {
        double lambda, eta;
        int band;
        double rigid, nonRigid;
    } cases[] = {
        {0.5, 1.2, 1, 1.2, 1.2},   {0.83 / 1.2, 1.2, 2, 0.83 / (0.83 / 1.2), 0.83 / (0.83 / 1.2)},  // = η
        {1.0, 1.2, 2, 0.83, 0.83}, {1.08, 1.2, 3, 1.37 / 1.78, 0.83 / 1.08},
        {0.82, 1.0, 1, 1.0, 1.0},  {0.83, 1.0, 2, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        // Streaming λ̄w after each check names the failing case.
        const ShearReduction r = shearBucklingReduction(c.lambda, c.eta);
        EXPECT_EQ(r.band, c.band) << c.lambda;
        EXPECT_DOUBLE_EQ(r.rigid, c.rigid) << c.lambda;
        EXPECT_DOUBLE_EQ(r.nonRigid, c.nonRigid) << c.lambda;
    }
}

TEST(WebShearBuckling, DefaultGirderByHand)
{
    // hw 960, a 1200: kτ = 5.34 + 4·0.64 = 7.9; λ̄w = 960/(37.4·8·0.81362·√7.9) = 1.40306: last band.
    // χw rigid 1.37/2.10306 = 0.65143, non-rigid 0.83/1.40306 = 0.59156.
    // fy·hw·tw/(√3·1000) = 1574.09 kN: Vbw,Rd 1025.41 (rigid), 931.17 (non-rigid); the limit 1.2·1574.09 = 1888.91.
    // Flanges alone: If = 2·(300·20³/12 + 6000·490²) = 2 881 600 000 mm⁴, zf = 500,
    // Mf,Rd = 2 881 600 000/500·355/10⁶ = 2045.94 kNm, reduced for N Ed = 1200 kN
    // (EN 1993-1-5 5.4(2)) by 1 − 1200/(2·300·20·355/1000) = 1 − 1200/4260 = 0.718310:
    // 1469.616 kNm; r = 350/1469.616 = 0.238158;
    // bf = min(300, 30·0.81362·20 + 8) = 300; c = 1200·(0.25 + 1.6·300·400/(8·960²)) = 331.25;
    // Vbf,Rd = 300·400·355·(1 − 0.238158²)/(331.25·1000) = 121.31 kN.
    // Vb,Rd = 931.17 + 121.31 = 1052.48 < 1350: not satisfied, η = 1350/1052.48 = 1.283.
    ProjectRecord p = girder(1000, 300, 20, 8);
    // The member pointer selects the web shear section, so the report draws only what this test
    // reads.
    const Pass pass(p, &ProjectRecord::showWebShear);
    const WebShearBucklingResult& r = *pass.report.results.webShear;
    EXPECT_DOUBLE_EQ(r.kTau, 7.9);
    EXPECT_NEAR(r.lambdaBarW, 1.403060, 1e-6);
    EXPECT_EQ(r.band, 3);
    // A non-rigid end post: only Table 5.1's non-rigid column.
    EXPECT_FALSE(r.VbwRdRigid);
    EXPECT_NEAR(*r.VbwRdNonRigid, 931.1737, 1e-4);
    EXPECT_NEAR(r.flangeAxialFactor, 0.718310, 1e-6);
    EXPECT_NEAR(r.MfRd, 1469.616, 1e-3);
    EXPECT_NEAR(r.VbfRd, 121.3095, 1e-4);
    EXPECT_NEAR(r.VbRd, 1052.4832, 1e-4);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(pass.report.work.webDepth, 960);

    EXPECT_TRUE(pass.has("SEINA NIHKESTABIILSUS :"));
    // Stiffened: 31·0.813616·√7.9/1.2 = 59.075.
    EXPECT_TRUE(pass.has("Toeribi: painduv (üks kahepoolne ribi)"));
    EXPECT_TRUE(pass.has("Vaheribid: sammuga a = 1200.0 mm"));
    // 120 exceeds 59.08, which makes the web stiffened and the check required.
    EXPECT_TRUE(pass.has("h w / t = 960 / 8 = 120.00 > 31×(235×7.90 / 355) ½ / 1.2 = 59.08"));
    EXPECT_TRUE(pass.has("Nihkestabiilsuse kontroll ja toeribid vajalikud!"));
    EXPECT_TRUE(pass.hasPrefix("k t = 5,34 + 4×(h w / a)2 = 5,34 + 4×(960.0 / 1200.0)2 = 7.90"));
    EXPECT_TRUE(pass.has(" λ w = 960.0/ (37,4×8.0×0.81×(7.90)½ ) = 1.40"));
    EXPECT_TRUE(pass.has("Painduva toeribi korral"));
    EXPECT_FALSE(pass.has("Jäiga toeribi korral"));
    EXPECT_TRUE(pass.has("χ w = 0,83 / 1.40=0.592"));
    EXPECT_TRUE(pass.has(" V bw,Rd = 0.592×355×960.0×10 -3 ×8.0/ (3 ½ 1.00) = 931.17 kN"));
    EXPECT_TRUE(pass.hasPrefix("Pikijõu tõttu M f,Rd × (1 − |N Ed| / ((A f1 + A f2) × f yk / γ M0)) = M f,Rd × 0.718"));
    EXPECT_TRUE(pass.has("V bf,Rd = 121.31 kN"));
    EXPECT_TRUE(
        pass.has(" V b,Rd  = 931.17+121.31= 1052.48 kN  <= 1888.91 kN   EVS-EN-1993-1-5:2008  valem(5.1)  rahuldatud"));
    EXPECT_TRUE(pass.has("V b,Rd  = 1052.5 kN  <  V z,Ed = 1350.0 kN       Ei rahulda!   η = 1.28"));
    const auto red = pass.red();
    // Only the "Ei rahulda!" fragment is red; the next check shows the colour returns to black
    // afterwards.
    EXPECT_NE(std::find(red.begin(), red.end(), "       Ei rahulda!"), red.end());
    EXPECT_EQ(pass.surface.textColour, black);
}

TEST(WebShearBuckling, FlangeContribution)
{
    WorkingRecord w = webShearWork(girder(1000, 300, 20, 8));
    // A moment at or above the flanges' own resistance leaves them nothing for shear.
    w.MyEd = computeWebShearBuckling(w).MfRd;
    WebShearBucklingResult r = computeWebShearBuckling(w);
    EXPECT_EQ(r.VbfRd, 0);
    EXPECT_EQ(r.VbRd, *r.VbwRdNonRigid);

    // The flange with the smaller area; equal areas: the top one.
    w.MyEd = 0;
    EXPECT_TRUE(computeWebShearBuckling(w).topFlange);
    // A 250 mm bottom flange has area 5000 against the top's 6000, so the bottom one is used and
    // bf follows its width.
    w.geoB2 = 250;
    r = computeWebShearBuckling(w);
    EXPECT_FALSE(r.topFlange);
    EXPECT_EQ(r.bf, 250);
    w.geoB2 = 300;
    // A 25 mm top flange has area 7500, larger than the bottom's 6000, so the bottom is chosen; at
    // 15 mm (4500) the top is chosen again.
    w.geoT1 = 25;
    EXPECT_FALSE(computeWebShearBuckling(w).topFlange);
    w.geoT1 = 15;
    EXPECT_TRUE(computeWebShearBuckling(w).topFlange);
}

TEST(WebShearBuckling, TheSumIsLimitedByTheWebsUpperLimit)
{
    // A stocky web in the first band: Vbw,Rd = η·fy·hw·tw/(√3γM1) is the limit
    // itself, and any flange contribution takes the sum past it.
    ProjectRecord p = girder(400, 300, 20, 12);
    // Zero moment leaves r = 0, so the flange term is at its largest and must push the sum past
    // the cap.
    p.MyEd = 0;
    p.VzEd = 100;
    const Pass pass(p, &ProjectRecord::showWebShear);
    const WebShearBucklingResult& r = *pass.report.results.webShear;
    ASSERT_EQ(r.band, 1);
    ASSERT_GT(r.VbfRd, 0);
    EXPECT_GT(r.VbRdSum, r.VbRdMax);
    EXPECT_EQ(r.VbRd, r.VbRdMax);
    // When the sum is capped, the "rahuldatud" line is replaced by the ">=" form built below.
    for (const auto& line : pass.lines)
        EXPECT_EQ(line.find("rahuldatud"), std::string::npos) << line;
    const std::string sum = " V b,Rd  = " + formatValue("%3.2lf", r.VbwRd) + "+" + formatValue("%3.2lf", r.VbfRd) +
                            "= " + formatValue("%3.2lf", r.VbRdSum) + " kN  >= " + formatValue("%3.2lf", r.VbRdMax) +
                            " kN  ->  V b,Rd = " + formatValue("%3.2lf", r.VbRdMax) + " kN  (valem(5.1))";
    EXPECT_TRUE(pass.has(sum)) << sum;
    EXPECT_TRUE(pass.hasPrefix("V b,Rd  = " + formatValue("%3.1lf", r.VbRdMax) + " kN  >= V z,Ed = 100.0 kN"));
}

TEST(WebShearBuckling, RatioExactlyAtALimitPrintsNoRelation)
{
    // fy 235 (ε = 1): the unstiffened limit is 72/1.2 = 60 = 600/10.
    ProjectRecord p = girder(640, 300, 20, 10);
    p.fyk = 235;
    // With no intermediate stiffeners the ratio is compared with the unstiffened limit.
    p.intermediateStiffeners = 0;
    const Pass pass(p, &ProjectRecord::showWebShear);
    EXPECT_EQ(pass.report.results.webShear->slendernessRatio, pass.report.results.webShear->unstiffenedLimit);
    EXPECT_TRUE(pass.has("h w / t = 600 / 10 = 60.00"));
    // An input length shows as many decimals as it has, up to two: 8.5 is not 8.
    p.tw = 8.5;
    // tw changed, so the derived section properties are recomputed before the next Pass.
    computeWeldedProperties(p, 6);
    // 600/8.5 = 70.588…, printed as 70.59.
    EXPECT_TRUE(Pass(p, &ProjectRecord::showWebShear).hasPrefix("h w / t = 600 / 8.5 = 70.59"));
    // A ratio exactly at the limit does not call for the check or the stiffeners.
    for (const auto& line : pass.lines)
        EXPECT_EQ(line.find("toeribid vajalikud!"), std::string::npos) << line;
}

TEST(WebShearBuckling, OnlyForWebsOfISectionsChannelsAndGirders)
{
    ProjectRecord p = girder(600, 300, 20, 10);
    p.showWebShear = 1;
    // Only types 1, 2, 6 and 61 are expected to produce a web shear result.
    for (int type : {1, 2, 3, 4, 5, 6, 61}) {
        ProjectRecord q = p;
        q.sectionType = type;
        // Each copy gets the same profile dimensions, so the section type is the only thing that
        // varies.
        q.profH = 300;
        q.profB1 = 150;
        q.profTf1 = q.profTw = 10;
        q.secA = 5000;
        RecordingSurface s;
        Report report;
        report.draw(s, q);
        EXPECT_EQ(report.results.webShear.has_value(), type == 1 || type == 2 || type == 6 || type == 61) << type;
    }
}

}  // namespace rivo
