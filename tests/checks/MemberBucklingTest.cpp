#include <gtest/gtest.h>

#include <cmath>

#include "CheckFixtures.h"
#include "report/MemberBucklingSection.h"

namespace rivo {

TEST(MemberBuckling, ReductionAtSmallSlenderness)
{
    // L = 0: λ̄ = 0, raw χ above 1, capped.
    EXPECT_EQ(relativeSlenderness(19680, 19680, 3.47e9, 210000, 355, 0), 0);
    EXPECT_EQ(bucklingReduction(0.49, 0), 1.0);
    // λ̄ = 0.2: Φ = 0.5·(1 + 0 + 0.04) = 0.52, χ = 1/(0.52 + √(0.2704 − 0.04)) = 1/(0.52 + 0.48).
    EXPECT_NEAR(bucklingReduction(0.76, 0.2), 1.0, 1e-15);
    EXPECT_EQ(bucklingReduction(0.13, 0.1), 1.0);
    // λ̄ = 1, curve c: Φ = 0.5·(1 + 0.49·0.8 + 1) = 1.196, χ = 1/(1.196 + √(1.430416 − 1)) = 0.54165
    EXPECT_NEAR(bucklingReduction(0.49, 1.0), 1 / (1.196 + std::sqrt(1.196 * 1.196 - 1)), 1e-12);
}

TEST(MemberBuckling, ImperfectionFactorsByTable)
{
    struct Case {
        int type;
        double h, b, t1, tw, w, fy;
        double yy, zz;
        CurveNote note;
    } cases[] = {
        // Rolled I: h/b exactly 1.2 takes the lower rows.
        {1, 360, 300, 20, 10, 0, 355, 0.34, 0.49, CurveNote::none},
        {1, 361, 300, 20, 10, 0, 355, 0.21, 0.34, CurveNote::none},
        {1, 361, 300, 20, 10, 0, 460, 0.13, 0.13, CurveNote::none},
        {1, 361, 300, 20, 10, 0, 459.9, 0.21, 0.34, CurveNote::none},
        {1, 361, 300, 40, 10, 0, 355, 0.21, 0.34, CurveNote::none},
        {1, 361, 300, 41, 10, 0, 355, 0.34, 0.49, CurveNote::none},
        {1, 361, 300, 41, 10, 0, 460, 0.21, 0.21, CurveNote::none},
        {1, 300, 300, 100, 10, 0, 355, 0.34, 0.49, CurveNote::none},
        {1, 300, 300, 101, 10, 0, 355, 0.76, 0.76, CurveNote::none},
        {1, 300, 300, 101, 10, 0, 460, 0.49, 0.49, CurveNote::none},
        // Not in the table: the lower grades' curves above S460, curve d for h/b > 1.2 with tf > 100.
        {1, 300, 300, 20, 10, 0, 500, 0.34, 0.49, CurveNote::aboveS460},
        {1, 400, 300, 101, 10, 0, 355, 0.76, 0.76, CurveNote::notInTable},
        {2, 200, 75, 11, 8, 0, 460, 0.49, 0.49, CurveNote::none},
        // Cold-formed hollow sections: curve c about both axes at every grade
        // (was a, a0 at S460, about y-y).
        {3, 200, 200, 8, 8, 0, 355, 0.49, 0.49, CurveNote::none},
        {4, 200, 100, 8, 8, 0, 460, 0.49, 0.49, CurveNote::none},
        {5, 219, 219, 8, 8, 0, 355, 0.49, 0.49, CurveNote::none},
        {5, 219, 219, 8, 8, 0, 690, 0.49, 0.49, CurveNote::none},
        // Welded I by the top flange only.
        {6, 1000, 300, 40, 8, 10, 355, 0.34, 0.49, CurveNote::none},
        {6, 1000, 300, 41, 8, 10, 355, 0.49, 0.76, CurveNote::none},
        // Two-web girder: b unless thick welds, narrow flanges or a stocky web.
        {61, 800, 400, 20, 10, 6, 355, 0.34, 0.34, CurveNote::none},
        {61, 800, 400, 20, 10, 29, 355, 0.49, 0.49, CurveNote::none},
        {61, 800, 29, 20, 10, 6, 355, 0.49, 0.49, CurveNote::none},
        {61, 290, 400, 20, 10, 6, 355, 0.49, 0.49, CurveNote::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " h " + std::to_string(c.h) + " t1 " + std::to_string(c.t1) + " fy " +
                     std::to_string(c.fy));
        const Plates plates{c.type, c.h, c.b, c.b, c.t1, c.t1, c.tw, c.w, 0};
        const ImperfectionChoice y = chooseImperfection(plates, c.fy, 1);
        const ImperfectionChoice z = chooseImperfection(plates, c.fy, 2);
        EXPECT_EQ(y.alpha, c.yy);
        EXPECT_EQ(z.alpha, c.zz);
        EXPECT_EQ(y.note == CurveNote::none && z.note == CurveNote::none, c.note == CurveNote::none);
    }
}

TEST(MemberBuckling, ColdFormedRectangularTubeOnCurveC)
{
    // RHS 300×200×10 of the library, S355, γM1 1.0, Ly 9 m: A 9 256.5 mm², Iy 11 312 cm⁴.
    // i = √(1.1312e8/9256.5) = 110.55, λ1 = 76.409, λ̄ = 9000/(76.409·110.55) = 1.06548;
    // curve c: Φ = 0.5·(1 + 0.49·0.86548 + 1.13525) = 1.27967,
    // χ = 1/(1.27967 + √(1.63755 − 1.13525)) = 0.50294, Nb,y,Rd = 0.50294·9256.5·355/1000 = 1652.6 kN
    // (curve a gave 2 036.8 kN).
    WorkingRecord w;
    w.geoType = 4;
    w.geoH = 300;
    w.geoB1 = w.geoB2 = 200;
    w.geoT1 = w.geoT2 = w.geoTw = 10;
    w.A = 9256.5;
    w.Iy = 11312e4;
    w.Iz = 6057.6e4;
    w.E = 210000;
    w.fyk = 355;
    w.gammaM1 = 1.0;
    w.classN = 1;
    const MemberBucklingResult r = computeMemberBuckling(w, 9, 4.5);
    EXPECT_EQ(r.y.curve.alpha, 0.49);
    EXPECT_NEAR(r.y.NbRd, 1652.6, 0.05);
}

TEST(MemberBuckling, DefaultGirderByHand)
{
    // Class 4: Aeff = 14861.74 mm². λ1 = π·√(210000/355) = 76.409.
    // y-y: i = √(3 471 424 000/19680) = 419.99, λ̄ = 6000·√(14861.74/19680)/(76.409·419.99) = 0.1625: χ = 1,
    //      Nb,Rd = 14861.74·355/1000 = 5275.92 kN.
    // z-z: i = √(90 040 960/19680) = 67.64, λ̄ = 1.0088, curve c: Φ = 1.20704, χ = 0.53483,
    //      Nb,Rd = 0.53483·14861.74·355/1000 = 2821.71 kN.
    const Pass pass(girder(1000, 300, 20, 8), &ProjectRecord::showMemberBuckling);
    const MemberBucklingResult& r = *pass.report.results.memberBuckling;
    EXPECT_TRUE(r.effective);
    EXPECT_NEAR(r.y.lambdaBar, 0.162475, 1e-6);
    EXPECT_EQ(r.y.chi, 1.0);
    EXPECT_NEAR(r.z.lambdaBar, 1.008836, 1e-6);
    EXPECT_NEAR(r.z.chi, 0.534828, 1e-6);
    EXPECT_NEAR(r.z.NbRd, 2821.711, 1e-3);

    EXPECT_TRUE(pass.has("VARDA ÜLDSTABIILSUS :"));
    EXPECT_TRUE(pass.has("Surutud ristlõike klass = IV"));
    EXPECT_TRUE(pass.has("Nõtkepikkus L yy = 6.00  m"));
    EXPECT_TRUE(pass.has("Tingsaledus λ = 0.1625"));
    EXPECT_TRUE(pass.has("Hälbetegur α  = 0.34"));
    EXPECT_TRUE(pass.has("Nõtketegur χ = 1.0000"));
    EXPECT_TRUE(pass.has("N y,b.Rd = 1.0000 × 14861.74 × 10-3×355.00 /1.00  = 5275.92 kN"));
    EXPECT_TRUE(pass.has("N z,b.Rd = 0.5348 × 14861.74 × 10-3×355.00 /1.00  = 2821.71 kN"));
    // The class 4 formula line starts at x0 + 10 with the effective area.
    const auto* eff = pass.surface.findText(" eff ");
    ASSERT_NE(eff, nullptr);
    const auto* formula = pass.surface.findText("Nõtkekandevõime N");
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->x1, 60);
}

