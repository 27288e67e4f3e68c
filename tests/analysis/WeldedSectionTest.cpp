#include <gtest/gtest.h>

#include <cmath>

#include "analysis/WeldedSection.h"

namespace {

ProjectRecord weldedGirder()
{
    ProjectRecord p;  // h 1000, flanges 300 × 20, web 8
    computeWeldedProperties(p, 6);
    return p;
}

}  // namespace

TEST(WeldedSection, DefaultGirder)
{
    const ProjectRecord p = weldedGirder();
    EXPECT_EQ(p.sectionType, 6);
    EXPECT_DOUBLE_EQ(p.secZc, 500);
    // 2·300·20³/12 + 8·960³/12 + 2·6000·490² = 400 000 + 589 824 000 + 2 881 200 000
    EXPECT_DOUBLE_EQ(p.secIy, 3471424000.0);
    // 2·20·300³/12 + 960·8³/12 = 90 000 000 + 40 960
    EXPECT_DOUBLE_EQ(p.secIz, 90040960.0);
    EXPECT_DOUBLE_EQ(p.secA, 19680);
    // 1.2·(2·300·20³/3 + 960·8³/3) = 1.2·1 763 840
    EXPECT_DOUBLE_EQ(p.secIt, 2116608);
    // Shear centre on the centroid (e = 0), h1 = h2 = 490: 2·(20·300³/12)·490²
    EXPECT_DOUBLE_EQ(p.secIw, 2 * 45e6 * 490.0 * 490.0);
    // zpl = 500: 2·(6000·490 + 8·480²/2)
    EXPECT_DOUBLE_EQ(p.secWply, 7723200);
    // 2·(300²·20/8·2 + 8²·960/8)
    EXPECT_DOUBLE_EQ(p.secWplz, 915360);
    EXPECT_DOUBLE_EQ(p.secWely1, 3471424000.0 / 500);
    EXPECT_DOUBLE_EQ(p.secWely2, 3471424000.0 / 500);
    EXPECT_DOUBLE_EQ(p.secWelz1, 2 * 90040960.0 / 300);
    EXPECT_DOUBLE_EQ(p.secWeight, 7850 * 19680 / 1e8);          // 1.54488 kN/m
    EXPECT_DOUBLE_EQ(p.secSurface, (600 + 600 + 2000 - 16) / 1000.0);
}

TEST(WeldedSection, UnequalFlanges)
{
    // Top flange 400 × 25, bottom 200 × 15, web 760 × 10, h 800.
    // zc = (3000·7.5 + 10000·787.5 + 7600·395) / 20600 = 10 899 500 / 20600
    const double zc = weldedCentroid(800, 400, 200, 25, 15, 10, 0);
    EXPECT_DOUBLE_EQ(zc, 10899500.0 / 20600);  // 529.10 mm: towards the larger flange
    // Iy = 400·25³/12 + 200·15³/12 + 10·760³/12 + 10000·(775 − zc)² + 3000·(zc − 7.5)² + 7600·(395 − zc)²
    EXPECT_NEAR(weldedIy(6, 800, 400, 200, 25, 15, 10, zc), 1986965052.589, 1e-3);

    // The shear centre moves towards the larger flange too, and the warping
    // constant follows from its distances to the flanges.
    const double iz1 = 25 * std::pow(400, 3) / 12, iz2 = 15 * std::pow(200, 3) / 12;
    const double iz = weldedIz(6, 800, 400, 200, 25, 15, 10, 0);
    const double d1 = 800 - zc - 12.5, d2 = zc - 7.5;
    const double e = (iz1 * d1 - iz2 * d2) / iz;
    EXPECT_GT(e, 0);
    EXPECT_NEAR(weldedIw(6, 800, 400, 200, 25, 15, 10, zc, 0),
                iz1 * (d1 - e) * (d1 - e) + iz2 * (d2 + e) * (d2 + e), 1);
}

TEST(WeldedSection, FlangesAloneWithZeroWeb)
{
    EXPECT_DOUBLE_EQ(weldedCentroid(1000, 300, 300, 20, 20, 0, 0), 500);
    // 2·(300·20³/12 + 6000·490²)
    EXPECT_DOUBLE_EQ(weldedIy(6, 1000, 300, 300, 20, 20, 0, 500), 2881600000.0);
    // Unequal flanges: the centroid of 6000 mm² at 990 and 3000 mm² at 10.
    EXPECT_DOUBLE_EQ(weldedCentroid(1000, 300, 150, 20, 20, 0, 0), (6000 * 990 + 3000 * 10) / 9000.0);
}

