#include <gtest/gtest.h>

#include <cmath>

#include "analysis/WeldedSection.h"

namespace rivo {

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
    // (2·300·20³ + 960·8³)/3 = 1 763 840, 3.2 % above the finite-element
    // value 1 709 176 mm⁴ (no factor 1.2, which put it 24 % above).
    EXPECT_DOUBLE_EQ(p.secIt, 1763840);
    EXPECT_NEAR(p.secIt / 1709176, 1, 0.10);
    // Shear centre on the centroid (e = 0), h1 = h2 = 490: 2·(20·300³/12)·490²
    // = 2.1609·10¹³ mm⁶, the finite-element value.
    EXPECT_DOUBLE_EQ(p.secIw, 2 * 45e6 * 490.0 * 490.0);
    EXPECT_NEAR(p.secIw / 2.1609e13, 1, 0.10);
    // zpl = 500: 2·(6000·490 + 8·480²/2)
    EXPECT_DOUBLE_EQ(p.secWply, 7723200);
    // 2·(300²·20/8·2 + 8²·960/8)
    EXPECT_DOUBLE_EQ(p.secWplz, 915360);
    EXPECT_DOUBLE_EQ(p.secWely1, 3471424000.0 / 500);
    EXPECT_DOUBLE_EQ(p.secWely2, 3471424000.0 / 500);
    EXPECT_DOUBLE_EQ(p.secWelz1, 2 * 90040960.0 / 300);
    EXPECT_DOUBLE_EQ(p.secWeight, 7850 * 19680 / 1e8);  // 1.54488 kN/m
    EXPECT_DOUBLE_EQ(p.secSurface, (600 + 600 + 2000 - 16) / 1000.0);
}

TEST(WeldedSection, UnequalFlanges)
{
    // Top flange 400 × 25, bottom 200 × 15, web 760 × 10, h 800.
    // zc = (3000·7.5 + 10000·787.5 + 7600·395) / 20600 = 10 899 500 / 20600
    const Plates girder{sectionWeldedI, 800, 400, 200, 25, 15, 10, 0, 0};
    const double zc = weldedCentroid(girder);
    EXPECT_DOUBLE_EQ(zc, 10899500.0 / 20600);  // 529.10 mm: towards the larger flange
    // Iy = 400·25³/12 + 200·15³/12 + 10·760³/12 + 10000·(775 − zc)² + 3000·(zc − 7.5)² + 7600·(395 − zc)²
    EXPECT_NEAR(weldedIy(girder, zc), 1986965052.589, 1e-3);

    // The shear centre moves towards the larger flange too. Iz1 = 25·400³/12 =
    // 133 333 333, Iz2 = 15·200³/12 = 10 000 000, Iz = Iz1 + Iz2 + 760·10³/12 =
    // 143 396 667; d1 = 800 − 529.102 − 12.5 = 258.398, d2 = 529.102 − 7.5 = 521.602;
    // e = (Iz1·d1 − Iz2·d2)/Iz = 203.889 above the centroid, so h1 = 54.509 and
    // h2 = 725.491; Iw = Iz1·h1² + Iz2·h2² = 5.659536·10¹² mm⁶.
    EXPECT_NEAR(weldedIw(girder, zc), 5.659536047e12, 1e3);
}

TEST(WeldedSection, FlangesAloneWithZeroWeb)
{
    const Plates flanges{sectionWeldedI, 1000, 300, 300, 20, 20, 0, 0, 0};
    const Plates unequal{sectionWeldedI, 1000, 300, 150, 20, 20, 0, 0, 0};
    EXPECT_DOUBLE_EQ(weldedCentroid(flanges), 500);
    // 2·(300·20³/12 + 6000·490²)
    EXPECT_DOUBLE_EQ(weldedIy(flanges, 500), 2881600000.0);
    // Unequal flanges: the centroid of 6000 mm² at 990 and 3000 mm² at 10.
    EXPECT_DOUBLE_EQ(weldedCentroid(unequal), (6000 * 990 + 3000 * 10) / 9000.0);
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
    // Both webs count in the area, the centroid and Iy alike, even with gap 0
    // (the centroid once counted one web there, 61.84, beside an area of two).
    EXPECT_DOUBLE_EQ(p.secA, 1000 + 500 + 2 * 80 * 5);
    // zc = (500·5 + 1000·95 + 800·50) / 2300 = 59.78
    EXPECT_DOUBLE_EQ(p.secZc, 137500 / 2300.0);
    // Iy = 100·10³/12 + 50·10³/12 + 2·5·80³/12 + 1000·35.217² + 500·54.783² + 800·9.783²
    EXPECT_NEAR(p.secIy, 3256557.971, 1e-3);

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
    // A closed cell needs no warping constant (no lateral-torsional
    // buckling); the old open-section formula gave 1.9–5.1 times the
    // finite-element value.
    EXPECT_EQ(box.secIw, 0);
}

