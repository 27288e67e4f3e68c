/*
 * Writes the stiffener section of the report from values already computed in the stiffener result
 * and the stiffeners' working record; apart from 0.1·hw, nothing is recalculated here, only
 * printed beside its formula. drawStiffeners builds one StiffenerLines and calls its parts in page
 * order, picking them from the result's flags: the intermediate stiffener, the rigid end post, or
 * the non-rigid end post with its column check. All writing moves one shared cursor,
 * report.layout.curY, either by an advance or by stepping past a sketch. Each line call returns
 * the x where its text ends, so the next call can carry on along the same line.
 */
#include "report/StiffenersSection.h"

#include <algorithm>
#include <cmath>

#include "analysis/EnFormulas.h"
#include "drawings/StiffenerSketches.h"
#include "report/LineWriter.h"
#include "report/Report.h"
#include "report/SectionWriter.h"

namespace rivo {

namespace {

// The section's lines, part by part: the intermediate stiffener, the rigid
// and the non-rigid end post, each with its sketch.
class StiffenerLines {
public:
    // Binds a reference to the report's stiffener result, so report.results.stiffeners must hold a
    // value before construction, and the record and result must outlive the object. fy, tw, hw and
    // a are copied once here, so later changes to the record are not seen.
    StiffenerLines(Report& report, DrawingSurface& s)
        : report_(report)
        , s_(s)
        , out_(report, s)
        , w(report.workFor(CheckBlock::stiffeners))
        , r(*report.results.stiffeners)
        , x0(report.layout.leftMargin)
        , fy(w.fyk)
        , tw(w.geoTw)
        , hw(r.hw)
        , a(w.geoStiffA)
    {
    }

    void heading();
    void nothingToCheck();
    void intermediateStiffener();
    void rigidEndPost();
    void nonRigidEndPost();
    void endPostBuckling();

private:
    Report& report_;
    DrawingSurface& s_;
    SectionWriter out_;
    // The stiffener block's working record: section sizes, loads and material values as entered.
    const WorkingRecord& w;
    // The computed results: both StiffenerBuckling sets and the end-post verdicts.
    const StiffenersResult& r;
    const int x0;
    // Yield strength, web thickness, web depth (taken from the result, not the record) and
    // stiffener spacing, used in most printed formulas.
    const double fy, tw, hw, a;

    void advance(int times = 1)
    {
        out_.advance(times);
    }
    // One line step, but a new page unless a 300-unit sketch fits below it.
    void advanceKeepingRoom()
    {
        out_.advanceKeepingRoom(300);
    }
    // Below a sketch drawn at the current line.
    void pastSketch()
    {
        // Resets the colour to black in case the sketch left another colour set, then moves the
        // cursor below the 300-unit sketch height.
        s_.setTextColour(black);
        ReportLayout& l = report_.layout;
        l.curY = report_.nextLine(s_, 300, l.lineStep);
    }
    int line(int x, const Spans& spans)
    {
        // Returns the x just past the written text, which callers pass on to continue the same
        // line.
        return out_.numbers(x, spans);
    }
    int redLine(int x, const Spans& spans)
    {
        return out_.numbersInRed(x, spans);
    }
    void title(int x, const char* text)
    {
        writePieces10(s_, x, report_.layout.curY, {text, styleNormal});
    }