TEST(MemberBuckling, CompactSectionsUseTheGrossArea)
{
    ProjectRecord p = girder(600, 300, 20, 16);  // web c/t 33.75: class 3 in compression
    p.Ly = 0;
    const Pass pass(p, &ProjectRecord::showMemberBuckling);
    const MemberBucklingResult& r = *pass.report.results.memberBuckling;
    EXPECT_FALSE(r.effective);
    EXPECT_EQ(r.y.lambdaBar, 0);
    EXPECT_DOUBLE_EQ(r.y.NbRd, 20960 * 355 / 1000.0);
    EXPECT_EQ(pass.surface.findText(" eff "), nullptr);
    const auto* formula = pass.surface.findText("Nõtkekandevõime N");
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->x1, 70);
}

TEST(MemberBuckling, TheReportSaysWhenTheCurveIsNotInTheTable)
{
    ProjectRecord p = heb300();
    p.fyk = 690;
    const Pass pass(p, &ProjectRecord::showMemberBuckling);
    EXPECT_TRUE(pass.hasPrefix("f yk > 460 MPa: nõtkekõver võetud kuni S420 terase järgi"));
    EXPECT_FALSE(pass.red().empty());
}

TEST(MemberBuckling, SketchRepeatedBesideTheHeadingAfterPageOne)
{
    const ProjectRecord p = girder(1000, 300, 20, 8);
    struct Case {
        int pagesDone, posOnPage;
        bool sketch;
    } cases[] = {
        {0, 300, false},  // page 1 already has the sketch
        {1, 100, true},   // heading at 1229 + 150 + 146: room for 300 below
        {1, 700, false},  // the sketch would run into the next page
    };
    for (const Case& c : cases) {
        RecordingSurface s;
        Report report;
        drawEverySectionThenForget(report, s, p);
        report.layout.pagesDone = c.pagesDone;
        report.layout.pageCount = c.pagesDone + 1;
        report.layout.posOnPage = c.posOnPage;
        drawMemberBuckling(report, s);
        const auto* heading = s.findText("VARDA ÜLDSTABIILSUS :");
        ASSERT_NE(heading, nullptr);
        const RecordingSurface::Call* square = nullptr;
        for (const auto& call : s.calls)
            if (call.op == RecordingSurface::Op::Rectangle && call.x1 == 520)
                square = &call;
        EXPECT_EQ(square != nullptr, c.sketch) << c.pagesDone << " " << c.posOnPage;
        if (square) {
            EXPECT_EQ(square->y1, heading->y1);
            EXPECT_EQ(square->x2, 820);
        }
    }
}

}  // namespace rivo
