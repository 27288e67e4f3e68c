#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "CheckFixtures.h"
#include "analysis/EnFormulas.h"
#include "analysis/WeldedSection.h"
#include "checks/LateralTorsionalBuckling.h"
#include "drawings/MomentDiagram.h"
#include "report/ReportJson.h"

namespace rivo {

namespace {

// IPE 500 from the section tables: h 500, b 200, tf 16, tw 10.2; Iz 2 142 cm⁴,
// It 89.29 cm⁴, Iw 1 249 000 cm⁶, W pl,y 2 194 cm³; S235, E 210 000, ν 0.3
// (G = E/2.6), class 1 in bending.
WorkingRecord ipe500(double LLT)
{
    WorkingRecord w;
    w.geoType = sectionRolledI;
    w.geoH = 500;
    w.geoB1 = w.geoB2 = 200;
    w.geoT1 = w.geoT2 = 16;
    w.geoTw = 10.2;
    w.Iz = 2142e4;
    w.It = 89.29e4;
    w.Iw = 1249e9;
    w.Wply = 2194e3;
    w.classMy = 1;
    w.fyk = 235;
    w.E = 210000;
    w.nu = 0.3;
    w.gammaM1 = 1.0;
    w.MyEd = 300;
    w.LLT = LLT;
    w.diagram = diagramConstant;
    return w;
}

}  // namespace

TEST(LateralTorsionalBuckling, MomentFactorsOfThePublishedTable)
{
    // End moments, k = kw = 1: C1 of the published tables, C3 of the earlier one.
    struct Row {
        double psi, C1, C3;
    } rows[] = {
        {1.00, 1.00, 1.000},  {0.75, 1.14, 0.998},  {0.50, 1.31, 0.992},  {0.25, 1.52, 0.977},  {0.00, 1.77, 0.939},
        {-0.25, 2.05, 0.855}, {-0.50, 2.33, 0.676}, {-0.75, 2.57, 0.366}, {-1.00, 2.55, 0.000},
    };
    for (const Row& row : rows) {
        const MomentFactors c = endMomentFactors(row.psi);
        EXPECT_NEAR(c.C1, row.C1, 1e-12) << row.psi;
        EXPECT_NEAR(c.C3, row.C3, 1e-12) << row.psi;
        EXPECT_EQ(c.C2, 0) << row.psi;
    }
    // Midway between the rows −0.25 and −0.5: C1 = (2.05 + 2.33)/2 = 2.19,
    // C3 = (0.855 + 0.676)/2 = 0.7655.
    EXPECT_NEAR(endMomentFactors(-0.375).C1, 2.19, 1e-12);
    EXPECT_NEAR(endMomentFactors(-0.375).C3, 0.7655, 1e-12);
    // ψ = 0.6 lies 0.6 of the way from the row 0.75 to the row 0.5:
    // C1 = 1.14 + 0.6·(1.31 − 1.14) = 1.242, C3 = 0.998 + 0.6·(0.992 − 0.998) = 0.9944.
    EXPECT_NEAR(endMomentFactors(0.6).C1, 1.242, 1e-12);
    EXPECT_NEAR(endMomentFactors(0.6).C3, 0.9944, 1e-12);
    // Outside −1…1 the ends of the table.
    EXPECT_NEAR(endMomentFactors(-1.5).C1, 2.55, 1e-12);
    EXPECT_NEAR(endMomentFactors(1.5).C1, 1.0, 1e-12);
    // Transverse loads: C1 and C2 of the published tables, C3 as before.
    EXPECT_DOUBLE_EQ(uniformLoadFactors.C1, 1.127);
    EXPECT_DOUBLE_EQ(uniformLoadFactors.C2, 0.454);
    EXPECT_DOUBLE_EQ(uniformLoadFactors.C3, 0.525);
    EXPECT_DOUBLE_EQ(midspanPointLoadFactors.C1, 1.348);
    EXPECT_DOUBLE_EQ(midspanPointLoadFactors.C2, 0.630);
    EXPECT_DOUBLE_EQ(midspanPointLoadFactors.C3, 1.730);
}

TEST(LateralTorsionalBuckling, PublishedUniformlyLoadedBeamLoadedOnTheTopFlange)
{
    // A published worked example of a floor beam, checked value by value so
    // that M cr cannot drift from the literature: IPE 330,
    // S235, 5.70 m span under uniform load on the top flange, C1 = 1.127,
    // C2 = 0.454, zg = 165 mm: π²EIz/L² = 502.75 kN, M cr = 113.9 kNm,
    // λ̄ LT = 1.288, curve c: Φ LT = 1.340, χ LT = 0.480.
    // Here G = E/2.6 = 80 769 MPa (80 770 there): M cr = 1.127·502 748·
    // (√(25 263 + 45 224 + 74.91²) − 74.91) = 113.86 kNm.
    WorkingRecord w;
    w.geoType = sectionRolledI;
    w.geoH = 330;
    w.geoB1 = w.geoB2 = 160;
    w.geoT1 = w.geoT2 = 11.5;
    w.geoTw = 7.5;
    w.Iz = 788.1e4;
    w.It = 28.15e4;
    w.Iw = 199100e6;
    w.Wply = 804.3e3;
    w.classMy = 1;
    w.fyk = 235;
    w.gammaM1 = 1.0;
    w.MyEd = 90.48;
    w.LLT = 5.7;
    w.diagram = diagramUniformLoad;
    w.loadLevel = loadTopFlange;
    const LateralTorsionalBucklingResult r = computeLateralTorsionalBuckling(w);
    EXPECT_DOUBLE_EQ(r.zg, 165);
    EXPECT_NEAR(r.eulerForce, 502.75, 0.005);
    EXPECT_NEAR(r.Mcr, 113.9, 0.05);
    EXPECT_NEAR(r.lambdaBarLT, 1.288, 0.0005);
    EXPECT_NEAR(*r.PhiLT, 1.340, 0.0005);
    EXPECT_NEAR(*r.chiLT, 0.480, 0.0005);
}

TEST(LateralTorsionalBuckling, EndMomentsScaleTheCriticalMomentOfConstantMoment)
{
    // With zg = zj = 0, M cr = C1·M cr,0; the IPE 500 below has the published
    // M cr,0 = 899.4 kNm. ψ = 0: C1 = 1.77 (the published tables, as the
    // worked example of an IPE 500 under end moments 444 and 0 kNm takes it):
    // M cr = 1.77·899.35 = 1591.86 kNm, where the earlier table's 1.879 gave
    // 1689.9, 6 % more. ψ = −0.5: 2.33·899.35 = 2095.50 kNm.
    WorkingRecord w = ipe500(3.75);
    w.diagram = diagramEndMoments;
    struct Case {
        double psi, Mcr;
    } cases[] = {{0, 1591.86}, {-0.5, 2095.50}, {1, 899.35}};
    for (const Case& c : cases) {
        w.psi = c.psi;
        EXPECT_NEAR(computeLateralTorsionalBuckling(w).Mcr, c.Mcr, 0.01) << c.psi;
    }
}

TEST(LateralTorsionalBuckling, ModulusByTheClassUnderTheMembersOwnForces)
{
    // W y of (6.55): the class under N + M y where N Ed compresses, else in
    // bending alone; W pl,y 2 194, W el,y 1 928 / 1 900, W eff,y 1 850 / 1 800 cm³.
    struct Case {
        double NEd;
        int classMy, classNMy;
        double Wy;
        ModulusKind kind;
        int sectionClass;
    } cases[] = {
        {0, 1, 3, 2194e3, ModulusKind::plastic, 1},      // no compression: the class in bending
        {-50, 3, 1, 1900e3, ModulusKind::elastic, 3},    // tension likewise
        {100, 1, 2, 2194e3, ModulusKind::plastic, 2},    // c ≤ 2
        {100, 1, 3, 1900e3, ModulusKind::elastic, 3},    // c = 3: the smaller W el,y
        {100, 3, 4, 1900e3, ModulusKind::elastic, 4},    // c = 4, class 3 in bending: W el,y
        {100, 4, 4, 1800e3, ModulusKind::effective, 4},  // c = 4, class 4 in bending: W eff,y
    };
    for (const Case& c : cases) {
        WorkingRecord w = ipe500(3.75);
        w.Wely1 = 1928e3;
        w.Wely2 = 1900e3;
        w.WyEff1 = 1850e3;
        w.WyEff2 = 1800e3;
        w.NEd = c.NEd;
        w.classMy = c.classMy;
        w.classNMy = c.classNMy;
        const LateralTorsionalBucklingResult r = computeLateralTorsionalBuckling(w);
        EXPECT_DOUBLE_EQ(r.Wy, c.Wy) << c.NEd << " " << c.classMy << " " << c.classNMy;
        EXPECT_EQ(r.WyKind, c.kind) << c.NEd << " " << c.classMy << " " << c.classNMy;
        EXPECT_EQ(r.sectionClass, c.sectionClass) << c.NEd << " " << c.classMy << " " << c.classNMy;
    }
}

TEST(LateralTorsionalBuckling, RolledBeamUnderConstantMoment)
{
    // Published worked example: IPE 500, S235, restraints 3.75 m apart, C1 = 1,
    // zg = 0: M cr = 899.4 kNm, λ̄ LT = 0.757 with W pl,y.
    const LateralTorsionalBucklingResult r = computeLateralTorsionalBuckling(ipe500(3.75));
    EXPECT_FALSE(r.closedSection);
    EXPECT_NEAR(r.Mcr, 899.4, 0.05);
    EXPECT_NEAR(r.lambdaBarLT, 0.757, 0.0005);
    EXPECT_EQ(r.compressedFlange, 1);
    EXPECT_FALSE(r.ignored);
    // h/b = 2.5 > 2: curve c, α LT = 0.49.
    // Φ LT = 0.5·(1 + 0.49·(0.75716 − 0.4) + 0.75·0.75716²) = 0.80249
    // χ LT = 1/(0.80249 + √(0.80249² − 0.75·0.75716²)) = 0.79045 (≤ 1/λ̄² = 1.744)
    // kc = 1: f = 1, χ LT,mod = χ LT; M b,Rd = 0.79045·2 194 000·235/1.0 = 407.55 kNm
    EXPECT_DOUBLE_EQ(*r.alphaLT, 0.49);
    EXPECT_NEAR(*r.PhiLT, 0.80249, 1e-5);
    EXPECT_NEAR(*r.chiLT, 0.79045, 1e-5);
    EXPECT_DOUBLE_EQ(*r.f, 1.0);
    EXPECT_NEAR(*r.chiLTmod, 0.79045, 1e-5);
    EXPECT_NEAR(*r.MbRd, 407.55, 0.01);
    EXPECT_TRUE(*r.ok);
}

TEST(LateralTorsionalBuckling, LoadOnTheTopFlangeOfAUniformlyLoadedBeam)
{
    // The same IPE 500 under uniform load on the top flange: C1 1.127, C2 0.454,
    // zg = +250 mm with the top flange compressed (the smaller M cr):
    // M cr = 1.127·π²·E·Iz/L²·(√(58 310 + 22 844 + (0.454·250)²) − 0.454·250)
    //      = 1.127·3 157 010·(√(81 154 + 12 882.25) − 113.5) = 687.23 kNm
    // λ̄ LT = √(2 194 000·235/687.23e6) = 0.86617; Φ LT = 0.89555, χ LT = 0.72214;
    // kc = 0.94: f = 1 − 0.5·0.06·(1 − 2·0.06617²) = 0.97026, χ LT,mod = 0.74428;
    // M b,Rd = 0.74428·2 194 000·235 = 383.74 kNm
    WorkingRecord w = ipe500(3.75);
    w.diagram = diagramUniformLoad;
    w.loadLevel = loadTopFlange;
    const LateralTorsionalBucklingResult r = computeLateralTorsionalBuckling(w);
    EXPECT_EQ(r.compressedFlange, 1);
    EXPECT_DOUBLE_EQ(r.zg, 250);
    EXPECT_NEAR(r.Mcr, 687.23, 0.005);
    EXPECT_NEAR(r.lambdaBarLT, 0.86617, 1e-5);
    EXPECT_NEAR(*r.chiLT, 0.72214, 1e-5);
    EXPECT_DOUBLE_EQ(*r.kc, 0.94);
    EXPECT_NEAR(*r.f, 0.97026, 1e-5);
    EXPECT_NEAR(*r.chiLTmod, 0.74428, 1e-5);
    EXPECT_NEAR(*r.MbRd, 383.74, 0.01);

    // Loaded on the bottom flange, the bottom flange compressed governs (zg = +250 again).
    w.loadLevel = loadBottomFlange;
    const LateralTorsionalBucklingResult b = computeLateralTorsionalBuckling(w);
    EXPECT_EQ(b.compressedFlange, 2);
    EXPECT_NEAR(b.Mcr, r.Mcr, 1e-9);
}

TEST(LateralTorsionalBuckling, MonosymmetricWeldedGirder)
{
    // Top flange 400×20, bottom 200×16, h 800: Ifc = 20·400³/12 = 106.67e6,
    // Ift = 16·200³/12 = 10.667e6, ψf = 0.81818, hs = 800 − 10 − 8 = 782:
    // zj = 0.8·0.81818·782/2 = 255.93 mm with the top flange compressed.
    EXPECT_NEAR(monosymmetryZj(20 * 400.0 * 400 * 400 / 12, 16 * 200.0 * 200 * 200 / 12, 782), 255.93, 0.005);
    // With the bottom flange compressed ψf = −0.81818: zj = −0.81818·391 = −319.91.
    EXPECT_NEAR(monosymmetryZj(16 * 200.0 * 200 * 200 / 12, 20 * 400.0 * 400 * 400 / 12, 782), -319.91, 0.005);

    ProjectRecord p;
    p.h = 800;
    p.b1 = 400;
    p.t1 = 20;
    p.b2 = 200;
    p.t2 = 16;
    p.tw = 10;
    computeWeldedProperties(p, sectionWeldedI);
    WorkingRecord w;
    static_cast<ProjectRecord&>(w) = p;
    loadSectionProperties(p, w);
    w.classMy = w.classNMy = 3;
    w.LLT = 8;
    w.MyEd = 500;
    const LateralTorsionalBucklingResult r = computeLateralTorsionalBuckling(w);
    // Under constant moment M cr = C1·π²EIz/L²·(√(Iw/Iz + …+ zj²) + zj): the
    // smaller flange compressed (zj < 0) governs.
    EXPECT_EQ(r.compressedFlange, 2);
    EXPECT_NEAR(r.zj, -319.91, 0.005);
    // The shear centre lies near the larger flange: above the centroid by the
    // offset of Iw.
    EXPECT_GT(r.zs, p.secZc);
    EXPECT_DOUBLE_EQ(r.Wy, std::min(p.secWely1, p.secWely2));
    // h/b = 800/200 = 4 > 2: curve d for a welded section.
    EXPECT_DOUBLE_EQ(*r.alphaLT, 0.76);
}

TEST(LateralTorsionalBuckling, TheSketchShowsAPsiNearZeroWithoutASign)
{
    // ψ = −0.001 rounds to 0.00: the label says so, not "-0.00"; −0.25 keeps its sign.
    struct Case {
        double psi;
        const char* label;
    } cases[] = {{-0.001, "ψ·M = 0.00·M"}, {-0.0, "ψ·M = 0.00·M"}, {-0.25, "ψ·M = -0.25·M"}};
    for (const Case& c : cases) {
        RecordingSurface s;
        drawMomentDiagram(s, 300, 200, diagramEndMoments, c.psi, loadTopFlange);
        EXPECT_NE(s.findText(c.label), nullptr) << c.psi;
    }
}

TEST(LateralTorsionalBuckling, ClosedShortAndChannelCases)
{
    WorkingRecord tube = ipe500(3.75);
    tube.geoType = sectionRectangularTube;
    const LateralTorsionalBucklingResult closed = computeLateralTorsionalBuckling(tube);
    EXPECT_TRUE(closed.closedSection);
    EXPECT_EQ(closed.chiLT, 1.0);
    EXPECT_FALSE(closed.MbRd.has_value());
    EXPECT_EQ(closed.chiForInteraction(), 1.0);

    // 1 m between restraints: λ̄ LT below 0.4, no reduction (6.3.2.2(4)).
    const LateralTorsionalBucklingResult stocky = computeLateralTorsionalBuckling(ipe500(1.0));
    EXPECT_TRUE(stocky.ignored);
    EXPECT_LE(stocky.lambdaBarLT, 0.4);
    EXPECT_FALSE(stocky.chiLT.has_value());
    EXPECT_FALSE(stocky.ok.has_value());
    EXPECT_EQ(stocky.chiForInteraction(), 1.0);

    // A channel: the general case, curve d, λ̄ LT,0 = 0.2, no f.
    WorkingRecord channel = ipe500(3.75);
    channel.geoType = sectionChannel;
    const LateralTorsionalBucklingResult u = computeLateralTorsionalBuckling(channel);
    EXPECT_DOUBLE_EQ(u.lambdaBarLT0, 0.2);
    EXPECT_DOUBLE_EQ(*u.alphaLT, 0.76);
    EXPECT_FALSE(u.f.has_value());
    EXPECT_FALSE(u.chiLTmod.has_value());
    // Φ = 0.5·(1 + 0.76·(0.75716 − 0.2) + 0.75716²) = 0.99836; χ = 1/(Φ + √(Φ² − λ̄²)) = 0.60640
    EXPECT_NEAR(*u.chiLT, 0.60640, 1e-5);
    EXPECT_FALSE(u.channelTwist);  // constant moment: no load off the shear centre
}

}  // namespace rivo

