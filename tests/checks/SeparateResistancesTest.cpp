#include <gtest/gtest.h>

#include <cmath>

#include "CheckFixtures.h"
#include "checks/SeparateResistances.h"

namespace rivo {

namespace {

WorkingRecord loaded(const ProjectRecord& p)
{
    Pass pass(p, &ProjectRecord::showResistances);
    return pass.report.work;
}

}  // namespace

TEST(SeparateResistances, HandCheckOfACompactGirder)
{
    // h 600, flanges 300 × 20, web 560 × 10, fy 355: class 1.
    // A = 12000 + 5600 = 17600 mm²; Npl,Rd = 17600·355 = 6 248 000 N.
    // Wpl,y = 2·(6000·290 + 10·280²/2) = 4 264 000 mm³; Mpl,y,Rd = 1513.72 kNm.
    // Av = 560·10 = 5600 mm²; Vpl,Rd = 5600·355/(√3·1000) = 1147.77 kN.
    ProjectRecord p = girder(600, 300, 20, 10);
    p.VzEd = 800;
    const Pass pass(p, &ProjectRecord::showResistances);
    EXPECT_TRUE(pass.has("N pl.Rd = 176.00 ×10 -4 ×355.00 ×10 3 / 1.00  = 6248.00 kN"));
    // The web is class 4 in compression: c = 560 − 2·10 = 540, λp = 54/(28.4·0.81362·2) = 1.16848,
    // ρ = (1.16848 − 0.22)/1.16848² = 0.69468, so (1 − ρ)·540·10 = 1648.7 mm² is lost:
    // A eff = 15 951.3 mm² and N c,Rd = 15 951.3·355 = 5662.69 kN (EN 1993-1-1 6.2.4 (6.11)).
    // η = 1200 / 5662.69 = 0.212; 350 / 1513.72 = 0.231; 800 / 1147.77 = 0.697.
    EXPECT_TRUE(pass.has("N c,Rd = 159.51 ×10 -4 ×355.00 ×10 3 / 1.00  = 5662.69 kN"));
    EXPECT_TRUE(pass.has("N c,Rd = 5662.7 kN  >=  N Ed = 1200.0 kN   Korras!   η = 0.21"));
    EXPECT_TRUE(pass.has("M y.pl.Rd = 4264.00 ×10 -6 ×355.00 ×10 3 / 1.00  = 1513.72 kNm"));
    EXPECT_TRUE(pass.has("M y,pl,Rd = 1513.7 kNm  >=  M y,Ed = 350.0 kNm   Korras!   η = 0.23"));
    EXPECT_TRUE(pass.has("A V = 560.00 ×10 -3 ×10.00 ×10 -3  = 0.01 m2 = 56.00 cm2"));
    EXPECT_TRUE(pass.has("V pl.Rd = 56.00 ×355.00 ×10 -1  / ( 1.00  × 1.73  ) = 1147.77 kN"));
    EXPECT_TRUE(pass.has("V pl,Rd = 1147.8 kN  >  V z,Ed = 800.0 kN        Korras!   η = 0.70"));
    EXPECT_TRUE(pass.red().empty());
}

TEST(SeparateResistances, AxialVerdictAtTheLimitAndInTension)
{
    ProjectRecord p = girder(600, 300, 20, 10);
    WorkingRecord w = loaded(p);
    // Compression of this class 4 section meets A eff·f y (above); exactly it is satisfied.
    const double NcRd = w.Aeff * w.fyk / 1000;
    w.NEd = NcRd;
    EXPECT_TRUE(computeSeparateResistances(w).axialOk);
    w.NEd = std::nextafter(NcRd, 1e9);
    EXPECT_FALSE(computeSeparateResistances(w).axialOk);
    // A tensile force is checked by its size (it used to pass whatever it was).
    w.NEd = -w.NplRd / 1000;
    EXPECT_TRUE(computeSeparateResistances(w).axialOk);
    EXPECT_DOUBLE_EQ(computeSeparateResistances(w).axialEta, 1);
    w.NEd = -1e9;
    EXPECT_FALSE(computeSeparateResistances(w).axialOk);

    p.NEd = -250;  // η = 250 / 6248.0 = 0.040
    const Pass tension(p, &ProjectRecord::showResistances);
    EXPECT_TRUE(tension.has("N t,Rd = 6248.0 kN  >=  N Ed = 250.0 kN   Korras!   η = 0.04"));
    p.NEd = -7000;  // η = 7000 / 6248.0 = 1.120
    const Pass tooMuchTension(p, &ProjectRecord::showResistances);
    EXPECT_TRUE(tooMuchTension.has("N t,Rd = 6248.0 kN  <  N Ed = 7000.0 kN   Ei rahulda!   η = 1.12"));

    p.NEd = 7000;  // η = 7000 / 5662.69 = 1.236
    const Pass failing(p, &ProjectRecord::showResistances);
    EXPECT_TRUE(failing.has("N c,Rd = 5662.7 kN  <  N Ed = 7000.0 kN   Ei rahulda!   η = 1.24"));
    // Only the verdict's tail is red; the colour is black again afterwards.
    const auto red = failing.red();
    EXPECT_NE(std::find(red.begin(), red.end(), "   Ei rahulda!"), red.end());
    EXPECT_EQ(std::find(red.begin(), red.end(), "c,Rd"), red.end());
    EXPECT_EQ(failing.surface.textColour, black);
}

TEST(SeparateResistances, BendingBlocksFollowTheClasses)
{
    struct Case {
        int classMy, classMz;
        std::vector<std::string> blocks;
    } cases[] = {
        {1, 1, {"MplyRd", "MelyRd", "MplzRd", "MelzRd"}},
        {2, 3, {"MplyRd", "MelyRd", "MelzRd"}},
        {3, 2, {"MelyRd", "MplzRd", "MelzRd"}},
        {4, 4, {"MeffyRd"}},  // no z-z block at all in class 4
    };
    WorkingRecord w = loaded(girder(600, 300, 20, 10));
    w.WyEff1 = 3e6;
    w.WyEff2 = 2.5e6;
    for (const Case& c : cases) {
        w.classMy = c.classMy;
        w.classMz = c.classMz;
        const SeparateResistances r = computeSeparateResistances(w);
        std::vector<std::string> names;
        for (const auto& b : r.bending)
            names.push_back(b.name);
        EXPECT_EQ(names, c.blocks) << c.classMy << " " << c.classMz;
    }
    // min(W_eff)·fy/γM0
    EXPECT_DOUBLE_EQ(computeSeparateResistances(w).MeffyRd, 2.5e6 * 355);
}

TEST(SeparateResistances, FailingMomentInRedWithTwoBlanks)
{
    ProjectRecord p = girder(600, 300, 20, 10);
    p.MyEd = 1600;
    const Pass pass(p, &ProjectRecord::showResistances);
    // η = 1600 / 1513.72 = 1.057
    EXPECT_TRUE(pass.has("M y,pl,Rd = 1513.7 kNm  <  M y,Ed = 1600.0 kNm  Ei rahulda!   η = 1.06"));
    // The plastic and the elastic check fail; the verdicts' heads stay black.
    const auto red = pass.red();
    EXPECT_EQ(std::count(red.begin(), red.end(), "  Ei rahulda!"), 2);
    EXPECT_EQ(std::count(red.begin(), red.end(), "y,pl,Rd"), 0);
}

TEST(SeparateResistances, RolledIShearAreaPrintsOneWebButUsesTheFactor)
{
    ProjectRecord p = heb300();
    p.VzEd = 300;
    const Pass pass(p, &ProjectRecord::showResistances);
    // hw = 262, hw·tw = 2882 mm², Av = 1.2·2882 = 3458.4 mm².
    EXPECT_TRUE(pass.has("A V = 262.00 ×10 -3 ×11.00 ×10 -3  = 0.00 m2 = 34.58 cm2"));
    EXPECT_DOUBLE_EQ(pass.report.work.Av, 1.2 * 262 * 11);
}

TEST(SeparateResistances, ShearAtTheLimit)
{
    WorkingRecord w = loaded(girder(600, 300, 20, 10));
    w.VzEd = w.VplRd;
    EXPECT_TRUE(computeSeparateResistances(w).shearOk);
    w.VzEd = std::nextafter(w.VplRd, 1e9);
    EXPECT_FALSE(computeSeparateResistances(w).shearOk);
}

}  // namespace rivo
