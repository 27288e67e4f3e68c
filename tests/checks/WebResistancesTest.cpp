#include <gtest/gtest.h>

#include <cmath>

#include "CheckFixtures.h"
#include "checks/FlangeInducedBuckling.h"
#include "checks/TransverseForce.h"
#include "checks/WebShearBuckling.h"
#include "project/InputFields.h"
#include "report/ReportJson.h"

#include <nlohmann/json.hpp>

namespace rivo {

// EN 1993-1-5 section 6 by hand, on the default girder (hw 960, tw 8, flanges
// 300 × 20, fy 355, E 210 000, γ M1 1.0) and on a stocky one.
TEST(TransverseForce, PatchLoadingByHand)
{
    struct Case {
        const char* what;
        double h, t, tw;
        int intermediate;
        double ss, c, FEd;  // c < 0: a force in the span
        double kF, Fcr, m2, ly, lambdaBarF, chiF, FRd;
    } cases[] = {
        // (a), a = 1200: kF = 6 + 2·0.8² = 7.28; Fcr = 0.9·7.28·210000·8³/960 = 733.82 kN;
        // m1 = 37.5, m2 = 0.02·48² = 46.08; ly = 100 + 40·(1 + √83.58) = 505.69;
        // λ̄F = √(505.69·8·355/733 824) = 1.39896; χF = 0.35741; F Rd = 355·180.74·8 = 513.29 kN.
        {"span, stiffened", 1000, 20, 8, 1, 100, -1, 300, 7.28, 733.824, 46.08, 505.68839, 1.398958, 0.357409,
         513.2945},
        // (a) without intermediate stiffeners: kF = 6, Fcr = 604.8 kN, λ̄F = 1.54097, F Rd = 465.99 kN.
        {"span, unstiffened", 1000, 20, 8, 0, 100, -1, 300, 6, 604.8, 46.08, 505.68839, 1.540972, 0.324471, 465.9900},
        // (c), ss 100, c 0: kF = 2 + 6·100/960 = 2.625; Fcr = 264.6 kN; ℓe = 2.625·210000·64/(2·355·960)
        // = 51.761 ≤ 100; ℓy = min(51.761 + 20·√(18.75 + 2.588² + 46.08), 51.761 + 20·√83.58)
        // = min(220.909, 234.605); λ̄F = √(220.909·8·355/264 600) = 1.53982; F Rd = 355·71.732·8 = 203.72 kN.
        {"support", 1000, 20, 8, 1, 100, 0, 1560, 2.625, 264.6, 46.08, 220.90889, 1.539823, 0.324713, 203.7186},
        // A stocky web, hw 300, tw 15 (span, unstiffened): Fcr = 0.9·6·210000·15³/300 = 12 757.5 kN;
        // with m2 = 0.02·15² = 4.5: ℓy = 337.99, λ̄F = 0.3756 ≤ 0.5, so again with m2 = 0:
        // ℓy = 100 + 40·(1 + √20) = 318.885, λ̄F = 0.364833, χF = 1, F Rd = 355·318.885·15 = 1698.06 kN.
        {"stocky", 340, 20, 15, 0, 100, -1, 300, 6, 12757.5, 0, 318.88544, 0.364833, 1, 1698.0650},
    };
    for (const Case& c : cases) {
        ProjectRecord p = girder(c.h, 300, c.t, c.tw);
        p.endPost = c.c < 0 ? 1 : 0;
        p.intermediateStiffeners = c.intermediate;
        p.NEd = 0;
        if (c.c < 0) {
            p.spanForce = c.FEd;
            p.spanBearingLength = c.ss;
        } else {
            p.bearingLength = c.ss;
            p.bearingEndDistance = c.c;
            p.stiffR = c.FEd;
        }
        const TransverseForceResult r = computeTransverseForces(webShearWork(p));
        ASSERT_TRUE(r.applies);
        const std::optional<PatchLoading>& f = c.c < 0 ? r.span : r.support;
        ASSERT_TRUE(f) << c.what;
        EXPECT_EQ(c.c < 0 ? r.support.has_value() : r.span.has_value(), false) << c.what;
        EXPECT_NEAR(f->kF, c.kF, 1e-9) << c.what;
        EXPECT_NEAR(f->Fcr, c.Fcr, 1e-3) << c.what;
        EXPECT_NEAR(f->m2, c.m2, 1e-9) << c.what;
        EXPECT_EQ(f->m2Dropped, c.m2 == 0) << c.what;
        EXPECT_NEAR(f->ly, c.ly, 1e-4) << c.what;
        EXPECT_NEAR(f->lambdaBarF, c.lambdaBarF, 1e-6) << c.what;
        EXPECT_NEAR(f->chiF, c.chiF, 1e-6) << c.what;
        EXPECT_NEAR(f->FRd, c.FRd, 1e-3) << c.what;
        EXPECT_EQ(f->ok, c.FEd <= c.FRd) << c.what;
        EXPECT_NEAR(f->eta, c.FEd / c.FRd, 1e-6) << c.what;
    }
}

TEST(TransverseForce, OnlyWhereTheWebTakesAForce)
{
    ProjectRecord p = girder(1000, 300, 20, 8);
    // A support with an end post, and no force in the span: nothing to check.
    p.endPost = 1;
    EXPECT_FALSE(computeTransverseForces(webShearWork(p)).support);
    EXPECT_FALSE(computeTransverseForces(webShearWork(p)).span);
    p.endPost = 0;
    p.stiffR = 0;
    EXPECT_FALSE(computeTransverseForces(webShearWork(p)).support);
    // s s longer than the web counts as h w.
    p.stiffR = 100;
    p.bearingLength = 5000;
    EXPECT_EQ(computeTransverseForces(webShearWork(p)).support->ss, 960);
    // Tubes and the two-web girder have no such check.
    p.sectionType = sectionTwoWeb;
    p.endPost = 1;
    p.spanForce = 100;
    EXPECT_FALSE(computeTransverseForces(webShearWork(p)).applies);
}

// EN 1993-1-5 7.2 on a class 1 girder (h 600, flanges 300 × 20, tw 10; hw/tw = 56
// < 72ε): η1 = M y,Ed/(f y·W el,min/γ M0); W el = I y/300 with
// I y = 10·560³/12 + 2·300·20³/12 + 2·6000·290² = 146 346 667 + 400 000 + 1 009 200 000
// = 1 155 946 667 mm⁴, W el = 3 853 155.6 mm³; M y,Ed 350: η1 = 350e6/(355·3 853 155.6) = 0.255872.
TEST(TransverseForce, WithBendingByHand)
{
    ProjectRecord p = girder(600, 300, 20, 10);
    p.endPost = 1;
    p.NEd = -500;  // tension is taken as 0
    p.MyEd = 350;
    p.spanForce = 400;
    p.spanBearingLength = 100;
    const WorkingRecord w = webShearWork(p);
    ASSERT_EQ(w.classMy, 1);
    const TransverseForceResult r = computeTransverseForces(w);
    const PatchLoading& f = *r.span;
    const PatchLoading::WithBending& k = *f.withBending;
    EXPECT_EQ(k.NEd, 0);
    EXPECT_NEAR(k.W, 3853155.6, 0.1);
    EXPECT_NEAR(k.eta1, 0.255872, 1e-6);
    EXPECT_NEAR(k.value, 400 / f.FRd + 0.8 * 0.255872, 1e-6);
    EXPECT_EQ(k.ok, k.value <= 1.4);
    EXPECT_NEAR(k.eta, k.value / 1.4, 1e-12);
}

// EN 1993-1-5 7.1 on the default girder (both stiffeners, hw/tw 120 above
// 31ε√kτ/η = 59.08): V bw,Rd = 931.17 kN (non-rigid post), W pl,y = 2·6000·490 +
// 8·960²/4 = 7 723 200 mm³, M pl,Rd = 2741.736 kNm, M f,Rd = 2 881 600 000/500·355 =
// 2045.936 kNm (N Ed = 0); M f/M pl = 0.746219.
TEST(ShearBendingInteraction, ByHand)
{
    struct Case {
        double MyEd, VzEd, NEd;
        bool applies, flangesCarry;
        double MplRd, value, eta;  // value < 0: none
        bool ok;
    } cases[] = {
        // η3 = 900/931.1737 = 0.966522; η1 = 2300/2741.736 = 0.838884 ≥ 0.746219:
        // 0.838884 + 0.253781·(2·0.966522 − 1)² = 1.059819.
        {2300, 900, 0, true, false, 2741.736, 1.059819, 1.059819, false},
        // η1 = 2000/2741.736 = 0.7295 < 0.7462: the flanges carry it, η = 2000/2045.936.
        {2000, 900, 0, true, true, 2741.736, -1, 2000 / 2045.936, true},
        // η3 = 400/931.17 = 0.43 ≤ 0.5: no interaction.
        {2300, 400, 0, false, false, 2741.736, -1, -1, true},
        // N Ed 3000: n = 3 000 000/(19 680·355) = 0.429405, a = 7680/19 680 = 0.390244;
        // (1 − n)/(1 − 0.5a) = 0.708920: M pl,Rd = 1943.672 kNm. M f,Rd falls by
        // 1 − 3000/4260 = 0.295775 to 605.136 kNm; η1 = 1000/1943.672 = 0.514490;
        // 0.514490 + (1 − 605.136/1943.672)·(2·0.966522 − 1)² = 1.114021.
        {1000, 900, 3000, true, false, 1943.672, 1.114021, 1.114021, false},
    };
    for (const Case& c : cases) {
        ProjectRecord p = girder(1000, 300, 20, 8);
        p.MyEd = c.MyEd;
        p.VzEd = c.VzEd;
        p.NEd = c.NEd;
        const WebShearBucklingResult r = computeWebShearBuckling(webShearWork(p));
        ASSERT_TRUE(r.interaction71) << c.MyEd;
        const ShearBendingInteraction& k = *r.interaction71;
        EXPECT_EQ(k.applies, c.applies) << c.MyEd;
        EXPECT_NEAR(k.MplRd, c.MplRd, 2e-3) << c.MyEd;
        if (!c.applies) {
            EXPECT_FALSE(k.ok);
            EXPECT_FALSE(k.eta);
            EXPECT_FALSE(k.value);
            continue;
        }
        EXPECT_EQ(k.flangesCarry, c.flangesCarry) << c.MyEd;
        EXPECT_EQ(k.value.has_value(), c.value >= 0) << c.MyEd;
        if (c.value >= 0) {
            EXPECT_NEAR(*k.value, c.value, 2e-6) << c.MyEd;
        }
        EXPECT_NEAR(*k.eta, c.eta, 2e-6) << c.MyEd;
        EXPECT_EQ(*k.ok, c.ok) << c.MyEd;
    }

    // N Ed at the plastic resistance: nothing left for the moment.
    ProjectRecord p = girder(1000, 300, 20, 8);
    p.NEd = 7000;  // n = 7 000 000/6 986 400 = 1.0019
    const ShearBendingInteraction k = *computeWebShearBuckling(webShearWork(p)).interaction71;
    EXPECT_EQ(k.MplRd, 0);
    EXPECT_FALSE(k.eta1);
    EXPECT_FALSE(k.value);
    EXPECT_FALSE(k.eta);
    ASSERT_TRUE(k.ok);
    EXPECT_FALSE(*k.ok);
    EXPECT_NEAR(k.rowEta, 7000 / 6986.4, 1e-9);

    // A web that does not buckle in shear: hw/tw = 560/12 = 46.7 ≤ 31ε√kτ/η = 52.38
    // (a 1200: kτ = 5.34 + 4·(560/1200)² = 6.211).
    ProjectRecord stocky = girder(600, 300, 20, 12);
    EXPECT_FALSE(computeWebShearBuckling(webShearWork(stocky)).interaction71);
}

// EN 1993-1-5 8 (8.1): k·(E/f yf)·√(A w/A fc).
TEST(FlangeInducedBuckling, ByHand)
{
    // Default girder, class 4 in bending: 0.55·(210000/355)·√(7680/6000) = 368.0939; 120/368.0939 = 0.326.
    const FlangeInducedBucklingResult slender = computeFlangeInducedBuckling(webShearWork(girder(1000, 300, 20, 8)));
    EXPECT_EQ(slender.k, 0.55);
    EXPECT_NEAR(slender.limit, 368.0939, 1e-4);
    EXPECT_NEAR(slender.eta, 120 / 368.0939, 1e-6);
    EXPECT_TRUE(slender.ok);
    // Class 1: 0.4·591.549·√(5600/6000) = 228.5964; the smaller flange is A fc.
    ProjectRecord p = girder(600, 300, 20, 10);
    const FlangeInducedBucklingResult stocky = computeFlangeInducedBuckling(webShearWork(p));
    EXPECT_EQ(stocky.k, 0.4);
    EXPECT_NEAR(stocky.limit, 228.5964, 1e-4);
    p.b2 = 200;
    computeWeldedProperties(p, 6);
    EXPECT_EQ(computeFlangeInducedBuckling(webShearWork(p)).Afc, 4000);
    // A tube has no web of its own.
    p.sectionType = 3;
    EXPECT_FALSE(computeFlangeInducedBuckling(webShearWork(p)).applies);
}

// EN 1993-1-5 5.1(2): a support without an end post needs a web within the limit.
TEST(WebShearBuckling, SupportWithoutAnEndPost)
{
    ProjectRecord p = girder(1000, 300, 20, 8);
    p.endPost = 0;
    p.intermediateStiffeners = 0;
    Pass pass(p, &ProjectRecord::showWebShear);
    const WebShearBucklingResult& r = *pass.report.results.webShear;
    // 72·0.813616/1.2 = 48.817; 120/48.817 = 2.458; k τ 5.34, V bf,Rd 0 without intermediate stiffeners.
    ASSERT_TRUE(r.supportStiffeners);
    EXPECT_NEAR(r.supportStiffeners->limit, 48.8170, 1e-4);
    EXPECT_FALSE(r.supportStiffeners->ok);
    EXPECT_NEAR(r.supportStiffeners->eta, 120 / 48.8170, 1e-4);
    EXPECT_EQ(r.kTau, 5.34);
    EXPECT_EQ(r.VbfRd, 0);
    EXPECT_FALSE(r.c);
    EXPECT_TRUE(pass.has("Toel on vaja põikjäikureid"));
    EXPECT_TRUE(pass.has("V bf,Rd = 0 kN   (vaheribideta seinal a = ∞, seega c = ∞)"));
    // With an end post there is no such row, and a rigid one takes the rigid column.
    p.endPost = 2;
    const WebShearBucklingResult rigid = computeWebShearBuckling(webShearWork(p));
    EXPECT_FALSE(rigid.supportStiffeners);
    EXPECT_TRUE(rigid.VbwRdRigid);
    EXPECT_FALSE(rigid.VbwRdNonRigid);
    EXPECT_EQ(rigid.VbwRd, *rigid.VbwRdRigid);
}

}  // namespace rivo

