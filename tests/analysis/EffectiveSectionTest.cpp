#include <gtest/gtest.h>

#include <cmath>

#include "analysis/EffectiveSection.h"
#include "analysis/WeldedSection.h"

namespace rivo {

namespace {

EffectiveInput input(int type, double h, double b1, double b2, double t1, double t2, double tw, double w,
                     double fy = 355, double gap = 0)
{
    EffectiveInput in;
    in.type = type;
    in.h = h;
    in.b1 = b1;
    in.b2 = b2;
    in.t1 = t1;
    in.t2 = t2;
    in.tw = tw;
    in.w = w;
    in.fy = fy;
    in.gap = gap;
    return in;
}

}  // namespace

TEST(EffectiveSection, ReductionFactors)
{
    // At the limit slenderness the part is fully effective.
    EXPECT_EQ(reductionInternal(0.673, 1), 1.0);
    EXPECT_EQ(reductionInternal(0.673, -1), 1.0);
    EXPECT_EQ(reductionOutstand(0.748), 1.0);
    // Just past it the formulas give more than 1 — (0.674 − 0.11)/0.674² = 1.24
    // with psi −1, (0.6731 − 0.22)/0.6731² = 1.0001, (0.7481 − 0.188)/0.7481² = 1.0008
    // — and are held at 1.
    EXPECT_EQ(reductionInternal(0.674, -1), 1.0);
    EXPECT_EQ(reductionInternal(0.6731, 1), 1.0);
    EXPECT_EQ(reductionOutstand(0.7481), 1.0);
    EXPECT_LT(reductionInternal(0.675, 1), 1.0);
    // Further out: (1.2 − 0.22)/1.44 and (1.2 − 0.188)/1.44.
    EXPECT_DOUBLE_EQ(reductionInternal(1.2, 1), 0.98 / 1.44);
    EXPECT_DOUBLE_EQ(reductionInternal(1.2, 0), (1.2 - 0.165) / 1.44);
    EXPECT_DOUBLE_EQ(reductionOutstand(1.2), 1.012 / 1.44);
}

TEST(EffectiveSection, BucklingFactorRangesAndDefaults)
{
    const std::pair<double, double> cases[] = {
        {1, 4.0},    {0.5, 8.2 / 1.55}, {0, 8.2 / 1.05}, {-0.5, 7.81 + 3.145 + 2.445},
        {-1, 23.88}, {-2, 5.98 * 9},    {-3, 99},        {1.5, 99}};
    for (auto [psi, k] : cases)
        EXPECT_DOUBLE_EQ(bucklingFactorInternal(psi, 99), k) << psi;
}

TEST(EffectiveSection, EffectiveWidthsByStressRatio)
{
    // Pure bending: compressed zone c/2, be1 = 0.2·rho·c, be2 = 0.3·rho·c.
    EffectiveWidths w = effectiveWidths(1000, 0.8, -1);
    EXPECT_DOUBLE_EQ(w.be1, 0.2 * 0.8 * 1000);
    EXPECT_DOUBLE_EQ(w.be2, 0.3 * 0.8 * 1000);
    w = effectiveWidths(1000, 0.8, 1);
    EXPECT_DOUBLE_EQ(w.be1, 400);
    EXPECT_DOUBLE_EQ(w.be2, 400);
    w = effectiveWidths(1000, 0.8, 0.5);  // be1 = 2·800/4.5
    EXPECT_DOUBLE_EQ(w.be1, 1600 / 4.5);
    EXPECT_DOUBLE_EQ(w.be2, 800 - 1600 / 4.5);
}

TEST(EffectiveSection, DefaultGirderInBendingByHand)
{
    // h 1000, flanges 300 × 20, web 8, weld 10, fy 355: ε = 0.81362.
    // Flange outstand 300/2 − 10 − 4 = 136, c/t 6.8, λp = 6.8/(28.4·ε·√0.43) = 0.449: whole.
    // Preliminary centroid 500 (symmetric), psi = −(500 − 20)/(1000 − 20 − 500) = −1,
    // kσ = 7.81 + 6.29 + 9.78 = 23.88, web c = 940, λp = 117.5/(28.4·ε·√23.88) = 1.04060,
    // rho = (1.04060 − 0.11)/1.04060² = 0.85940; bc = rho·940/2 = 403.919,
    // be1 = 161.568, be2 = 242.351; lu = be1 + 10 = 171.568, ll = 480 + be2 = 722.351,
    // hole = 960 − lu − ll = 66.081.
    // zcEff = (6000·990 + 6000·10 + 8·960·500 − 8·66.081·742.351)/(12000 + 8·(960 − 66.081))
    //       = 9 447 561.9/19 151.35 = 493.310
    // IyEff = 2·300·20³/12 + 6000·(1000 − 493.310 − 10)² + 6000·(493.310 − 10)²
    //       + 8·171.568³/12 + 8·722.351³/12 + 171.568·8·(1000 − 493.310 − 20 − 85.784)²
    //       + 722.351·8·(361.176 + 20 − 493.310)² = 3 430 047 838
    const EffectiveInput in = input(6, 1000, 300, 300, 20, 20, 8, 10);
    const EffectiveIyResult r = effectiveIy(in);
    EXPECT_NEAR(r.zcEff, 493.3102108, 1e-6);
    EXPECT_NEAR(r.IyEff, 3430047838.29, 0.01);
    EXPECT_LT(r.IyEff, 3471424000.0);
}

TEST(EffectiveSection, FullyEffectiveWebIsNeverMoreThanTheGrossSection)
{
    // Unequal flanges, class 4 in bending but with the web's effective parts
    // reaching past each other (taken as written, the hole is −2.4 mm and IyEff
    // exceeds the gross Iy). The web is then whole: IyEff and zcEff are the gross
    // values.
    ProjectRecord p;
    p.h = 400;
    p.b1 = 200;
    p.b2 = 100;
    p.t1 = 10;
    p.t2 = 30;
    p.tw = 4;
    p.aw = 10;
    computeWeldedProperties(p, 6);
    const EffectiveIyResult r = effectiveIy(input(6, 400, 200, 100, 10, 30, 4, 10));
    EXPECT_NEAR(r.zcEff, p.secZc, 1e-9);
    EXPECT_NEAR(r.IyEff, p.secIy, 1e-6 * p.secIy);
}

TEST(EffectiveSection, AreaOfSlenderSections)
{
    // I section and channel with the same plates: b 200, t 5, web 6 × 190, fy 355.
    // Web c = 190, λp = 31.667/(28.4·ε·2) = 0.68523, rho = 0.99082, web 1129.538 mm².
    // I section, two outstands c = 100 − 3 = 97: λp = 19.4/(28.4·ε·√0.43) = 1.28035,
    // rho = (1.28035 − 0.188)/1.28035² = 0.66635, tip strip r = 0.33365·97 = 32.364;
    // Aeff = 1129.538 + 2·(200 − 2r)·5 = 2482.261.
    EXPECT_NEAR(effectiveArea(input(1, 200, 200, 200, 5, 5, 6, 0)), 2482.2615, 1e-3);
    // Channel, one outstand from the root to the tip, c = 200 − 6 = 194 (as it is
    // classified): λp = 38.8/15.1520 = 2.56070, rho = 2.37270/6.55720 = 0.36185,
    // tip strip 0.63815·194 = 123.802; Aeff = 1129.538 + 2·76.198·5 = 1891.521.
    // (Half the outstand, 97, kept 2805.900: 48 % more than EN allows.)
    EXPECT_NEAR(effectiveArea(input(2, 200, 200, 200, 5, 5, 6, 0)), 1891.5211, 1e-3);

    // Square tube 300 × 5, fy 355: c = 285 on every side, λp = 57/(28.4·ε·2) = 1.23341,
    // rho = 0.66615, b_eff = 300 − 0.33385·285 = 204.852.
    // Aeff = 2·204.852·5 + 2·5·(290 − 0.33385·285) = 3997.044
    EXPECT_NEAR(effectiveArea(input(3, 300, 300, 300, 5, 5, 5, 0)), 3997.0443, 1e-3);

    // Compact parts lose nothing: the two-web girder's area whole (fy 235, webs
    // c/t 750/20 = 37.5, λp = 37.5/56.8 = 0.660).
    ProjectRecord box;
    box.boxH = 800;
    box.boxB1 = box.boxB2 = 400;
    box.boxT1 = box.boxT2 = 20;
    box.boxTw = 20;
    box.boxGap = 300;
    box.boxAw = 5;
    computeWeldedProperties(box, 61);
    EXPECT_NEAR(effectiveArea(input(61, 800, 400, 400, 20, 20, 20, 5, 235, 300)), box.secA, 1e-9);
    // Its webs at 10 mm (c/t 75) keep rho·c: λp = 75/56.8 = 1.32042,
    // rho = (1.32042 − 0.22)/1.32042² = 0.63113; each web loses 0.36885·750·10.
    EXPECT_NEAR(effectiveArea(input(61, 800, 400, 400, 20, 20, 10, 5, 235, 300)),
                2 * 400 * 20 + 2 * 10 * (760 - 0.368848 * 750), 0.01);
}

TEST(EffectiveSection, CentroidShiftInCompression)
{
    struct Case {
        const char* what;
        EffectiveInput in;
        double Aeff, eNy, eNz;
    };
    EffectiveInput pipe = input(5, 500, 500, 500, 5, 5, 5, 0, 235);
    pipe.A = 7775;
    const Case cases[] = {
        // The plates of AreaOfSlenderSections. Channel, one tip strip of 123.802 per flange,
        // flanges 76.198 wide from the back of the web, web 188.256 deep at tw/2 = 3:
        // whole (2·1000·100 + 1140·3)/3140 = 64.7834, effective
        // (2·380.991·38.099 + 1129.538·3)/1891.521 = 17.1394, e N,z = −47.6441 (towards the web).
        {"channel", input(2, 200, 200, 200, 5, 5, 6, 0), 1891.5211, 0, -47.6441},
        // The I section loses the same at both tips and both flanges: nothing moves.
        {"I section", input(1, 200, 200, 200, 5, 5, 6, 0), 2482.2615, 0, 0},
        // Flange 1 400 × 12 loses two tips of 37.591 (rho 0.79790), flange 2 300 × 20 stays,
        // the web 968 × 8 keeps 357.988 at mid clear depth 504 (aw 10):
        // whole (4800·994 + 6000·10 + 7744·504)/18544 = 470.9974,
        // effective (3897.820·994 + 6000·10 + 2863.900·504)/12761.721 = 421.4039, e N,y = −49.5935.
        {"unequal welded I", input(6, 1000, 400, 300, 12, 20, 8, 10), 12761.7205, -49.5935, 0},
        {"square tube", input(3, 300, 300, 300, 5, 5, 5, 0), 3997.0443, 0, 0},
        {"circular tube", pipe, 7775 * std::sqrt(0.9), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EffectiveCompression r = effectiveCompression(c.in);
        EXPECT_NEAR(r.Aeff, c.Aeff, 1e-3);
        EXPECT_EQ(r.Aeff, effectiveArea(c.in));
        EXPECT_NEAR(r.eNy, c.eNy, 1e-4);
        EXPECT_NEAR(r.eNz, c.eNz, 1e-4);
    }
    // Symmetric about an axis: exactly 0, not a rounding remainder.
    EXPECT_EQ(effectiveCompression(input(1, 200, 200, 200, 5, 5, 6, 0)).eNy, 0.0);
    EXPECT_EQ(effectiveCompression(input(61, 800, 400, 400, 20, 20, 10, 5, 235, 300)).eNy, 0.0);
}

TEST(EffectiveSection, CircularTubesAreReducedBeyondTheClass3Limit)
{
    // d/t = 100 against 90 (fy 235): factor √0.9 on area and second moments.
    EffectiveInput in = input(5, 500, 500, 500, 5, 5, 5, 0, 235);
    in.A = 7775;
    in.Iy = in.Iz = 2.39e8;
    EXPECT_DOUBLE_EQ(effectiveArea(in), 7775 * std::sqrt(0.9));
    const EffectiveIyResult r = effectiveIy(in);
    EXPECT_DOUBLE_EQ(r.IyEff, 2.39e8 * std::sqrt(0.9));
    EXPECT_DOUBLE_EQ(r.zcEff, 250);
    EXPECT_DOUBLE_EQ(effectiveIz(in), 2.39e8 * std::sqrt(0.9));
    in.h = 400;  // d/t 80: nothing to reduce
    EXPECT_DOUBLE_EQ(effectiveArea(in), 7775);
}

TEST(EffectiveSection, BendingAboutZ)
{
    // Compact flanges lose nothing: the gross Iz.
    EffectiveInput i = input(6, 1000, 300, 300, 20, 20, 8, 10);
    i.A = 19680;
    i.Iz = 90040960;
    EXPECT_NEAR(effectiveIz(i), i.Iz, 1e-6);

    // Slender flanges lose their compressed tips and the axis shifts away from
    // them; what remains is less than the gross section but more than the
    // section without the tips on both sides.
    EffectiveInput s = input(6, 600, 400, 400, 8, 8, 6, 4);
    s.A = 2 * 400 * 8 + 584 * 6;
    s.Iz = 2 * 8 * std::pow(400, 3) / 12 + 584 * 216 / 12.0;
    const double iz = effectiveIz(s);
    EXPECT_LT(iz, s.Iz);
    EXPECT_GT(iz, 0.5 * s.Iz);

    // Box tube, slender side wall: same bounds.
    EffectiveInput t = input(4, 400, 200, 200, 4, 4, 4, 0);
    t.A = 2 * 400 * 4 + 2 * 192 * 4;
    t.Iz = 2 * 400 * 4 * 98.0 * 98 + 2 * 4 * std::pow(192, 3) / 12 + 2 * 400 * 64 / 12.0;
    const double tube = effectiveIz(t);
    EXPECT_LT(tube, t.Iz);
    EXPECT_GT(tube, 0.5 * t.Iz);
}

}  // namespace rivo
