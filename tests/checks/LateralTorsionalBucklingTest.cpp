#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "CheckFixtures.h"
#include "analysis/EnFormulas.h"
#include "analysis/WeldedSection.h"
#include "checks/LateralTorsionalBuckling.h"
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

TEST(LateralTorsionalBuckling, MomentFactorsBetweenTheRows)
{
    // ψ = 0.6 lies 0.6 of the way from the row 0.75 to the row 0.5:
    // C1 = 1.141 + 0.6·(1.323 − 1.141) = 1.2502, C3 = 0.998 + 0.6·(0.992 − 0.998) = 0.9944.
    const MomentFactors c = endMomentFactors(0.6);
    EXPECT_NEAR(c.C1, 1.2502, 1e-12);
    EXPECT_NEAR(c.C3, 0.9944, 1e-12);
    EXPECT_EQ(c.C2, 0);
    // The rows themselves, and the ends of the table.
    EXPECT_NEAR(endMomentFactors(-0.5).C1, 2.704, 1e-12);
    EXPECT_NEAR(endMomentFactors(1).C1, 1.0, 1e-12);
    EXPECT_NEAR(endMomentFactors(-1).C3, 0.0, 1e-12);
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
    // The same IPE 500 under uniform load on the top flange: C1 1.132, C2 0.459,
    // zg = +250 mm with the top flange compressed (the smaller M cr):
    // M cr = 1.132·π²·E·Iz/L²·(√(58 310 + 22 844 + (0.459·250)²) − 0.459·250)
    //      = 1.132·3 157 045·(√(81 154 + 13 167) − 114.75) = 687.47 kNm
    // λ̄ LT = √(2 194 000·235/687.47e6) = 0.86601; Φ LT = 0.89542, χ LT = 0.72224;
    // kc = 0.94: f = 1 − 0.5·0.06·(1 − 2·0.06601²) = 0.97026, χ LT,mod = 0.74438;
    // M b,Rd = 0.74438·2 194 000·235 = 383.79 kNm
    WorkingRecord w = ipe500(3.75);
    w.diagram = diagramUniformLoad;
    w.loadLevel = loadTopFlange;
    const LateralTorsionalBucklingResult r = computeLateralTorsionalBuckling(w);
    EXPECT_EQ(r.compressedFlange, 1);
    EXPECT_DOUBLE_EQ(r.zg, 250);
    EXPECT_NEAR(r.Mcr, 687.47, 0.005);
    EXPECT_NEAR(r.lambdaBarLT, 0.86601, 1e-5);
    EXPECT_NEAR(*r.chiLT, 0.72224, 1e-5);
    EXPECT_DOUBLE_EQ(*r.kc, 0.94);
    EXPECT_NEAR(*r.f, 0.97026, 1e-5);
    EXPECT_NEAR(*r.chiLTmod, 0.74438, 1e-5);
    EXPECT_NEAR(*r.MbRd, 383.79, 0.01);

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
    w.classMy = 3;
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
    EXPECT_TRUE(pass.hasPrefix("Tegurid (k = kw = 1):  C1 = 1.3650;  C2 = 0.553;  C3 = 1.7300"));
    // The verdict line says what the check found, in red when it fails.
    // M b,Rd = 326.0 kNm against 600 kNm: η = 600 / 326.0 = 1.84.
    ASSERT_FALSE(*r.ok);
    char head[64];
    std::snprintf(head, sizeof head, "M b,Rd = %3.1f kNm", *r.MbRd);
    EXPECT_STREQ(head, "M b,Rd = 326.0 kNm");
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
                            "eta"})
        EXPECT_TRUE(ltb.contains(key)) << key;
    EXPECT_EQ(ltb.size(), 26u);
    EXPECT_DOUBLE_EQ(ltb.at("Mcr").get<double>(), r.Mcr);
    EXPECT_EQ(ltb.at("compressedFlange").get<int>(), r.compressedFlange);
    // Each equation's verdict and η, and the larger.
    EXPECT_EQ(j.at("checks").at("memberInteraction").size(), 26u);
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
        if (key != "applies") {
            EXPECT_TRUE(value.is_null()) << key;
        }
    }
}

}  // namespace rivo