    void stiffnessRules();
    void stiffnessCheck(const StiffenerBuckling& b);
    void forceLines(const StiffenerBuckling& b, bool intermediate);
    void bucklingLines(const StiffenerBuckling& b);
    void slendernessLines(const StiffenerBuckling& b);
    void reductionLines(const StiffenerBuckling& b);
    void resistanceLines(const StiffenerBuckling& b);
    void areaRuleTitle(const char* start);
    void endPostAreaLines(double divisor, double required, bool ok, double eta);
    void endPostResistanceLines();
};

void StiffenerLines::heading()
{
    advance();
    title(x0, "TOE- JA JÄIKUSRIBI RIVOVUVOVO :");
    // Written on the title's line, since no advance comes between them.
    out_.combinationLine(CheckBlock::stiffeners);
    advance();
    title(x0 + 10, "Arvutused kehtivad kahepoolsete jäikurite kohta,");
    advance();
    title(x0 + 10, "mis on keevitatud nii tala seina kui ka mõlema vöö külge.");
}

void StiffenerLines::nothingToCheck()
{
    advance(2);
    title(x0 + 10, "Talal ei ole toe- ega vaheribisid: ribisid ei kontrollita.");
}

// EN 1993-1-5 9.3.3(3): the least second moment of area.
void StiffenerLines::stiffnessRules()
{
    advance();
    // Prints both minimum second-moment rules as text; which one applies is shown by
    // stiffnessCheck.
    line(x0, {t("Kui  "), t("a / h "), sub(" w"), t(" < "), t("2 "), sup("1/2"), t(":     I"), sub(" ribi,ef"),
              t(" >= "), t("1.5×h³"), sub("w"), t("×"), t("t³"), sub("w"), t(" / a²")});
    advance();
    line(x0,
         {t("Kui  "), t("a / h "), sub(" w"), t(" >= "), t("2 "), sup("1/2"), t(":     I"), sub(" ribi,ef"), t(" >= "),
          t("0.75×h "), sub("w"), t("×"), t("t³"), sub("w"), t("           (EVS-EN-1993-1-5:2008  9.3.3(3) nõue) ")});
}

void StiffenerLines::stiffnessCheck(const StiffenerBuckling& b)
{
    advance();
    // With no intermediate stiffeners aOverHw holds no value, so the panel is shown as infinitely
    // long; x is the line's end, so the comparison with √2 follows on the same line.
    const int x = r.aOverHw ? line(x0, {t("a / h "), sub(" w"), t(" = "), num(*r.aOverHw, "%1.3lf")})
                            : line(x0, {t("Vaheribideta tala: a = ∞,  a / h "), sub(" w"), t(" = ∞")});
    const char* relation = b.stiffEnough ? " > " : " < ";
    // The branch follows r.slenderPanelRule as the check set it, not a comparison made here. The
    // sign between Ist and IstMin comes separately from b.stiffEnough.
    if (r.slenderPanelRule) {
        line(x, {t("  < "), num(std::sqrt(2.0), "%1.3lf")});
        advance();
        line(x0, {t("I "), sub("ribi,ef "), t(" = "), num(b.Ist, "%3.1lf"), t(relation), t("1.5×"), num(hw, "%3.1lf"),
                  t("³× "), num(tw, "%3.1lf"), t("³ / "), num(a, "%3.1lf"), t("² =  "), num(r.IstMin, "%3.1lf")});
    } else {
        line(x, {t("  > "), num(std::sqrt(2.0), "%1.3lf")});
        advance();
        line(x0, {t("I "), sub("ribi,ef "), t(" = "), num(b.Ist, "%3.1lf"), t(relation), t("0.75×"), num(hw, "%3.1lf"),
                  t("× "), num(tw, "%3.1lf"), t("³"), t(" = "), num(r.IstMin, "%3.1lf")});
    }
    advance();
    if (b.stiffEnough)
        line(x0, {t(" EVS-EN-1993-1-5:2008  9.3.3(3) nõue rahuldatud ")});
    else
        redLine(x0, {t(" EVS-EN-1993-1-5:2008  9.3.3(3) nõue pole rahuldatud ")});
    out_.utilisation(b.stiffnessEta, b.stiffEnough);
}

// The force on the stiffener less the web's share of it.
void StiffenerLines::forceLines(const StiffenerBuckling& b, bool intermediate)
{
    // Both lines are built first and written together, so the intermediate case can append the
    // web's share to each before printing.
    Spans formula{t("N"), sub(" s,Ed ")};
    Spans numbers{t("N "), sub("s,Ed "), t(" = ")};
    if (intermediate) {
        formula.insert(formula.end(), {t(" =  P"), sub(" s,Ed"), sub(" + "), t("V"), sub(" s,Ed ")});
        numbers.insert(numbers.end(), {num(w.stiffPs, "%3.1lf"), t(" + "), num(w.stiffVs, "%3.1lf")});
    } else {
        // An end post carries the whole support reaction.
        formula.insert(formula.end(), {t(" =  R"), sub(" s,Ed ")});
        numbers.insert(numbers.end(), {num(w.stiffR, "%3.1lf"), t(" kN")});
        // The end post prints the formula with its clause reference, then the reaction, and
        // returns before the web subtraction. NsEd itself is not printed on this path.
        advance();
        line(x0, formula);
        out_.equation("EN 1993-1-5 9.4");
        advance();
        line(x0, numbers);
        return;
    }
    formula.insert(formula.end(), {t(" - f"), sub(" yk"), t("×h"), sub(" w"), t("×t"), sub(" w"), t(" / ("), greek("l"),
                                   sup("2"), sub("w"), t("×3"), sup("1/2"), t("×"), greek("g"), sub(" M1"), t(")")});
    // The 1000 turns the product in N (fy in N/mm², lengths in mm) into kN, matching Ps and Vs.
    numbers.insert(numbers.end(), {t(" - "), num(fy, "%3.1lf"), t("×"), num(hw, "%3.1lf"), t("×"), num(tw, "%3.1lf"),
                                   t(" / ("), num(r.lambdaBarW, "%1.3lf"), sup("2"), t("×3"), sup("1/2"), t("×"),
                                   t("1000×"), num(w.gammaM1, "%3.1lf"), t(") = "), num(b.NsEd, "%3.1lf"), t(" kN")});
    advance();
    line(x0, formula);
    advance();
    line(x0, numbers);
}

// The stiffener's buckling: radius of gyration to verdict (the first line
// sits where the "not needed" line would).
void StiffenerLines::bucklingLines(const StiffenerBuckling& b)
{
    slendernessLines(b);
    advance();
    reductionLines(b);
    advance();
    resistanceLines(b);
}

void StiffenerLines::slendernessLines(const StiffenerBuckling& b)
{
    // i_s = √(Ist/Ast): for Ist = 4.0e6 mm⁴ and Ast = 4000 mm² the line shows 31.6.
    line(x0, {t("Ribi inertsiraadius i "), sub("s "), t(" = "), t("(I "), sub("st"), t("/ A"), sub(" st"), t(")"),
              sup("1/2 "), t(" = "), t("("), num(b.Ist, "%3.1lf"), t("/ "), num(b.Ast, "%3.1lf"), t(" )"), sup("1/2 "),
              t(" = "), num(b.i, "%3.1lf")});
    advance();
    // The buckling length is 0.75·hw: for hw = 1000 mm it reads 750.0 mm.
    line(x0,
         {t("Ribi nõtkepikkus l"), sub("eff,s"), t(" = 0,75×h"), sub(" w"), t(" = "), num(b.l, "%3.1lf"), t(" mm")});
    advance();
    line(x0, {t("Tingsaledus"), greek(" l"), sub(" s"), t(" = l "), sub("eff,s"), t("×"), t("(f"), sub(" yk"),
              t(" / E)"), sup(" 1/2"), t(" / (PI×i"), sub(" s"), t(" )")});
    advance();
    // λ̄ = l·√(fy/E)/(π·i), with π shown to four decimals and fy and E without decimals. For l =
    // 750, fy = 355, E = 210000 and i = 31.6 this gives 750·0.0411/99.3 ≈ 0.311.
    line(x0, {greek("l"), sub(" s"), t(" = "), num(b.l, "%3.1lf"), t("× ("), num(fy, "%3.0lf"), t("/"),
              num(w.E, "%3.0lf"), t(")"), sup(" 1/2"), t(" / ("), num(piAsPrinted, "%1.4lf"), t("×"),
              num(b.i, "%3.1lf"), t(") = "), num(b.lambdaBar, "%1.3lf")});
}

// Φ and χ of buckling curve c. The long lines are written in two calls split
// right after a number: their pieces are grouped as in one call, so each
// prints as one line.
void StiffenerLines::reductionLines(const StiffenerBuckling& b)
{
    // The printed α is 0.49, for curve c. With λ̄ = 0.500 the formula as printed gives Φ = 0.5·(1
    // + 0.147 + 0.25) = 0.699, and the χ line below gives 1/(0.699 + 0.488) = 0.843.
    int x = line(x0, {greek("F"), sub(" s"), t(" = "), t("0,5×[1 +  "), greek("a"), t("×"), greek("(l"), sub(" s"),
                      t(" - 0,2) + "), greek(" l"), sub("s"), sup("2"), t(" ] = "), t("0,5×[1 + 0,49×("),
                      num(b.lambdaBar, "%1.3lf")});
    line(x, {t(" - 0,2) + "), num(b.lambdaBar, "%1.3lf"), sup("2"), t(" ] = "), num(b.Phi, "%1.3lf")});
    advance();
    x = line(x0, {t("Ribi nõtketegur "), greek(" c"), t(" = "), t("(1 / ( "), greek("F"), sub(" s"), t(" + ( "),
                  greek("F"), sub(" s"), sup("2"), t(" - "), greek("l"), sub(" s"), sup("2"), t(")"), sup(" 1/2"),
                  t(") = 1 / ("), num(b.Phi, "%1.3lf")});
    line(x, {t("  + ("), num(b.Phi, "%1.3lf"), sup("2"), t(" - "), num(b.lambdaBar, "%1.3lf"), sup("2"), t(")"),
             sup("1/2"), t(") = "), num(b.chi, "%1.3lf")});
}

void StiffenerLines::resistanceLines(const StiffenerBuckling& b)
{
    // NbsRd = χ·A·fy/(γM1·1000) in kN. For χ = 0.843, A = 4000 mm², fy = 355 and γM1 = 1.0 it
    // reads 1197.1 kN.
    const int x = line(x0, {t("Ribi nõtkekandevõime N "), sub("bs,Rd "), t(" = "), greek("c"), t("×A"), sub(" s"),
                            t("×f"), sub(" yk"), greek(" / "), greek("g"), sub(" M1"), t(" = "), num(b.chi, "%1.3f")});
    line(x, {t("×"), num(b.Ast, "%3.1lf"), t("×"), num(fy, "%3.0lf"), t("/ ("), num(w.gammaM1, "%1.2lf"),
             t("×1000 ) = "), num(b.NbsRd, "%3.1f"), t(" kN")});
    advance();
    // The printed > or < is fixed by b.ok, not by comparing the two numbers here.
    if (b.ok)
        line(x0, {t("N "), sub("bs,Rd"), t(" = "), num(b.NbsRd, "%3.1f"), t(" kN  >  N"), sub(" s,Ed"), t(" = "),
                  num(b.NsEd, "%3.1lf"), t(" kN"), t("        Korras!")});
    else
        redLine(x0, {t("N "), sub("bs,Rd"), t(" = "), num(b.NbsRd, "%3.1f"), t(" kN  <  N"), sub(" s,Ed"), t(" = "),
                     num(b.NsEd, "%3.1lf"), t(" kN"), t("       Ei rahulda!")});
    out_.utilisation(b.eta, b.ok);
}

// 1. The intermediate stiffener with the web strips of 15·ε·tw beside it.
void StiffenerLines::intermediateStiffener()
{
    const StiffenerBuckling& mid = r.intermediate;
    advance();
    // A plain advance first, then a page break if the 300-unit sketch would not fit, so the title
    // and its sketch stay on one page.
    advanceKeepingRoom();
    title(x0 + 20, "1. Jäikusribi  arvutus");
    advance();
    // The sketch is drawn at curY, and pastSketch moves the cursor under it, so no advance is
    // needed before the next line.
    drawStiffenerEffectiveArea(s_, w.stiffBsr, w.stiffTsr, tw, fy, report_.layout.curY);
    pastSketch();
    line(x0, {t("Jäikusribi efektiivristlõike pindala A"), sub(" ribi,ef")});
    advance();
    line(x0, {t("A "), sub("ribi,ef "), t(" =(2*b"), sub("ribi "), t("+ t "), sub(" w"), t(") ×t"), sub(" ribi"),
              t("+ 2×15×t²"), sub(" w"), t("×"), greek("e")});
    advance();
    // A = (2b + tw)·t + 30·ε·tw². For b = 80, tw = 8, t = 10 and ε = 0.814 this prints 1680 +
    // 1562.9 = 3242.9 mm².
    line(x0, {t("A "), sub("ribi,ef"), t(" = (2×"), num(w.stiffBsr, "%3.1lf"), t(" + "), num(tw, "%3.1lf"), t(")× "),
              num(w.stiffTsr, "%3.1lf"), t("+ 2×15×"), num(tw, "%3.1lf"), t("² ×"), num(r.eps, "%1.3lf"), t(" = "),
              num(mid.Ast, "%3.1lf"), t(" mm"), sup(" 2")});
    advance(2);
    line(x0, {t("Jäikusribi efektiivristlõike inertsmoment I"), sub(" ribi,ef")});
    advance();
    line(x0, {t("I "), sub("ribi,ef "), t(" =(2×b"), sub("ribi "), t("+ t "), sub("w"), t(")³ ×t"), sub(" ribi"),
              t(" / 12 + "), t("2×15×"), greek("e"), t("×"), t("t "), sub("w"), t("×t"), t("³"), sub("w"), t(" / 12")});
    advance();
    line(x0, {t("I "), sub("ribi,ef"), t(" = (2×"), num(w.stiffBsr, "%3.1lf"), t(" + "), num(tw, "%3.1lf"), t(")³× "),
              num(w.stiffTsr, "%3.1lf"), t(" / 12 + "), t("2×15×"), num(r.eps, "%1.3lf"), t("×"), num(tw, "%3.1lf"),
              t("×"), num(tw, "%3.1lf"), t("³ / 12 = "), num(mid.Ist, "%3.1lf"), t(" mm"), sup(" 4")});
    stiffnessRules();
    stiffnessCheck(mid);
    advance(2);
    line(x0, {t("Jäikusribi nõtkekandevõime kontroll")});
    advance();
    line(x0, {t("Jäikusribile mõjuv arvutuslik survejõud  N"), sub(" s,Ed ")});
    forceLines(mid, true);
    advance();
    // When the result marks the buckling check as not needed, only this red note is printed.
    // Otherwise bucklingLines starts at the same cursor position.
    if (!mid.needed)
        redLine(x0, {t("N "), sub("s,Ed"), t(" = "), num(mid.NsEd, "%3.1lf"),
                     t(" < 0  -> seega põikribi üldstabiilsuse kontroll pole vajalik!")});
    else
        bucklingLines(mid);
}

void StiffenerLines::areaRuleTitle(const char* start)
{
    // Normal and subscript pieces alternate so that h and t get the subscript w. start supplies
    // the lead-in, which differs only in capitalisation between the two end-post parts.
    writePieces10(s_, x0, report_.layout.curY, {start, 1}, {" w ", styleSub}, {"×t²", 1}, {"w", styleSub}, {" / e", 1},
                  {"        (EVS-EN-1993-1-5:2008  9.3.1(3) nõue)", 1});
}

// EN 1993-1-5 9.3.1(3): each pair of an end post at least 4·hw·tw²/e.
void StiffenerLines::endPostAreaLines(double divisor, double required, bool ok, double eta)
{
    advance();
    line(x0, {t("Kahepoolse jäikusribi A"), sub(" s"), t(" = 2×"), num(w.stiffBs, "%3.1lf"), t("×"),
              num(w.stiffTs, "%3.1lf"), t(" = "), num(r.AsEnd, "%3.1lf"), t(" mm "), sup("2")});
    advance();
    // required = 4·hw·tw²/divisor: for hw = 1000, tw = 8 and divisor 100 it prints 2560.0 mm². The
    // rigid post passes its spacing ep as divisor, the non-rigid one its distance e.
    const int end = line(x0, {t("4×"), num(hw, "%3.1lf"), t("×"), num(tw, "%3.1lf"), t("² / "), num(divisor, "%3.1lf"),
                              t(" = "), num(required, "%3.1lf"), t(" mm "), sup("2")});
    // A failing case shows the comparison in the normal colour and only the verdict in red.
    if (ok) {
        line(end, {t(" < "), num(r.AsEnd, "%3.1lf"), t(" mm "), sup("2"), t("        Korras!")});
    } else {
        const int at = line(end, {t(" > "), num(r.AsEnd, "%3.1lf"), t(" mm "), sup("2")});
        redLine(at, {t("       Ei rahulda!")});
    }
    out_.utilisation(eta, ok);
}

void StiffenerLines::endPostResistanceLines()
{
    advance();
    line(x0, {t("Kahepoolse toeribi kandevõime N "), sub(" ribi,Rd"), t(" = "), t("A "), sub("s "), t("× f"),
              sub(" yk"), sub(" / "), greek("g"), sub(" M1")});
    advance();
    // NribiRd = As·10⁻³·fy/γM1 in kN: As = 4500 mm², fy = 355 and γM1 = 1.0 give 1597.5 kN.
    line(x0, {t("N "), sub("ribi,Rd "), t(" = "), num(r.AsEnd, "%3.1lf"), t("×10"), sup("-3"), t("×"),
              num(fy, "%3.1lf"), t(" / "), num(w.gammaM1, "%3.1lf"), t(" = "), num(r.NribiRd, "%3.1lf"), t(" kN ")});
    advance();
    const int end = line(x0, {t("Toereaktsioon R "), sub("Ed "), t(" = "), num(w.stiffR, "%3.1lf"), t(" kN ")});
    // Both end-post kinds share this reaction verdict, r.reactionOk.
    if (r.reactionOk)
        line(end, {t(" <  N"), sub(" ribi,Rd"), t(" = "), num(r.NribiRd, "%3.1lf"), t(" kN"), t("        Korras!")});
    else
        redLine(end,
                {t(" >  N"), sub(" ribi,Rd"), t(" = "), num(r.NribiRd, "%3.1lf"), t(" kN"), t("       Ei rahulda!")});
    out_.utilisation(r.reactionEta, r.reactionOk);
}

// 2. Two stiffener pairs ep apart at the girder's end.
void StiffenerLines::rigidEndPost()
{
    advance();
    advanceKeepingRoom();
    title(x0 + 20, "2. Jäiga toeribi arvutus");
    advance();
    // Drawn with the spacing ep between the two pairs; the non-rigid post passes 0 in that place.
    drawSectionAA(s_, w.geoT1, w.geoT2, tw, w.stiffBs, w.stiffTs, w.stiffEp, w.stiffE, w.geoH, report_.layout.curY);
    pastSketch();
    writePieces10(s_, x0, report_.layout.curY, {"Jäiga toeribi telgede vahe e peab > 0,1 h", 1}, {" w ", styleSub},
                  {" ja ", 1});
    advance();
    areaRuleTitle("iga kahepoolse põikribi ristlõikepind > 4×h");
    advance();
    int x = line(x0, {t("e =  "), num(w.stiffEp, "%3.1lf"), t(" mm")});
    // 0.1·hw is computed here only for display; the verdict follows r.spacingOk.
    if (r.spacingOk) {
        line(x, {t(" >  "), t("0.1×"), num(hw, "%3.1lf"), t(" = "), num(0.1 * hw, "%3.1lf"), t(" mm       Korras! ")});
    } else {
        x = line(x, {t(" <  "), t("0.1×"), num(hw, "%3.1lf"), t(" = "), num(0.1 * hw, "%3.1lf"), t("mm  ")});
        redLine(x, {t("     Ei rahulda! ")});
    }
    out_.utilisation(r.spacingEta, r.spacingOk);
    // Area first, then resistance, in the same order as for the non-rigid post.
    endPostAreaLines(w.stiffEp, r.requiredAreaRigid, r.areaOkRigid, r.areaEtaRigid);
    endPostResistanceLines();
}

// 3. One stiffener pair e from the girder's end.
void StiffenerLines::nonRigidEndPost()
{
    advance();
    advanceKeepingRoom();
    title(x0 + 20, "3. Painduva toeribi arvutus");
    advance();
    title(x0 + 10, "Arvutused kehtivad kahepoolse painduva toeribi kohta,");
    advance();
    title(x0 + 10, "mis on keevitatud nii tala seina kui ka mõlema vöö külge.");
    advance();
    drawSectionAA(s_, w.geoT1, w.geoT2, tw, w.stiffBs, w.stiffTs, 0, w.stiffE, w.geoH, report_.layout.curY);
    pastSketch();
    advance();
    areaRuleTitle("Iga kahepoolse põikribi ristlõikepind > 4×h");
    advance();
    line(x0, {t("e =  "), num(w.stiffE, "%3.1lf"), t(" mm")});
    endPostAreaLines(w.stiffE, r.requiredAreaNonRigid, r.areaOkNonRigid, r.areaEtaNonRigid);
    endPostResistanceLines();
}

// The non-rigid end post as a column: the web acting with it is no longer
// than e on the end's side.
void StiffenerLines::endPostBuckling()
{
    advance(2);
    advanceKeepingRoom();
    // lSeinEf comes from the result, and webStripFromEnd only selects the formula text. For e =
    // 50, ε = 0.814 and tw = 8 the two forms give 50 + 97.7 = 147.7 mm and 2·97.7 = 195.4 mm.
    if (r.webStripFromEnd)
        line(x0, {t("Toeribiga kaastöötva seina pikkus l"), sub("sein,ef  "), t(" = e +15×"), greek("e"), t("×t"),
                  sub(" w "), t(" = "), num(w.stiffE, "%3.1lf"), t(" + "), t("15×"), num(r.eps, "%1.3lf"), t("×"),
                  num(tw, "%3.1lf"), t(" = "), num(r.lSeinEf, "%3.1lf"), t(" mm")});
    else
        line(x0, {t("Toeribiga kaastöötva seina pikkus l"), sub("sein,ef  "), t(" = 2×15×"), greek("e"), t("×t"),
                  sub(" w "), t(" = "), t("2×15×"), num(r.eps, "%1.3lf"), t("×"), num(tw, "%3.1lf"), t(" = "),
                  num(r.lSeinEf, "%3.1lf"), t(" mm")});
    advance();
    drawEndPostEffectiveArea(s_, w.stiffBs, w.stiffTs, tw, fy, w.stiffE, report_.layout.curY);
    pastSketch();
    const StiffenerBuckling& post = r.endPost;
    line(x0, {t("Toeribi efektiivristlõike pindala A"), sub(" ribi,ef  ")});
    advance();
    line(x0, {t("A "), sub("ribi,ef "), t(" =(2×b"), sub("ribi "), t("+ t "), sub(" w"), t(") ×t"), sub(" ribi"),
              t("+ l"), sub(" sein,ef"), t("×"), t("t"), sub(" w")});
    advance();
    // A = (2·bs + tw)·ts + lSeinEf·tw: the pair plus the web strip found above.
    line(x0, {t("A "), sub("ribi,ef  "), t(" = (2×"), num(w.stiffBs, "%3.1lf"), t(" + "), num(tw, "%3.1lf"), t(")× "),
              num(w.stiffTs, "%3.1lf"), t(" + "), num(tw, "%3.1lf"), t("×"), num(r.lSeinEf, "%3.1lf"), t(" = "),
              num(post.Ast, "%3.1lf"), t(" mm"), sup(" 2")});
    advance(2);
    line(x0, {t("Toeribi efektiivristlõike inertsmoment I"), sub(" ribi,ef")});
    advance();
    line(x0, {t("I "), sub("ribi,ef "), t(" =(2×b"), sub("ribi "), t("+ t "), sub("w"), t(")³ ×t"), sub(" ribi"),
              t(" / 12 + "), t("l "), sub("sein,ef  "), t("×"), t("t"), t("³"), sub("w"), t(" / 12")});
    advance();
    line(x0, {t("I "), sub("ribi,ef"), t(" = (2×"), num(w.stiffBs, "%3.1lf"), t(" + "), num(tw, "%3.1lf"), t(")³× "),
              num(w.stiffTs, "%3.1lf"), t(" / 12 + "), num(r.lSeinEf, "%3.1lf"), t("×"), num(tw, "%3.1lf"),
              t("³ / 12 = "), num(post.Ist, "%3.1lf"), t(" mm"), sup(" 4")});
    // The same stiffness rule as the intermediate stiffener, applied to the end post's section.
    stiffnessRules();
    stiffnessCheck(post);
    advance(2);
    line(x0, {t("Toeribi nõtkekandevõime kontroll")});
    advance();
    line(x0, {t("Toeribile mõjuv arvutuslik survejõud  N"), sub(" s,Ed")});
    // false makes the support reaction the force, with no web share subtracted.
    forceLines(post, false);
    advance();
    if (!post.needed)
        redLine(x0, {t("N "), sub("s,Ed"), t(" = "), num(post.NsEd, "%3.1lf"),
                     t(" < 0  -> seega toeribi üldstabiilsuse kontroll pole vajalik!")});
    else
        bucklingLines(post);
}

}  // namespace

void drawStiffeners(Report& report, DrawingSurface& s)
{
    // Kept so curX can be reset after the last part.
    const int x0 = report.layout.leftMargin;
    StiffenerLines lines(report, s);
    const StiffenersResult& r = *report.results.stiffeners;
    lines.heading();
    // Only what the member has: it is judged by its one end post.
    if (r.endPostKind == 0 && !r.hasIntermediate)
        lines.nothingToCheck();
    if (r.hasIntermediate)
        lines.intermediateStiffener();
    if (r.endPostKind == 2)
        lines.rigidEndPost();
    if (r.endPostKind == 1) {
        lines.nonRigidEndPost();
        lines.endPostBuckling();
    }
    // Leaves curX at the left margin for whatever is written next.
    report.layout.curX = x0;
}

}  // namespace rivo
