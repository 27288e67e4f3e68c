#include "report/MemberBucklingSection.h"

#include <algorithm>
#include <cmath>

#include "analysis/Classification.h"
#include "report/LineWriter.h"
#include "report/MemberStabilitySection.h"
#include "report/Report.h"
#include "report/SectionWriter.h"

namespace rivo {

// Draws the flexural buckling block of the report. A heading stands beside the section sketch,
// then the compressed section class. For the y-y axis and then the z-z axis it prints the buckling
// length, slenderness, imperfection factor, buckling factor and resistance N b,Rd. All values come
// from results computed elsewhere, and results.memberBuckling must be present. Lateral-torsional
// buckling and member interaction follow when their results exist, each with its own block's
// working record.
void drawMemberBuckling(Report& report, DrawingSurface& s)
{
    const WorkingRecord& w = report.workFor(CheckBlock::memberBuckling);
    ReportLayout& l = report.layout;
    const int x0 = l.leftMargin;
    SectionWriter out(report, s);
    auto advance = [&] { return out.advance(); };

    advance();
    advance();
    report.drawSketchBesideHeading(s);
    writePieces10(s, x0, l.curY, {"VARDA ÜLDSTABIILSUS :", styleNormal});
    out.combinationLine(CheckBlock::memberBuckling, true);
    const MemberBucklingResult& r = *report.results.memberBuckling;

    advance();
    std::string compressedClass;
    classText(w.classN, compressedClass);
    writePieces10(s, x0, l.curY, {"Surutud ristlõike klass", 1}, {" = ", 1}, {compressedClass, 1});

    auto block = [&](const AxisBuckling& a, bool yy) {
        const std::string axisSub = yy ? " yy" : " zz";
        const std::string resistanceSub = yy ? " y,b.Rd" : " z,b.Rd";
        advance();
        writePieces10(s, x0 + 10, l.curY, {yy ? "Nõtke ümber y-y telje" : "Nõtke ümber z-z telje", 1});
        advance();
        writeNumbersLine(s, x0 + 20, l.curY,
                         {t("Nõtkepikkus L"), sub(axisSub), t(" = "), num(a.L, "%3.2lf "), t(" m")});
        advance();
        writeGreekQuantity(s, x0 + 20, l.curY, "Tingsaledus", " l ", a.lambdaBar);
        advance();
        writeQuantity(s, x0 + 20, l.curY, {"Hälbetegur", styleNormal}, {" a ", styleGreek}, {"", styleSub}, "",
                      {"", styleSup}, a.curve.alpha);
        if (a.curve.note != CurveNote::none) {
            // The curve table has no row for this case: say which curve was taken.
            advance();
            s.setTextColour(red);
            if (a.curve.note == CurveNote::aboveS460)
                writePieces10(s, x0 + 20, l.curY, {"f", 1}, {" yk", styleSub},
                              {" > 460 MPa: nõtkekõver võetud kuni S420 terase järgi (tagavara kasuks)", 1});
            else
                writePieces10(s, x0 + 20, l.curY,
                              {"Nõtkekõverate tabelis rida puudub: võetud nõtkekõver d (tagavara kasuks)", 1});
            // The colour is set back so the lines after the note are not red.
            s.setTextColour(black);
        }
        advance();
        writeGreekQuantity(s, x0 + 20, l.curY, "Nõtketegur", " c ", a.chi);
        advance();
        // With an effective section the formula names A eff; the numbers line below prints r.Ax in
        // either case.
        if (r.effective)
            writePieces10(s, x0 + 10, l.curY, {"Nõtkekandevõime N", 1}, {resistanceSub, styleSub},
                          {" = c ", styleGreek}, {"× A", 1}, {" eff ", styleSub}, {" × f", 1}, {" yk", styleSub},
                          {" / ", 1}, {"g", styleGreek}, {"M1", styleSub});
        else
            writePieces10(s, x0 + 20, l.curY, {"Nõtkekandevõime N", 1}, {resistanceSub, styleSub},
                          {" = c ", styleGreek}, {"× A", 1}, {"× f", 1}, {" yk", styleSub}, {" / ", 1},
                          {"g", styleGreek}, {"M1", styleSub});
        advance();
        // Here chi goes through writePieces3Format with the label "N", the resistance subscript
        // and " = ". The "× 10⁻³" is only text, and N b,Rd is printed from the result, not worked
        // out here.
        writeNumbersLine(s, x0 + 20, l.curY,
                         {t("N"), sub(resistanceSub), t(" = "), num(a.chi, "%1.4lf "), t("×"), t(" "),
                          num(r.Ax, "%3.2lf "), t("× 10"), sup("-3"), t("×"), num(w.fyk, "%3.2lf "), t("/"),
                          num(w.gammaM1, "%3.2lf "), t(" = "), num(a.NbRd, "%3.2lf "), t("kN")});
    };
    block(r.y, true);
    advance();  // one blank line: the z-z block begins with its own advance
    block(r.z, false);
    if (const auto& ltb = report.results.lateralTorsional)
        drawLateralTorsionalBuckling(out, report.workFor(CheckBlock::lateralTorsional), *ltb);
    if (const auto& interaction = report.results.memberInteraction)
        drawMemberInteraction(out, report.workFor(CheckBlock::memberInteraction), *interaction);
    // curX goes back to the left margin for whatever is drawn next.
    advance();
    l.curX = x0;
}

}  // namespace rivo
