/*
 * Draws the cross-section resistances to axial force, to each bending check and to shear, each
 * under the load combination of the separate block. Every check prints a bold formula line, a line
 * with its numbers and unit factors, then a verdict followed by its utilisation. The values all
 * come from the working record and the computed SeparateResistances; this code only prints them,
 * with the factors that turn millimetres into the printed units. drawShearArea picks the
 * shear-area formula by section type and takes the caller's advance, so its line breaks follow the
 * same page rule.
 */
#include "report/SeparateResistancesSection.h"

#include <cmath>

#include <algorithm>

#include "analysis/EnFormulas.h"
#include "report/LineWriter.h"
#include "report/Report.h"
#include "report/SectionWriter.h"

namespace rivo {

namespace {

constexpr const char* twoDecimals = "%3.2lf ";

// The shear-area formula of the section type and its numbers, each with the
// factor Av takes: 1.2·hw·tw of a rolled I section, hw·tw of a welded girder's
// web, 2·hw·tw of the two-web girder; channels and tubes show the EN 1993-1-1
// 6.2.6(3) area they use.
template <typename Advance>
void drawShearArea(DrawingSurface& s, ReportLayout& l, const WorkingRecord& w, const SeparateResistances& r,
                   Advance advance)
{
    const int x0 = l.leftMargin;
    // Writes at the left margin and keeps curX up to date, as SectionWriter::numbers does.
    auto line = [&](const Spans& spans) { l.curX = writeNumbersLine(s, x0, l.curY, spans); };
    // Av is in mm²: /1000000 gives m², /100 gives cm², e.g. 3200 mm² prints as 32.00 cm².
    const Spans result{t(" = "), num(w.Av / 1000000, twoDecimals), t("m"),  sup("2"),
                       t(" = "), num(w.Av / 100, twoDecimals),     t("cm"), sup("2")};
    auto withResult = [&](Spans spans) {
        spans.insert(spans.end(), result.begin(), result.end());
        return spans;
    };
    // The EN areas are put in with millimetres.
    auto withResultMm = [&](Spans spans) {
        const Spans mm{t(" = "), num(w.Av, "%3.1lf mm"), sup("2"), t(" = "), num(w.Av / 100, twoDecimals), t("cm"),
                       sup("2")};
        spans.insert(spans.end(), mm.begin(), mm.end());
        return spans;
    };
    switch (w.geoType) {
    case sectionChannel:
        line({t("Lõikepindala A"), sub(" V"), t(" = min(1,2×h"), sub(" w"), t("×t"), sub(" w"), t(" ; A - 2×b×t"),
              sub(" f"), t(" + (t"), sub(" w"), t(" + r)×t"), sub(" f"), t(")")});
        advance();
        line(withResultMm({t("A"), sub(" V"), t(" = min(1,2×"), num(r.hw, "%3.1lf×"), num(w.geoTw, "%3.1lf ; "),
                           num(w.A, "%3.1lf - 2×"), num(w.geoB1, "%3.1lf×"), num(w.geoT1, "%3.1lf + ("),
                           num(w.geoTw, "%3.1lf + "), num(w.geoR, "%3.1lf)×"), num(w.geoT1, "%3.1lf)")}));
        return;
    case sectionSquareTube:
    case sectionRectangularTube:
        line({t("Lõikepindala A"), sub(" V"), t(" = A × h / (b + h)")});
        advance();
        line(withResultMm({t("A"), sub(" V"), t(" = "), num(w.A, "%3.1lf×"), num(w.geoH, "%3.1lf / ("),
                           num(w.geoB1, "%3.1lf + "), num(w.geoH, "%3.1lf)")}));
        return;
    case sectionCircularTube:
        l.curX = writePieces10(s, x0, l.curY, {"Lõikepindala A", styleNormal}, {" V", styleSub},
                               {" = 2 × A / ", styleNormal}, {"p", styleGreek});
        advance();
        line(withResultMm({t("A"), sub(" V"), t(" = 2×"), num(w.A, "%3.1lf / "), num(pi, "%1.4lf")}));
        return;
    default: {
        const char* factor = w.geoType == sectionRolledI ? "1,2 × " : w.geoType == sectionTwoWeb ? "2 × " : "";
        const char* factorNumbers = w.geoType == sectionRolledI ? "1,2×" : w.geoType == sectionTwoWeb ? "2×" : "";
        line({t("Lõikepindala A"), sub(" V"), t(" = "), t(factor), t("h"), sub(" w"), t(" × "), t("t"), sub(" w")});
        advance();
        // hw and tw are printed in millimetres with ×10⁻³, so the product reads in m².
        line(withResult({t("A"), sub(" V"), t(" = "), t(factorNumbers), num(r.hw, twoDecimals), t("×10"), sup(" -3 "),
                         t("×"), num(w.geoTw, twoDecimals), t("×10"), sup(" -3 ")}));
    }
    }
}

}  // namespace

void drawSeparateResistances(Report& report, DrawingSurface& s)
{
    // results.separate is dereferenced unchecked, so it must hold a value whenever this section is
    // drawn.
    const WorkingRecord& w = report.workFor(CheckBlock::separate);
    ReportLayout& l = report.layout;
    const SeparateResistances& r = *report.results.separate;

    SectionWriter out(report, s);
    const int x0 = out.x0();
    auto advance = [&] { return out.advance(); };
    auto bold = [&](const Spans& spans) { out.line(x0, spans, Weight::Bold); };
    auto numbers = [&](const Spans& spans) { out.numbers(x0, spans); };
    auto verdict = [&](const Spans& head, bool ok, const Spans& tail, double eta) {
        out.verdict(head, ok, tail);
        out.utilisation(eta, ok);
    };

    advance();
    advance();
    bold({t("RISTLÕIKE RIVOVUVOVO ERALDI N, M ja V-st ")});
    out.combinationLine(CheckBlock::separate);
    advance();

    // Axial force: tension (or none) against N t,Rd = N pl,Rd (6.2.3), a
    // compressive force against N c,Rd (6.2.4): A·f y/γ M0 in classes 1 to 3,
    // A eff·f y/γ M0 in class 4.
    advance();
    // A class 4 section in compression goes through the else branch first, printing N pl.Rd, and
    // its A eff resistance is added below.
    const bool grossCompression = r.NcRd && w.classN != 4;
    if (grossCompression) {
        bold({t("Survekandevõime N"), sub(" c,Rd"), t(" = A × f"), sub(" yk"), t(" / "), greek("g"), sub(" M0")});
        out.equation("(6.10)");
        advance();
        // A/100 is cm², shown with ×10⁻⁴ as m²; f yk in MPa with ×10³ gives kN/m², so N c,Rd reads
        // in kN.
        numbers({t("N"), sub(" c,Rd"), t(" = "), num(w.A / 100, twoDecimals), t("×10"), sup(" -4 "), t("×"),
                 num(w.fyk, twoDecimals), t("×10"), sup(" 3"), t(" / "), num(w.gammaM0, twoDecimals), t(" = "),
                 num(*r.NcRd, twoDecimals), t("kN")});
    } else {
        bold({t("Tõmbekandevõime N"), sub(" pl.Rd"), t(" = A  × f"), sub(" yk"), t(" / "), greek("g"), sub(" M0")});
        advance();
        numbers({t("N"), sub(" pl.Rd"), t(" = "), num(w.A / 100, twoDecimals), t("×10"), sup(" -4 "), t("×"),
                 num(w.fyk, twoDecimals), t("×10"), sup(" 3"), t(" / "), num(w.gammaM0, twoDecimals), t(" = "),
                 num(w.NplRd / 1000, twoDecimals), t("kN")});
    }
    if (r.NcRd && !grossCompression) {
        // A class 4 section in compression: the effective area.
        advance();
        advance();
        bold({t("Survekandevõime N"), sub(" c,Rd"), t(" = A"), sub(" eff"), t(" × f"), sub(" yk"), t(" / "), greek("g"),
              sub(" M0")});
        out.equation("(6.11)");
        advance();
        numbers({t("N"), sub(" c,Rd"), t(" = "), num(w.Aeff / 100, twoDecimals), t("×10"), sup(" -4 "), t("×"),
                 num(w.fyk, twoDecimals), t("×10"), sup(" 3"), t(" / "), num(w.gammaM0, twoDecimals), t(" = "),
                 num(*r.NcRd, twoDecimals), t("kN")});
    }
    advance();
    // With a compressive resistance the verdict names c,Rd; otherwise it names t,Rd with NtRd, not
    // the NplRd printed above. N Ed is shown by its size alone.
    verdict({t("N "), sub(r.NcRd ? "c,Rd" : "t,Rd"), t(" = "), num(r.NcRd ? *r.NcRd : r.NtRd, "%3.1f")}, r.axialOk,
            r.axialOk ? Spans{t(" kN  >=  N"), sub(" Ed"), t(" = "), num(std::abs(w.NEd), "%3.1lf"), t(" kN"),
                              t("   Korras!")}
                      : Spans{t(" kN  <  N"), sub(" Ed"), t(" = "), num(std::abs(w.NEd), "%3.1lf"), t(" kN"),
                              t("   Ei rahulda!")},
            r.axialEta);

    // Bending
    for (const BendingCheck& b : r.bending) {
        advance();
        advance();
        bold({t("Paindekandevõime M"), sub(b.formulaSub1), t(" = W"), sub(b.formulaSub2), t(" × "), t("f"), sub(" yk"),
              t(" / "), greek("g"), sub(" M0")});
        advance();
        // W/1000 in cm³ with ×10⁻⁶ reads as m³; R is held in N·mm and printed in kNm by /1000000,
        // while E is already in kNm.
        numbers({t("M"), sub(b.numbersSub), t(" = "), num(b.W / 1000, twoDecimals), t("×10"), sup(" -6 "), t("×"),
                 num(w.fyk, twoDecimals), t("×10"), sup(" 3"), t(" / "), num(w.gammaM0, twoDecimals), t(" = "),
                 num(b.R / 1000000, twoDecimals), t("kNm")});
        advance();
        verdict(
            {t("M "), sub(b.verdictSub), t(" = "), num(b.R / 1000000, "%3.1f")}, b.ok,
            b.ok
                ? Spans{t(" kNm  >=  M"), sub(b.designSub), t(" = "), num(b.E, "%3.1lf"), t(" kNm"), t("   Korras!")}
                : Spans{t(" kNm  <  M"), sub(b.designSub), t(" = "), num(b.E, "%3.1lf"), t(" kNm"), t("  Ei rahulda!")},
            b.eta);
    }

    // Shear
    advance();
    advance();
    bold({t("Põikjõukandevõime V"), sub(" pl.Rd"), t(" = A "), sub(" V"), t(" × "), t("f"), sub(" yk"), t(" / ("),
          greek("g"), sub("M0"), t(" × "), t("3"), sup(" ½"), t(" ) ")});
    advance();
    // The advance passed in keeps the area's formula and numbers lines under the same page-break
    // rule.
    drawShearArea(s, l, w, r, [&] { advance(); });
    advance();
    // Av in cm² times f yk in MPa times 10⁻¹ gives kN before the division by γ M0·√3; e.g. 32 cm²
    // at 355 MPa with γ M0 = 1.0 gives 1136 / 1.732 ≈ 655.9 kN.
    numbers({t("V"), sub(" pl.Rd"), t(" = "), num(w.Av / 100, twoDecimals), t("×"), num(w.fyk, twoDecimals), t("×10"),
             sup(" -1 "), t(" / ( "), num(w.gammaM0, twoDecimals), t(" × "), num(1.732051, twoDecimals), t(" )"),
             t(" = "), num(w.VplRd, twoDecimals), t("kN")});
    advance();
    verdict(
        {t("V "), sub("pl,Rd"), t(" = "), num(w.VplRd, "%3.1f")}, r.shearOk,
        r.shearOk
            ? Spans{t(" kN  >  V"), sub(" z,Ed"), t(" = "), num(w.VzEd, "%3.1lf"), t(" kN"), t("        Korras!")}
            : Spans{t(" kN  <  V"), sub(" z,Ed"), t(" = "), num(w.VzEd, "%3.1lf"), t(" kN"), t("       Ei rahulda!")},
        r.shearEta);
    // curX goes back to the margin, so the next section does not continue from the shear verdict's
    // end.
    l.curX = x0;
}

}  // namespace rivo
