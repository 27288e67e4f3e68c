#include "report/WebResistanceSection.h"

#include <string>

#include "report/LineWriter.h"
#include "report/Report.h"
#include "report/SectionWriter.h"

namespace rivo {

namespace {

// "  <=  1,4   Korras!" or, red, "  >  1,4   Ei rahulda!" after a line's value,
// with η.
void verdictAfter(SectionWriter& out, int x, bool ok, const Spans& okTail, const Spans& failTail, double eta)
{
    if (ok)
        out.numbers(x, okTail);
    else
        out.numbersInRed(x, failTail);
    out.utilisation(eta, ok);
}

// The heading and η 3 of EN 1993-1-5 7.1; whether the interaction is to be checked.
bool shearInteractionNeeded(SectionWriter& out, const WorkingRecord& w, const WebShearBucklingResult& web)
{
    const ShearBendingInteraction& k = *web.interaction71;
    const int x0 = out.x0();
    out.advance(2);
    out.line(x0, {t("Paindemomendi ja põikjõu koosmõju nihkes nõtkuval seinal")});
    out.equation("EN 1993-1-5 7.1");
    out.combinationLine(CheckBlock::webShear);
    out.advance();
    const int x =
        out.numbers(x0, {greek("h"), sub("3"), t(" = V "), sub("z,Ed"), t(" / V "), sub("bw,Rd"), t(" = "),
                         num(w.VzEd, "%3.1lf"), t(" / "), num(web.VbwRd, "%3.2lf"), t(" = "), num(k.eta3, "%1.3lf")});
    if (!k.applies) {
        out.numbers(x, {t("  <=  0,5 :  koosmõju ei pea arvestama")});
        return false;
    }
    out.numbers(x, {t("  >  0,5")});
    return true;
}

// M pl,Rd of the cross-section, reduced for the axial force by EN 1993-1-1
// (6.36); false where N Ed takes the whole section and the check fails there.
bool sectionPlasticMoment(SectionWriter& out, const WorkingRecord& w, const ShearBendingInteraction& k)
{
    const int x0 = out.x0();
    out.advance();
    if (k.effectiveFlanges)
        out.numbers(x0, {t("Vöö on survel 4. klassis:  M "), sub("pl,Rd"), t(" = M "), sub("y,eff,Rd"), t(" = W "),
                         sub("eff,y,min"), t(" × f "), sub("yk"), t(" / "), greek("g"), sub(" M0"), t(" = "),
                         num(k.MplSectionRd, "%3.1lf"), t(" kNm")});
    else
        out.numbers(x0, {t("M "),
                         sub("pl,Rd"),
                         t(" = W "),
                         sub("pl,y"),
                         t(" × f "),
                         sub("yk"),
                         t(" / "),
                         greek("g"),
                         sub(" M0"),
                         t(" = "),
                         num(w.Wply / 1000, "%3.1lf"),
                         t("×10"),
                         sup("3"),
                         t(" × "),
                         num(w.fyk, "%3.0lf"),
                         t(" / "),
                         num(w.gammaM0, "%1.2lf"),
                         t(" = "),
                         num(k.MplSectionRd, "%3.1lf"),
                         t(" kNm")});
    if (k.axialReduced) {
        out.advance();
        out.numbers(x0, {t("n = N "),
                         sub("Ed"),
                         t(" / N "),
                         sub("pl,Rd"),
                         t(" = "),
                         num(w.NEd, "%3.1lf"),
                         t(" / "),
                         num(w.NplRd / 1000, "%3.1lf"),
                         t(" = "),
                         num(k.n, "%1.3lf"),
                         t(";   a = min(0,5; (A − b "),
                         sub("f1"),
                         t("×t "),
                         sub("f1"),
                         t(" − b "),
                         sub("f2"),
                         t("×t "),
                         sub("f2"),
                         t(") / A) = "),
                         num(k.a, "%1.3lf")});
        out.advance();
        if (k.n >= 1) {
            out.numbersInRed(x0, {t("n >= 1:  N "), sub("Ed"), t(" võtab kogu ristlõike, M "), sub("pl,Rd"),
                                  t(" = 0       Ei rahulda!")});
            out.utilisation(k.rowEta, false);
            return false;
        }
        out.numbers(x0, {t("M "), sub("pl,Rd"), t(" = "), num(k.MplSectionRd, "%3.1lf"), t(" × min(1; (1 − "),
                         num(k.n, "%1.3lf"), t(") / (1 − 0,5×"), num(k.a, "%1.3lf"), t(")) = "), num(k.MplRd, "%3.1lf"),
                         t(" kNm")});
        out.equation("EN 1993-1-1 (6.36)");
    }
    return true;
}

// M f,Rd and η 1, and the interaction criterion EN 1993-1-5 (7.1) unless the
// flanges carry the moment alone.
void shearInteractionCriterion(SectionWriter& out, const WorkingRecord& w, const ShearBendingInteraction& k)
{
    const int x0 = out.x0();
    out.advance();
    out.numbers(x0, {t("M "), sub("f,Rd"), t(" = "), num(k.MfRd, "%3.1lf"), t(" kNm;   "), greek("h"), sub("1"),
                     t(" = M "), sub("y,Ed"), t(" / M "), sub("pl,Rd"), t(" = "), num(w.MyEd, "%3.1lf"), t(" / "),
                     num(k.MplRd, "%3.1lf"), t(" = "), num(*k.eta1, "%1.3lf")});
    out.advance();
    if (k.flangesCarry) {
        const int x =
            out.numbers(x0, {t("M "), sub("y,Ed"), t(" = "), num(w.MyEd, "%3.1lf"), t(" kNm  <  M "), sub("f,Rd"),
                             t(" = "), num(k.MfRd, "%3.1lf"), t(" kNm:  vööd kannavad momendi üksi")});
        verdictAfter(out, x, true, {t("        Korras!")}, {}, *k.eta);
        return;
    }
    out.line(x0, {greek("h"), sub("1"), t(" + (1 − M "), sub("f,Rd"), t(" / M "), sub("pl,Rd"), t(")×(2"), greek("h"),
                  sub("3"), t(" − 1)"), sup("2"), t(" <= 1")});
    out.equation("(7.1)");
    out.advance();
    out.numbers(x0, {greek("h"),
                     sub("1"),
                     t(" + (1 − M "),
                     sub("f,Rd"),
                     t(" / M "),
                     sub("pl,Rd"),
                     t(")×(2"),
                     greek("h"),
                     sub("3"),
                     t(" − 1)"),
                     sup("2"),
                     t(" = "),
                     num(*k.eta1, "%1.3lf"),
                     t(" + (1 − "),
                     num(k.MfRd, "%3.1lf"),
                     t(" / "),
                     num(k.MplRd, "%3.1lf"),
                     t(")×(2×"),
                     num(k.eta3, "%1.3lf"),
                     t(" − 1)"),
                     sup("2")});
    out.advance();
    const int x = out.numbers(x0 + 20, {t("= "), num(*k.value, "%1.3lf")});
    verdictAfter(out, x, *k.ok, {t("  <=  1        Korras!")}, {t("  >  1       Ei rahulda!")}, *k.eta);
}

// EN 1993-1-5 7.1 (7.1)
void shearWithBending(SectionWriter& out, const WorkingRecord& w, const WebShearBucklingResult& web)
{
    const ShearBendingInteraction& k = *web.interaction71;
    if (shearInteractionNeeded(out, w, web) && sectionPlasticMoment(out, w, k))
        shearInteractionCriterion(out, w, k);
}

// The bearing, k F, F cr, m 1 and m 2 of one transverse force.
void patchInputs(SectionWriter& out, const WorkingRecord& w, const PatchLoading& p)
{
    const int x0 = out.x0();
    const double hw = w.geoH - w.geoT1 - w.geoT2, tw = w.geoTw;
    const bool support = p.type == 'c';
    out.advance(2);
    out.line(x0 + 10, {t(support ? "Toereaktsioon toeribita toel (koormuse tüüp c)"
                                 : "Koondatud jõud avas, rakendatud ülemisele vööle (koormuse tüüp a)")});
    out.advance();
    Spans bearing{t("s "), sub("s"), t(" = "), num(p.ss, "%3.1lf"), t(" mm")};
    if (p.c)
        bearing.insert(bearing.end(), {t(";   c = "), num(*p.c, "%3.1lf"), t(" mm")});
    bearing.insert(bearing.end(),
                   {t(";   b "), sub("f"), t(" = "), num(p.bf, "%3.1lf"), t(" mm;   t "), sub("f"), t(" = "),
                    num(p.tf, "%3.1lf"), t(" mm;   h "), sub("w"), t(" = "), num(hw, "%3.1lf"), t(" mm")});
    out.numbers(x0, bearing);
    out.advance();
    if (support)
        out.numbers(x0, {t("k "), sub("F"), t(" = 2 + 6×(s "), sub("s"), t(" + c) / h "), sub("w"), t(" = 2 + 6×("),
                         num(p.ss, "%3.1lf"), t(" + "), num(*p.c, "%3.1lf"), t(") / "), num(hw, "%3.1lf"), t(" = "),
                         num(p.kF, "%1.3lf"), t("  <=  6")});
    else if (w.intermediateStiffeners == 1)
        out.numbers(x0, {t("k "), sub("F"), t(" = 6 + 2×(h "), sub("w"), t(" / a)"), sup("2"), t(" = 6 + 2×("),
                         num(hw, "%3.1lf"), t(" / "), num(w.geoStiffA, "%3.1lf"), t(")"), sup("2"), t(" = "),
                         num(p.kF, "%1.3lf")});
    else
        out.numbers(x0, {t("k "), sub("F"), t(" = 6   (vaheribideta sein: a = ∞)")});
    out.equation("EN 1993-1-5 Joonis 6.1");
    out.advance();
    out.numbers(x0, {t("F "),
                     sub("cr"),
                     t(" = 0,9×k "),
                     sub("F"),
                     t("×E×t "),
                     sub("w"),
                     sup("3"),
                     t(" / h "),
                     sub("w"),
                     t(" = 0,9×"),
                     num(p.kF, "%1.3lf"),
                     t("×"),
                     num(w.E, "%3.0lf"),
                     t("×"),
                     num(tw, "%3.1lf"),
                     sup("3"),
                     t(" / "),
                     num(hw, "%3.1lf"),
                     t(" = "),
                     num(p.Fcr, "%3.1lf"),
                     t(" kN")});
    out.equation("(6.5)");
    out.advance();
    out.numbers(x0,
                {t("m "), sub("1"), t(" = f "), sub("yf"), t("×b "), sub("f"), t(" / (f "), sub("yw"), t("×t "),
                 sub("w"), t(") = "), num(p.bf, "%3.1lf"), t(" / "), num(tw, "%3.1lf"), t(" = "), num(p.m1, "%3.2lf")});
    out.equation("(6.8)");
    out.advance();
    if (p.m2Dropped)
        out.numbers(x0, {t("m "), sub("2"), t(" = 0,02×(h "), sub("w"), t(" / t "), sub("f"), t(")"), sup("2"),
                         t(" annab "), greek("l"), sub("F"), t(" = "), num(p.firstLambdaBarF, "%1.3lf"),
                         t("  <=  0,5,  seega m "), sub("2"), t(" = 0")});
    else
        out.numbers(x0, {t("m "), sub("2"), t(" = 0,02×(h "), sub("w"), t(" / t "), sub("f"), t(")"), sup("2"),
                         t(" = 0,02×("), num(hw, "%3.1lf"), t(" / "), num(p.tf, "%3.1lf"), t(")"), sup("2"), t(" = "),
                         num(p.m2, "%3.2lf")});
    out.equation("(6.9)");
}

// The loaded length to the verdict on F Rd.
void patchResistance(SectionWriter& out, const WorkingRecord& w, const PatchLoading& p)
{
    const int x0 = out.x0();
    const double tw = w.geoTw, fy = w.fyk;
    const bool support = p.type == 'c';
    const char* force = support ? "R" : "F";
    out.advance();
    if (support) {
        out.numbers(x0, {t("l "), sub("e"), t(" = min(k "), sub("F"), t("×E×t "), sub("w"), sup("2"), t(" / (2×f "),
                         sub("yw"), t("×h "), sub("w"), t("); s "), sub("s"), t(" + c) = "), num(*p.le, "%3.1lf"),
                         t(" mm")});
        out.equation("(6.13)");
        out.advance();
        out.numbers(x0, {t("l "),    sub("y"), t(" = min(l "), sub("e"), t(" + t "), sub("f"),
                         t("×(m "),  sub("1"), t("/2 + (l "),  sub("e"), t("/t "),   sub("f"),
                         t(")"),     sup("2"), t(" + m "),     sub("2"), t(")"),     sup("½"),
                         t("; l "),  sub("e"), t(" + t "),     sub("f"), t("×(m "),  sub("1"),
                         t(" + m "), sub("2"), t(")"),         sup("½"), t(") = "),  num(p.ly, "%3.1lf"),
                         t(" mm")});
        out.equation("(6.11), (6.12)");
    } else {
        Spans ly{t("l "),  sub("y"),   t(" = s "), sub("s"), t(" + 2×t "), sub("f"),  t("×(1 + (m "),
                 sub("1"), t(" + m "), sub("2"),   t(")"),   sup("½"),     t(") = "), num(p.ly, "%3.1lf"),
                 t(" mm")};
        if (w.intermediateStiffeners == 1)
            ly.insert(ly.end(), {t("  <=  a = "), num(w.geoStiffA, "%3.1lf"), t(" mm")});
        out.numbers(x0, ly);
        out.equation("(6.10)");
    }
    out.advance();
    out.numbers(x0, {greek("l"),  sub("F"),
                     t(" = (l "), sub("y"),
                     t("×t "),    sub("w"),
                     t("×f "),    sub("yw"),
                     t(" / F "),  sub("cr"),
                     t(")"),      sup("½"),
                     t(" = ("),   num(p.ly, "%3.1lf"),
                     t("×"),      num(tw, "%3.1lf"),
                     t("×"),      num(fy, "%3.0lf"),
                     t(" / ("),   num(p.Fcr, "%3.1lf"),
                     t("×10"),    sup("3"),
                     t("))"),     sup("½"),
                     t(" = "),    num(p.lambdaBarF, "%1.3lf")});
    out.equation("(6.4)");
    out.advance();
    out.numbers(x0, {greek("c"), sub("F"), t(" = 0,5 / "), greek("l"), sub("F"), t(" = "), num(p.chiF, "%1.3lf"),
                     t("  <=  1;   L "), sub("eff"), t(" = "), greek("c"), sub("F"), t("×l "), sub("y"), t(" = "),
                     num(p.Leff, "%3.1lf"), t(" mm")});
    out.equation("(6.3), (6.2)");
    out.advance();
    out.numbers(x0, {t("F "),
                     sub("Rd"),
                     t(" = f "),
                     sub("yw"),
                     t("×L "),
                     sub("eff"),
                     t("×t "),
                     sub("w"),
                     t(" / "),
                     greek("g"),
                     sub("M1"),
                     t(" = "),
                     num(fy, "%3.0lf"),
                     t("×"),
                     num(p.Leff, "%3.1lf"),
                     t("×"),
                     num(tw, "%3.1lf"),
                     t(" / ("),
                     num(w.gammaM1, "%1.2lf"),
                     t("×10"),
                     sup("3"),
                     t(") = "),
                     num(p.FRd, "%3.1lf"),
                     t(" kN")});
    out.equation("(6.1)");
    out.advance();
    const int x = out.numbers(x0, {t(force), sub(" Ed"), t(" = "), num(p.FEd, "%3.1lf"), t(" kN")});
    verdictAfter(out, x, p.ok, {t("  <=  F "), sub("Rd"), t(" = "), num(p.FRd, "%3.1lf"), t(" kN        Korras!")},
                 {t("  >  F "), sub("Rd"), t(" = "), num(p.FRd, "%3.1lf"), t(" kN       Ei rahulda!")}, p.eta);
}

// EN 1993-1-5 7.2: a force in the span with the moment and the axial force.
void patchWithBending(SectionWriter& out, const WorkingRecord& w, const PatchLoading& p)
{
    const int x0 = out.x0();
    if (const auto& k = p.withBending) {
        out.advance();
        const bool class4 = k->sectionClass == 4;
        out.numbers(x0, {greek("h"),
                         sub("1"),
                         t(" = N "),
                         sub("Ed"),
                         t(" / (f "),
                         sub("yk"),
                         t("×A"),
                         sub(class4 ? " eff" : ""),
                         t(" / "),
                         greek("g"),
                         sub("M0"),
                         t(") + (M "),
                         sub("y,Ed"),
                         t(" + N "),
                         sub("Ed"),
                         t("×e "),
                         sub("N"),
                         t(") / (f "),
                         sub("yk"),
                         t("×W"),
                         sub(class4 ? " eff,min" : " el,min"),
                         t(" / "),
                         greek("g"),
                         sub("M0"),
                         t(")")});
        out.equation("EN 1993-1-5 (4.15)");
        out.advance();
        out.numbers(x0, {greek("h"), sub("1"),
                         t(" = "),   num(k->NEd, "%3.1lf"),
                         t("×10"),   sup("3"),
                         t(" / ("),  num(w.fyk, "%3.0lf"),
                         t("×"),     num(k->A, "%3.0lf"),
                         t(" / "),   num(w.gammaM0, "%1.2lf"),
                         t(") + ("), num(w.MyEd, "%3.1lf"),
                         t("×10"),   sup("6"),
                         t(" + "),   num(k->NEd, "%3.1lf"),
                         t("×10"),   sup("3"),
                         t("×"),     num(k->eN, "%3.1lf"),
                         t(") / ("), num(w.fyk, "%3.0lf"),
                         t("×"),     num(k->W, "%3.0lf"),
                         t(" / "),   num(w.gammaM0, "%1.2lf"),
                         t(") = "),  num(k->eta1, "%1.3lf")});
        out.advance();
        out.line(x0, {greek("h"), sub("2"), t(" + 0,8×"), greek("h"), sub("1"), t(" <= 1,4,   "), greek("h"), sub("2"),
                      t(" = F "), sub("Ed"), t(" / F "), sub("Rd")});
        out.equation("EN 1993-1-5 (7.2)");
        out.advance();
        const int end =
            out.numbers(x0, {greek("h"), sub("2"), t(" + 0,8×"), greek("h"), sub("1"), t(" = "), num(p.eta, "%1.3lf"),
                             t(" + 0,8×"), num(k->eta1, "%1.3lf"), t(" = "), num(k->value, "%1.3lf")});
        verdictAfter(out, end, k->ok, {t("  <=  1,4        Korras!")}, {t("  >  1,4       Ei rahulda!")}, k->eta);
    }
}

// EN 1993-1-5 section 6: one transverse force.
void transverseForce(SectionWriter& out, const WorkingRecord& w, const PatchLoading& p)
{
    patchInputs(out, w, p);
    patchResistance(out, w, p);
    patchWithBending(out, w, p);
}

// EN 1993-1-5 section 8 (8.1)
void flangeInducedBuckling(SectionWriter& out, const WorkingRecord& w, const FlangeInducedBucklingResult& r)
{
    const int x0 = out.x0();
    out.advance(2);
    out.line(x0, {t("Vöö mõjul seina nõtkumine tala tasandis")});
    out.equation("EN 1993-1-5 8");
    out.combinationLine(CheckBlock::flangeInducedBuckling);
    out.advance();
    out.numbers(x0, {t("h "), sub("w"), t(" / t "), sub("w"), t(" <= k×(E / f "), sub("yf"), t(")×(A "), sub("w"),
                     t(" / A "), sub("fc"), t(")"), sup("½"), t(",   k = "), num(r.k, "%1.2lf"),
                     t(r.k < 0.5 ? "  (klass 1 või 2)" : "  (klass 3 või 4)")});
    out.equation("(8.1)");
    out.advance();
    out.numbers(x0, {t("A "),        sub("w"),
                     t(" = h "),     sub("w"),
                     t("×t "),       sub("w"),
                     t(" = "),       num(r.Aw, "%3.0lf"),
                     t(" mm"),       sup("2"),
                     t(";   A "),    sub("fc"),
                     t(" = min(b "), sub("f1"),
                     t("×t "),       sub("f1"),
                     t("; b "),      sub("f2"),
                     t("×t "),       sub("f2"),
                     t(") = "),      num(r.Afc, "%3.0lf"),
                     t(" mm"),       sup("2")});
    out.advance();
    const int x = out.numbers(x0, {t("h "),
                                   sub("w"),
                                   t(" / t "),
                                   sub("w"),
                                   t(" = "),
                                   num(r.ratio, "%3.2lf"),
                                   t(r.ok ? "  <=  " : "  >  "),
                                   num(r.k, "%1.2lf"),
                                   t("×("),
                                   num(w.E, "%3.0lf"),
                                   t(" / "),
                                   num(w.fyk, "%3.0lf"),
                                   t(")×("),
                                   num(r.Aw, "%3.0lf"),
                                   t(" / "),
                                   num(r.Afc, "%3.0lf"),
                                   t(")"),
                                   sup("½"),
                                   t(" = "),
                                   num(r.limit, "%3.2lf")});
    verdictAfter(out, x, r.ok, {t("        Korras!")}, {t("       Ei rahulda!")}, r.eta);
}

}  // namespace

void drawWebResistances(Report& report, DrawingSurface& s)
{
    SectionWriter out(report, s);
    const ReportResults& r = report.results;
    if (const auto& forces = r.transverseForce; forces && (forces->support || forces->span)) {
        const WorkingRecord& w = report.workFor(CheckBlock::transverseForce);
        out.advance(2);
        out.line(out.x0(), {t("Seina kandevõime põikkoormusele")});
        out.equation("EN 1993-1-5 6");
        out.combinationLine(CheckBlock::transverseForce);
        if (forces->support)
            transverseForce(out, w, *forces->support);
        if (forces->span)
            transverseForce(out, w, *forces->span);
    }
    if (r.webShear && r.webShear->interaction71)
        shearWithBending(out, report.workFor(CheckBlock::webShear), *r.webShear);
    if (const auto& f = r.flangeInducedBuckling; f && f->applies)
        flangeInducedBuckling(out, report.workFor(CheckBlock::flangeInducedBuckling), *f);
    out.advance();  // a blank line before the next section
}

}  // namespace rivo