namespace rivo {

namespace {

// h 800, top flange 400 × 20, bottom flange 200 × 16, web 8, S355, between
// restraints 8 m apart under a point load at midspan on the top flange.
ProjectRecord monosymmetricBeam()
{
    ProjectRecord p;
    p.h = 800;
    p.b1 = 400;
    p.t1 = 20;
    p.b2 = 200;
    p.t2 = 16;
    p.tw = 8;
    computeWeldedProperties(p, sectionWeldedI);
    p.MyEd = 600;
    p.NEd = 200;
    p.MzEd = 5;
    p.LLT = 8;
    p.diagram = diagramMidspanPointLoad;
    p.loadLevel = loadTopFlange;
    return p;
}

}  // namespace

TEST(MemberStabilityReport, LinesAndJsonOfAnOpenSection)
{
    const Pass pass(monosymmetricBeam(), &ProjectRecord::showMemberBuckling);
    const LateralTorsionalBucklingResult& r = *pass.report.results.lateralTorsional;
    ASSERT_FALSE(r.ignored);
    EXPECT_TRUE(pass.hasPrefix("KIIVEPÜSIVUS"));
    EXPECT_TRUE(pass.hasPrefix("Külgtugede vahekaugus LLT = 8.00 m;  momendiepüür: koondatud jõud keskel,  koormus "
                               "ülemisel vööl"));
    // C1 and C2 of the published tables, named as such at the right.
    const std::string factors = "Tegurid (k = kw = 1):  C1 = 1.3480;  C2 = 0.630;  C3 = 1.7300";
    const std::string source = "tabel, k = k w = 1";
    EXPECT_TRUE(std::any_of(pass.lines.begin(), pass.lines.end(), [&](const std::string& l) {
        return l.rfind(factors, 0) == 0 && l.size() > source.size() && l.ends_with(source);
    }));
    // The verdict line says what the check found, in red when it fails.
    // The section is class 3 under its N + M y: W el,y,min = 3 565.20 cm³;
    // χ LT = 0.2573: M b,Rd = 0.2573·3 565 200·355 = 325.6 kNm against 600 kNm:
    // η = 600 / 325.6 = 1.84.
    EXPECT_TRUE(pass.hasPrefix("Wy = Wel,y,min = 3565.20 cm3  (klass III NEd ja My,Ed koosmõjul)"));
    ASSERT_FALSE(*r.ok);
    char head[64];
    std::snprintf(head, sizeof head, "M b,Rd = %3.1f kNm", *r.MbRd);
    EXPECT_STREQ(head, "M b,Rd = 325.6 kNm");
    EXPECT_TRUE(pass.has(std::string(head) + "  <  M y,Ed = 600.0 kNm   Ei rahulda!   η = 1.84"));
    EXPECT_TRUE(pass.hasPrefix("PAINDE JA SURVE KOOSMÕJU"));
    EXPECT_TRUE(pass.hasPrefix("Valem (6.61): "));
    EXPECT_TRUE(pass.hasPrefix("Valem (6.62): "));

    const nlohmann::json j = nlohmann::json::parse(reportJson(monosymmetricBeam(), pass.report));
    const nlohmann::json& ltb = j.at("checks").at("lateralTorsionalBuckling");
    for (const char* key : {"LLT",
                            "diagram",
                            "psi",
                            "loadLevel",
                            "compressedFlange",
                            "C1",
                            "C2",
                            "C3",
                            "zg",
                            "zj",
                            "G",
                            "Mcr",
                            "Wy",
                            "lambdaBarLT",
                            "lambdaBarLT0",
                            "alphaLT",
                            "PhiLT",
                            "chiLT",
                            "kc",
                            "f",
                            "chiLTmod",
                            "MbRd",
                            "ignored",
                            "closedSection",
                            "ok",
                            "eta",
                            "combination"})
        EXPECT_TRUE(ltb.contains(key)) << key;
    EXPECT_EQ(ltb.size(), 27u);
    EXPECT_DOUBLE_EQ(ltb.at("Mcr").get<double>(), r.Mcr);
    EXPECT_EQ(ltb.at("compressedFlange").get<int>(), r.compressedFlange);
    // Each equation's verdict and η, and the larger.
    EXPECT_EQ(j.at("checks").at("memberInteraction").size(), 27u);  // with its combination
    const nlohmann::json& mi = j.at("checks").at("memberInteraction");
    EXPECT_DOUBLE_EQ(mi.at("eta661").get<double>(), mi.at("eq661").get<double>());
    EXPECT_DOUBLE_EQ(mi.at("eta").get<double>(), std::max(mi.at("eq661").get<double>(), mi.at("eq662").get<double>()));
    EXPECT_TRUE(j.at("checks").at("memberInteraction").at("applies").get<bool>());
}

TEST(MemberStabilityReport, ClosedSectionAndTension)
{
    // A two-web girder in tension: no lateral-torsional buckling, no 6.3.3.
    ProjectRecord p;
    computeWeldedProperties(p, sectionTwoWeb);
    p.NEd = -100;
    const Pass pass(p, &ProjectRecord::showMemberBuckling);
    EXPECT_TRUE(pass.has("Kinnine ristlõige ei kaota kiivepüsivust:  χLT = 1"));
    EXPECT_TRUE(pass.has("NEd <= 0: varras ei ole surutud, punkt 6.3.3 ei rakendu"));
    const nlohmann::json j = nlohmann::json::parse(reportJson(p, pass.report));
    const nlohmann::json& ltb = j.at("checks").at("lateralTorsionalBuckling");
    EXPECT_TRUE(ltb.at("closedSection").get<bool>());
    EXPECT_EQ(ltb.at("chiLT").get<double>(), 1.0);
    for (const char* key : {"compressedFlange", "C1", "Mcr", "lambdaBarLT", "MbRd", "ignored", "ok"})
        EXPECT_TRUE(ltb.at(key).is_null()) << key;
    const nlohmann::json& mi = j.at("checks").at("memberInteraction");
    EXPECT_FALSE(mi.at("applies").get<bool>());
    for (const auto& [key, value] : mi.items()) {
        if (key != "applies" && key != "combination") {
            EXPECT_TRUE(value.is_null()) << key;
        }
    }
}

}  // namespace rivo