TEST(WeldedSection, PlasticModulusWhereverTheAxisLies)
{
    struct Case {
        const char* name;
        int type;
        double h, b1, b2, t1, t2, tw;
        double zpl, wply;  // mm, mm³
    };
    const Case cases[] = {
        // Top flange 600×50, bottom 150×10, web 8, h 600: A = 30 000 + 1 500 + 540·8 = 35 820;
        // below the top flange 1 500 + 4 320 = 5 820 < 17 910, so zpl = 550 + 12 090/600 = 570.15
        // in the top flange. W = 600·29.85²/2 + 600·20.15²/2 + 4 320·(570.15 − 280)
        //   + 1 500·(570.15 − 5) = 267 306.75 + 121 806.75 + 1 253 448 + 847 725 = 2 490 286.5
        {"axis in the top flange", 6, 600, 600, 150, 50, 10, 8, 570.15, 2490286.5},
        // Mirror image: 150×10 on top, 600×50 below: zpl = 50 − 20.15 = 29.85, same W.
        {"axis in the bottom flange", 6, 600, 150, 600, 10, 50, 8, 29.85, 2490286.5},
        // Default girder: zpl = 500, W = 2·(6 000·490 + 8·480²/2) = 7 723 200 (as before).
        {"axis in the web", 6, 1000, 300, 300, 20, 20, 8, 500, 7723200},
        // Two webs 2×6 mm: top 500×40 = 20 000, bottom 100×10 = 1 000, webs 2·250·6 = 3 000;
        // half 12 000 > 4 000 below the top flange: zpl = 300 − 12 000/500 = 276 in the top flange.
        // W = 500·24²/2 + 500·16²/2 + 3 000·(276 − 135) + 1 000·(276 − 5)
        //   = 144 000 + 64 000 + 423 000 + 271 000 = 902 000
        {"two webs, axis in the top flange", 61, 300, 500, 100, 40, 10, 6, 276, 902000},
        // Two webs 2×10, flanges 300×20 and 200×20, h 500, webs 2·460·10 = 9 200:
        // half 9 600: zpl = 20 + (9 600 − 4 000)/20 = 300 in the webs; W = 6 000·190 + 20·180²/2
        //   + 20·280²/2 + 4 000·290 = 1 140 000 + 324 000 + 784 000 + 1 160 000 = 3 408 000
        {"two webs, axis in the webs", 61, 500, 300, 200, 20, 20, 10, 300, 3408000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Plates plates{c.type, c.h, c.b1, c.b2, c.t1, c.t2, c.tw, 0, 0};
        EXPECT_NEAR(weldedPlasticAxis(plates), c.zpl, 1e-9);
        EXPECT_NEAR(weldedWply(plates), c.wply, 1e-6);
    }

    // The girder of the first case through the command: 2 490.29 cm³ and, with
    // S355 and γM0 = 1.0, M y,pl,Rd = 2 490 286.5·355 = 884.05 kNm.
    ProjectRecord p;
    p.h = 600;
    p.b1 = 600;
    p.t1 = 50;
    p.b2 = 150;
    p.t2 = 10;
    p.tw = 8;
    p.gammaM0 = 1.0;
    computeWeldedProperties(p, 6);
    WorkingRecord w;
    loadSectionProperties(p, w);
    EXPECT_NEAR(w.Wply / 1000, 2490.29, 0.005);
    EXPECT_NEAR(w.MplyRd / 1e6, 884.05, 0.005);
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
    // EN 1993-1-1 6.2.6(3)(f): A·h/(b + h) = 4 000·200/300 (was 2·t·h = 3 200)
    EXPECT_DOUBLE_EQ(w.Av, 4000 * 200 / 300.0);
    EXPECT_DOUBLE_EQ(w.VplRd, 4000 * 200 / 300.0 * 355 / (std::sqrt(3.0) * 1000));

    // No gap but for the square tube. Shear areas: I profile 1.2·hw·tw =
    // 1.2·184·8; channel the smaller of that and A − 2·b·tf + (tw + r)·tf =
    // 4 000 − 1 600 + 20·8 = 2 560; square tube A·h/(b + h); circular tube
    // 2·A/π = 2 546.48 (EN 1993-1-1 6.2.6(3)(g); was 2·t·D = 3 200).
    const struct {
        int type;
        double av;
    } loads[] = {{1, 1.2 * 184 * 8}, {2, 1.2 * 184 * 8}, {3, 4000 * 200 / 300.0}, {5, 8000 / 3.14159265358979}};
    for (const auto& c : loads) {
        p.sectionType = c.type;
        p.gammaM0 = 1.1;
        loadSectionProperties(p, w);
        EXPECT_EQ(w.geoGap, c.type == 3 ? 100 : 0) << c.type;
        EXPECT_NEAR(w.Av, c.av, 1e-9) << c.type;
        EXPECT_DOUBLE_EQ(w.MplyRd, 2.5e5 * 355 / 1.1) << c.type;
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

TEST(WeldedSection, ChannelShearAreaAfterEn)
{
    // U 380: h 380, b 102, tw 13.5, tf 16 (the radius kept for a channel is
    // tf), A 8 040 mm², hw 348. EN 1993-1-1 6.2.6(3)(b):
    // 8 040 − 2·102·16 + (13.5 + 16)·16 = 5 248, against 1.2·348·13.5 = 5 637.6 (7.4 % more).
    EXPECT_DOUBLE_EQ(channelShearArea(8040, 348, 102, 16, 13.5, 16), 5248);
    // A stocky channel where 1.2·hw·tw is the smaller: U 50 (A 712, b 38, tf 7,
    // tw 5, hw 36): 712 − 532 + 84 = 264 against 1.2·36·5 = 216.
    EXPECT_DOUBLE_EQ(channelShearArea(712, 36, 38, 7, 5, 7), 216);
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

}  // namespace rivo