namespace rivo {

// The JSON of the web checks: every key present, null where the member has
// no such part or the check does not apply.
TEST(WebResistances, JsonNullWhereTheMemberHasNoSuchPart)
{
    auto jsonOf = [](const ProjectRecord& p) {
        ProjectRecord q = p;
        for (int ProjectRecord::*flag : reportSectionFlags)
            q.*flag = 1;
        RecordingSurface s;
        Report report;
        report.draw(s, q);
        return nlohmann::json::parse(reportJson(q, report));
    };
    ProjectRecord p = girder(1000, 300, 20, 8);
    p.endPost = 0;
    p.intermediateStiffeners = 0;
    p.stiffR = 300;
    p.bearingLength = 100;
    nlohmann::json j = jsonOf(p);
    const nlohmann::json& inputs = j.at("inputs");
    EXPECT_EQ(inputs.at("endPost"), 0);
    EXPECT_EQ(inputs.at("intermediateStiffeners"), 0);
    EXPECT_EQ(inputs.at("bearingLength"), 100);
    for (const char* key : {"bearingEndDistance", "spanForce", "spanBearingLength"})
        EXPECT_EQ(inputs.at(key), 0) << key;
    const nlohmann::json& checks = j.at("checks");
    EXPECT_TRUE(checks.at("stiffeners").is_null());
    EXPECT_TRUE(checks.at("transverseForce").at("support").is_object());
    EXPECT_TRUE(checks.at("transverseForce").at("support").at("c").is_number());
    EXPECT_TRUE(checks.at("transverseForce").at("span").is_null());
    const nlohmann::json& web = checks.at("webShearBuckling");
    EXPECT_TRUE(web.at("supportStiffeners").is_object());
    EXPECT_TRUE(web.at("chiWRigid").is_null());
    EXPECT_TRUE(web.at("VbwRdRigid").is_null());
    EXPECT_TRUE(web.at("VbwRdNonRigid").is_number());
    EXPECT_TRUE(web.at("interaction71").is_object());
    for (const char* key : {"k", "Aw", "Afc", "limit", "ratio", "ok", "eta"})
        EXPECT_TRUE(checks.at("flangeInducedBuckling").contains(key)) << key;

    // A rigid end post and a force in the span: the rigid column, the span's 7.2 keys.
    p.endPost = 2;
    p.intermediateStiffeners = 1;
    p.spanForce = 200;
    j = jsonOf(p);
    const nlohmann::json& st = j.at("checks").at("stiffeners");
    EXPECT_TRUE(st.at("intermediate").is_object());
    EXPECT_TRUE(st.at("rigidEndPost").is_object());
    EXPECT_TRUE(st.at("nonRigidEndPost").is_null());
    EXPECT_TRUE(st.at("endPost").is_null());
    EXPECT_TRUE(j.at("checks").at("webShearBuckling").at("supportStiffeners").is_null());
    EXPECT_TRUE(j.at("checks").at("webShearBuckling").at("VbwRdNonRigid").is_null());
    EXPECT_TRUE(j.at("checks").at("transverseForce").at("support").is_null());
    const nlohmann::json& span = j.at("checks").at("transverseForce").at("span");
    EXPECT_TRUE(span.at("c").is_null());
    for (const char* key : {"ss", "kF", "m1", "m2", "lambdaBarF", "chiF", "ly", "Leff", "FRd", "FEd", "eta", "ok",
                            "eta1", "interaction72", "interaction72Ok", "interaction72Eta"})
        EXPECT_TRUE(span.contains(key) && !span.at(key).is_null()) << key;

    // A girder with two webs has no transverse force check; a tube neither, nor
    // flange-induced buckling.
    p.sectionType = sectionTwoWeb;
    j = jsonOf(p);
    EXPECT_TRUE(j.at("checks").at("transverseForce").is_null());
    EXPECT_TRUE(j.at("checks").at("flangeInducedBuckling").is_object());
    p.sectionType = 4;
    p.profH = 200;
    p.profB1 = 100;
    p.profTf1 = p.profTw = 8;
    p.secA = 4500;
    j = jsonOf(p);
    EXPECT_TRUE(j.at("checks").at("transverseForce").is_null());
    EXPECT_TRUE(j.at("checks").at("flangeInducedBuckling").is_null());
    EXPECT_FALSE(j.at("checks").contains("webShearBuckling"));
}

}  // namespace rivo
