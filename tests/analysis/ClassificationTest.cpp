#include <gtest/gtest.h>

#include "analysis/Classification.h"
#include "analysis/WeldedSection.h"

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
    // Top flange 500 × 30 against 100 × 10: zpl = (15000 − 1000)/12 + 240 lies
    // above the section, so ac ≤ 0. The web's c/t of 75 would be class 2 with
    // the bending limits of a rolled web.
    ProjectRecord p;
    p.fyk = 235;
    p.h = 500;
    p.b1 = 500;
    p.t1 = 30;
    p.b2 = 100;
    p.t2 = 10;
    p.tw = 6;
    p.aw = 5;
    computeWeldedProperties(p, 6);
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
        for (auto classify : {classifyCompression, classifyBendingY, classifyBendingZ,
                              classifyCompressionBendingY, classifyCompressionBendingZ})
            EXPECT_EQ(classify(p, w), expected) << "d " << d;
    }
    // ε² scales the limits: fyk 355 gives 50·235/355 = 33.1 for class 1.
    ProjectRecord p = rolled(5, 170, 170, 5, 5, 0);
    p.fyk = 355;
    EXPECT_EQ(classifyCompression(p, workOf(p)), 2);  // d/t 34
}

TEST(Classification, BoxTubes)
{
    // Square tube 400 deep, 150 wide, wall 5, corner radius 5: side walls c/t
    // (400 − 20)/5 = 76, width side (150 − 10 − 10)/5 = 26.
    const ProjectRecord p = rolled(3, 400, 150, 5, 5, 5);
    const WorkingRecord w = workOf(p);
    EXPECT_EQ(classifyCompression(p, w), 4);  // 76 > 42
    EXPECT_EQ(classifyBendingY(p, w), 2);     // side walls in bending: 72 < 76 ≤ 83
    EXPECT_EQ(classifyBendingZ(p, w), 4);     // side walls compressed as a whole

    // Lying the other way: the wide side compressed in y-y, in bending about z-z.
    const ProjectRecord q = rolled(4, 150, 400, 5, 5, 5);  // width side c/t 76, walls 26
    const WorkingRecord v = workOf(q);
    EXPECT_EQ(classifyBendingY(q, v), 4);  // compressed flange: 76 > 42
    EXPECT_EQ(classifyBendingZ(q, v), 2);  // width sides in bending: 72 < 76 ≤ 83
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

TEST(Classification, CompressionWithBendingOfTubeFlanges)
{
    // Square tube 200 × 200, wall 4, r 4: the width side's c = 200 − 16 = 184,
    // c/t 46. NN = 0.5·NEd·1000; alpha = NN/(2·184·4·235) and psi = 2·NN/(A·235) − 1.
    ProjectRecord p = rolled(3, 200, 200, 4, 4, 4);
    p.secA = 3136;
    p.NEd = 50;  // alpha = 25000/345920 = 0.072: 36/alpha far above 46
    EXPECT_EQ(classifyCompressionBendingZ(p, workOf(p)), 4);  // the walls: 46 > 42 in compression
    ProjectRecord q = rolled(3, 200, 200, 4, 5, 4);           // walls c/t (200 − 8 − 8)/5 = 36.8
    q.secA = 3136;
    q.NEd = 50;
    EXPECT_EQ(classifyCompressionBendingZ(q, workOf(q)), 2);  // flange: alpha small, class 1; walls 36.8: 2
    // Flange c = 200 − 10 − 8 = 182, c/t 45.5. With 700 kN alpha = 350000/(2·182·4·235)
    // = 1.023, so 456/(13·alpha − 1) = 37.1 < 45.5: class 3; psi = 700000/(3136·235) − 1
    // = −0.05 and 42/(0.67 + 0.33·psi) = 64.3 keeps it out of class 4.
    q.NEd = 700;
    EXPECT_EQ(classifyCompressionBendingZ(q, workOf(q)), 3);
}
