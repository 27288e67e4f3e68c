#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "CheckFixtures.h"
#include "checks/WebShearBuckling.h"
#include "report/CombinedResistanceSection.h"
#include "report/ReportJson.h"

namespace rivo {

namespace {

WorkingRecord loaded(const ProjectRecord& p)
{
    Pass pass(p, &ProjectRecord::showCombined);
    return pass.report.work;
}

// A compact girder, h 600, flanges 300 × 20, web 560 × 10 (class 1 in bending;
// the web, c/t = 540/10 = 54 > 42ε = 34.2, is class 4 in compression).
ProjectRecord compact()
{
    ProjectRecord p = girder(600, 300, 20, 10);
    p.VzEd = 800;
    p.NEd = 2500;
    return p;
}

// The same girder with a 16 mm web, c/t = 540/16 = 33.75: class 3 in
// compression, class 2 under 2500 kN with bending, class 3 under 3500 kN.
ProjectRecord stocky(double NEd)
{
    ProjectRecord p = girder(600, 300, 20, 16);
    p.NEd = NEd;
    return p;
}

// h 1000, flanges 300 × 20, web 960 × 8: the web is class 4 in compression
// and in bending, the flanges stay class 1 about z-z.
ProjectRecord slender(double NEd)
{
    ProjectRecord p = girder(1000, 300, 20, 8);
    p.NEd = NEd;
    return p;
}

// A channel h 300, flanges 90 × 10, root radius 10, with the table values of
// its plates (no fillets): A = 2·900 + 280·tw, Iy = 2·(90·10³/12 + 900·145²)
// + tw·280³/12, Wel,y = Iy/150, Wel,z = Iz/(90 − x c) at the flange tips.
ProjectRecord channel(double tw)
{
    ProjectRecord p;
    p.sectionType = 2;
    p.profH = 300;
    p.profB1 = p.profB2 = 90;
    p.profTf1 = p.profTf2 = 10;
    p.profTw = tw;
    p.r = 10;
    p.channelE0 = 20;
    if (tw == 9) {
        // x c = (2·900·45 + 2520·4.5)/4320 = 21.375; Iz = 2·(10·90³/12 + 900·23.625²) + 280·9³/12 + 2520·16.875²
        p.secA = 4320;
        p.secIy = 54324000;
        p.secIz = 2954272.5;
        p.secWely1 = p.secWely2 = 362160;
        p.secWelz1 = 2954272.5 / 68.625;
    } else {
        // tw 6: x c = (81000 + 1680·3)/3480 = 24.724
        p.secA = 3480;
        p.secIy = 48836000;
        p.secIz = 2752895.17;
        p.secWely1 = p.secWely2 = 48836000 / 150.0;
        p.secWelz1 = 2752895.17 / (90 - 24.724138);
    }
    p.secWply = 1.15 * p.secWely1;
    p.secWplz = 1.5 * p.secWelz1;
    p.secIt = p.secIw = 1;
    p.NEd = 600;
    p.MyEd = 20;
    p.MzEd = 2;
    return p;
}

// Flange 1 400 × 12 (outstand c/t = 186/12 = 15.5, class 4), flange 2
// 300 × 20, web 968 × 8, h 1000.
ProjectRecord unequalSlender()
{
    ProjectRecord p = girder(1000, 300, 20, 8);
    p.b1 = 400;
    p.t1 = 12;
    computeWeldedProperties(p, 6);
    p.NEd = 3000;
    return p;
}

}  // namespace

TEST(CombinedResistance, HandCheckOfBendingWithShearAndAxialForce)
{
    // Vpl,Rd = 5600·355/(√3·1000) = 1147.772 kN; rho = (2·800/1147.772 − 1)² = 0.155240.
    // My,V,Rd = (4 264 000 − 0.155240·5600²/(4·10))·355 = 1470.514 kNm.
    const Pass pass(compact(), &ProjectRecord::showCombined);
    EXPECT_TRUE(pass.has("ρ = (2×V Ed / V pl,Rd - 1)² = (2× 800.0 / 1147.8 -1)²  = 0.155"));
    EXPECT_TRUE(pass.has("M y,V,Rd = [4264000.0 - 0.155 ×5600.000² /4× 10.0]×355.0 / ( 1.0 ×10  6  ) = 1470.5 kNm"));
    EXPECT_TRUE(pass.has("M y,V,Rd = 1470.5 kNm  >=  M y,Ed = 350.0 kNm        Korras!   η = 0.24"));

    // The web is class 4 in compression, so (6.44) with γM0 1.0 and nothing shifted
    // (equal flanges, a web that loses its middle):
    // web c = 560 − 2·10 = 540, λp = 54/(28.4·0.81362·2) = 1.16849, rho = (1.16849 − 0.22)/1.16849² = 0.69468,
    // Aeff = 12000 + (560 − 0.30532·540)·10 = 15951.25 mm², NRd = 5662.69 kN;
    // Wel,y = (2·(300·20³/12 + 6000·290²) + 10·560³/12)/300 = 3 853 155.6 mm³ → 1367.87 kNm;
    // Wel,z = (2·20·300³/12 + 560·10³/12)/150 = 600 311.1 mm³ → 213.11 kNm;
    // 2500/5662.69 + 350/1367.87 + 50/213.11 = 0.4415 + 0.2559 + 0.2346 = 0.932.
    EXPECT_TRUE(pass.has("4. ristlõikeklassi korral:"));
    EXPECT_TRUE(pass.has("N Ed / (A eff × f yk / γ M0) + (M y,Ed + N Ed × e N,y) / (W eff,y,min × f yk / γ M0)"));
    EXPECT_TRUE(pass.has(" + (M z,Ed + N Ed × e N,z) / (W eff,z,min × f yk / γ M0) <= 1"));
    EXPECT_TRUE(pass.has("Raskuskeskme nihe e N,y = 0.0 mm ;  e N,z = 0.0 mm"));
    EXPECT_TRUE(pass.has("2500.0 / 5662.7 + (350.0 + 0.0) / 1367.9 + (50.0 + 0.0) / 213.1"));
    EXPECT_TRUE(pass.has("= 0.932   <= 1   Korras!   η = 0.93"));
    EXPECT_TRUE(pass.has("RISTLÕIKE RIVOVUVOVO M, N ja V KOOSMÕJUL"));
    EXPECT_TRUE(pass.red().empty());

    const CombinedResistance& c = *pass.report.results.combined;
    EXPECT_NEAR(c.MyVRd / 1e6, 1470.5137, 1e-4);
    ASSERT_TRUE(c.class4);
    EXPECT_NEAR(c.class4->NRd, 5662.694, 1e-3);
    EXPECT_NEAR(c.class4->MyRd, 1367.870, 1e-3);
    EXPECT_NEAR(c.class4->MzRd, 213.110, 1e-3);
    EXPECT_NEAR(c.class4->ratio, 0.93198, 1e-5);
    // Neither the plastic nor the elastic interaction is printed beside it.
    EXPECT_FALSE(pass.hasPrefix("n = N"));
    EXPECT_FALSE(pass.hasPrefix("Suurim survepinge"));
}

TEST(CombinedResistance, PlasticInteractionOfAClass2Girder)
{
    // h 600, flanges 300 × 20, web 560 × 16, NEd 2500 kN (class 3 in compression,
    // class 2 in compression with bending about y-y, class 1 about z-z).
    // A = 20960, Npl,Rd = 7440.8 kN, n = 2500/7440.8 = 0.335985, a = 8960/20960 = 0.427481;
    // Wpl,y = 6000·580 + 16·560²/4 = 4 734 400 → Mpl,y,Rd = 1680.712 kNm;
    // MN,y,Rd = 1680.712·(1 − 0.335985)/(1 − 0.213740) = 1419.401 kNm;
    // Wpl,z = 2·20·300²/4 + 560·16²/4 = 935 840 → Mpl,z,Rd = 332.223 kNm, n ≤ a: MN,z,Rd = Mpl,z,Rd.
    const Pass pass(stocky(2500), &ProjectRecord::showCombined);
    EXPECT_TRUE(pass.has("n = N Ed / N pl,Rd  = 2500.0 kN / 7440.8 kN  = 0.336"));
    EXPECT_TRUE(pass.has("a = 0.427 <= 0,5    -> a = 0.427"));
    EXPECT_TRUE(pass.has("M N,y,Rd = M pl,y,Rd×(1-n) / (1-0,5×a) = 1680.7×(1-0.336)/(1-0,5×0.427) = 1419.4 kNm"));
    EXPECT_TRUE(pass.has("M N,y,Rd = 1419.4 kNm  >=  M y,Ed = 350.0 kNm   Korras!   η = 0.25"));
    EXPECT_TRUE(pass.has("n = 0.336 <= a = 0.427  -> M  N,z,Rd  = 332.2 kNm"));
    EXPECT_TRUE(pass.has("M N,z,Rd = 332.2 kNm  >=  M z,Ed = 50.0 kNm   Korras!   η = 0.15"));
    // 350/1419.401 + 50/332.223 = 0.2466 + 0.1505 = 0.397
    EXPECT_TRUE(pass.has("350.0 / 1419.4 + 50.0 / 332.2 = 0.397   <= 1   Korras!   η = 0.40"));

    const CombinedResistance& c = *pass.report.results.combined;
    EXPECT_NEAR(c.MNyRd / 1e6, 1419.4007, 1e-4);
    EXPECT_NEAR(c.MNzRd / 1e6, 332.2232, 1e-4);
    EXPECT_FALSE(c.elastic);
    EXPECT_FALSE(c.class4);
}

TEST(CombinedResistance, WhichInteractionEachSectionGets)
{
    enum Kind { plastic, elastic, class4 };
    struct Case {
        const char* what;
        ProjectRecord p;
        Kind kind;
        const char* heading;
    };
    ProjectRecord unequal = stocky(3500);
    unequal.b1 = 320;
    computeWeldedProperties(unequal, 6);
    ProjectRecord tube;
    tube.sectionType = 5;
    tube.profH = tube.profB1 = 200;
    tube.profTw = tube.profTf1 = 10;  // d/t 20: class 1
    tube.secA = 5969;
    tube.secIy = tube.secIz = 2.7e7;
    tube.secWely1 = tube.secWely2 = tube.secWelz1 = 2.7e5;
    tube.secWply = tube.secWplz = 3.5e5;
    tube.NEd = 1500;
    const char* elasticHeading = "Painutatud 3 ristlõikeklassi korral, kui põikjõud puudub,";
    const char* class4Heading = "4. ristlõikeklassi korral:";
    // Class 1 and 2 sections outside the plastic formulas: the elastic check, on the safe side.
    const char* elasticSafeHeading = "Elastsuse piires (tagavara kasuks), kui põikjõud puudub,";
    const Case cases[] = {
        {"doubly symmetric, class 2 and 1", stocky(2500), plastic, "Vildakpainde korral tagavara kasuks  M"},
        // Class 3 about y-y no longer gets the plastic formulas through the other axis.
        {"doubly symmetric, class 3 and 1", stocky(3500), elastic, elasticHeading},
        {"unequal flanges, class 3 and 2", unequal, elastic, elasticHeading},
        {"channel, class 1", channel(9), elastic, elasticSafeHeading},
        {"circular tube, class 1", tube, elastic, elasticSafeHeading},
        // Any class 4 comes first, even one in compression alone.
        {"class 4 in compression only", compact(), class4, class4Heading},
        {"class 4 about y-y, class 1 about z-z", slender(3000), class4, class4Heading},
        {"class 4 in tension through bending", slender(-3000), class4, class4Heading},
        {"class 4 channel", channel(6), class4, class4Heading},
        {"class 4 with unequal flanges", unequalSlender(), class4, class4Heading},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Pass pass(k.p, &ProjectRecord::showCombined);
        const CombinedResistance& c = *pass.report.results.combined;
        ASSERT_FALSE(c.smallAxialForce);
        EXPECT_EQ(c.plastic, k.kind == plastic);
        EXPECT_EQ(c.elastic, k.kind == elastic);
        EXPECT_EQ(c.class4.has_value(), k.kind == class4);
        EXPECT_TRUE(pass.hasPrefix(k.heading));
        // Every branch follows the line that asks for the interaction.
        const auto at = std::find(pass.lines.begin(), pass.lines.end(), "Kontroll N ja M y,Rd koosmõjule vajalik!");
        ASSERT_NE(at, pass.lines.end());
        EXPECT_NE(*(at + 1), "RISTLÕIKE RIVOVUVOVO M, N ja V KOOSMÕJUL");
    }
}

TEST(CombinedResistance, ElasticStressesOfSectionsThatAreNotDoublySymmetric)
{
    struct Case {
        const char* what;
        ProjectRecord p;
        std::array<double, 6> sigma;
        std::vector<std::string> lines;
    };
    // Channel, web 9: A 4320, Wel,y 362 160, Wel,z 43 049.5 (one value from the table);
    // NEd 600, My 40, Mz 2: σN = 138.889, σy = 110.448, σz = 46.458;
    // point 4 = 138.889 − 110.448 − 46.458 = −18.02, point 5 = 295.80.
    ProjectRecord u = channel(9);
    u.MyEd = 40;
    // Flanges 320 × 20 over 300 × 20, web 560 × 16: A = 21 360,
    // z c = (6400·590 + 6000·10 + 8960·300)/21360 = 305.431,
    // Iy = 320·20³/12 + 300·20³/12 + 16·560³/12 + 6400·284.569² + 6000·295.431² + 8960·5.431² = 1.276778e9,
    // Wel,y1 = Iy/294.569 = 4 334 390, Wel,y2 = Iy/305.431 = 4 180 254;
    // Iz = 20·320³/12 + 20·300³/12 + 560·16³/12 = 99 804 480, Wel,z1 = 2·Iz/320 = 623 778, Wel,z2 = 665 363.
    // NEd 3500, My 450, Mz 50: σN = 163.858, σy1 = 103.821, σy2 = 107.649, σz1 = 80.157, σz2 = 75.147;
    // point 4 = 163.858 − 107.649 − 75.147 = −18.94, point 5 = 163.858 + 103.821 + 80.157 = 347.84.
    ProjectRecord g = stocky(3500);
    g.b1 = 320;
    g.MyEd = 450;
    computeWeldedProperties(g, 6);
    // The same channel with My 10: σy = 27.612, every point in compression
    // (point 4 = 138.889 − 27.612 − 46.458 = 64.819); no point 0 is named.
    ProjectRecord allCompressed = channel(9);
    allCompressed.MyEd = 10;
    const Case cases[] = {
        {"all compressed",
         allCompressed,
         {166.501, 111.277, 120.043, 64.819, 212.959, 157.735},
         {"Tõmbepinget üheski punktis ei ole", "Suurim survepinge on punktis 5  -> σ = 213.0 MPa",
          "max σ = 213.0  <=  355.0 / 1.000      Korras!   η = 0.60"}},
        {"channel",
         u,
         {249.337, 28.440, 202.879, -18.018, 295.795, 74.899},
         {"Suurim tõmbepinge on punktis 4  -> σ = -18.0 MPa", "Suurim survepinge on punktis 5  -> σ = 295.8 MPa",
          "max σ = 295.8  <=  355.0 / 1.000      Korras!   η = 0.83"}},
        {"unequal flanges",
         g,
         {267.679, 56.209, 187.522, -18.938, 347.835, 131.356},
         {"Suurim tõmbepinge on punktis 4  -> σ = -18.9 MPa", "Suurim survepinge on punktis 5  -> σ = 347.8 MPa",
          "max σ = 347.8  <=  355.0 / 1.000      Korras!   η = 0.98"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Pass pass(k.p, &ProjectRecord::showCombined);
        const CombinedResistance& c = *pass.report.results.combined;
        ASSERT_TRUE(c.elastic);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(c.sigma[i], k.sigma[i], 1e-3) << "point " << i + 1;
        for (const std::string& line : k.lines)
            EXPECT_TRUE(pass.has(line)) << line;
    }
}

TEST(CombinedResistance, Class4AboutYyTakes644InsteadOfThePlasticMoment)
{
    // classNMy 4, classNMz 1: the plastic MN,y,Rd used to be printed through the z-z class.
    // Aeff: web c = 940, λp = 117.5/46.2142 = 2.54255, rho = 0.35927, Aeff = 12000 + (960 − 602.282)·8
    // = 14 861.74 → NRd = 5275.92 kN.
    // Weff,y: ψ = −1, kσ = 23.88, λp = 117.5/(28.4·0.81362·4.8867) = 1.04060, rho = 0.85940,
    // b eff = 403.92, be1 = 161.57, be2 = 242.35; parts 171.57 (top) and 722.35 (bottom), hole 66.08
    // with its middle 775.39 up (EffectiveSection.DefaultGirderInBendingByHand);
    // z c,eff = 492.398, Iy,eff = 3.430032e9, Weff,y,min = Iy,eff/507.602 = 6 757 328 → 2398.85 kNm.
    // Wel,z = (2·20·300³/12 + 960·8³/12)/150 = 600 273.1 → 213.10 kNm.
    // 3000/5275.92 + 350/2398.85 + 50/213.10 = 0.5686 + 0.1459 + 0.2346 = 0.949.
    const Pass pass(slender(3000), &ProjectRecord::showCombined);
    const CombinedResistance& c = *pass.report.results.combined;
    ASSERT_EQ(c.classNy, 4);
    ASSERT_EQ(c.classNz, 1);
    EXPECT_FALSE(c.plastic);
    EXPECT_FALSE(pass.hasPrefix("M N,y,Rd"));
    EXPECT_TRUE(pass.has("3000.0 / 5275.9 + (350.0 + 0.0) / 2398.9 + (50.0 + 0.0) / 213.1"));
    EXPECT_TRUE(pass.has("= 0.949   <= 1   Korras!   η = 0.95"));
    ASSERT_TRUE(c.class4);
    EXPECT_NEAR(c.class4->ratio, 0.94916, 1e-5);
}

TEST(CombinedResistance, Class4ChannelShiftsItsAxisAwayFromTheWeb)
{
    // Web c = 300 − 2·10 − 2·10 = 260, c/t 43.33 (class 4 in compression), λp = 43.333/46.2142 = 0.93768,
    // rho = (0.93768 − 0.22)/0.93768² = 0.81625, web 280 − 47.776 = 232.224 counted.
    // Flange outstand from the root to the tip: 90 − 6 − 10 = 74, λp = 7.4/15.152 = 0.488 ≤ 0.748, whole.
    // Aeff = 1800 + 232.224·6 = 3193.35 mm².
    // From the back of the web: whole (81 000 + 1680·3)/3480 = 24.7241,
    // effective (81 000 + 1393.35·3)/3193.35 = 26.6742, e N,z = +1.9501 mm.
    // 600/1133.64 + 20/115.579 + (2 + 600·1.9501/1000)/14.9715 = 0.5293 + 0.1730 + 0.2117 = 0.914.
    const Pass pass(channel(6), &ProjectRecord::showCombined);
    const CombinedResistance& c = *pass.report.results.combined;
    ASSERT_TRUE(c.class4);
    EXPECT_NEAR(pass.report.work.Aeff, 3193.346, 1e-3);
    EXPECT_NEAR(c.class4->eNz, 1.95009, 1e-5);
    EXPECT_EQ(c.class4->eNy, 0);  // symmetric about y-y
    EXPECT_NEAR(c.class4->NeNz, 1.17005, 1e-5);
    EXPECT_TRUE(pass.has("Raskuskeskme nihe e N,y = 0.0 mm ;  e N,z = 2.0 mm"));
    EXPECT_TRUE(pass.has("600.0 / 1133.6 + (20.0 + 0.0) / 115.6 + (2.0 + 1.2) / 15.0"));
    EXPECT_TRUE(pass.has("= 0.914   <= 1   Korras!   η = 0.91"));
    EXPECT_NEAR(c.class4->ratio, 0.914051, 1e-5);
}

TEST(CombinedResistance, Class4UnequalFlangesShiftTheAxisTowardsTheBottomFlange)
{
    // Flange 1: c = 200 − 10 − 4 = 186, λp = 15.5/(28.4·0.81362·√0.43) = 1.02296,
    // rho = (1.02296 − 0.188)/1.02296² = 0.79790, two tips of 37.591: 324.818 × 12 = 3897.82 mm².
    // Flange 2: c = 136, c/t 6.8, whole: 6000 mm². Web c = 948, λp = 118.5/46.2142 = 2.56419,
    // rho = 0.35653, 968 − 610.012 = 357.988 counted: 2863.90 mm². Aeff = 12 761.72 mm².
    // Heights: flange 1 at 994, flange 2 at 10, web at 20 + 484 = 504.
    // Whole: (4800·994 + 6000·10 + 7744·504)/18544 = 470.997;
    // effective: (3897.82·994 + 6000·10 + 2863.90·504)/12761.72 = 421.404;
    // e N,y = −49.593 mm: the centroid moves towards the bottom flange.
    // N·e N,y = 3000·49.593/1000 = 148.78 kNm adds to My.
    const Pass pass(unequalSlender(), &ProjectRecord::showCombined);
    const CombinedResistance& c = *pass.report.results.combined;
    ASSERT_TRUE(c.class4);
    EXPECT_NEAR(pass.report.work.Aeff, 12761.72, 1e-2);
    EXPECT_NEAR(c.class4->eNy, -49.5935, 1e-4);
    EXPECT_EQ(c.class4->eNz, 0);
    EXPECT_NEAR(c.class4->NRd, 12761.72 * 0.355, 1e-2);
    EXPECT_NEAR(c.class4->NeNy, 148.780, 1e-3);
    EXPECT_TRUE(pass.has("Raskuskeskme nihe e N,y = -49.6 mm ;  e N,z = 0.0 mm"));
    EXPECT_TRUE(pass.hasPrefix("3000.0 / 4530.4 + (350.0 + 148.8) / "));
    // About z-z the lost tips move the effective centroid 2.80 mm, so the
    // farthest fibre lies 200 + 2.80 from it: W eff,z,min = I z,eff / 202.80 =
    // 99 227 748 / 202.80 = 489 286 mm³ and 173.7 kNm (I z,eff / 200, from the
    // gross axis, gave 176.1 kNm: 1.4 % on the unsafe side).
    EXPECT_NEAR(pass.report.work.IzEff, 99227748.2, 1);
    EXPECT_NEAR(pass.report.work.WzEffMin, 99227748.2 / 202.80, 30);
    // About y-y (flange 1 in compression, 324.818 × 12 of it): the preliminary axis
    // (3897.82·994 + 7744·504 + 6000·10)/17641.82 = 444.252 mm up, c from 30 to 978,
    // ψ = −414.252/533.748 = −0.77612, kσ = 7.81 + 4.88178 + 5.89108 = 18.58286,
    // λp = 118.5/(28.4·ε·4.31078) = 1.18966, rho = (1.18966 − 0.055·2.22388)/1.18966² = 0.75415;
    // b eff = 0.75415·948/1.77612 = 402.527: be1 = 161.011 below 10 mm of weld, be2 = 241.516
    // up from the axis (kept 424.252 + 241.516 = 665.768 above flange 2); hole 131.221 at
    // 20 + 665.768 + 65.611 = 751.379 up. z c,eff = 424.820, Iy,eff = 2.835251e9,
    // W eff,y,min = Iy,eff/575.180 = 4 929 328 mm³ → 1749.91 kNm. (With 20 mm for flange 1's
    // thickness in the preliminary axis and the hole at its lower edge: 1812.7 kNm, 3.6 % high.)
    EXPECT_TRUE(pass.has("3000.0 / 4530.4 + (350.0 + 148.8) / 1749.9 + (50.0 + 0.0) / 173.7"));
    // 3000/4530.4 + 498.78/1749.91 + 50/173.70 = 0.66219 + 0.28503 + 0.28785 = 1.2351:
    // the verdict turns red.
    ASSERT_FALSE(c.class4->ok);
    const auto red = pass.red();
    EXPECT_NE(std::find(red.begin(), red.end(), "   Ei rahulda!"), red.end());
    EXPECT_TRUE(pass.hasPrefix("= 1.235   > 1   Ei rahulda!   η = 1.24"));
}

TEST(CombinedResistance, TensionReadsTheBendingClassesAndTakesTheForceBySize)
{
    // −3000 kN on the slender girder: classes in bending alone (y-y 4, z-z 1), and
    // (6.44) with |NEd|, the same numbers as under 3000 kN compression.
    WorkingRecord w = loaded(slender(-3000));
    w.classNMy = w.classNMz = 1;  // as an earlier pass under compression might leave them
    const CombinedResistance c = computeCombinedResistance(w);
    EXPECT_EQ(c.classNy, 4);
    EXPECT_EQ(c.classNz, 1);
    ASSERT_TRUE(c.class4);
    EXPECT_FALSE(c.plastic);
    EXPECT_NEAR(c.class4->ratio, 0.94916, 1e-5);

    const Pass pass(slender(-3000), &ProjectRecord::showCombined);
    EXPECT_TRUE(pass.has("3000.0 / 5275.9 + (350.0 + 0.0) / 2398.9 + (50.0 + 0.0) / 213.1"));
}

TEST(CombinedResistance, Class4BlockInTheJsonOnlyWhenTheCheckRuns)
{
    struct Case {
        const char* what;
        ProjectRecord p;
        bool needed;
        bool class4;
        double eNy = 0, NRd = 0;  // of (6.44)
    };
    // A small axial force takes nothing off the resistances, but the moments
    // about both axes are still checked together: (6.44) for this class 4 girder.
    // The doubly symmetric girder keeps its axis; A eff = 14 861.8 mm² (web c = 940,
    // ρ = 0.35928): N Rd = 14 861.8 × 0.355 = 5275.9 kN.
    const Case cases[] = {{"small axial force", slender(1200), true, true, 0, 5275.92},
                          {"plastic", stocky(2500), true, false},
                          {"elastic", channel(9), true, false},
                          {"class 4", unequalSlender(), true, true, -49.5935, 4530.41}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ProjectRecord q = k.p;
        q.showCombined = 1;
        const Pass pass(q, &ProjectRecord::showCombined);
        const nlohmann::json all = nlohmann::json::parse(reportJson(q, pass.report));
        const nlohmann::json& combined = all.at("checks").at("combinedResistance");
        const nlohmann::json& mn = combined.at("bendingWithAxialForce");
        for (const char* key : {"classNy", "classNz", "plastic", "elastic"})
            EXPECT_EQ(mn.contains(key), k.needed) << key;
        ASSERT_EQ(combined.contains("class4"), k.class4);
        EXPECT_FALSE(mn.contains("class4"));
        if (!k.class4)
            continue;
        EXPECT_FALSE(mn.at("plastic").get<bool>());
        EXPECT_FALSE(mn.at("elastic").get<bool>());
        const nlohmann::json& c4 = combined.at("class4");
        for (const char* key : {"NRd", "MyRd", "MzRd", "eNy", "eNz", "ratio", "ok"})
            EXPECT_TRUE(c4.contains(key)) << key;
        EXPECT_NEAR(c4.at("eNy").get<double>(), k.eNy, 1e-4);  // signed: towards the bottom flange
        EXPECT_NEAR(c4.at("NRd").get<double>(), k.NRd, 1e-2);
    }
}

TEST(CombinedResistance, EachFailingPreconditionOfBendingWithShear)
{
    struct Case {
        const char* what;
        ProjectRecord p;
        std::string redText;
    };
    ProjectRecord slender = girder(1000, 300, 20, 8);  // class 4 in bending
    slender.VzEd = 1350;
    ProjectRecord unequal = compact();
    unequal.b2 = 250;
    computeWeldedProperties(unequal, 6);
    ProjectRecord lowShear = compact();
    lowShear.VzEd = 100;
    const Case cases[] = {{"class", slender, " Ei rahulda! "},
                          {"symmetry", unequal, " Ei rahulda! "},
                          {"shear", lowShear, "V mõju pole vaja arvestada! "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Pass pass(c.p, &ProjectRecord::showCombined);
        const auto red = pass.red();
        EXPECT_NE(std::find(red.begin(), red.end(), c.redText), red.end());
        EXPECT_TRUE(pass.report.results.combined->noShearReduction);
        // No reduction: the unreduced resistance of the class, without a verdict.
        EXPECT_TRUE(pass.hasPrefix("M  y,V,Rd = "));
        EXPECT_FALSE(pass.hasPrefix("ρ = (2×V"));
    }
    const Pass low(lowShear, &ProjectRecord::showCombined);
    EXPECT_TRUE(
        low.has("3. V Ed > 0,5×V pl,Rd    -> V  z,Ed = 100.0 kN < 0,5×V pl,Rd = 573.9 kN V mõju pole vaja arvestada!"));
    EXPECT_TRUE(low.has("M  y,V,Rd = 1513.7 kNm  = M  y,Rd = 1513.7 kNm"));
    const Pass slim(slender, &ProjectRecord::showCombined);
    // class 4: the effective resistance min(W_eff)·fy/γM0, even without the separate resistances printed
    EXPECT_TRUE(slim.has("M  y,V,Rd = 2398.9 kNm  = M  y,Rd = 2398.9 kNm"));
}

TEST(CombinedResistance, SmallAxialForceNeedsNoInteraction)
{
    ProjectRecord p = girder(1000, 300, 20, 8);  // NEd 1200 ≤ 1746.6 and ≤ 1363.2
    const Pass pass(p, &ProjectRecord::showCombined);
    EXPECT_TRUE(pass.has("N  Ed = 1200.0 kN <= 0,25×N  pl,Rd = 1746.6 kN"));
    EXPECT_TRUE(pass.has(" ja N  Ed = 1200.0 kN <= 0,5×960.0×8.0×355.0 / 1.000 = 1363.2 kN"));
    const auto red = pass.red();
    EXPECT_NE(std::find(red.begin(), red.end(), " kandevõime arvutusel pole vaja arvestada!"), red.end());
    EXPECT_FALSE(pass.hasPrefix("Kontroll N ja M"));
    EXPECT_FALSE(pass.hasPrefix("n = "));
    EXPECT_EQ(pass.surface.textColour, black);
}

TEST(CombinedResistance, UnsymmetricSectionsListTheExceededLimitsAndGetTheirCheck)
{
    ProjectRecord p = compact();
    p.b1 = 320;
    computeWeldedProperties(p, 6);
    const Pass pass(p, &ProjectRecord::showCombined);
    const auto at = std::find(pass.lines.begin(), pass.lines.end(), "Kontroll N ja M y,Rd koosmõjule vajalik!");
    ASSERT_NE(at, pass.lines.end());
    // The web is class 4 in compression: (6.44) follows, whatever the flanges.
    EXPECT_EQ(*(at + 1), "4. ristlõikeklassi korral:");
    // Only the limits that are exceeded are listed: 2500 > 1612.3 and > 994.0.
    EXPECT_TRUE(pass.hasPrefix("N  Ed = 2500.0 kN > 0,25×N  pl,Rd = "));
    EXPECT_TRUE(pass.hasPrefix(" ja N  Ed = 2500.0 kN > 0,5×560.0×10.0×355.0 / 1.000 = 994.0 kN"));
}

TEST(CombinedResistance, WeakAxisReductionStartsJustAboveA)
{
    WorkingRecord w = loaded(stocky(2500));  // classes of the plastic interaction
    const double a = 8960.0 / 20960;
    w.NEd = a * w.NplRd / 1000;  // n = a exactly
    CombinedResistance c = computeCombinedResistance(w);
    ASSERT_TRUE(c.plastic);
    EXPECT_FALSE(c.nAboveA);
    EXPECT_EQ(c.MNzRd, w.MplzRd);
    w.NEd *= 1.001;
    c = computeCombinedResistance(w);
    EXPECT_TRUE(c.nAboveA);
    EXPECT_LT(c.MNzRd, w.MplzRd);
    EXPECT_GT(c.MNzRd, 0.999 * w.MplzRd);
}

TEST(CombinedResistance, AAboveHalfIsTakenAsHalf)
{
    // Thin flanges on a stocky web (c/t 360/14 = 25.7, class 1): a = (8320 − 3000)/8320 = 0.639.
    ProjectRecord p = girder(400, 150, 10, 14);
    p.NEd = 1500;
    const Pass pass(p, &ProjectRecord::showCombined);
    ASSERT_TRUE(pass.report.results.combined->plastic);
    EXPECT_TRUE(pass.has("a = 0.639 > 0,5    -> a = 0.500"));
    EXPECT_DOUBLE_EQ(pass.report.results.combined->aUsed, 0.5);
}

TEST(CombinedResistance, ReducedResistanceNeverAboveThePlasticOne)
{
    // HEB 300 under 580 kN: the web limit 0.5·262·11·355 = 511.6 kN is exceeded, so the
    // interaction is needed, while n = 580/5293.05 = 0.1096 is below a/2 = 0.1177
    // (a = (14 910 − 2·300·19)/14 910 = 0.2354, the root fillets counted);
    // taken as written MN,y,Rd = Mpl,y,Rd·0.8904/0.8823 = 1.0092·Mpl,y,Rd.
    ProjectRecord p = heb300();
    p.NEd = 580;
    const WorkingRecord w = loaded(p);
    const CombinedResistance c = computeCombinedResistance(w);
    ASSERT_TRUE(c.plastic);
    ASSERT_FALSE(c.smallAxialForce);
    EXPECT_EQ(c.MNyRd, w.MplyRd);

    // A box: one web's limit but two webs' area.
    ProjectRecord box;
    box.boxH = 400;
    box.boxB1 = box.boxB2 = 300;
    box.boxT1 = box.boxT2 = 20;
    box.boxTw = 12;
    box.boxGap = 250;
    box.boxAw = 5;
    box.NEd = 900;
    computeWeldedProperties(box, 61);
    const WorkingRecord bw = loaded(box);
    const CombinedResistance bc = computeCombinedResistance(bw);
    ASSERT_TRUE(bc.plastic);
    EXPECT_TRUE(bc.closedSection);
    EXPECT_LE(bc.MNyRd, bw.MplyRd);
    EXPECT_LE(bc.MNzRd, bw.MplzRd);
}

TEST(CombinedResistance, BothClasses4TakeOnly644)
{
    WorkingRecord w = loaded(stocky(2500));
    w.classNMy = w.classNMz = 4;
    const CombinedResistance c = computeCombinedResistance(w);
    EXPECT_FALSE(c.plastic);
    EXPECT_FALSE(c.elastic);
    EXPECT_TRUE(c.class4);
}

TEST(CombinedResistance, ElasticPointsAndTension)
{
    WorkingRecord w = loaded(compact());
    w.classN = 3;  // the six points of a class 3 section, not (6.44)
    w.classNMy = 3;
    w.classNMz = 3;
    w.A = 10000;
    w.NEd = 2000;  // σN = 200
    w.MyEd = 100;
    w.Wely1 = w.Wely2 = 1e6;  // σy = 100
    w.MzEd = 10;
    w.Welz1 = w.Welz2 = 1e5;  // σz = 100
    CombinedResistance c = computeCombinedResistance(w);
    ASSERT_TRUE(c.elastic);
    EXPECT_EQ(c.sigma, (std::array<double, 6>{300, 100, 200, 0, 400, 200}));
    EXPECT_EQ(c.compressionPoint, 5);
    EXPECT_EQ(c.largest, 400);
    // No point in tension (point 4 is at 0): printed as point 0 with 0 MPa.
    EXPECT_EQ(c.tensionPoint, 0);
    EXPECT_EQ(c.smallest, 0);
    EXPECT_EQ(c.sigmaMax, 400);
    EXPECT_FALSE(c.elasticOk);  // 400 > 355

    // Tension throughout; the classes in bending alone decide which checks are made.
    w.NEd = -2000;  // σN = −200
    w.MyEd = 10;    // σy = 10
    w.MzEd = 0;
    w.classMy = 3;
    w.classMz = 3;
    w.classNMy = w.classNMz = 1;  // left from an earlier pass: not used in tension
    c = computeCombinedResistance(w);
    ASSERT_TRUE(c.elastic);
    EXPECT_FALSE(c.plastic);
    EXPECT_EQ(c.compressionPoint, 0);
    EXPECT_EQ(c.largest, 0);
    EXPECT_EQ(c.tensionPoint, 2);
    EXPECT_EQ(c.smallest, -210);
    EXPECT_EQ(c.sigma[0], -190);  // the sign of NEd is kept in the stresses
}

TEST(CombinedResistance, RedLinesStayRedAcrossAPageBreak)
{
    // The small-axial-force lines begin near the foot of a page: the new page's
    // frame must not turn the rest of them black.
    const ProjectRecord p = girder(1000, 300, 20, 8);
    for (int posOnPage = 700; posOnPage <= 880; posOnPage += 23) {
        RecordingSurface s;
        Report report;
        drawEverySectionThenForget(report, s, p);
        report.layout.posOnPage = posOnPage;
        drawCombinedResistance(report, s);
        int redLines = 0;
        for (const auto& c : s.texts())
            redLines += c.colour == red && (c.text == "N " || c.text == " ja N " || c.text == " Pikijõu N  mõju M");
        EXPECT_EQ(redLines, 3) << posOnPage;
    }
}

}  // namespace rivo

namespace rivo {

TEST(CombinedResistance, BendingShearAndAxialForceWithTheReducedYieldStrength)
{
    // h 600, flanges 300 × 20, web 560 × 16, S355, γ M0 = γ M1 = 1: A = 20 960 mm²,
    // V pl,Rd = 560·16·355/√3 = 1 836.44 kN. The web, hw/tw = 35, stays below
    // 31ε√kτ/η = 52.4 (a = 1 200 mm): V Rd = V pl,Rd.
    ProjectRecord p = stocky(2500);
    p.VzEd = 1400;
    const CombinedResistance c = computeCombinedResistance(loaded(p));
    const BendingShearAndAxialForce& s = c.withShear;
    ASSERT_TRUE(s.applies);
    EXPECT_FALSE(s.webBuckling);
    EXPECT_NEAR(s.VRd, 1836.436, 1e-3);
    // ρ = (2·1 400/1 836.436 − 1)² = 0.275302; f y,red = 0.724698·355 = 257.268 MPa
    EXPECT_NEAR(s.rho, 0.275302, 1e-6);
    EXPECT_NEAR(s.fyReduced, 257.268, 1e-3);
    ASSERT_TRUE(s.check.has_value());
    const BendingWithAxialForce& m = *s.check;
    // N pl,Rd = 20 960·257.268 = 5 392.33 kN: n = 2 500/5 392.33 = 0.463621;
    // a = 8 960/20 960 = 0.427481 (as with fy); the web limit 0.5·560·16·257.268 = 1 152.56 kN.
    EXPECT_NEAR(m.NB, 1152.559, 1e-3);
    ASSERT_TRUE(m.plastic);
    EXPECT_NEAR(m.n, 0.463621, 1e-6);
    EXPECT_NEAR(m.aUsed, 0.427481, 1e-6);
    // W pl,y = 2·6 000·290 + 16·560²/4 = 4 734 400 mm³: M pl,y,Rd = 1 218.01 kNm and
    // M N,y,Rd = 1 218.01·(1 − 0.463621)/(1 − 0.5·0.427481) = 830.91 kNm.
    EXPECT_NEAR(m.MNyRd / 1e6, 830.913, 1e-3);
    EXPECT_EQ(s.ok, m.ok());
    // The check with fy itself is unchanged by the shear.
    EXPECT_NEAR(c.n, 2500 / (20960 * 355 / 1000.0), 1e-12);

    // Half the resistance or less: no reduction (6.2.10(2)).
    p.VzEd = 900;
    const BendingShearAndAxialForce low = computeCombinedResistance(loaded(p)).withShear;
    EXPECT_FALSE(low.applies);
    EXPECT_FALSE(low.check.has_value());
    EXPECT_FALSE(low.ok.has_value());

    // The shear force alone at or above the resistance: ρ ≥ 1, no check, not ok.
    p.VzEd = 1900;
    const BendingShearAndAxialForce alone = computeCombinedResistance(loaded(p)).withShear;
    EXPECT_TRUE(alone.shearAlone);
    EXPECT_FALSE(alone.check.has_value());
    EXPECT_EQ(alone.ok, std::optional<bool>(false));
}

TEST(CombinedResistance, ASlenderWebTakesItsShearBucklingResistance)
{
    // h 1000, web 960 × 8: hw/tw = 120 > 31ε√kτ/η, so V Rd is the shear buckling
    // resistance of the web check (EN 1993-1-5 7.1), not V pl,Rd.
    ProjectRecord p = slender(500);
    p.VzEd = 700;
    const WorkingRecord w = loaded(p);
    const WebShearBucklingResult web = computeWebShearBuckling(w);
    const BendingShearAndAxialForce s = computeCombinedResistance(w).withShear;
    EXPECT_TRUE(s.webBuckling);
    EXPECT_DOUBLE_EQ(s.VRd, web.VbRd);
    EXPECT_LT(s.VRd, w.VplRd);
    EXPECT_DOUBLE_EQ(s.bucklingLimit, web.stiffenedLimit);
}

}  // namespace rivo

namespace rivo {

namespace {

// A rectangular hollow section 300 × 100 × 10 with the values of its plates
// (no corner radii): A = 2·300·10 + 2·80·10 = 7600 mm², W pl,z = 2·10·100²/4
// + 2·2800·45 = 302 000 mm³, W pl,y = 2·1000·145 + 2·10·280²/4 = 682 000 mm³,
// Iy = 78 653 333, Iz = 13 053 333 mm⁴.
ProjectRecord rhs(double NEd)
{
    ProjectRecord p;
    p.sectionType = 4;
    p.profH = 300;
    p.profB1 = p.profB2 = 100;
    p.profTf1 = p.profTf2 = 10;
    p.profTw = 10;
    p.r = 0;
    p.secA = 7600;
    p.secIy = 78653333;
    p.secIz = 13053333;
    p.secWely1 = p.secWely2 = 78653333 / 150.0;
    p.secWelz1 = p.secWelz2 = 13053333 / 50.0;
    p.secWply = 682000;
    p.secWplz = 302000;
    p.secIt = p.secIw = 1;
    p.NEd = NEd;
    p.MyEd = 10;
    p.MzEd = 100;
    p.VzEd = 10;
    return p;
}

}  // namespace

TEST(CombinedResistance, AxialForceAtThePlasticResistanceFailsEveryPlasticCheck)
{
    // h 600, flanges 300 × 20, web 560 × 20 (c/t 27: class 2 even in compression):
    // N pl,Rd = 23 200·355 = 8236.0 kN. Under 8700 kN n = 1.0563: (6.36) gives
    // M pl,y,Rd·(1 − n)/(1 − 0.5a) < 0 and the biaxial sum of two negative shares
    // passed as "Korras!".
    ProjectRecord p = girder(600, 300, 20, 20);
    p.NEd = 8700;
    p.MyEd = 100;
    p.MzEd = 10;
    p.VzEd = 100;
    const Pass pass(p, &ProjectRecord::showCombined);
    const CombinedResistance& c = *pass.report.results.combined;
    ASSERT_TRUE(c.plastic);
    EXPECT_TRUE(c.axialExhausted);
    EXPECT_FALSE(c.MNyOk);
    EXPECT_FALSE(c.MNzOk);
    EXPECT_FALSE(c.biaxialOk);
    const double n = 8700 / 8236.0;
    for (double eta : {c.MNyEta, c.MNzEta, c.biaxialEta})
        EXPECT_NEAR(eta, n, 1e-12);
    EXPECT_GE(c.MNyRd, 0);
    EXPECT_GE(c.MNzRd, 0);
    EXPECT_TRUE(pass.has("n = N Ed / N pl,Rd  = 8700.0 kN / 8236.0 kN  = 1.056"));
    EXPECT_TRUE(
        pass.has("N Ed = 8700.0 kN  >=  N pl,Rd = 8236.0 kN:  pikijõud üksi ammendab ristlõike plastse kandevõime"));
    EXPECT_TRUE(pass.has("M N,y,Rd:  momendikandevõimet ei jää   Ei rahulda!   η = 1.06"));
    EXPECT_TRUE(pass.has("M N,z,Rd:  momendikandevõimet ei jää   Ei rahulda!   η = 1.06"));
    EXPECT_TRUE(pass.has("N Ed >= N pl,Rd:  M N,y,Rd ja M N,z,Rd puuduvad   Ei rahulda!   η = 1.06"));
    // No resistance printed as a number of its own, none negative, no verdict passes.
    EXPECT_FALSE(pass.hasPrefix("M N,y,Rd = "));
    EXPECT_FALSE(pass.hasPrefix("M N,z,Rd = "));
    const auto start = std::find(pass.lines.begin(), pass.lines.end(), "Kontroll N ja M y,Rd koosmõjule vajalik!");
    const auto end = std::find(pass.lines.begin(), pass.lines.end(), "RISTLÕIKE RIVOVUVOVO M, N ja V KOOSMÕJUL");
    ASSERT_NE(start, pass.lines.end());
    for (auto l = start; l != end; ++l)
        EXPECT_EQ(l->find("Korras!"), std::string::npos) << *l;

    // The summary's three rows fail with η = n; the values export gives no resistance.
    int failing = 0;
    for (const SummaryRow& row : pass.report.summary.rows)
        if (row.section == "RISTLÕIKE RIVOVUVOVO M JA N KOOSMÕJUL") {
            EXPECT_FALSE(row.ok) << row.check;
            EXPECT_NEAR(row.eta, n, 1e-12) << row.check;
            ++failing;
        }
    EXPECT_EQ(failing, 3);
    ProjectRecord q = p;
    q.showCombined = 1;
    const nlohmann::json j = nlohmann::json::parse(reportJson(q, pass.report));
    const nlohmann::json& mn = j.at("/checks/combinedResistance/bendingWithAxialForce"_json_pointer);
    EXPECT_TRUE(mn.at("axialReachesNplRd").get<bool>());
    EXPECT_TRUE(mn.at("MNyRd").is_null());
    EXPECT_TRUE(mn.at("MNzRd").is_null());
    EXPECT_TRUE(mn.at("biaxial").is_null());
    EXPECT_NEAR(mn.at("biaxialEta").get<double>(), n, 1e-12);

    // Exactly at N pl,Rd, even without moments: η = 1 and no verdict passes.
    WorkingRecord w = loaded(p);
    w.NEd = w.NplRd / 1000;
    w.MyEd = w.MzEd = 0;
    const CombinedResistance atLimit = computeCombinedResistance(w);
    ASSERT_TRUE(atLimit.plastic);
    EXPECT_TRUE(atLimit.axialExhausted);
    EXPECT_EQ(atLimit.ok(), std::optional<bool>(false));
    EXPECT_DOUBLE_EQ(*atLimit.eta(), 1);
    // Just below it the reduced moments hold.
    w.NEd = 0.999 * w.NplRd / 1000;
    const CombinedResistance below = computeCombinedResistance(w);
    EXPECT_FALSE(below.axialExhausted);
    EXPECT_EQ(below.ok(), std::optional<bool>(true));
}

TEST(CombinedResistance, ShearBeyondVplRdFailsTheReducedMoment)
{
    // The compact girder: V pl,Rd = 5600·355/√3 = 1147.77 kN, W pl,y = 4 264 000 mm³,
    // Aw²/(4 tw) = 5600²/40 = 784 000 mm³.
    const double VplRd = loaded(girder(600, 300, 20, 10)).VplRd;
    struct Case {
        double VzEd;
        bool exceeds, ok;
        double eta;
    } cases[] = {
        // ρ = 1: the web takes nothing, M y,V,Rd = (4 264 000 − 784 000)·355 = 1235.4 kNm;
        // η = 350/1235.4 = 0.2833.
        {VplRd, false, true, 350 / 1235.4},
        // ρ = (2·1300/1147.77 − 1)² = 1.6009: (6.30) gave (4 264 000 − 1.6009·784 000)·355
        // = 1068.2 kNm and "Korras!"; the shear alone exceeds V pl,Rd: η = 1300/1147.77 = 1.1326.
        {1300, true, false, 1300 / 1147.7723351489763},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.VzEd);
        ProjectRecord p = girder(600, 300, 20, 10);
        p.VzEd = k.VzEd;
        const Pass pass(p, &ProjectRecord::showCombined);
        const CombinedResistance& c = *pass.report.results.combined;
        ASSERT_FALSE(c.noShearReduction);
        EXPECT_EQ(c.shearExceeds, k.exceeds);
        EXPECT_EQ(c.MyVOk, k.ok);
        EXPECT_NEAR(c.MyVEta, k.eta, 1e-6);
        EXPECT_EQ(pass.hasPrefix("M y,V,Rd = ["), !k.exceeds);
        ProjectRecord q = p;
        q.showCombined = 1;
        const nlohmann::json j = nlohmann::json::parse(reportJson(q, pass.report));
        const nlohmann::json& bs = j.at("/checks/combinedResistance/bendingWithShear"_json_pointer);
        EXPECT_EQ(bs.at("shearExceedsVplRd").get<bool>(), k.exceeds);
        EXPECT_EQ(bs.at("MyVRd").is_null(), k.exceeds);
    }
    ProjectRecord p = girder(600, 300, 20, 10);
    p.VzEd = 1300;
    const Pass pass(p, &ProjectRecord::showCombined);
    EXPECT_TRUE(pass.has("V  z,Ed = 1300.0 kN  >  V pl,Rd = 1147.8 kN:  nihkejõud üksi ületab V pl,Rd   Ei rahulda!   "
                         "η = 1.13"));
    const auto& rows = pass.report.summary.rows;
    const auto row =
        std::find_if(rows.begin(), rows.end(), [](const SummaryRow& r) { return r.check == "M y,Ed ≤ M y,V,Rd"; });
    ASSERT_NE(row, rows.end());
    EXPECT_FALSE(row->ok);
    EXPECT_NEAR(row->eta, 1300 / 1147.7723351489763, 1e-9);
}

TEST(CombinedResistance, ReducedYieldStrengthIsNeverNegative)
{
    // V z,Ed ≥ V Rd: ρ ≥ 1 leaves no (1 − ρ)·f y to check with; nothing negative is kept
    // or exported, and the check fails.
    ProjectRecord p = stocky(2500);
    p.VzEd = 1900;  // V pl,Rd = 1836.44 kN: ρ = (2·1900/1836.44 − 1)² = 1.1448
    const Pass pass(p, &ProjectRecord::showCombined);
    const BendingShearAndAxialForce& s = pass.report.results.combined->withShear;
    ASSERT_TRUE(s.shearAlone);
    EXPECT_GT(s.rho, 1);
    EXPECT_EQ(s.fyReduced, 0);
    EXPECT_EQ(s.ok, std::optional<bool>(false));
    for (const auto& line : pass.lines)
        EXPECT_EQ(line.find("f y,red = "), std::string::npos) << line;
    ProjectRecord q = p;
    q.showCombined = 1;
    const nlohmann::json j = nlohmann::json::parse(reportJson(q, pass.report));
    EXPECT_TRUE(j.at("/checks/combinedResistance/withShear/fyReduced"_json_pointer).is_null());
}

TEST(CombinedResistance, ClosedSectionsKeepTheWeakAxisReductionUnderASmallAxialForce)
{
    ProjectRecord box;  // flanges 300 × 12, webs 376 × 20, 250 apart
    box.boxH = 400;
    box.boxB1 = box.boxB2 = 300;
    box.boxT1 = box.boxT2 = 12;
    box.boxTw = 20;
    box.boxGap = 250;
    box.boxAw = 5;
    box.NEd = 1300;
    box.MyEd = 100;
    box.MzEd = 100;
    box.VzEd = 100;
    computeWeldedProperties(box, 61);
    struct Case {
        const char* what;
        ProjectRecord p;
        double n, af, MplzRd, MNzRd;  // kNm
    } cases[] = {
        // RHS 300 × 100 × 10 under 480 kN: below 0.25·2698 = 674.5 and 0.5·280·10·355 = 497.0 kN;
        // n = 480/2698 = 0.177910, a f = (7600 − 2·300·10)/7600 = 0.210526,
        // M pl,z,Rd = 302 000·355 = 107.21 kNm, (6.40) 107.21·0.822090/0.894737 = 98.505 kNm
        // (M pl,z,Rd kept gave η = 100/107.21 = 0.93 instead of 1.015).
        {"rectangular hollow section", rhs(480), 0.177910, 0.210526, 107.21, 98.50529},
        // Two-web girder under 1300 kN: below 0.25·7895.2 = 1973.8 and 0.5·376·20·355 = 1334.8 kN;
        // A = 22 240, n = 1300/7895.2 = 0.164657, a f = (22 240 − 2·400·20)/22 240 = 0.280576,
        // W pl,z = 2·(2·300²·12/8 + 376·20·230/2) = 2 269 600 → 805.708 kNm,
        // (6.40) 805.708·0.835343/0.859712 = 782.870 kNm.
        {"two-web girder", box, 0.164657, 0.280576, 805.708, 782.86956},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Pass pass(k.p, &ProjectRecord::showCombined);
        const CombinedResistance& c = *pass.report.results.combined;
        ASSERT_TRUE(c.plastic);
        ASSERT_TRUE(c.smallAxialForce);
        ASSERT_TRUE(c.closedSection);
        EXPECT_NEAR(c.n, k.n, 1e-6);
        EXPECT_NEAR(c.af, k.af, 1e-6);
        EXPECT_NEAR(pass.report.work.MplzRd / 1e6, k.MplzRd, 1e-3);
        EXPECT_NEAR(c.MNzRd / 1e6, k.MNzRd, 1e-4);
        EXPECT_EQ(c.MNyRd, pass.report.work.MplyRd);  // 6.2.9.1(4) about y-y
        EXPECT_NEAR(c.MNzEta, 100 / k.MNzRd, 1e-6);
        EXPECT_TRUE(pass.has("Kinnisel ristlõikel väheneb M pl,z,Rd ka väikese pikijõu korral:"));
        EXPECT_TRUE(pass.hasPrefix("M N,z,Rd = M pl,z,Rd×(1-n) / (1-0,5×a f ) = "));

        // The values export: a w is not computed, a f is.
        ProjectRecord q = k.p;
        q.showCombined = 1;
        const nlohmann::json j = nlohmann::json::parse(reportJson(q, pass.report));
        const nlohmann::json& mn = j.at("/checks/combinedResistance/bendingWithAxialForce"_json_pointer);
        EXPECT_TRUE(mn.at("aw").is_null());
        EXPECT_TRUE(mn.at("awUsed").is_null());
        EXPECT_NEAR(mn.at("af").get<double>(), k.af, 1e-6);
    }
    // An I section keeps M pl,z,Rd (6.2.9.1(5)).
    const Pass open(stocky(500), &ProjectRecord::showCombined);
    ASSERT_TRUE(open.report.results.combined->smallAxialForce);
    EXPECT_EQ(open.report.results.combined->MNzRd, open.report.work.MplzRd);
}

TEST(CombinedResistance, ValuesASmallAxialForceDoesNotComputeAreNull)
{
    // h 600, flanges 300 × 20, web 560 × 16 under 500 kN (≤ 1860.2 and ≤ 1590.4 kN):
    // a and n > a are not computed, in the check with f y nor in the one with f y,red
    // (V z,Ed = 1000 > 0.5·1836.44 kN).
    ProjectRecord p = stocky(500);
    p.VzEd = 1000;
    p.showCombined = 1;
    const Pass pass(p, &ProjectRecord::showCombined);
    ASSERT_TRUE(pass.report.results.combined->smallAxialForce);
    ASSERT_TRUE(pass.report.results.combined->withShear.check);
    const nlohmann::json j = nlohmann::json::parse(reportJson(p, pass.report));
    for (const char* block :
         {"/checks/combinedResistance/bendingWithAxialForce", "/checks/combinedResistance/withShear"}) {
        SCOPED_TRACE(block);
        const nlohmann::json& mn = j.at(nlohmann::json::json_pointer(block));
        ASSERT_TRUE(mn.at("plastic").get<bool>());
        for (const char* key : {"a", "aUsed", "nAboveA"}) {
            ASSERT_TRUE(mn.contains(key)) << key;
            EXPECT_TRUE(mn.at(key).is_null()) << key;
        }
        EXPECT_TRUE(mn.at("MNyRd").is_number());
        EXPECT_FALSE(mn.at("axialReachesNplRd").get<bool>());
    }
}

TEST(CombinedResistance, CrossSectionChecksDivideByGammaM0)
{
    // γ M1 1.25 must change nothing in 6.2: the web criterion (6.34), the elastic
    // stresses (6.42) and M y,V,Rd (6.30) divide by γ M0 = 1.0.
    ProjectRecord elastic = channel(9);
    elastic.MyEd = 40;
    elastic.gammaM1 = 1.25;
    const Pass e(elastic, &ProjectRecord::showCombined);
    // σ max = 295.8 MPa (ElasticStressesOfSectionsThatAreNotDoublySymmetric), 295.8/355 = 0.83;
    // with γ M1 it failed against 355/1.25 = 284.
    ASSERT_TRUE(e.report.results.combined->elastic);
    EXPECT_TRUE(e.has("max σ = 295.8  <=  355.0 / 1.000      Korras!   η = 0.83"));
    EXPECT_TRUE(e.has("NEd <= 0,25×N pl,Rd ja <= 0,5×h w×t w×f yk / γM0"));
    const auto& rows = e.report.summary.rows;
    EXPECT_NE(
        std::find_if(rows.begin(), rows.end(), [](const SummaryRow& r) { return r.check == "σ max ≤ f yk / γ M0"; }),
        rows.end());

    // 0.5·560·16·355/1.0 = 1590.4 kN (1272.3 with γ M1): 1500 kN is a small axial force.
    ProjectRecord web = stocky(1500);
    web.gammaM1 = 1.25;
    const CombinedResistance c = computeCombinedResistance(loaded(web));
    EXPECT_NEAR(c.NB, 1590.4, 1e-9);
    EXPECT_TRUE(c.smallAxialForce);

    // M y,V,Rd = 1470.5 kNm as with γ M1 = 1 (HandCheckOfBendingWithShearAndAxialForce).
    ProjectRecord shear = compact();
    shear.gammaM1 = 1.25;
    const Pass v(shear, &ProjectRecord::showCombined);
    EXPECT_NEAR(v.report.results.combined->MyVRd / 1e6, 1470.5137, 1e-4);
    EXPECT_TRUE(v.hasPrefix("M y,V,Rd = [W pl,y - ρ×A² w / 4×t w ]×f  yk /  γ M0 <= M y,c,Rd  "));
    EXPECT_TRUE(v.has("M y,V,Rd = [4264000.0 - 0.155 ×5600.000² /4× 10.0]×355.0 / ( 1.0 ×10  6  ) = 1470.5 kNm"));
}

}  // namespace rivo
