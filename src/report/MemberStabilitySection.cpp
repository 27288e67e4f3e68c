/*
 * Draws the lateral-torsional buckling block and the member interaction block of the report
 * through a SectionWriter. Most lines are preceded by out.advance() and built from a list of
 * Spans, often followed by out.equation naming the clause or table used. Values come from results
 * computed elsewhere. Only a few display quantities are worked out here, such as a moment ratio
 * and the moments and resistances in the interaction equations. drawLateralTorsionalBuckling and
 * drawMemberInteraction are the entry points, and each returns early when its check does not
 * apply.
 */
#include "report/MemberStabilitySection.h"

#include <string>

#include "analysis/Classification.h"
#include "report/LineWriter.h"

namespace rivo {

namespace {

const char* diagramName(int diagram)
{
    // Any diagram value other than the three named ones prints as a constant moment.
    switch (diagram) {
    case diagramEndMoments: return "otsamomendid";
    case diagramUniformLoad: return "ühtlane koormus";
    case diagramMidspanPointLoad: return "koondatud jõud keskel";
    default: return "konstantne moment";
    }
}

const char* loadLevelName(int level)
{
    // Any other level prints as the shear centre.
    switch (level) {
    case loadTopFlange: return "ülemisel vööl";
    case loadBottomFlange: return "alumisel vööl";
    default: return "nihkekeskmes";
    }
}

// What the verdict of a resistance against its action says.
Spans resistanceTail(bool ok, const std::string& actionSub, double action, const char* unit)
{
    // The unit is written twice: after the resistance the caller printed, and after the action.
    // With ok, " y,Ed", 85.3 and "kNm" the tail reads " kNm  >=  M y,Ed = 85.3 kNm   Korras!".
    return ok ? Spans{t(std::string(" ") + unit + "  >=  M"),
                      sub(actionSub),
                      t(" = "),
                      num(action, "%3.1lf"),
                      t(std::string(" ") + unit),
                      t("   Korras!")}
              : Spans{t(std::string(" ") + unit + "  <  M"),
                      sub(actionSub),
                      t(" = "),
                      num(action, "%3.1lf"),
                      t(std::string(" ") + unit),
                      t("   Ei rahulda!")};
}

// The subscript of the section modulus a check took about `axis`.
std::string modulusName(ModulusKind kind, const char* axis)
{
    // Plastic gives "pl,y", elastic "el,y,min", and any other kind "eff,y,min".
    switch (kind) {
    case ModulusKind::plastic: return std::string("pl,") + axis;
    case ModulusKind::elastic: return std::string("el,") + axis + ",min";
    default: return std::string("eff,") + axis + ",min";
    }
}

void memberData(SectionWriter& out, const WorkingRecord& w)
{
    const int x0 = out.x0();
    out.advance();
    Spans spans{t("Külgtugede vahekaugus L"), sub("LT"), t(" = "),
                num(w.LLT, "%3.2lf "),        t("m;  "), t("momendiepüür: "),
                t(diagramName(w.diagram))};
    // ψ is printed only for end moments, and the load level only for a uniform load or a midspan
    // point load; any other diagram adds neither.
    if (w.diagram == diagramEndMoments)
        spans.insert(spans.end(), {t(",  "), greek("y"), t(" = "), num(w.psi, "%3.2lf")});
    if (w.diagram == diagramUniformLoad || w.diagram == diagramMidspanPointLoad)
        spans.insert(spans.end(), {t(",  koormus "), t(loadLevelName(w.loadLevel))});
    out.line(x0 + 10, spans);
}

void criticalMoment(SectionWriter& out, const WorkingRecord& w, const LateralTorsionalBucklingResult& r)
{
    const int x0 = out.x0() + 10;
    const MomentFactors& c = r.factors;
    out.advance();
    out.numbers(x0, {t("Tegurid (k = k"), sub("w"), t(" = 1):  C"), sub("1"), t(" = "), num(c.C1, "%1.4lf"), t(";  C"),
                     sub("2"), t(" = "), num(c.C2, "%1.3lf"), t(";  C"), sub("3"), t(" = "), num(c.C3, "%1.4lf")});
    out.equation("tabel, k = k w = 1");
    out.advance();
    // G is printed from the result; E and ν are shown as the inputs that give it.
    out.line(x0, {t("G = E / (2 × (1 + "), greek("n"), t(")) = "), num(w.E, "%3.0lf"), t(" / (2 × (1 + "),
                  num(w.nu, "%1.2lf"), t(")) = "), num(r.G, "%3.1lf"), t(" MPa")});
    out.advance();
    // compressedFlange is printed as a number; 1 reads as the upper flange and any other value as
    // the lower.
    out.line(x0, {t("Nihkekese z"), sub("s"), t(" = "), num(r.zs, "%3.1lf"), t(" mm alumisest servast;  surutud vöö "),
                  num(r.compressedFlange, "%1.0lf"), t(r.compressedFlange == 1 ? " (ülemine)" : " (alumine)")});
    out.advance();
    out.line(x0, {t("z"), sub("g"), t(" = "), num(r.zg, "%3.1lf"), t(" mm;  z"), sub("j"), t(" = "),
                  num(r.zj, "%3.2lf"), t(" mm  (positiivne surutud vöö poole)")});
    out.advance();
    out.line(x0, {t("M"),   sub("cr"),     t(" = C"), sub("1"),   t(" × "),      greek("p"), sup("2"),  t(" × E × I"),
                  sub("z"), t(" / L"),     sub("LT"), sup("2"),   t(" × ("),     t("√(I"),   sub("w"),  t(" / I"),
                  sub("z"), t(" + L"),     sub("LT"), sup("2"),   t(" × G × I"), sub("t"),   t(" / ("), greek("p"),
                  sup("2"), t(" × E × I"), sub("z"),  t(") + B"), sup("2"),      t(") − B)")});
    out.advance();
    // Section constants are printed in cm. Dividing Iz and It by 1e4 turns mm⁴ into cm⁴, and
    // dividing Iw by 1e6 turns mm⁶ into cm⁶.
    out.line(x0 + 20, {t("B = C"),   sub("2"),
                       t(" × z"),    sub("g"),
                       t(" − C"),    sub("3"),
                       t(" × z"),    sub("j"),
                       t(" = "),     num(r.B, "%3.2lf"),
                       t(" mm;  I"), sub("z"),
                       t(" = "),     num(w.Iz / 1e4, "%3.2lf "),
                       t("cm"),      sup("4"),
                       t(";  I"),    sub("t"),
                       t(" = "),     num(w.It / 1e4, "%3.2lf "),
                       t("cm"),      sup("4"),
                       t(";  I"),    sub("w"),
                       t(" = "),     num(w.Iw / 1e6, "%3.0lf "),
                       t("cm"),      sup("6")});
    out.advance();
    // The Euler force line prints Iz in cm⁴ followed by a "× 10⁴" text, and L LT times 1000, so
    // the shown terms read in mm. The value itself is r.eulerForce.
    out.numbers(x0 + 20, {greek("p"),
                          sup("2"),
                          t(" × E × I"),
                          sub("z"),
                          t(" / L"),
                          sub("LT"),
                          sup("2"),
                          t(" = "),
                          greek("p"),
                          sup("2"),
                          t(" × "),
                          num(w.E, "%3.0lf"),
                          t(" × "),
                          num(w.Iz / 1e4, "%3.2lf "),
                          t("× 10"),
                          sup("4"),
                          t(" / "),
                          num(w.LLT * 1000, "%3.0lf"),
                          sup("2"),
                          t(" = "),
                          num(r.eulerForce, "%3.2lf "),
                          t("kN")});
    out.advance();
    // M cr is shown as C1 times the Euler force times the bracket, scaled by 10⁻³. warpingTerm and
    // torsionTerm are the terms under the root, and M cr comes from the result.
    out.numbers(x0 + 20, {t("M"),
                          sub("cr"),
                          t(" = "),
                          num(c.C1, "%1.4lf"),
                          t(" × "),
                          num(r.eulerForce, "%3.2lf "),
                          t("× (√("),
                          num(r.warpingTerm, "%3.1lf"),
                          t(" + "),
                          num(r.torsionTerm, "%3.1lf"),
                          t(" + "),
                          num(r.B, "%3.2lf"),
                          sup("2"),
                          t(") − "),
                          num(r.B, "%3.2lf"),
                          t(") × 10"),
                          sup("-3"),
                          t(" = "),
                          num(r.Mcr, "%3.2lf "),
                          t("kNm")});
}

void slenderness(SectionWriter& out, const WorkingRecord& w, const LateralTorsionalBucklingResult& r)
{
    const int x0 = out.x0() + 10;
    std::string sectionClass;
    classText(r.sectionClass, sectionClass);
    out.advance();
    // W y is printed in cm³ (Wy / 1e3), with the kind of modulus as its subscript.
    Spans spans{t("W"),         sub("y"),
                t(" = W"),      sub(modulusName(r.WyKind, "y")),
                t(" = "),       num(r.Wy / 1e3, "%3.2lf "),
                t("cm"),        sup("3"),
                t("  (klass "), t(sectionClass)};
    // With a compressive N Ed the class shown is the one found under N and M together.
    if (w.NEd > 0)
        spans.insert(spans.end(), {t(" N"), sub("Ed"), t(" ja M"), sub("y,Ed"), t(" koosmõjul")});
    spans.push_back(t(")"));
    out.numbers(x0, spans);
    out.equation("tabel 6.7");
    out.advance();
    // The printed factors make the root dimensionless. W y in cm³ × 10³ times f yk gives Nmm, and
    // M cr in kNm × 10⁶ gives Nmm. With W y 628.00, f yk 355 and M cr 300, √(628 × 10³ × 355 /
    // (300 × 10⁶)) = √0.7431 = 0.8621.
    out.numbers(x0, {greek("l"),  sub("LT"),
                     t(" = √(W"), sub("y"),
                     t(" × f"),   sub("yk"),
                     t(" / M"),   sub("cr"),
                     t(") = √("), num(r.Wy / 1e3, "%3.2lf "),
                     t("× 10"),   sup("3"),
                     t(" × "),    num(w.fyk, "%3.2lf "),
                     t("/ ("),    num(r.Mcr, "%3.2lf "),
                     t("× 10"),   sup("6"),
                     t(")) = "),  num(r.lambdaBarLT, "%1.4lf")});
    out.equation("(6.56)");
}

void ignoredLine(SectionWriter& out, const WorkingRecord& w, const LateralTorsionalBucklingResult& r)
{
    const int x0 = out.x0() + 10;
    out.advance();
    // Reached only for an ignored check, and either criterion lets it be ignored. The line shows λ
    // LT ≤ λ LT,0 when that holds, and otherwise the ratio M y,Ed / M cr against λ LT,0². With λ
    // LT,0 = 0.4 the ratio is compared with 0.16, and the ratio is worked out here.
    if (r.lambdaBarLT <= r.lambdaBarLT0)
        out.numbers(x0, {greek("l"), sub("LT"), t(" = "), num(r.lambdaBarLT, "%1.4lf"), t(" <= "), greek("l"),
                         sub("LT,0"), t(" = "), num(r.lambdaBarLT0, "%1.2lf"), t(":  kiivet ei ole vaja arvestada")});
    else
        out.numbers(x0, {t("M"), sub("y,Ed"), t(" / M"), sub("cr"), t(" = "), num(w.MyEd / r.Mcr, "%1.4lf"), t(" <= "),
                         greek("l"), sub("LT,0"), sup("2"), t(" = "), num(r.lambdaBarLT0 * r.lambdaBarLT0, "%1.4lf"),
                         t(":  kiivet ei ole vaja arvestada")});
    out.equation("6.3.2.2(4)");
}

void reduction(SectionWriter& out, const WorkingRecord& w, const LateralTorsionalBucklingResult& r)
{
    const int x0 = out.x0() + 10;
    // Without f the general case is printed as curve d, with Φ from 0.2 and λ². With f, Φ uses 0.4
    // and 0.75 λ², and k c, f and χ LT,mod follow.
    const bool general = !r.f.has_value();
    // value_or(0) makes a missing α, Φ or χ print as 0.
    const double a = r.alphaLT.value_or(0), phi = r.PhiLT.value_or(0), chi = r.chiLT.value_or(0);
    const double lam = r.lambdaBarLT;
    out.advance();
    if (general)
        out.numbers(x0, {t("Üldjuht, kiivekõver d:  "), greek("a"), sub("LT"), t(" = "), num(a, "%1.2lf")});
    else
        out.numbers(x0, {t("Kiivekõver "),
                         t(a == 0.34   ? "b"
                           : a == 0.49 ? "c"
                                       : "d"),
                         t(" (h / b = "), num(w.geoH / std::min(w.geoB1, w.geoB2), "%1.2lf"), t("):  "), greek("a"),
                         sub("LT"), t(" = "), num(a, "%1.2lf")});
    out.equation(general ? "tabel 6.3" : "tabel 6.5");
    out.advance();
    if (general)
        out.numbers(x0, {greek("F"), sub("LT"), t(" = 0.5 × (1 + "), num(a, "%1.2lf"), t(" × ("), num(lam, "%1.4lf"),
                         t(" − 0.2) + "), num(lam, "%1.4lf"), sup("2"), t(") = "), num(phi, "%1.4lf")});
    else
        out.numbers(x0, {greek("F"), sub("LT"), t(" = 0.5 × (1 + "), num(a, "%1.2lf"), t(" × ("), num(lam, "%1.4lf"),
                         t(" − 0.4) + 0.75 × "), num(lam, "%1.4lf"), sup("2"), t(") = "), num(phi, "%1.4lf")});
    out.advance();
    // In the general case the spans for the 1 / λ² limit are empty texts, so both cases pass the
    // same number of spans.
    out.numbers(x0, {greek("c"), sub("LT"), t(" = 1 / ("), num(phi, "%1.4lf"), t(" + √("), num(phi, "%1.4lf"), sup("2"),
                     t(general ? " − " : " − 0.75 × "), num(lam, "%1.4lf"), sup("2"), t(")) = "), num(chi, "%1.4lf"),
                     t(general ? "  (<= 1)" : "  (<= 1;  <= 1 / "), greek(general ? "" : "l"), sub(general ? "" : "LT"),
                     sup(general ? "" : "2"), t(general ? "" : ")")});
    out.equation(general ? "(6.56)" : "(6.57)");
    if (!general) {
        out.advance();
        // k c, f and χ LT,mod are dereferenced only in this branch, where f is present. With k c
        // 0.94 and λ 1.0, f = 1 − 0.5 × 0.06 × (1 − 2 × 0.04) = 0.9724.
        out.numbers(x0, {t("k"), sub("c"), t(" = "), num(*r.kc, "%1.4lf"), t(";  f = 1 − 0.5 × (1 − "),
                         num(*r.kc, "%1.4lf"), t(") × (1 − 2 × ("), num(lam, "%1.4lf"), t(" − 0.8)"), sup("2"),
                         t(") = "), num(*r.f, "%1.4lf"), t("  (<= 1)")});
        out.advance();
        out.numbers(x0, {greek("c"), sub("LT,mod"), t(" = "), greek("c"), sub("LT"), t(" / f = "), num(chi, "%1.4lf"),
                         t(" / "), num(*r.f, "%1.4lf"), t(" = "), num(*r.chiLTmod, "%1.4lf")});
        out.equation("(6.58)");
    }
    // M b,Rd uses χ LT in the general case and χ LT,mod otherwise, and the formula's subscript
    // follows the same choice.
    const double used = general ? chi : *r.chiLTmod;
    out.advance();
    out.numbers(x0, {t("M"),
                     sub("b,Rd"),
                     t(" = "),
                     greek("c"),
                     sub(general ? "LT" : "LT,mod"),
                     t(" × W"),
                     sub("y"),
                     t(" × f"),
                     sub("yk"),
                     t(" / "),
                     greek("g"),
                     sub("M1"),
                     t(" = "),
                     num(used, "%1.4lf"),
                     t(" × "),
                     num(r.Wy / 1e3, "%3.2lf "),
                     t("× 10"),
                     sup("3"),
                     t(" × "),
                     num(w.fyk, "%3.2lf "),
                     t("/ "),
                     num(w.gammaM1, "%3.2lf "),
                     t(" = "),
                     num(*r.MbRd, "%3.2lf "),
                     t("kNm")});
    out.equation("(6.55)");
    out.advance();
    // M b,Rd, ok and η are dereferenced without a check, so they must be present whenever the
    // section is open and the check is not ignored.
    out.verdict({t("M "), sub("b,Rd"), t(" = "), num(*r.MbRd, "%3.1f")}, *r.ok,
                resistanceTail(*r.ok, " y,Ed", w.MyEd, "kNm"));
    out.utilisation(*r.eta, *r.ok);
}

// N Rk, M y,Rk and M z,Rk of EN 1993-1-1 Table 6.7, and a class 4 section's
// added moments from the shift of its axis.
void characteristicResistances(SectionWriter& out, const WorkingRecord& w, const MemberInteractionResult& r)
{
    const int x1 = out.x0() + 10;
    // The effective area is used and named when the result says so. Areas are printed in cm² (A /
    // 1e2) followed by a "× 10²" text.
    const double area = r.effectiveArea ? w.Aeff : w.A;
    out.advance();
    out.numbers(x1, {t("N"), sub("Rk"), t(" = A"), sub(r.effectiveArea ? "eff" : ""), t(" × f"), sub("yk"), t(" = "),
                     num(area / 1e2, "%3.2lf "), t("× 10"), sup("2"), t(" × "), num(w.fyk, "%3.2lf"), t(" = "),
                     num(r.NRk, "%3.2lf "), t("kN")});
    out.equation("tabel 6.7");
    // Used for both axes, which differ only in the modulus and resistance passed.
    auto momentLine = [&](const char* axis, const MemberModulus& m, double resistance) {
        out.advance();
        out.numbers(x1, {t("M"), sub(std::string(axis) + ",Rk"), t(" = W"), sub(modulusName(m.kind, axis)), t(" × f"),
                         sub("yk"), t(" = "), num(m.W / 1e3, "%3.2lf "), t("× 10"), sup("3"), t(" × "),
                         num(w.fyk, "%3.2lf"), t(" = "), num(resistance, "%3.2lf "), t("kNm")});
    };
    momentLine("y", r.Wy, r.MyRk);
    momentLine("z", r.Wz, r.MzRk);
    if (r.sectionClass == 4) {
        out.advance();
        out.numbers(x1, {greek("D"),
                         t("M"),
                         sub("y,Ed"),
                         t(" = N"),
                         sub("Ed"),
                         t(" × |e"),
                         sub("N,y"),
                         t("| = "),
                         num(r.deltaMyEd, "%3.2lf "),
                         t("kNm;  "),
                         greek("D"),
                         t("M"),
                         sub("z,Ed"),
                         t(" = N"),
                         sub("Ed"),
                         t(" × |e"),
                         sub("N,z"),
                         t("| = "),
                         num(r.deltaMzEd, "%3.2lf "),
                         t("kNm")});
    }
}

// One of EN 1993-1-1 (6.61) and (6.62): the criterion, its numbers and its verdict.
void interactionEquation(SectionWriter& out, const WorkingRecord& w, const MemberInteractionResult& r,
                         const char* number, const char* axis, double n, double ky, double kz, double value, bool ok)
{
    const int x1 = out.x0() + 10;
    // The moments include the shift moments ΔM, and the y resistance is reduced by χ LT while the
    // z one is not. These numbers are only for display; value and ok come from the result.
    const double My = w.MyEd + r.deltaMyEd, Mz = w.MzEd + r.deltaMzEd;
    const double MyR = r.chiLT * r.MyRk / w.gammaM1, MzR = r.MzRk / w.gammaM1;
    out.advance();
    // axis picks the subscripts: "y" gives χ y, k yy and k yz, and "z" gives χ z, k zy and k zz.
    out.line(x1, {t("N"),     sub("Ed"),   t(" / ("),   greek("c"),
                  sub(axis),  t(" N"),     sub("Rk"),   t(" / "),
                  greek("g"), sub("M1"),   t(") + k"),  sub(std::string(axis) + "y"),
                  t(" (M"),   sub("y,Ed"), t(" + "),    greek("D"),
                  t("M"),     sub("y,Ed"), t(") / ("),  greek("c"),
                  sub("LT"),  t(" M"),     sub("y,Rk"), t(" / "),
                  greek("g"), sub("M1"),   t(") + k"),  sub(std::string(axis) + "z"),
                  t(" (M"),   sub("z,Ed"), t(" + "),    greek("D"),
                  t("M"),     sub("z,Ed"), t(") / (M"), sub("z,Rk"),
                  t(" / "),   greek("g"),  sub("M1"),   t(") <= 1")});
    out.equation(number);
    out.advance();
    out.numbers(x1 + 20, {num(n, "%1.4lf"), t(" + "), num(ky, "%1.4lf"), t(" × "), num(My, "%3.2lf"), t(" / "),
                          num(MyR, "%3.2lf"), t(" + "), num(kz, "%1.4lf"), t(" × "), num(Mz, "%3.2lf"), t(" / "),
                          num(MzR, "%3.2lf"), t(" = "), num(value, "%1.4lf")});
    out.advance();
    // The verdict prints the value to three decimals against 1.
    out.verdict({t("Valem "), t(number), t(": "), num(value, "%1.3f")}, ok,
                ok ? Spans{t("  <=  1"), t("   Korras!")} : Spans{t("  >  1"), t("   Ei rahulda!")});
    out.utilisation(value, ok);
}

}  // namespace

void drawLateralTorsionalBuckling(SectionWriter& out, const WorkingRecord& w, const LateralTorsionalBucklingResult& r)
{
    const int x0 = out.x0();
    out.advance();
    out.advance();
    out.line(x0, {t("KIIVEPÜSIVUS")}, Weight::Bold);
    out.equation("EN 1993-1-1 6.3.2");
    out.combinationLine(CheckBlock::lateralTorsional);
    memberData(out, w);
    // A closed section stops after the member data, with no critical moment, slenderness or
    // verdict.
    if (r.closedSection) {
        out.advance();
        out.line(x0 + 10, {t("Kinnine ristlõige ei kaota kiivepüsivust:  "), greek("c"), sub("LT"), t(" = 1")});
        return;
    }
    criticalMoment(out, w, r);
    if (r.channelTwist) {
        out.advance();
        out.line(x0 + 10, {t("Märkus: nihkekeskmest eemal rakenduv koormus väänab U-profiili ka ise; seda see "
                             "kontroll ei hõlma.")});
    }
    slenderness(out, w, r);
    // An ignored check prints no resistance, verdict or utilisation.
    if (r.ignored)
        ignoredLine(out, w, r);
    else
        reduction(out, w, r);
}

void drawMemberInteraction(SectionWriter& out, const WorkingRecord& w, const MemberInteractionResult& r)
{
    const int x0 = out.x0();
    const int x1 = x0 + 10;
    out.advance();
    out.advance();
    out.line(x0, {t("PAINDE JA SURVE KOOSMÕJU")}, Weight::Bold);
    out.equation("EN 1993-1-1 6.3.3");
    out.combinationLine(CheckBlock::memberInteraction);
    out.advance();
    // A member that is not compressed prints only the heading, the combination line and this note.
    if (!r.applies) {
        out.line(x1, {t("N"), sub("Ed"), t(" <= 0: varras ei ole surutud, punkt 6.3.3 ei rakendu")});
        return;
    }
    out.line(x1,
             {t("Varras loetakse sõlmede horisontaalnihke eest kinnitatuks (C"), sub("my"), t(" = 0.9 ei rakendata)")});

    std::string sectionClass;
    classText(r.sectionClass, sectionClass);
    out.advance();
    out.line(x1, {t("Ristlõike klass N"), sub("Ed"), t(" ja M"), sub("y,Ed"), t(" koosmõjul = "), t(sectionClass),
                  t(r.closedTable ? ";  väändedeformatsioonidele mittetundlik varras"
                                  : ";  väändedeformatsioonidele tundlik varras")});
    // closedTable picks both the wording about torsional deformation and the table cited, B.1 or
    // B.2.
    out.equation(r.closedTable ? "tabel B.1" : "tabel B.2");

    characteristicResistances(out, w, r);
    if (r.grossSlenderness) {
        out.advance();
        out.numbers(x1, {t("Klass "), t(sectionClass), t(" < IV: brutopindalaga A  "), greek("l"), sub("y"), t(" = "),
                         num(r.lambdaBarY, "%1.4lf"), t(";  "), greek("l"), sub("z"), t(" = "),
                         num(r.lambdaBarZ, "%1.4lf")});
        out.equation("(6.50)");
    }
    out.advance();
    out.numbers(x1, {greek("c"), sub("y"), t(" = "), num(r.chiy, "%1.4lf"), t(";  "), greek("c"), sub("z"), t(" = "),
                     num(r.chiz, "%1.4lf"), t(";  "), greek("c"), sub("LT"), t(" = "), num(r.chiLT, "%1.4lf")});
    out.advance();
    // C my and C mLT are printed as one value, and C mz is shown from ψ z.
    out.numbers(x1, {t("C"), sub("my"), t(" = C"), sub("mLT"), t(" = "), num(r.Cmy, "%1.3lf"), t(";  C"), sub("mz"),
                     t(" = 0.6 + 0.4 × "), greek("y"), sub("z"), t(" = "), num(r.Cmz, "%1.3lf")});
    out.equation("tabel B.3");
    out.advance();
    out.numbers(x1, {t("n"), sub("y"), t(" = N"), sub("Ed"), t(" / ("), greek("c"), sub("y"), t(" × N"), sub("Rk"),
                     t(" / "), greek("g"), sub("M1"), t(") = "), num(r.ny, "%1.4lf"), t(";  n"), sub("z"), t(" = "),
                     num(r.nz, "%1.4lf")});
    out.advance();
    out.numbers(x1, {t("k"), sub("yy"), t(" = "), num(r.k.kyy, "%1.4lf"), t(";  k"), sub("yz"), t(" = "),
                     num(r.k.kyz, "%1.4lf"), t(";  k"), sub("zy"), t(" = "), num(r.k.kzy, "%1.4lf"), t(";  k"),
                     sub("zz"), t(" = "), num(r.k.kzz, "%1.4lf")});

    // Each equation prints its own criterion, numbers, verdict and utilisation, (6.61) with n y
    // and (6.62) with n z.
    interactionEquation(out, w, r, "(6.61)", "y", r.ny, r.k.kyy, r.k.kyz, r.eq661, r.ok661);
    interactionEquation(out, w, r, "(6.62)", "z", r.nz, r.k.kzy, r.k.kzz, r.eq662, r.ok662);
}

}  // namespace rivo
