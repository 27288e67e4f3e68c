#include <gtest/gtest.h>

#include <cmath>

#include "CheckFixtures.h"
#include "checks/CombinedResistance.h"

namespace {

WorkingRecord loaded(const ProjectRecord& p)
{
    Pass pass(p, &ProjectRecord::showCombined);
    return pass.report.work;
}

// A compact girder, h 600, flanges 300 × 20, web 560 × 10 (class 1 in bending).
ProjectRecord compact()
{
    ProjectRecord p = girder(600, 300, 20, 10);
    p.VzEd = 800;
    p.NEd = 2500;
    return p;
}

}  // namespace

TEST(CombinedResistance, HandCheckOfBendingWithShearAndAxialForce)
{
    // Vpl,Rd = 5600·355/(√3·1000) = 1147.772 kN; rho = (2·800/1147.772 − 1)² = 0.155240.
    // My,V,Rd = (4 264 000 − 0.155240·5600²/(4·10))·355 = 1470.514 kNm.
    // n = 2500/6248 = 0.400128, a = 5600/17600 = 0.318182;
    // MN,y,Rd = 1513.72·(1 − 0.400128)/(1 − 0.159091) = 1079.829 kNm;
    // n > a: MN,z,Rd = 324.47·(1 − (0.081946/0.681818)²) = 319.783 kNm.
    const Pass pass(compact(), &ProjectRecord::showCombined);
    EXPECT_TRUE(pass.has("ρ = (2×V Ed / V pl,Rd - 1)² = (2× 800.0 / 1147.8 -1)²  = 0.155"));
    EXPECT_TRUE(pass.has("M y,V,Rd = [4264000.0 - 0.155 ×5600.000² /4× 10.0]×355.0 / ( 1.0 ×10  6  ) = 1470.5 kNm"));
    EXPECT_TRUE(pass.has("M y,V,Rd = 1470.5 kNm  >=  M y,Ed = 350.0 kNm        Korras!"));
    EXPECT_TRUE(pass.has("n = N Ed / N pl,Rd  = 2500.0 kN / 6248.0 kN  = 0.400"));
    EXPECT_TRUE(pass.has("a = 0.318 <= 0,5    -> a = 0.318"));
    EXPECT_TRUE(pass.has("M N,y,Rd = M pl,y,Rd×(1-n) / (1-0,5×a) = 1513.7×(1-0.400)/(1-0,5×0.318) = 1079.8 kNm"));
    EXPECT_TRUE(pass.has("M N,y,Rd = 1079.8 kNm  >=  M y,Ed = 350.0 kNm   Korras!"));
    EXPECT_TRUE(pass.has("n > a  -> M N,z,Rd = M pl,z,Rd×[1-(n-a)²/(1-a)²]"));
    EXPECT_TRUE(pass.has("M N,z,Rd = 319.8 kNm  >=  M z,Ed = 50.0 kNm   Korras!"));
    // 350/1079.829 + 50/319.783 = 0.480
    EXPECT_TRUE(pass.has("350.0 / 1079.8 + 50.0 / 319.8 = 0.480   <= 1   Korras!"));

    const CombinedResistance& c = *pass.report.results.combined;
    EXPECT_NEAR(c.MyVRd / 1e6, 1470.5137, 1e-4);
    EXPECT_NEAR(c.MNyRd / 1e6, 1079.8292, 1e-4);
    EXPECT_NEAR(c.MNzRd / 1e6, 319.7830, 1e-4);

    // Class 3 under compression with bending: the six stresses as well.
    // σN = 2500e3/17600 = 142.05, σy = 350e6/(Iy/300) = 90.83, σz = 50e6/(2·Iz/300) = 83.29:
    // point 5 = 316.2 MPa, point 4 = −32.1 MPa.
    ASSERT_EQ(c.classNy, 3);
    EXPECT_TRUE(pass.has("Suurim tõmbepinge on punktis 4  -> σ = -32.1 MPa"));
    EXPECT_TRUE(pass.has("Suurim survepinge on punktis 5  -> σ = 316.2 MPa"));
    EXPECT_TRUE(pass.has("max σ = 316.2  <=  355.0 / 1.000      Korras!"));
    EXPECT_TRUE(pass.has("RISTLÕIKE RIVOVUVOVO M, N ja V KOOSMÕJUL"));
    EXPECT_TRUE(pass.red().empty());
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
        EXPECT_FALSE(pass.hasPrefix("ρ = "));
    }
    const Pass low(lowShear, &ProjectRecord::showCombined);
    EXPECT_TRUE(low.has("3. V Ed > 0,5×V pl,Rd    -> V  z,Ed = 100.0 kN < 0,5×V pl,Rd = 573.9 kN V mõju pole vaja arvestada!"));
    EXPECT_TRUE(low.has("M  y,V,Rd = 1513.7 kNm  = M  y,Rd = 1513.7 kNm"));
    const Pass slim(slender, &ProjectRecord::showCombined);
    // class 4: the effective resistance min(W_eff)·fy/γM0, even without the separate resistances printed
    EXPECT_TRUE(slim.has("M  y,V,Rd = 2403.2 kNm  = M  y,Rd = 2403.2 kNm"));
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

