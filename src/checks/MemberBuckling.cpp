#include "checks/MemberBuckling.h"

#include <algorithm>
#include <cmath>

#include "checks/ClassAndProperties.h"
#include "report/LineWriter.h"
#include "report/Report.h"
#include "report/SectionWriter.h"

namespace {

constexpr double curveA0 = 0.13;
constexpr double curveA = 0.21;
constexpr double curveB = 0.34;
constexpr double curveC = 0.49;
constexpr double curveD = 0.76;

}  // namespace

ImperfectionChoice chooseImperfection(int type, double h, double b1, double b2, double t1, double t2, double tw,
                                      double w, double fy, int axis)
{
    const bool yy = axis == 1;
    // Above S460 the table has no rows; the lower grades' curves are the
    // conservative side of the S460 ones.
    const bool s460 = fy == 460;
    const CurveNote gradeNote = fy > 460 ? CurveNote::aboveS460 : CurveNote::none;

    switch (type) {
    case sectionRolledI: {
        const bool slim = h / b1 > 1.2;
        if (slim && t1 <= 40)
            return {yy ? (s460 ? curveA0 : curveA) : (s460 ? curveA0 : curveB), gradeNote};
        if (slim && t1 <= 100)
            return {s460 ? curveA : (yy ? curveB : curveC), gradeNote};
        if (!slim && t1 <= 100)
            return {s460 ? curveA : (yy ? curveB : curveC), gradeNote};
        if (!slim)
            return {s460 ? curveC : curveD, gradeNote};
        return {curveD, CurveNote::notInTable};  // h/b > 1.2 with flanges over 100 mm
    }
    case sectionChannel: return {curveC, CurveNote::none};
    case sectionSquareTube:
    case sectionRectangularTube:
    case sectionCircularTube:
        // The library's tubes are cold-formed (EN 10219): curve c about both
        // axes at every grade (EN 1993-1-1 Table 6.2).
        return {curveC, CurveNote::none};
    case sectionWeldedI: return {t1 <= 40 ? (yy ? curveB : curveC) : (yy ? curveC : curveD), CurveNote::none};
    case sectionTwoWeb: {
        const bool thickWelds = 0.707 * w > std::min(t1, t2);
        const bool narrow = std::min(b1, b2) < 30;
        const bool stockyWeb = h / tw < 30;
        return {thickWelds || narrow || stockyWeb ? curveC : curveB, CurveNote::none};
    }
    default: return {curveD, CurveNote::notInTable};
    }
}

double imperfectionFactor(int type, double h, double b1, double b2, double t1, double t2, double tw, double w,
                          double fy, int axis)
{
    return chooseImperfection(type, h, b1, b2, t1, t2, tw, w, fy, axis).alpha;
}

MemberBucklingResult computeMemberBuckling(const WorkingRecord& w, double Ly, double Lz)
{
    MemberBucklingResult r;
    r.effective = w.classN == 4;
    r.Ax = r.effective ? w.Aeff : w.A;
    auto axis = [&](double L, double I, int code) {
        AxisBuckling a;
        a.L = L;
        a.lambdaBar = relativeSlenderness(w.A, r.Ax, I, w.E, w.fyk, L);
        a.curve =
            chooseImperfection(w.geoType, w.geoH, w.geoB1, w.geoB2, w.geoT1, w.geoT2, w.geoTw, w.geoAw, w.fyk, code);
        a.chi = bucklingReduction(a.curve.alpha, a.lambdaBar);
        a.NbRd = a.chi * r.Ax * w.fyk / w.gammaM1 / 1000;
        return a;
    };
    r.y = axis(Ly, w.Iy, 1);
    r.z = axis(Lz, w.Iz, 2);
    return r;
}

void drawMemberBuckling(Report& report, DrawingSurface& s)
{
    const WorkingRecord& w = report.work;
    ReportLayout& l = report.layout;
    const int x0 = l.leftMargin;
    SectionWriter out(report, s);
    auto advance = [&] { return out.advance(); };

    advance();
    advance();
    report.drawSketchBesideHeading(s);
    writePieces10(s, x0, l.curY, {"VARDA ÜLDSTABIILSUS :", styleNormal});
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
            s.setTextColour(black);
        }
        advance();
        writeGreekQuantity(s, x0 + 20, l.curY, "Nõtketegur", " c ", a.chi);
        advance();
        if (r.effective)
            writePieces10(s, x0 + 10, l.curY, {"Nõtkekandevõime N", 1}, {resistanceSub, styleSub},
                          {" = c ", styleGreek}, {"× A", 1}, {" eff ", styleSub}, {" × f", 1}, {" yk", styleSub},
                          {" / ", 1}, {"g", styleGreek}, {"M1", styleSub});
        else
            writePieces10(s, x0 + 20, l.curY, {"Nõtkekandevõime N", 1}, {resistanceSub, styleSub},
                          {" = c ", styleGreek}, {"× A", 1}, {"× f", 1}, {" yk", styleSub}, {" / ", 1},
                          {"g", styleGreek}, {"M1", styleSub});
        advance();
        writeNumbersLine(s, x0 + 20, l.curY,
                         {t("N"), sub(resistanceSub), t(" = "), num(a.chi, "%1.4lf "), t("×"), t(" "),
                          num(r.Ax, "%3.2lf "), t("× 10"), sup("-3"), t("×"), num(w.fyk, "%3.2lf "), t("/"),
                          num(w.gammaM1, "%3.2lf "), t(" = "), num(a.NbRd, "%3.2lf "), t("kN")});
    };
    block(r.y, true);
    advance();  // one blank line: the z-z block begins with its own advance
    block(r.z, false);
    advance();
    l.curX = x0;
}