TEST(WeldedSection, TwoWebGirder)
{
    ProjectRecord p;
    p.boxH = 100;
    p.boxB1 = 100;
    p.boxB2 = 50;
    p.boxT1 = 10;
    p.boxT2 = 10;
    p.boxTw = 5;
    p.boxGap = 0;
    computeWeldedProperties(p, 61);
    EXPECT_EQ(p.sectionType, 61);
    // With gap 0 the centroid counts one web, the area and Iy two.
    EXPECT_DOUBLE_EQ(p.secA, 1000 + 500 + 2 * 80 * 5);
    const double zcOneWeb = (500 * 5 + 1000 * 95 + 400 * 50) / 1900.0;  // 61.84
    EXPECT_DOUBLE_EQ(p.secZc, zcOneWeb);
    EXPECT_NEAR(p.secIy, 3266313.481, 1e-3);

    // A real box: gap 300, webs 10, flanges 400 × 20, h 800.
    ProjectRecord box;
    box.boxH = 800;
    box.boxB1 = box.boxB2 = 400;
    box.boxT1 = box.boxT2 = 20;
    box.boxTw = 10;
    box.boxGap = 300;
    computeWeldedProperties(box, 61);
    EXPECT_DOUBLE_EQ(box.secZc, 400);
    // Iz = 2·20·400³/12 + 2·760·10³/12 + 2·760·10·145²
    EXPECT_DOUBLE_EQ(box.secIz, 2 * 20 * 64e6 / 12 + 2 * 760 * 1000 / 12.0 + 2 * 760 * 10 * 145.0 * 145.0);
    // It: hm = 780, bm = 290; 4·(780·290)²/(290/20 + 290/20 + 2·780/10) + 1.1·(2·100·20³)/3
    EXPECT_DOUBLE_EQ(box.secIt, 4 * std::pow(780.0 * 290, 2) / (14.5 + 14.5 + 156) + 1.1 * (2 * 100 * 8000.0) / 3);
    // Wplz = 2·(2·400²·20/8 + 760·10·290/2)
    EXPECT_DOUBLE_EQ(box.secWplz, 2 * (2 * 160000 * 20 / 8.0 + 760 * 10 * 290 / 2.0));
    EXPECT_DOUBLE_EQ(box.secSurface, (800 + 800 + 1600 - 600) / 1000.0);
    // Iw: h1 = h2 = 390; 2·(20·400³/12)·390² + 10·290²·2·390³/6
    EXPECT_DOUBLE_EQ(box.secIw, 2 * (20 * 64e6 / 12) * 390.0 * 390 + 10 * 290.0 * 290 * 2 * std::pow(390.0, 3) / 6);
}

TEST(WeldedSection, PlasticAxisInAFlangeStillUsesTheWebFormula)
{
    // zpl = (300 − 40 + 10)/2 + (20000 − 1000)/12 = 1718.33, above the section.
    const double zpl = 135 + 19000 / 12.0;
    const double expected = 20000 * (300 - zpl - 20) + 6 * (300 - zpl - 40) * (300 - zpl - 40) / 2 +
                            1000 * (zpl - 5) + 6 * (zpl - 10) * (zpl - 10) / 2;
    EXPECT_DOUBLE_EQ(weldedWply(6, 300, 500, 100, 40, 10, 6), expected);
    EXPECT_NEAR(expected, -11917916.667, 1e-3);
}

TEST(WeldedSection, LoadingMapsEachSectionType)
{
    // Rolled tube: both flanges from the one library width, the gap is the
    // tube's width, Welz2 from Welz1 and the centroid at mid-depth.
    ProjectRecord p;
    p.sectionType = 4;
    p.profH = 200;
    p.profB1 = 100;
    p.profTf1 = 8;
    p.profTw = 8;
    p.r = 12;
    p.secA = 4000;
    p.secWely1 = 2e5;
    p.secWely2 = 1.5e5;
    p.secWply = 2.5e5;
    p.secWelz1 = 5e4;
    p.secWelz2 = 1;
    p.secZc = 77;
    WorkingRecord w;
    loadSectionProperties(p, w);
    EXPECT_EQ(w.geoType, 4);
    EXPECT_EQ(w.geoGap, 100);
    EXPECT_EQ(w.geoB2, 100);
    EXPECT_EQ(w.geoT2, 8);
    EXPECT_EQ(w.geoR, 12);
    EXPECT_EQ(w.geoAw, 12);
    EXPECT_EQ(w.geoStiffA, 1200);
    EXPECT_EQ(w.Welz2, 5e4);
    EXPECT_EQ(w.zc, 100);
    EXPECT_DOUBLE_EQ(w.NplRd, 4000 * 355.0);
    EXPECT_DOUBLE_EQ(w.MelyRd, 1.5e5 * 355);
    EXPECT_DOUBLE_EQ(w.MelzRd, 5e4 * 355);
    EXPECT_DOUBLE_EQ(w.Av, 2 * 8 * 200);
    EXPECT_DOUBLE_EQ(w.VplRd, 3200 * 355 / (std::sqrt(3.0) * 1000));

    // I profile and channel: no gap; shear area 1.2·hw·tw.
    for (int type : {1, 2, 3, 5}) {
        p.sectionType = type;
        p.gammaM0 = 1.1;
        loadSectionProperties(p, w);
        EXPECT_EQ(w.geoGap, type == 3 ? 100 : 0) << type;
        const double av = type <= 2 ? 1.2 * (200 - 16) * 8 : 2 * 8 * 200;
        EXPECT_DOUBLE_EQ(w.Av, av) << type;
        EXPECT_DOUBLE_EQ(w.MplyRd, 2.5e5 * 355 / 1.1) << type;
    }

    // Welded girders: properties one to one, the centroid included; weld legs.
    ProjectRecord g = weldedGirder();
    g.a = 900;
    loadSectionProperties(g, w);
    EXPECT_EQ(w.geoAw, 10);
    EXPECT_EQ(w.geoR, 0);
    EXPECT_EQ(w.geoStiffA, 900);
    EXPECT_EQ(w.zc, 500);
    EXPECT_DOUBLE_EQ(w.Av, 960 * 8);

    g.boxAw = 4;
    computeWeldedProperties(g, 61);
    loadSectionProperties(g, w);
    EXPECT_EQ(w.geoAw, 4);
    EXPECT_EQ(w.geoGap, 100);
    EXPECT_DOUBLE_EQ(w.Av, 96 * 2 * 2);
}

TEST(WeldedSection, NoSectionLeavesTheWorkingRecord)
{
    ProjectRecord p = weldedGirder();
    WorkingRecord w;
    w.A = 123;
    p.sectionType = 0;
    loadSectionProperties(p, w);
    EXPECT_EQ(w.A, 123);
    EXPECT_EQ(w.geoType, 0);
}