TEST(CombinedResistance, UnsymmetricSectionsStopAfterTheNeedForAnInteraction)
{
    ProjectRecord p = compact();
    p.b1 = 320;
    computeWeldedProperties(p, 6);
    const Pass pass(p, &ProjectRecord::showCombined);
    const auto at = std::find(pass.lines.begin(), pass.lines.end(), "Kontroll N ja M y,Rd koosmõjule vajalik!");
    ASSERT_NE(at, pass.lines.end());
    EXPECT_EQ(*(at + 1), "RISTLÕIKE RIVOVUVOVO M, N ja V KOOSMÕJUL");
    // Only the limits that are exceeded are listed: 2500 > 1612.3 and > 994.0.
    EXPECT_TRUE(pass.hasPrefix("N  Ed = 2500.0 kN > 0,25×N  pl,Rd = "));
    EXPECT_TRUE(pass.hasPrefix(" ja N  Ed = 2500.0 kN > 0,5×560.0×10.0×355.0 / 1.000 = 994.0 kN"));
}

TEST(CombinedResistance, WeakAxisReductionStartsJustAboveA)
{
    WorkingRecord w = loaded(compact());
    const double a = 5600.0 / 17600;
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
    // Thin flanges: a = (14760 − 3000)/14760 = 0.797.
    ProjectRecord p = girder(1000, 150, 10, 12);
    p.NEd = 3000;
    const Pass pass(p, &ProjectRecord::showCombined);
    ASSERT_TRUE(pass.report.results.combined->plastic);
    EXPECT_TRUE(pass.has("a = 0.797 > 0,5    -> a = 0.500"));
    EXPECT_DOUBLE_EQ(pass.report.results.combined->aUsed, 0.5);
}

TEST(CombinedResistance, ReducedResistanceNeverAboveThePlasticOne)
{
    // γM1 1.1: the web limit drops to 1239.3 kN, so 1300 kN needs the interaction
    // while n = 1300/6986.4 = 0.186 is below a/2 = 0.195; taken as written
    // MN,y,Rd = 2741.7·0.814/0.805 = 2772.6 kNm > Mpl,y,Rd.
    ProjectRecord p = girder(1000, 300, 20, 8);
    p.gammaM1 = 1.1;
    p.NEd = 1300;
    const WorkingRecord w = loaded(p);
    const CombinedResistance c = computeCombinedResistance(w);
    ASSERT_TRUE(c.plastic);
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

TEST(CombinedResistance, BothClasses4PrintNeitherCheck)
{
    WorkingRecord w = loaded(compact());
    w.classNMy = w.classNMz = 4;
    const CombinedResistance c = computeCombinedResistance(w);
    EXPECT_FALSE(c.plastic);
    EXPECT_FALSE(c.elastic);
}

TEST(CombinedResistance, ElasticPointsAndTension)
{
    WorkingRecord w = loaded(compact());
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
    w.MyEd = 10;     // σy = 10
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
        report.draw(s, p);
        report.layout.posOnPage = posOnPage;
        drawCombinedResistance(report, s);
        int redLines = 0;
        for (const auto& c : s.texts())
            redLines += c.colour == red && (c.text == "N " || c.text == " ja N " || c.text == " Pikijõu N  mõju M");
        EXPECT_EQ(redLines, 3) << posOnPage;
    }
}
