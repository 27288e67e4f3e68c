#include "report/WebShearBucklingSection.h"

#include <algorithm>
#include <cmath>

#include "analysis/EnFormulas.h"
#include "analysis/WeldedSection.h"
#include "drawings/SectionSketch.h"
#include "report/LineWriter.h"
#include "report/Report.h"
#include "report/SectionWriter.h"
#include "report/WebResistanceSection.h"

namespace rivo {

namespace {

// What every part of the section writes with and from.
struct WebShearLines {
    Report& report;
    DrawingSurface& s;
    SectionWriter& out;
    const WorkingRecord& w;
    const WebShearBucklingResult& r;
    int x0;

    // A plain line of text; the report's current x stays where it was.
    void text10(int x, const char* text) const
    {
        writePieces10(s, x, report.layout.curY, {text, styleNormal});
    }
};

// The heading and the general requirements of the check.
void heading(const WebShearLines& p)
{
    p.out.advance(2);
    p.report.drawSketchBesideHeading(p.s);
    p.text10(p.x0, "SEINA NIHKESTABIILSUS :");
    p.out.combinationLine(CheckBlock::webShear, true);
    p.out.advance(1);
    p.text10(p.x0 + 10, "Üldnõuded");
    p.out.advance(1);
    p.text10(p.x0 + 10, "1. Konstantse ristlõikega ja paralleelsete vöödega tala");
    p.out.advance(1);
    p.text10(p.x0 + 10, "2. Paneelid moodustatakse jäikade põikjäikurite abil");
    p.out.advance(1);
    p.text10(p.x0 + 10, "3. Augud ja avad on paneelis väikesed");
    p.out.advance(1);
    p.text10(p.x0 + 10, "4. Toeribid võivad olla kas jäigad või painduvad");
}

// What the member has: its end post, its intermediate stiffeners and the k τ of its panel.
void panelInputs(const WebShearLines& p)
{
    const WebShearBucklingResult& r = p.r;
    const int x0 = p.x0;
    p.out.advance(2);
    const char* post = r.endPost == 2   ? "jäik (kaks kahepoolset ribi)"
                       : r.endPost == 1 ? "painduv (üks kahepoolne ribi)"
                                        : "puudub";
    p.out.numbers(x0, {t("Toeribi: "), t(post)});
    p.out.advance(1);
    if (r.intermediate)
        p.out.numbers(x0, {t("Vaheribid: sammuga a = "), num(p.w.geoStiffA, "%3.1lf"), t(" mm")});
    else
        p.out.numbers(x0, {t("Vaheribid: puuduvad")});
    p.out.advance(1);
    // EN 1993-1-5 (A.5)
    if (!r.intermediate) {
        p.out.numbers(x0, {t("k "), sub("t"), t(" = 5,34   (vaheribideta sein: a = ∞)")});
    } else {
        const double a = p.w.geoStiffA;
        const bool longPanel = a / r.hw >= 1;
        p.out.numbers(x0, {t("k "), sub("t"), t(longPanel ? " = 5,34 + 4×(h " : " = 4 + 5,34×(h "), sub("w"),
                           t(" / a)"), sup("2"), t(longPanel ? " = 5,34 + 4×(" : " = 4 + 5,34×("), num(r.hw, "%3.1lf"),
                           t(" / "), num(a, "%3.1lf"), t(")"), sup("2"), t(" = "), num(r.kTau, "%1.2lf")});
    }
}

// hw/tw against a limit: the relation, and whether a check and stiffeners are needed.
void ratioLine(const WebShearLines& p, const Spans& relationPieces, double limit)
{
    const WebShearBucklingResult& r = p.r;
    const int x = p.out.numbers(p.x0, {t("h"), sub(" w"), t(" / t = "), t(lengthLabel(r.hw) + " "), t("/ "),
                                       t(lengthLabel(p.w.geoTw)), t(" = "), num(r.slendernessRatio, "%3.2lf")});
    if (r.slendernessRatio == limit) {
        p.s.setTextColour(black);
        return;
    }
    Spans relation{t(r.slendernessRatio > limit ? " > " : " < ")};
    relation.insert(relation.end(), relationPieces.begin(), relationPieces.end());
    relation.push_back(t(" = "));
    relation.push_back(num(limit, "%3.2lf"));
    p.out.numbers(x, relation);
    p.out.advance(1);
    const int y = p.report.layout.curY;
    if (r.slendernessRatio > limit) {
        p.s.setTextColour(red);
        writePieces3(p.s, p.x0, y, {"Nihkestabiilsuse kontroll ja toeribid vajalikud!", 1}, {}, {});
    } else {
        writePieces3(p.s, p.x0 + 20, y, {"Nihkestabiilsuse kontroll ja toeribid pole vajalikud!", 1}, {}, {});
    }
    p.s.setTextColour(black);
}

// Whether the web needs the check and stiffeners, and at a support without an end post.
void needForCheck(const WebShearLines& p)
{
    const WebShearBucklingResult& r = p.r;
    const int x0 = p.x0;
    const double fy = p.w.fyk;
    p.out.advance(2);
    p.text10(x0, "Tala  seina nihkestabiilsuse kontroll ja toeribid on vajalikud, kui");
    p.out.advance(1);
    if (r.intermediate) {
        p.out.numbers(x0, {t("jäigastatud seinal h "), sub("w "), t("/ t "), t("> "), t("31×(235×k "), sub("t"),
                           t(" / f "), sub("yk"), t(") "), sup(" ½ "), t("/ "), greek("h")});
        p.out.advance(1);
        ratioLine(p,
                  {t("31×(235×"), num(r.kTau, "%1.2lf"), t(" / "), num(fy, "%3.0lf"), t(") "), sup("½ "), t("/ "),
                   num(r.etaFactor, "%1.1lf")},
                  r.stiffenedLimit);
    } else {
        p.out.numbers(x0, {t("jäigastamata seinal h "), sub("w "), t("/ t "), t("> "), t("72×(235/ f "), sub("yk"),
                           t(") "), sup("½ "), greek("/ h ")});
        p.out.advance(1);
        ratioLine(p, {t("72×(235/"), num(fy, "%3.0lf"), t(") "), sup("½ "), t("/"), num(r.etaFactor, "%3.1lf")},
                  r.unstiffenedLimit);
    }
    if (const auto& need = r.supportStiffeners) {
        // A support without an end post: the web must not need one there.
        p.out.advance(1);
        const int x = p.out.numbers(x0, {t("Toeribita toel:  h "), sub("w"), t(" / t "), sub("w"), t(" = "),
                                         num(need->ratio, "%3.2lf"), t(need->ok ? "  <=  " : "  >  "),
                                         num(need->limit, "%3.2lf")});
        if (need->ok) {
            p.out.numbers(x, {t("        Korras!")});
        } else {
            p.out.numbersInRed(x, {t("       Ei rahulda!")});
        }
        p.out.utilisation(need->eta, need->ok);
        if (!need->ok) {
            p.out.advance(1);
            p.out.numbersInRed(x0 + 20, {t("Toel on vaja põikjäikureid")});
        }
    }
}

// The web's share V bw,Rd as a formula, and the web's slenderness λ w.
void webSlenderness(const WebShearLines& p)
{
    const WebShearBucklingResult& r = p.r;
    const int x0 = p.x0;
    p.out.advance(2);
    p.text10(x0, "Tala seina osakaal nihkekandevõimes");
    p.out.advance(1);
    // From the first Greek piece on, one writePieces10 call: its ½ is raised in
    // the normal height.
    const int x = p.out.numbers(x0, {t("V "), sub("bw,Rd "), t("= ")});
    writePieces10(p.s, x, p.report.layout.curY, {"c", styleGreek}, {"× f ", 1}, {"yw ", styleSub}, {"× h ", 1},
                  {"w", styleSub}, {"× t /(3 ", 1}, {"½", styleSup}, {" g", styleGreek}, {"M1", styleSub}, {" )", 1});
    p.out.advance(1);
    p.out.advance(1);
    p.out.numbers(x0,
                  {t("Tala seina saledus"), greek(" l"), sub(" w "), t("= "), t("h "), sub("w"), t(" / "),
                   t("(37,4×t "), sub("w"), t(" ×"), greek("e "), t("×(k "), sub("t "), t(") "), sup("½ "), t(")")});
    p.out.advance(1);
    p.out.numbers(x0, {greek(" l "), sub("w"), t(" = "), num(r.hw, "%3.1lf"), t("/ (37,4×"), num(p.w.geoTw, "%3.1lf"),
                       t("×"), num(r.eps, "%1.2lf"), t("×("), num(r.kTau, "%1.2lf"), t(")"), sup("½ "), t(") = "),
                       num(r.lambdaBarW, "%3.2lf")});
}

// χ w of the end post's column, EN 1993-1-5 Table 5.1.
void chiLine(const WebShearLines& p, bool rigid, double chi)
{
    const WebShearBucklingResult& r = p.r;
    Spans spans{greek("c "), sub("w "), t("= ")};
    if (r.band == 1) {
        spans.push_back(num(r.etaFactor, "%1.2lf"));
    } else if (r.band == 3 && rigid) {
        spans.insert(spans.end(), {t("1,37 / (0,7 +"), num(r.lambdaBarW, "%3.2lf"), t(" ) ="), num(chi, "%1.3lf")});
    } else {
        spans.insert(spans.end(), {t("0,83 / "), num(r.lambdaBarW, "%3.2lf"), t("="), num(chi, "%1.3lf")});
    }
    p.out.numbers(p.x0, spans);
}

// V bw,Rd with the numbers put in, EN 1993-1-5 (5.2).
void webLine(const WebShearLines& p, bool rigid, double chi, double vbw)
{
    const WebShearBucklingResult& r = p.r;
    const bool bare = !rigid && r.band == 3;  // this one line's subscript has no trailing blank
    // Two calls split right after a number group the pieces as one call
    // does, so they print the same line.
    const int x = p.out.numbers(p.x0, {t(" V "), sub(bare ? "bw,Rd" : "bw,Rd "), t(" = "), num(chi, "%1.3lf")});
    p.out.numbers(x, {t("×"), num(p.w.fyk, "%3.0lf"), t("×"), num(r.hw, "%3.1lf"), t("×10 "), sup("-3 "), t("×"),
                      num(p.w.geoTw, "%3.1lf"), t("/ ("), t("3 "), sup("½ "), num(p.w.gammaM1, "%1.2lf"), t(")"),
                      t(" = "), num(vbw, "%3.2lf"), t(" kN ")});
}

// The web's share: χ w and V bw,Rd in the column of the end post the member has.
void webContribution(const WebShearLines& p)
{
    const WebShearBucklingResult& r = p.r;
    p.out.advance(2);
    const bool rigid = r.endPost == 2;
    p.text10(p.x0, rigid            ? "Jäiga toeribi korral"
                   : r.endPost == 1 ? "Painduva toeribi korral"
                                    : "Toeribita tala korral (nagu painduva toeribi korral)");
    p.out.advance(1);
    chiLine(p, rigid, r.chiW);
    p.out.advance(1);
    webLine(p, rigid, r.chiW, r.VbwRd);
}

// The flanges' share V bf,Rd, EN 1993-1-5 (5.8).
void flangeContribution(const WebShearLines& p)
{
    const WebShearBucklingResult& r = p.r;
    const int x0 = p.x0;
    p.out.advance(2);
    writePieces10(p.s, x0, p.report.layout.curY, {"Tala vööde osakaal nihkekandevõimes", 1}, {" on", 1}, {" V ", 1},
                  {"bf,Rd ", styleSub}, {"       vt. EVS-EN-1993-1-5:2008  valem(5.8)", 1});
    if (r.flangeAxialFactor < 1) {
        p.out.advance(1);
        p.out.numbers(x0, {t("Pikijõu tõttu M "), sub("f,Rd"), t(" × (1 − |N "), sub("Ed"), t("| / ((A "), sub("f1"),
                           t(" + A "), sub("f2"), t(") × f "), sub("yk"), t(" / "), greek("g"), sub(" M0"),
                           t(")) = M "), sub("f,Rd"), t(" × "), num(r.flangeAxialFactor, "%1.3lf")});
        p.out.equation("EN 1993-1-5 5.4(2)");
    }
    p.out.advance(1);
    if (r.c)
        p.out.numbers(x0, {t("V "), sub("bf,Rd "), t("= "), num(r.VbfRd, "%3.2lf"), t(" kN ")});
    else
        p.out.numbers(x0, {t("V "), sub("bf,Rd "), t("= 0 kN   (vaheribideta seinal a = ∞, seega c = ∞)")});
}

// V b,Rd, the sum of the two shares up to its upper limit, EN 1993-1-5 (5.1).
void totalResistance(const WebShearLines& p)
{
    const WebShearBucklingResult& r = p.r;
    const int x0 = p.x0;
    p.out.advance(2);
    p.text10(x0, "Tala seina summaarne nihkekandevõime");
    p.out.advance(1);
    int x =
        p.out.numbers(x0, {t("V "), sub("b,Rd "), t("= "), t("V "), sub("bw,Rd "), t("+ V"), sub("bf,Rd "), t("<= ")});
    writePieces10(p.s, x, p.report.layout.curY, {"h", styleGreek}, {"× f ", 1}, {"yw ", styleSub}, {"× h ", 1},
                  {"w", styleSub}, {"× t /(3 ", 1}, {"½", styleSup}, {" g", styleGreek}, {"M1", styleSub}, {" )", 1});
    p.out.advance(1);
    x = p.out.numbers(x0,
                      {greek("h "), t("×f "), sub("yw "), t("×h "), sub("w "), t("×t"), sub("w "), t("/(3 "), t("½ "),
                       t("×"), greek("g "), sub("M1 "), t("×10 "), sup("3"), t(") = "), num(r.etaFactor, "%1.2lf")});
    p.out.numbers(x, {t("×"), num(p.w.fyk, "%3.0lf"), t("×"), num(r.hw, "%3.1lf"), t("×"), num(p.w.geoTw, "%3.1lf"),
                      t(" /(3 "), sup("½ "), t("×"), num(p.w.gammaM1, "%1.2lf"), t("×"), t("1000 ) = "),
                      num(r.VbRdMax, "%3.2lf"), t(" kN ")});
    p.out.advance(1);
    Spans sum{t(" V "), sub("b,Rd "),           t(" = "), num(r.VbwRd, "%3.2lf"),
              t("+"),   num(r.VbfRd, "%3.2lf"), t("= "),  num(r.VbRdSum, "%3.2lf")};
    if (r.VbRdMax > r.VbRdSum) {
        sum.insert(sum.end(), {t(" kN  <= "), num(r.VbRdMax, "%3.2lf"), t(" kN "),
                               t("  EVS-EN-1993-1-5:2008  valem(5.1)  rahuldatud")});
    } else {
        // The sum reaches the upper limit: the limit is what the web can take.
        sum.insert(sum.end(), {t(" kN  >= "), num(r.VbRdMax, "%3.2lf"), t(" kN  ->  V "), sub("b,Rd"), t(" = "),
                               num(r.VbRd, "%3.2lf"), t(" kN  (valem(5.1))")});
    }
    p.out.numbers(x0, sum);
}

// V b,Rd against V z,Ed, with the utilisation.
void verdict(const WebShearLines& p)
{
    const WebShearBucklingResult& r = p.r;
    p.out.advance(2);
    int x = p.out.numbers(p.x0, {t("V "), sub("b,Rd"), t("  = "), num(r.VbRd, "%3.1lf")});
    if (r.ok) {
        p.out.numbers(
            x, {t(" kN  >= V"), sub(" z,Ed"), t(" = "), num(p.w.VzEd, "%3.1lf"), t(" kN"), t("        Korras!")});
    } else {
        x = p.out.numbers(x, {t(" kN  <  V"), sub(" z,Ed"), t(" = "), num(p.w.VzEd, "%3.1lf"), t(" kN")});
        p.s.setTextColour(red);
        p.out.numbers(x, {t("       Ei rahulda!")});
        p.s.setTextColour(black);
    }
    p.out.utilisation(r.eta, r.ok);
}

}  // namespace

void drawWebShearBuckling(Report& report, DrawingSurface& s)
{
    SectionWriter out(report, s);
    const WebShearLines p{
        report, s, out, report.workFor(CheckBlock::webShear), *report.results.webShear, report.layout.leftMargin};
    heading(p);
    panelInputs(p);
    needForCheck(p);
    webSlenderness(p);
    webContribution(p);
    flangeContribution(p);
    totalResistance(p);
    verdict(p);
    drawWebResistances(report, s);
    report.layout.curX = p.x0;
}

}  // namespace rivo
