#include <gtest/gtest.h>

#include "analysis/Classification.h"
#include "analysis/WeldedSection.h"

namespace rivo {

namespace {

// fyk 235 makes ε exactly 1, so the limits are the plain numbers of the table.
ProjectRecord welded(double h, double b, double t, double tw, double aw)
{
    ProjectRecord p;
    p.fyk = 235;
    p.h = h;
    p.b1 = p.b2 = b;
    p.t1 = p.t2 = t;
    p.tw = tw;
    p.aw = aw;
    computeWeldedProperties(p, 6);
    return p;
}

// A welded I girder with flange 1 (top) b1 × t1 and flange 2 (bottom) b2 × t2.
ProjectRecord weldedUnequal(double h, double b1, double t1, double b2, double t2, double tw, double aw)
{
    ProjectRecord p = welded(h, b1, t1, tw, aw);
    p.b2 = b2;
    p.t2 = t2;
    computeWeldedProperties(p, 6);
    return p;
}

WorkingRecord workOf(const ProjectRecord& p)
{
    WorkingRecord w;
    loadSectionProperties(p, w);
    return w;
}

ProjectRecord rolled(int type, double h, double b, double t, double tw, double r)
{
    ProjectRecord p;
    p.fyk = 235;
    p.sectionType = type;
    p.profH = h;
    p.profB1 = p.profB2 = b;
    p.profTf1 = p.profTf2 = t;
    p.profTw = tw;
    p.r = r;
    p.secA = 2 * b * t + (h - 2 * t) * tw;
    p.secIy = 1e8;
    return p;
}

ProjectRecord twoWeb(double h, double b, double gap, double t, double tw)
{
    ProjectRecord p;
    p.fyk = 235;
    p.boxH = h;
    p.boxB1 = p.boxB2 = b;
    p.boxT1 = p.boxT2 = t;
    p.boxTw = tw;
    p.boxGap = gap;
    p.boxAw = 0;
    computeWeldedProperties(p, 61);
    return p;
}

}  // namespace

TEST(Classification, LimitsHitExactlyStayInTheLowerClass)
{
    // Web c/t = (h − 20)/10 in compression against 33, 38, 42; flanges 100 × 10
    // (outstand c/t 5) stay class 1.
    const std::pair<double, int> webs[] = {{350, 1}, {351, 2}, {400, 2}, {401, 3}, {440, 3}, {441, 4}};
    for (auto [h, expected] : webs) {
        const ProjectRecord p = welded(h, 100, 10, 10, 0);
        EXPECT_EQ(classifyCompression(p, workOf(p)), expected) << "h " << h;
    }
    // Outstand c/t = (b/2 − aw)/t against 9, 10, 14 (web c/t 20).
    const std::pair<double, int> flanges[] = {{180, 1}, {181, 2}, {200, 2}, {201, 3}, {280, 3}, {281, 4}};
    for (auto [b, expected] : flanges) {
        const ProjectRecord p = welded(220, b, 10, 10, 0);
        EXPECT_EQ(classifyCompression(p, workOf(p)), expected) << "b " << b;
    }
    // The weld leg shortens both parts: b 200 with aw 10 is c/t 9.
    const ProjectRecord p = welded(220, 200, 10, 10, 10);
    EXPECT_EQ(classifyCompression(p, workOf(p)), 1);
}

TEST(Classification, AlphaPsiProcedure)
{
    struct Case {
        double ct, alpha, psi;
        bool always;
        int expected;
    } cases[] = {
        // alpha ≤ 0.5: 36/alpha and 41.5/alpha.
        {72, 0.5, -1, true, 1},
        {72.5, 0.5, -1, true, 2},
        {83.5, 0.5, -1, true, 3},
        // psi ≤ −1: class 4 beyond 62·(1 − psi)·√(−psi) = 124; the compression
        // with bending routines test it only from class 3, and reaching it is enough.
        {124, 0.5, -1, true, 3},
        {124, 0.5, -1, false, 4},
        {125, 0.2, -1, true, 4},
        {125, 0.2, -1, false, 1},
        // alpha > 0.5: 396/(13·alpha − 1) and 456/(13·alpha − 1); alpha 1 gives 33 and 38.
        {33, 1, 1, true, 1},
        {33.5, 1, 1, true, 2},
        {38.5, 1, 1, true, 3},
        // psi > −1: class 4 beyond 42/(0.67 + 0.33·psi); psi 0 gives 62.687.
        {62, 1, 0, false, 3},
        {63, 1, 0, false, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifyAlphaPsi(c.ct, c.alpha, c.psi, 1.0, c.always), c.expected)
            << c.ct << " " << c.alpha << " " << c.psi << " " << c.always;
}

TEST(Classification, WeldedWebInBendingAboveThePlasticAxisIsClass1)
{
    // Top flange 500 × 30 against 100 × 10, web 460 × 6: half the area, 9 380, lies
    // above zpl = 500 − 9 380/500 = 481.24, in the top flange, so ac ≤ 0. The web's
    // c/t of 75 would be class 2 with the bending limits of a rolled web.
    const ProjectRecord p = weldedUnequal(500, 500, 30, 100, 10, 6, 5);
    EXPECT_EQ(classifyBendingY(p, workOf(p)), 1);

    // The same plates as a symmetric girder: alpha 0.5, psi −1, c/t 75 > 72.
    const ProjectRecord s = welded(500, 100, 10, 6, 5);
    EXPECT_EQ(classifyBendingY(s, workOf(s)), 2);
}

TEST(Classification, AnyCompressionMovesASymmetricWebPastAlphaHalf)
{
    // Symmetric girder, web c/t 82.95: in bending alone (alpha 0.5) it is class 2
    // (≤ 83); with 1 kN of compression alpha = 0.5 + 1000/(2·829.5·10·235) and the
    // class 3 limit becomes 456/(13·alpha − 1) = 82.86.
    ProjectRecord p = welded(869.5, 200, 20, 10, 0);
    p.NEd = 1;
    const WorkingRecord w = workOf(p);
    EXPECT_EQ(classifyBendingY(p, w), 2);
    EXPECT_EQ(classifyCompressionBendingY(p, w), 3);
}

TEST(Classification, CircularTubesByDiameterOverThickness)
{
    // d/t against 50, 70, 90 (ε² = 1); every stress state the same.
    const std::pair<double, int> cases[] = {{250, 1}, {251, 2}, {350, 2}, {351, 3}, {450, 3}, {451, 4}};
    for (auto [d, expected] : cases) {
        ProjectRecord p = rolled(5, d, d, 5, 5, 0);
        p.NEd = 100;
        const WorkingRecord w = workOf(p);
        for (auto classify : {classifyCompression, classifyBendingY, classifyBendingZ, classifyCompressionBendingY,
                              classifyCompressionBendingZ})
            EXPECT_EQ(classify(p, w), expected) << "d " << d;
    }
    // ε² scales the limits: fyk 355 gives 50·235/355 = 33.1 for class 1.
    ProjectRecord p = rolled(5, 170, 170, 5, 5, 0);
    p.fyk = 355;
    EXPECT_EQ(classifyCompression(p, workOf(p)), 2);  // d/t 34
}

TEST(Classification, BoxTubes)
{
    // Tube 400 deep, 150 wide, wall 5: flat widths h − 3t and b − 3t whatever the
    // corner radius (EN 1993-1-1 Table 5.2): side walls c/t (400 − 15)/5 = 77,
    // width side (150 − 15)/5 = 27.
    const ProjectRecord p = rolled(3, 400, 150, 5, 5, 10);
    const WorkingRecord w = workOf(p);
    EXPECT_EQ(classifyCompression(p, w), 4);  // 77 > 42
    EXPECT_EQ(classifyBendingY(p, w), 2);     // side walls in bending: 72 < 77 ≤ 83
    EXPECT_EQ(classifyBendingZ(p, w), 4);     // side walls compressed as a whole

    // Lying the other way: the wide side compressed in y-y, in bending about z-z.
    const ProjectRecord q = rolled(4, 150, 400, 5, 5, 10);  // width side c/t 77, walls 27
    const WorkingRecord v = workOf(q);
    EXPECT_EQ(classifyBendingY(q, v), 4);  // compressed flange: 77 > 42
    EXPECT_EQ(classifyBendingZ(q, v), 2);  // width sides in bending: 72 < 77 ≤ 83

    // SHS 230×5, outer corner radius 10: c/t = (230 − 15)/5 = 43 > 42, class 4 in
    // compression. The corner-radius width (230 − 10 − 20)/5 = 40 made it class 3.
    const ProjectRecord shs = rolled(3, 230, 230, 5, 5, 10);
    EXPECT_EQ(classifyCompression(shs, workOf(shs)), 4);
}

TEST(Classification, TwoWebGirderAboutZ)
{
    struct Case {
        double h, b, gap;
        int bendingZ, compression;
    } cases[] = {
        // Webs c/t 40: compression limits in z-z bending too.
        {420, 400, 300, 3, 3},
        // Flange between the webs c/t (820 − 20)/10 = 80: bending limits.
        {320, 920, 820, 2, 4},
        // Outstands c/t 15: 21·√0.57 = 15.85 in z-z bending, 14 in compression.
        {320, 600, 300, 3, 4},
    };
    for (const Case& c : cases) {
        const ProjectRecord p = twoWeb(c.h, c.b, c.gap, 10, 10);
        const WorkingRecord w = workOf(p);
        EXPECT_EQ(classifyBendingZ(p, w), c.bendingZ) << c.h << " " << c.b;
        EXPECT_EQ(classifyCompression(p, w), c.compression) << c.h << " " << c.b;
    }
}

TEST(Classification, IWebsPlayNoPartAboutZ)
{
    // A web far too slender in compression does not count in z-z bending.
    const ProjectRecord p = welded(1000, 100, 10, 4, 0);
    const WorkingRecord w = workOf(p);
    EXPECT_EQ(classifyCompression(p, w), 4);
    EXPECT_EQ(classifyBendingZ(p, w), 1);
    ProjectRecord c = p;
    c.NEd = 500;
    EXPECT_EQ(classifyCompressionBendingZ(c, w), 1);

    // Channel outstand c/t = (b − tw − r)/t.
    const ProjectRecord u = rolled(2, 200, 104, 10, 6, 8);  // (104 − 6 − 8)/10 = 9
    EXPECT_EQ(classifyCompression(u, workOf(u)), 1);
    const ProjectRecord u2 = rolled(2, 200, 105, 10, 6, 8);
    EXPECT_EQ(classifyCompression(u2, workOf(u2)), 2);
}

TEST(Classification, CompressionWithBendingOfTubeWalls)
{
    // Square tube 200 × 200, wall 4: c = 200 − 12 = 188, c/t 47 for all four walls.
    // Each wall of a pair carries NN = 0.5·NEd; alpha = (100 − 6)/188 + NN/(2·188·4·235),
    // 0.5 in bending alone.
    ProjectRecord p = rolled(3, 200, 200, 4, 4, 8);
    p.secA = 3136;
    p.NEd = 50;  // the side walls: 47 > 42 in compression
    EXPECT_EQ(classifyCompressionBendingZ(p, workOf(p)), 4);
    // Side walls 5 thick: c/t (200 − 15)/5 = 37, class 2 in compression. The
    // width sides, 4 thick: alpha = 0.5 + 25 000/353 440 = 0.5707 and
    // 396/(13·0.5707 − 1) = 61.7 ≥ 47: class 1.
    ProjectRecord q = rolled(3, 200, 200, 4, 5, 8);
    q.secA = 3136;
    q.NEd = 50;
    EXPECT_EQ(classifyCompressionBendingZ(q, workOf(q)), 2);
    // With 700 kN alpha = 0.5 + 350 000/353 440 = 1.490, 456/(13·1.490 − 1) = 24.8 < 47:
    // class 3; psi = 700 000/(3136·235) − 1 = −0.050 and 42/(0.67 + 0.33·psi) = 64.3
    // keeps it out of class 4.
    q.NEd = 700;
    EXPECT_EQ(classifyCompressionBendingZ(q, workOf(q)), 3);

    // A wide RHS about z-z with almost no compression: width sides c/t
    // (410 − 15)/5 = 79, class 2 in bending alone (72 < 79 ≤ 83). With 1 kN
    // alpha = 0.5 + 500/(2·395·5·235) = 0.50054: 396/(13·alpha − 1) = 71.9 < 79
    // ≤ 456/(13·alpha − 1) = 82.8: class 2 still. Without the bending part alpha
    // was 0.0005 and the walls class 1.
    ProjectRecord r = rolled(4, 100, 410, 5, 5, 10);
    r.NEd = 1;
    EXPECT_EQ(classifyBendingZ(r, workOf(r)), 2);
    EXPECT_EQ(classifyCompressionBendingZ(r, workOf(r)), 2);
    // About y-y the side walls of RHS 410 × 100 × 5 (c/t 79) behave the same way.
    ProjectRecord s = rolled(4, 410, 100, 5, 5, 10);
    s.NEd = 1;
    EXPECT_EQ(classifyBendingY(s, workOf(s)), 2);
    EXPECT_EQ(classifyCompressionBendingY(s, workOf(s)), 2);
}

TEST(Classification, TwoWebFlangeBetweenTheWebsInBendingAndCompressionAboutZ)
{
    // Flange between the webs c/t (820 − 20)/10 = 80, webs c/t 30, outstands 5.
    // About z-z alone: bending limits, 72 < 80 ≤ 83: class 2. With 1 kN of
    // compression the part still lies across the axis: alpha = 0.5 +
    // 500/(2·800·10·235) = 0.50013, 396/(13·alpha − 1) = 71.98 < 80 ≤ 82.9: class 2.
    // Without the bending part alpha was 0.00013 and the flange class 1.
    ProjectRecord p = twoWeb(320, 920, 820, 10, 10);
    p.NEd = 1;
    const WorkingRecord w = workOf(p);
    EXPECT_EQ(classifyBendingZ(p, w), 2);
    EXPECT_EQ(classifyCompressionBendingZ(p, w), 2);
}

TEST(Classification, WeldedWebAxisInTheBottomFlangeIsWhollyCompressed)
{
    // Top flange 100 × 10, bottom 500 × 40, web 250 × 7, h 300: A = 1 000 + 20 000
    // + 1 750; half 11 375 < 20 000, so zpl = 11 375/500 = 22.75 in the bottom
    // flange and the web's compressed length 300 − 22.75 − 10 = 267.25 exceeds
    // c = 250: alpha = min(1.069, 1) = 1, limits 33 and 38, c/t 35.7: class 2.
    // (The web formula put the axis at −1 192 mm: alpha 5.9 and class 3.)
    const ProjectRecord p = weldedUnequal(300, 100, 10, 500, 40, 7, 0);
    EXPECT_EQ(classifyBendingY(p, workOf(p)), 2);
}

}  // namespace rivo
