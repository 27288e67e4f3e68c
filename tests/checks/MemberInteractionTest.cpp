#include <gtest/gtest.h>

#include "analysis/EnFormulas.h"
#include "checks/MemberInteraction.h"

namespace rivo {

namespace {

// IPE 500 in S235, class 1: A 11 550 mm², W pl,y 2 194 cm³, W pl,z 335.9 cm³;
// N Ed 500 kN, M y,Ed 300 kNm, M z,Ed 10 kNm, γ M1 1.0; end moments about y-y
// with ψ = 0.5 (C my = C mLT = 0.8), about z-z ψ z = 0 (C mz = 0.6).
WorkingRecord beamColumn()
{
    WorkingRecord w;
    w.geoType = sectionRolledI;
    w.A = 11550;
    w.Wply = 2194e3;
    w.Wplz = 335.9e3;
    w.Wely1 = w.Wely2 = 1928e3;
    w.Welz1 = w.Welz2 = 214.2e3;
    w.classN = w.classMy = w.classMz = 1;
    w.fyk = 235;
    w.gammaM1 = 1.0;
    w.NEd = 500;
    w.MyEd = 300;
    w.MzEd = 10;
    w.diagram = diagramEndMoments;
    w.psi = 0.5;
    w.psiZ = 0;
    return w;
}

// Flexural buckling χ y 0.95 (λ̄ y 0.4), χ z 0.6 (λ̄ z 1.0); χ LT,mod 0.8.
MemberBucklingResult buckling(double lambdaBarZ = 1.0)
{
    MemberBucklingResult b;
    b.y.chi = 0.95;
    b.y.lambdaBar = 0.4;
    b.z.chi = 0.6;
    b.z.lambdaBar = lambdaBarZ;
    return b;
}

LateralTorsionalBucklingResult ltb()
{
    LateralTorsionalBucklingResult l;
    l.chiLT = 0.78;
    l.chiLTmod = 0.8;
    return l;
}

}  // namespace

TEST(MemberInteraction, OpenClass1BeamColumnByHand)
{
    // N Rk = 11 550·235 = 2 714.25 kN; n y = 500/(0.95·2 714.25) = 0.193908,
    // n z = 500/(0.6·2 714.25) = 0.307022.
    // Table B.2, classes 1 and 2:
    // k yy = 0.8·min(1 + (0.4 − 0.2)·0.193908, 1 + 0.8·0.193908) = 0.831025
    // k zz = 0.6·min(1 + (2·1.0 − 0.6)·0.307022, 1 + 1.4·0.307022) = 0.857898
    // k yz = 0.6·k zz = 0.514739
    // k zy = max(1 − 0.1·1.0/(0.8 − 0.25)·0.307022, 1 − 0.1/(0.8 − 0.25)·0.307022) = 0.944178
    // M y,Rk = 2 194 000·235 = 515.59 kNm, M z,Rk = 335 900·235 = 78.9365 kNm
    // (6.61) 0.193908 + 0.831025·300/(0.8·515.59) + 0.514739·10/78.9365 = 0.863541
    // (6.62) 0.307022 + 0.944178·300/(0.8·515.59) + 0.857898·10/78.9365 = 1.102425
    const MemberInteractionResult r = computeMemberInteraction(beamColumn(), buckling(), ltb());
    ASSERT_TRUE(r.applies);
    EXPECT_EQ(r.sectionClass, 1);
    EXPECT_FALSE(r.closedTable);
    EXPECT_NEAR(r.NRk, 2714.25, 1e-9);
    EXPECT_NEAR(r.ny, 0.193908, 1e-6);
    EXPECT_NEAR(r.nz, 0.307022, 1e-6);
    EXPECT_DOUBLE_EQ(r.Cmy, 0.8);
    EXPECT_DOUBLE_EQ(r.CmLT, 0.8);
    EXPECT_DOUBLE_EQ(r.Cmz, 0.6);
    EXPECT_DOUBLE_EQ(r.chiLT, 0.8);
    EXPECT_NEAR(r.k.kyy, 0.831025, 1e-6);
    EXPECT_NEAR(r.k.kzz, 0.857898, 1e-6);
    EXPECT_NEAR(r.k.kyz, 0.514739, 1e-6);
    EXPECT_NEAR(r.k.kzy, 0.944178, 1e-6);
    EXPECT_NEAR(r.MyRk, 515.59, 1e-9);
    EXPECT_NEAR(r.MzRk, 78.9365, 1e-9);
    EXPECT_NEAR(r.eq661, 0.863541, 1e-6);
    EXPECT_NEAR(r.eq662, 1.102425, 1e-6);
    EXPECT_TRUE(r.ok661);
    EXPECT_FALSE(r.ok662);
    EXPECT_FALSE(r.ok);
}

TEST(MemberInteraction, FactorTablesByColumnAndRow)
{
    const double ny = 0.193908368600418, nz = 0.307021583617328;
    // Table B.1, classes 3 and 4: k yy = 0.8·min(1 + 0.6·0.4·n y, 1 + 0.6·n y) = 0.837230,
    // k zz = 0.6·min(1 + 0.6·1.0·n z, 1 + 0.6·n z) = 0.710528, k yz = k zz, k zy = 0.8·k yy.
    const InteractionFactors elastic = interactionFactorsClosed(false, true, 0.8, 0.6, 0.4, 1.0, ny, nz);
    EXPECT_NEAR(elastic.kyy, 0.837230, 1e-6);
    EXPECT_NEAR(elastic.kzz, 0.710528, 1e-6);
    EXPECT_DOUBLE_EQ(elastic.kyz, elastic.kzz);
    EXPECT_DOUBLE_EQ(elastic.kzy, 0.8 * elastic.kyy);
    // Table B.1, classes 1 and 2, RHS row: k zz = 0.6·min(1 + (1.0 − 0.2)·n z, 1 + 0.8·n z) = 0.747370.
    const InteractionFactors rhs = interactionFactorsClosed(true, true, 0.8, 0.6, 0.4, 1.0, ny, nz);
    EXPECT_NEAR(rhs.kzz, 0.747370, 1e-6);
    EXPECT_DOUBLE_EQ(rhs.kzy, 0.6 * rhs.kyy);
    // Table B.2, classes 1 and 2, λ̄ z = 0.3 < 0.4:
    // k zy = min(0.6 + 0.3, 1 − 0.1·0.3/(0.8 − 0.25)·n z) = min(0.9, 0.98325) = 0.9.
    const InteractionFactors stocky = interactionFactorsOpen(true, 0.8, 0.6, 0.8, 0.4, 0.3, ny, nz);
    EXPECT_NEAR(stocky.kzy, 0.9, 1e-12);
    // Table B.3: C m = 0.6 + 0.4·ψ, never below 0.4.
    EXPECT_DOUBLE_EQ(equivalentMomentLinear(-1), 0.4);
    EXPECT_DOUBLE_EQ(equivalentMomentLinear(0.5), 0.8);
}

TEST(MemberInteraction, HollowSectionsAndTheTwoWebGirderTakeTableB1)
{
    // Round tubes too: EN 1993-1-1 Table B.1, RHS row of k zz, k zy = 0.6·k yy
    // in classes 1 and 2 (Table B.2 would give 0.944178 here).
    for (int type : {sectionSquareTube, sectionRectangularTube, sectionCircularTube, sectionTwoWeb}) {
        WorkingRecord w = beamColumn();
        w.geoType = type;
        const MemberInteractionResult r = computeMemberInteraction(w, buckling(), ltb());
        EXPECT_TRUE(r.closedTable) << type;
        // k zz = 0.6·min(1 + (1.0 − 0.2)·0.307022, 1 + 0.8·0.307022) = 0.747370
        EXPECT_NEAR(r.k.kzz, 0.747370, 1e-6) << type;
        EXPECT_DOUBLE_EQ(r.k.kzy, 0.6 * r.k.kyy) << type;
    }
    WorkingRecord channel = beamColumn();
    channel.geoType = sectionChannel;
    EXPECT_FALSE(computeMemberInteraction(channel, buckling(), ltb()).closedTable);
}

TEST(MemberInteraction, TensionAndClass4)
{
    WorkingRecord tension = beamColumn();
    tension.NEd = -100;
    EXPECT_FALSE(computeMemberInteraction(tension, buckling(), ltb()).applies);

    // Class 4 in compression: N Rk from A eff, and the centroid's shift adds
    // N Ed·|e N|: 500 kN × 12 mm = 6 kNm about y-y, 500 × 3 = 1.5 kNm about z-z.
    WorkingRecord slender = beamColumn();
    slender.classN = 4;
    slender.Aeff = 10000;
    slender.eNy = -12;
    slender.eNz = 3;
    const MemberInteractionResult r = computeMemberInteraction(slender, buckling(), ltb());
    EXPECT_EQ(r.sectionClass, 4);
    EXPECT_NEAR(r.NRk, 2350, 1e-9);
    EXPECT_NEAR(r.deltaMyEd, 6, 1e-12);
    EXPECT_NEAR(r.deltaMzEd, 1.5, 1e-12);
    // Column of classes 3 and 4: W el for the moments (1 928 000·235 = 453.08 kNm).
    EXPECT_NEAR(r.MyRk, 453.08, 1e-9);
}

}  // namespace rivo
