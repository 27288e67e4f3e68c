#include <gtest/gtest.h>

#include <random>

#include "../checks/CheckFixtures.h"
#include "analysis/EffectiveSection.h"
#include "analysis/SectionAnalysis.h"
#include "analysis/WeldedSection.h"
#include "report/RecordingSurface.h"
#include "report/Report.h"

namespace rivo {

TEST(SectionAnalysis, DrawingPassClassifiesAndReducesTheDefaultGirder)
{
    ProjectRecord p;
    computeWeldedProperties(p, 6);
    RecordingSurface s;
    Report report;
    report.draw(s, p);
    const WorkingRecord& w = report.work;
    // Web c/t 117.5 beyond 42ε = 34.2 in compression and beyond 124ε = 100.9 in bending.
    EXPECT_EQ(w.classN, 4);
    EXPECT_EQ(w.classMy, 4);
    EXPECT_EQ(w.classMz, 1);
    EXPECT_EQ(w.classNMy, 4);
    EXPECT_EQ(w.classNMz, 1);
    EXPECT_GT(w.Aeff, 0);
    EXPECT_LT(w.Aeff, w.A);
    // The rest of the pass works about the effective axis.
    EXPECT_NEAR(w.zc, 492.3981723, 1e-6);
    EXPECT_EQ(w.zc, w.zcEff);
    // The tension side's I y,eff / z c,eff = 6 965 972.1 mm³ would exceed
    // W el,y2 = 3 471 424 000/500 = 6 942 848 mm³: held at W el,y2
    // (EN 1993-1-5 4.3, an effective property never exceeds the gross one).
    EXPECT_GT(w.IyEff / w.zcEff, w.Wely2);
    EXPECT_DOUBLE_EQ(w.WyEff2, 6942848);
    // The compressed side: I y,eff = 3 430 031 907.92 mm⁴ (by hand in
    // EffectiveSection.DefaultGirderInBendingByHand) over 1000 − 492.3982 mm.
    EXPECT_NEAR(w.WyEff1, 3430031907.92 / (1000 - 492.3981723), 1);
    EXPECT_LE(w.WyEff1, w.Wely1);
    EXPECT_DOUBLE_EQ(w.NplRd, 19680 * 355.0);
}

TEST(SectionAnalysis, ClassesUnderCompressionWithBendingWithoutCompression)
{
    // Without compression the classes in bending alone hold, whatever an
    // earlier pass found under compression: tension does not make a part more
    // slender.
    Report report;
    RecordingSurface s;
    ProjectRecord c;
    c.h = 600;  // web c/t 67.5: class 3 with compression and bending, 2 in bending
    c.NEd = 1200;
    computeWeldedProperties(c, 6);
    report.draw(s, c);
    EXPECT_NE(report.work.classNMy, report.work.classMy);
    for (double nEd : {0.0, -300.0}) {
        c.NEd = nEd;
        report.draw(s, c);
        EXPECT_EQ(report.work.classNMy, report.work.classMy) << nEd;
        EXPECT_EQ(report.work.classNMz, report.work.classMz) << nEd;
    }
}

TEST(SectionAnalysis, EffectivePropertiesNeverExceedTheGrossOnes)
{
    // GOST channel U 30 (h 300, b 100, tw 6.5, tf 11; A 40.473 cm², Iz 326.62 cm⁴)
    // at fy 1 100 MPa is class 4 in compression and in z-z bending. With its
    // flange outstand taken as half the flange the effective-width steps gave
    // Iz,eff = 432 cm⁴, more than the gross section. EN 1993-1-5 4.3: an
    // effective property never exceeds the gross one; and the outstand runs from
    // the root to the tip, 100 − 6.5 − 11 = 82.5 (c/t 7.5 > 14ε = 6.47), which
    // now loses its tip strip.
    ProjectRecord p;
    p.sectionType = 2;
    p.fyk = 1100;
    p.profH = 300;
    p.profB1 = 100;
    p.profTw = 6.5;
    p.profTf1 = 11;
    p.r = 11;
    p.secA = 4047.3;
    p.secIy = 5808.3e4;
    p.secIz = 326.62e4;
    p.secWely1 = p.secWely2 = 387.22e3;
    p.secWelz1 = p.secWelz2 = 43.644e3;
    p.secWply = 448.03e3;
    p.secWplz = 88.095e3;
    WorkingRecord w;
    ASSERT_TRUE(analyseSection(p, w));
    ASSERT_EQ(w.classMz, 4);
    EXPECT_LE(w.IzEff, w.Iz);
    // About its own effective centroid: the table's centroid e0 = b − Iz/Wel,z
    // = 100 − 74.8373 = 25.1627; ε = 0.46221, λp = 7.5/(28.4·ε·√0.43) = 0.87131,
    // rho = 0.90006, a tip strip of 8.2447 (90.692 mm², middle at 95.8777) off each
    // flange: x eff = (4047.3·25.1627 − 2·90.692·95.8777)/3865.917 = 21.8448,
    // Iz,eff = 3 266 200 + 4047.3·3.3179² − 2·(11·8.2447³/12 + 90.692·74.0329²) = 2 315 589,
    // W eff,z,min = Iz,eff/(100 − 21.8448) = 29 628.1 mm³. (The I section's formula gave
    // 2 733 048 mm⁴, 18 % high.)
    EXPECT_NEAR(w.IzEff, 2315589.4, 1);
    EXPECT_NEAR(w.WzEffMin, 2315589.45 / 78.15517, 0.01);
    ASSERT_EQ(w.classN, 4);
    EXPECT_LE(w.Aeff, w.A);
    if (w.classMy == 4) {
        EXPECT_LE(w.IyEff, w.Iy);
        EXPECT_LE(w.WyEff1, w.Wely1);
        EXPECT_LE(w.WyEff2, w.Wely2);
    }
}

TEST(SectionAnalysis, RolledProfilesAreSketchedWithoutWeldsAndNoSectionComputesNothing)
{
    const ProjectRecord p = heb300();
    Report report;
    RecordingSurface s;
    report.draw(s, p);
    EXPECT_EQ(report.work.geoR, 27);
    EXPECT_EQ(report.work.geoAw, 0);
    EXPECT_EQ(report.work.classN, 1);

    ProjectRecord none;
    Report empty;
    empty.draw(s, none);
    EXPECT_EQ(empty.work.classN, 0);
    EXPECT_EQ(empty.work.A, 0);
}

TEST(SectionAnalysis, EffectiveValuesNeverExceedTheGrossOnesOfWeldedGirders)
{
    // Welded girders across the sizes engineers build, every steel grade:
    // a class 4 part can only take material away.
    std::mt19937 random(7);
    auto between = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    for (int i = 0; i < 3000; ++i) {
        ProjectRecord p;
        p.fyk = i % 3 == 0 ? 235 : (i % 3 == 1 ? 355 : 460);
        p.NEd = between(-500, 3000);
        p.MyEd = between(0, 2000);
        const int type = i % 2 ? 6 : 61;
        if (type == 6) {
            p.h = between(200, 3000);
            p.b1 = between(80, 800);
            p.b2 = between(80, 800);
            p.t1 = between(6, 50);
            p.t2 = between(6, 50);
            p.tw = between(3, 25);
            p.aw = between(0, 12);
        } else {
            p.boxH = between(200, 3000);
            p.boxGap = between(100, 800);
            p.boxB1 = p.boxGap + between(0, 600);
            p.boxB2 = p.boxGap + between(0, 600);
            p.boxT1 = between(6, 50);
            p.boxT2 = between(6, 50);
            p.boxTw = between(3, 25);
            p.boxAw = between(0, 12);
        }
        computeWeldedProperties(p, type);
        WorkingRecord w;
        ASSERT_TRUE(analyseSection(p, w));
        SCOPED_TRACE("section " + std::to_string(i));
        if (w.classN == 4) {
            EXPECT_GT(w.Aeff, 0);
            EXPECT_LE(w.Aeff, w.A * (1 + 1e-12));
        }
        if (w.classMy == 4) {
            EXPECT_GT(w.IyEff, 0);
            EXPECT_LE(w.IyEff, w.Iy * (1 + 1e-12));
            EXPECT_GT(w.zcEff, 0);
            EXPECT_LT(w.zcEff, w.geoH);
        }
        if (w.classMz == 4) {
            EXPECT_GT(w.IzEff, 0);
            EXPECT_LE(w.IzEff, w.Iz * (1 + 1e-12));
        }
    }
}

}  // namespace rivo
