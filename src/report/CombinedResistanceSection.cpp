/*
 * Writes the combined-resistance part of the report in three blocks: bending with shear, bending
 * with axial force, and the interaction of M, N and V. It computes no resistances. Every number
 * comes from the WorkingRecord of CheckBlock::combined and the CombinedResistance results, and
 * boolean flags on those results choose which lines, formulas and verdicts are printed. A
 * SectionWriter carries the drawing position, and each printed line is preceded by an advance. The
 * M, N and V block reuses the M–N drawing with a reduced record and check and no heading. Moments
 * are stored in N·mm and divided by 1e6 for kNm; axial resistances are divided by 1000 for kN.
 */
#include "report/CombinedResistanceSection.h"

#include <algorithm>
#include <cmath>

#include "analysis/Classification.h"
#include "checks/SeparateResistances.h"
#include "report/LineWriter.h"
#include "report/Report.h"
#include "report/SectionWriter.h"

namespace rivo {

namespace {

// Bending about y-y with shear: the three premises of M y,V,Rd and, when all
// hold, the reduced resistance.
void drawBendingWithShear(SectionWriter& out, const WorkingRecord& w, const CombinedResistance& c)
{
    const int x0 = out.x0();
    // A premise: " Korras! " 25 units after the line, or the failure at its end in red.
    auto precondition = [&](int x, bool ok, const Spans& failure) {
        if (ok)
            out.line(x + 25, {t(" Korras! ")});
        else
            out.inRed(x, failure);
    };

    // Two advances leave a blank line before each bold block heading.
    out.advance();
    out.advance();
    out.line(x0, {t("RISTLÕIKE RIVOVUVOVO M JA V KOOSMÕJUL")}, Weight::Bold);
    out.combinationLine(CheckBlock::combined);
    out.advance();
    out.line(x0, {t("Kui M "), sub("c,Rd "), t("arvutamisel V "), sub("Ed"), t(" <= "), t("0,5×V"), sub("pl,Rd"),
                  t(" siis V"), sub("Ed "), t("mõju pole vaja arvestada !")});
    out.advance();
    out.line(x0, {t("M "), sub("y,V,Rd "), t(" arvutuse eeldused: ")}, Weight::Bold);

    out.advance();
    // Each line call returns where its text ended, so the premises chain their parts, and the pass
    // text lands just after the stated value.
    int x = out.line(x0, {t("1. Ristlõikeklass on kas I või II"), t("  -> ")});
    x = out.line(x + 20, {t(" M "), sub("y "), t(" -ga ristlõike klass"), t(" = "), t(c.classTextMy)});
    // Premise 1 passes or fails on c.classOk alone; the printed class text comes from
    // c.classTextMy.
    precondition(x, c.classOk, {t(" Ei rahulda! ")});

    out.advance();
    x = out.line(x0, {t("2. Ristlõige on y-telje suhtes sümmeetriline")});
    precondition(x, c.symmetricOk, {t(" Ei rahulda! ")});

    out.advance();
    x = out.line(x0, {t("3. V "), sub("Ed"), t(" > "), t("0,5×V "), sub("pl,Rd"), t("    -> ")});
    // shearOk is true when VzEd exceeds half of Vpl,Rd. The premise is then met, so the pass text
    // is always printed and the empty failure spans are never drawn.
    if (c.shearOk) {
        x = out.line(x, {t("V "), sub(" z,Ed"), t(" = "), num(w.VzEd, "%3.1lf kN  > "), t("0,5×V "), sub("pl,Rd"),
                         t(" = "), num(c.halfVplRd, "%3.1lf kN ")});
        precondition(x, true, {});
    } else {
        // When the shear is below half the resistance, the red line itself explains that shear
        // need not be allowed for, and no pass text follows.
        out.inRed(x, {t("V "), sub(" z,Ed"), t(" = "), num(w.VzEd, "%3.1lf kN < "), t("0,5×V "), sub("pl,Rd"), t(" = "),
                      num(c.halfVplRd, "%3.1lf kN "), t("V mõju pole vaja arvestada! ")});
    }

    out.advance();
    out.advance();
    // Without a shear reduction, the reduced resistance is printed equal to My,Rd, with the same
    // value on both sides.
    if (c.noShearReduction) {
        out.line(x0, {t("M "), sub(" y,V,Rd"), t(" = "), num(c.MyRd, "%3.1lf kNm  = "), t("M "), sub(" y,Rd"), t(" = "),
                      num(c.MyRd, "%3.1lf kNm ")});
    } else {
        // ρ = (2·VzEd/VplRd − 1)²; for example, VzEd = 300 and VplRd = 400 give (1.5 − 1)² =
        // 0.250.
        out.line(x0, {greek("r"), t(" = (2×V"), sub(" Ed"), t(" / V"), sub(" pl,Rd"), t(" - 1)²"), t(" = "), t("(2× "),
                      num(w.VzEd, "%3.1lf / "), num(w.VplRd, "%3.1lf -1)² "), t(" = "), num(c.rho, "%1.3lf ")});
        // The early return skips (6.30) and its verdict; only the failing shear line and the
        // utilisation MyVEta, marked as failed, are printed.
        if (c.shearExceeds) {
            // ρ > 1: (6.30) would print a resistance the web does not have.
            out.advance();
            out.verdict({t("V "), sub(" z,Ed"), t(" = "), num(w.VzEd, "%3.1lf kN  >  V"), sub(" pl,Rd"), t(" = "),
                         num(w.VplRd, "%3.1lf kN")},
                        false, {t(":  nihkejõud üksi ületab V"), sub(" pl,Rd"), t("   Ei rahulda!")});
            out.utilisation(c.MyVEta, false);
            return;
        }
        out.advance();
        out.line(x0, {t("M"), sub(" y,V,Rd"), t(" = [W"), sub(" pl,y"), t(" - "), greek("r"), t("×A²"), sub(" w"),
                      t(" / 4×t"), sub(" w"), t(" ]×f "), sub(" yk"), t(" / "), greek(" g "), sub("M0"), t(" <= M"),
                      sub(" y,c,Rd")});
        out.equation("(6.30)");
        out.advance();
        // Aw is printed with a squared suffix as the formula needs; the division by γM0 × 10⁶
        // mirrors the conversion of the result to kNm.
        out.line(x0, {t("M "), sub("y,V,Rd"), t(" = ["), num(w.Wply, "%3.1lf"), t(" - "), num(c.rho, "%1.3lf "), t("×"),
                      num(c.Aw, "%1.3lf² "), t("/4× "), num(c.tw, "%3.1lf"), t("]×"), num(w.fyk, "%3.1lf"), t(" / ( "),
                      num(w.gammaM0, "%1.1lf ×10"), sup("  6 "), t(" ) = "), num(c.MyVRd / 1e6, "%3.1lf kNm")});
        out.advance();
        // Only the trailing comparison and the pass or fail text depend on MyVOk; the left-hand
        // value is printed either way.
        out.verdict({t("M "), sub("y,V,Rd"), t(" = "), num(c.MyVRd / 1e6, "%3.1f")}, c.MyVOk,
                    c.MyVOk ? Spans{t(" kNm  >=  M"), sub(" y,Ed"), t(" = "), num(w.MyEd, "%3.1lf"), t(" kNm"),
                                    t("        Korras!")}
                            : Spans{t(" kNm  <  M"), sub(" y,Ed"), t(" = "), num(w.MyEd, "%3.1lf"), t(" kNm"),
                                    t("        Ei rahulda!")});
        out.utilisation(c.MyVEta, c.MyVOk);
    }
}

// Bending with axial force: whether the force must be allowed for.
void drawNeedForInteraction(SectionWriter& out, const WorkingRecord& w, const BendingWithAxialForce& c, bool heading)
{
    // heading is false when this is reached from the M, N and V block, which prints its own
    // heading.
    const int x0 = out.x0();
    if (heading) {
        out.advance();
        out.advance();
        out.line(x0, {t("RISTLÕIKE RIVOVUVOVO M JA N KOOSMÕJUL")}, Weight::Bold);
        out.combinationLine(CheckBlock::combined);
    }
    out.advance();
    out.line(x0, {t("M "), sub("N,Rd "), t(" arvutuse eeldus: ")}, Weight::Bold);
    out.advance();
    out.line(x0, {t("1. Kinnitusaukude mõju pole arvestatud ")});
    out.advance();
    out.line(x0, {t("2. Kaksiksümmeetriliste profiilide korral kontrolli pole vaja, kui")});
    out.advance();
    out.line(x0, {t("N"), sub("Ed"), t(" <= "), t("0,25×N "), sub("pl,Rd"), t(" ja <= 0,5×h"), sub(" w"), t("×t"),
                  sub(" w"), t("×f"), sub(" yk"), t(" / "), greek("g"), sub("M0")});

    // N Ed, then the web's share 0,5·hw·tw·fy/γM1.
    auto webLimitLine = [&](const char* relation) {
        // relation is the printf format for N Ed together with its comparison sign, so the same
        // line serves both the <= and the > cases.
        Spans spans{t(" ja N "), sub(" Ed"), t(" = "), num(c.absNEd, relation)};
        spans.insert(spans.end(), {t("0,5×"), num(c.hw, "%3.1lf×"), num(w.geoTw, "%3.1lf×"), num(w.fyk, "%3.1lf / "),
                                   num(w.gammaM0, "%1.3lf = "), num(c.NB, "%3.1lf kN ")});
        return spans;
    };
    // All three lines below are red even though the limits hold; the final line goes back to
    // normal colour.
    if (c.smallAxialForce) {
        // Each line turns red after its advance: a page begun in between
        // resets the colour with its frame.
        out.advance();
        out.inRed(x0, {t("N "), sub(" Ed"), t(" = "), num(c.absNEd, "%3.1lf kN <= "), t("0,25×N "), sub(" pl,Rd"),
                       t(" = "), num(c.NA, "%3.1lf kN ")});
        out.advance();
        out.inRed(x0, webLimitLine("%3.1lf kN <= "));
        out.advance();
        out.inRed(x0, {t(" Pikijõu N  mõju M"), sub(" y,Rd"), t(" kandevõime arvutusel pole vaja arvestada!")});
        out.advance();
        out.line(x0, {t("Momendid y- ja z-telje ümber kontrollitakse siiski koos.")});
    } else {
        // Only the limits that are exceeded are printed. For example, NA = 200, NB = 150 and |N
        // Ed| = 180 print only the web-limit line.
        if (c.absNEd > c.NA) {
            out.advance();
            out.line(x0, {t("N "), sub(" Ed"), t(" = "), num(c.absNEd, "%3.1lf kN > "), t("0,25×N "), sub(" pl,Rd"),
                          t(" = "), num(c.NA, "%3.1lf kN ")});
        }
        if (c.absNEd > c.NB) {
            out.advance();
            out.line(x0, webLimitLine("%3.1lf kN > "));
        }
        out.advance();
        out.line(x0, {t("Kontroll N ja M"), sub(" y,Rd"), t(" koosmõjule vajalik!")});
    }
}

// n ≥ 1: the axial force alone takes the whole plastic resistance, and
// (6.36)–(6.41) would give a resistance of nothing or a negative one. Every
// check of the block fails with η = n.
void drawAxialForceAlone(SectionWriter& out, const WorkingRecord& w, const BendingWithAxialForce& c)
{
    const int x0 = out.x0();
    // Each failing check gets a new line, a failed verdict with the given head, and the
    // utilisation η marked as failed.
    auto failing = [&](const Spans& head, double eta) {
        out.advance();
        out.verdict(head, false, {t("   Ei rahulda!")});
        out.utilisation(eta, false);
    };
    out.advance();
    out.line(x0, {t("N"), sub(" Ed"), t(" = "), num(c.absNEd, "%3.1lf kN  >=  N"), sub(" pl,Rd"), t(" = "),
                  num(w.NplRd / 1000, "%3.1lf kN:"), t("  pikijõud üksi ammendab ristlõike plastse kandevõime")});
    // The y, z and biaxial checks all fail here, with the utilisations MNyEta, MNzEta and
    // biaxialEta taken as computed.
    failing({t("M "), sub("N,y,Rd"), t(":  momendikandevõimet ei jää")}, c.MNyEta);
    failing({t("M "), sub("N,z,Rd"), t(":  momendikandevõimet ei jää")}, c.MNzEta);
    out.advance();
    out.advance();
    out.line(x0,
             {t("Vildakpainde korral tagavara kasuks  M"), sub("y,Ed "), t(" / "), t("M"), sub("N,y,Ed "), t(" + "),
              t("M"), sub("z,Ed "), t(" / "), t("M"), sub("N,z,Ed "), t(" <= 1 ")},
             Weight::Bold);
    failing({t("N"), sub(" Ed"), t(" >= N"), sub(" pl,Rd"), t(":  M"), sub(" N,y,Rd"), t(" ja M"), sub(" N,z,Rd"),
             t(" puuduvad")},
            c.biaxialEta);
}

// M N,y,Rd against M y,Ed, with the utilisation.
void plasticVerdictY(SectionWriter& out, const WorkingRecord& w, const BendingWithAxialForce& c)
{
    out.advance();
    // The left-hand side is printed the same either way; MNyOk chooses the comparison sign and the
    // closing text.
    out.verdict(
        {t("M "), sub("N,y,Rd"), t(" = "), num(c.MNyRd / 1e6, "%3.1f")}, c.MNyOk,
        c.MNyOk ? Spans{t(" kNm  >=  M"), sub(" y,Ed"), t(" = "), num(w.MyEd, "%3.1lf"), t(" kNm"), t("   Korras!")}
                : Spans{t(" kNm  < M"), sub(" y,Ed"), t(" = "), num(w.MyEd, "%3.1lf"), t(" kNm"), t("  Ei rahulda!")});
    out.utilisation(c.MNyEta, c.MNyOk);
}

// M N,z,Rd against M z,Ed, with the utilisation.
void plasticVerdictZ(SectionWriter& out, const WorkingRecord& w, const BendingWithAxialForce& c)
{
    out.advance();
    // For a failure, closedSection changes only the spacing before the comparison.
    out.verdict({t("M "), sub("N,z,Rd"), t(" = "), num(c.MNzRd / 1e6, "%3.1f")}, c.MNzOk,
                c.MNzOk
                    ? Spans{t(" kNm  >=  M"), sub(" z,Ed"), t(" = "), num(w.MzEd, "%3.1lf"), t(" kNm"), t("   Korras!")}
                    : Spans{t(c.closedSection ? " kNm  < M" : " kNm  <  M"), sub(" z,Ed"), t(" = "),
                            num(w.MzEd, "%3.1lf"), t(" kNm"), t("  Ei rahulda!")});
    out.utilisation(c.MNzEta, c.MNzOk);
}

// "a = 0.612 > 0,5    -> a = 0.500"
void limitLine(SectionWriter& out, const Span& symbol, const Span& index, double value, double used)
{
    // value chooses the printed comparison only; the capped number comes from used, which is
    // computed elsewhere and not clipped here.
    out.advance();
    out.line(out.x0(), {symbol, index, t(" = "), num(value, "%1.3lf"), t(value > 0.5 ? " > 0,5 " : " <= 0,5 "),
                        t("   -> a"), index, t(" = "), num(used, "%1.3lf")});
}

// A closed section's a f of (6.40).
void closedFlangeShare(SectionWriter& out, const WorkingRecord& w, const BendingWithAxialForce& c)
{
    const int x0 = out.x0();
    out.advance();
    // af uses the overall height and web thickness, whereas aw in plasticClosedSection uses the
    // flange width and thickness.
    out.line(x0, {t("a"), sub(" f "), t(" = "), t("(A-2×h×t"), sub(" w"), t(") / A = ("), num(w.A, "%3.1lf"),
                  t(" - 2×"), num(w.geoH, "%3.1lf"), t("×"), num(w.geoTw, "%3.1lf "), t(") / "), num(w.A, "%3.1lf "),
                  t(" = "), num(c.af, "%1.3lf ")});
    out.advance();
    out.line(x0, {t("Kui a"), sub(" f "), t(" > 0,5      -> a"), sub(" f "), t(" = 0,5")});
    limitLine(out, t("a"), sub(" f "), c.af, c.afUsed);
}

// A closed section's M N,z,Rd, EN 1993-1-1 (6.40).
void closedMNz(SectionWriter& out, const WorkingRecord& w, const BendingWithAxialForce& c)
{
    out.advance();
    // The denominator takes afUsed, which is af capped at 0.5, not the raw af printed by
    // closedFlangeShare.
    out.line(out.x0(), {t("M"), sub(" N,z,Rd"), t(" = "), t("M"), sub(" pl,z,Rd"), t("×"), t("(1-n) / (1-0,5×a"),
                        sub(" f "), t(") = "), num(w.MplzRd / 1e6, "%3.1lf"), t("×(1-"), num(c.n, "%1.3lf"),
                        t(")/(1-0,5×"), num(c.afUsed, "%1.3lf"), t(") = "), num(c.MNzRd / 1e6, "%3.1lf kNm")});
}

// A small axial force, EN 1993-1-1 6.2.9.1(4) and (5): the plastic moments
// kept, but about z-z only for an I or H section.
void plasticSmallAxialForce(SectionWriter& out, const WorkingRecord& w, const BendingWithAxialForce& c)
{
    const int x0 = out.x0();
    // EN 1993-1-1 6.2.9.1(4): nothing is taken off the plastic moment about y-y.
    out.advance();
    out.line(x0,
             {t("M"), sub(" N,y,Rd"), t(" = "), t("M"), sub(" pl,y,Rd"), t(" = "), num(c.MNyRd / 1e6, "%3.1lf kNm")});
    out.equation("6.2.9.1(4)");
    plasticVerdictY(out, w, c);
    // Open sections print M N,z,Rd unreduced; closed ones go through (6.40) with af even for a
    // small force.
    if (!c.closedSection) {
        // 6.2.9.1(5): nor about z-z of an I or H section.
        out.advance();
        out.line(x0, {t("M"), sub(" N,z,Rd"), t(" = "), t("M"), sub(" pl,z,Rd"), t(" = "),
                      num(c.MNzRd / 1e6, "%3.1lf kNm")});
        out.equation("6.2.9.1(5)");
    } else {
        // 6.2.9.1(5) frees only I and H sections: a closed one keeps (6.40).
        out.advance();
        out.line(x0, {t("Kinnisel ristlõikel väheneb M"), sub(" pl,z,Rd"), t(" ka väikese pikijõu korral:")});
        closedFlangeShare(out, w, c);
        closedMNz(out, w, c);
        out.equation("(6.40)");
    }
    plasticVerdictZ(out, w, c);
}

// An I or H section: a, M N,y,Rd and M N,z,Rd, EN 1993-1-1 (6.36) to (6.38).
void plasticOpenSection(SectionWriter& out, const WorkingRecord& w, const BendingWithAxialForce& c)
{
    const int x0 = out.x0();
    out.advance();
    out.line(x0, {t("a = (A - 2×b"), sub(" f1"), t("×t"), sub(" f1 "), t(")/ A "), t(" = ("), num(w.A, "%3.1lf - 2×"),
                  num(w.geoB1, "%3.1lf×"), num(w.geoT1, "%3.1f)/ "), num(w.A, "%3.1lf"), t(" = "), num(c.a, "%1.3f")});
    out.advance();
    out.line(x0, {t("Kui a"), t(" > 0,5     -> a"), t(" = 0,5")});
    out.advance();
    // The same comparison as limitLine, written inline because a takes no subscript.
    out.line(x0, {t("a"), t(" = "), num(c.a, "%1.3lf"), t(c.a > 0.5 ? " > 0,5 " : " <= 0,5 "), t("   -> a"), t(" = "),
                  num(c.aUsed, "%1.3lf")});
    out.advance();
    // The denominator takes aUsed, not the raw a printed above.
    out.line(x0, {t("M"), sub(" N,y,Rd"), t(" = "), t("M"), sub(" pl,y,Rd"), t("×"), t("(1-n) / (1-0,5×a)"), t(" = "),
                  num(w.MplyRd / 1e6, "%3.1lf"), t("×(1-"), num(c.n, "%1.3lf"), t(")/(1-0,5×"), num(c.aUsed, "%1.3lf"),
                  t(") = "), num(c.MNyRd / 1e6, "%3.1lf kNm")});
    plasticVerdictY(out, w, c);
    // nAboveA chooses between the two cases of (6.38). For example, with aUsed = 0.4, n = 0.3
    // keeps Mpl,z,Rd, while n = 0.6 gives 1 − 0.2²/0.6² ≈ 0.889 of it.
    if (!c.nAboveA) {
        out.advance();
        out.line(x0, {t("n <= a  -> M"), sub(" N,z,Rd"), t(" = "), t("M"), sub(" pl,z,Rd")});
        out.advance();
        out.line(x0, {t("n = "), num(c.n, "%1.3lf"), t(" <= a = "), num(c.aUsed, "%1.3lf"), t("  -> M"),
                      sub("  N,z,Rd "), t(" = "), num(w.MplzRd / 1e6, "%3.1lf kNm")});
    } else {
        out.advance();
        out.line(x0, {t("n > a  -> M"), sub(" N,z,Rd"), t(" = "), t("M"), sub(" pl,z,Rd"), t("×[1-(n-a)²/(1-a)²]")});
        out.advance();
        out.line(x0, {t("n = "), num(c.n, "%1.3lf"), t(" > a = "), num(c.aUsed, "%1.3lf"), t("  -> M"),
                      sub("  N,z,Rd "), t(" = "), num(w.MplzRd / 1e6, "%3.1lf"), t("×[1-("), num(c.n, "%1.3lf"),
                      t("  -"), num(c.aUsed, "%1.3lf)²"), t(" / (1 - "), num(c.aUsed, "%1.3lf)²]"), t(" = "),
                      num(c.MNzRd / 1e6, "%3.1lf kNm")});
    }
    plasticVerdictZ(out, w, c);
}

// A closed section: a w, a f, M N,y,Rd and M N,z,Rd, EN 1993-1-1 (6.39) and (6.40).
void plasticClosedSection(SectionWriter& out, const WorkingRecord& w, const BendingWithAxialForce& c)
{
    const int x0 = out.x0();
    out.advance();
    out.line(x0, {t("a"), sub(" w"), t(" = "), t("(A-2×b×t"), sub(" f"), t(") / A = ("), num(w.A, "%3.1lf"), t(" - 2×"),
                  num(w.geoB1, "%3.1lf"), t("×"), num(w.geoT1, "%3.1lf "), t(") / "), num(w.A, "%3.1lf "), t(" = "),
                  num(c.aw, "%1.3lf ")});
    out.advance();
    out.line(x0, {t("Kui a"), sub(" w "), t(" > 0,5      -> a"), sub(" w "), t(" = 0,5")});
    // The y-y reduction below uses awUsed; closedMNz uses afUsed from closedFlangeShare.
    limitLine(out, t("a"), sub(" w "), c.aw, c.awUsed);
    closedFlangeShare(out, w, c);
    out.advance();
    out.advance();
    out.line(x0, {t("M"), sub(" N,y,Rd"), t(" = "), t("M"), sub(" pl,y,Rd"), t("×"), t("(1-n) / (1-0,5×a"), sub(" w "),
                  t(") = "), num(w.MplyRd / 1e6, "%3.1lf"), t("×(1-"), num(c.n, "%1.3lf"), t(")/(1-0,5×"),
                  num(c.awUsed, "%1.3lf"), t(") = "), num(c.MNyRd / 1e6, "%3.1lf kNm")});
    plasticVerdictY(out, w, c);
    closedMNz(out, w, c);
    plasticVerdictZ(out, w, c);
}

// The biaxial criterion on the reduced moments, on the safe side with the exponents 1.
void plasticBiaxial(SectionWriter& out, const WorkingRecord& w, const BendingWithAxialForce& c)
{
    out.advance();
    out.advance();
    out.line(out.x0(),
             {t("Vildakpainde korral tagavara kasuks  M"), sub("y,Ed "), t(" / "), t("M"), sub("N,y,Ed "), t(" + "),
              t("M"), sub("z,Ed "), t(" / "), t("M"), sub("N,z,Ed "), t(" <= 1 ")},
             Weight::Bold);
    out.advance();
    // u is taken as computed and not rebuilt from the printed moments; biaxialOk picks the
    // comparison text.
    out.verdict({num(w.MyEd, "%3.1lf"), t(" / "), num(c.MNyRd / 1e6, "%3.1lf"), t(" + "), num(w.MzEd, "%3.1lf"),
                 t(" / "), num(c.MNzRd / 1e6, "%3.1lf"), t(" = "), num(c.u, "%1.3lf")},
                c.biaxialOk,
                c.biaxialOk ? Spans{t("   <= 1"), t("   Korras!")} : Spans{t("   > 1"), t("   Ei rahulda!")});
    out.utilisation(c.biaxialEta, c.biaxialOk);
}

// Doubly symmetric class 1 and 2 sections: the reduced plastic moments and the
// biaxial criterion.
void drawPlasticInteraction(SectionWriter& out, const WorkingRecord& w, const BendingWithAxialForce& c)
{
    out.advance();
    out.line(out.x0(), {t("n = N"), sub(" Ed"), t(" / N"), sub(" pl,Rd "), t(" = "), num(c.absNEd, "%3.1lf kN / "),
                        num(w.NplRd / 1000, "%3.1lf kN  = "), num(c.n, "%1.3lf ")});
    // The early return also skips plasticBiaxial, because drawAxialForceAlone prints its own
    // failing biaxial line.
    if (c.axialExhausted) {
        drawAxialForceAlone(out, w, c);
        return;
    }
    // A small axial force takes precedence over the section shape; only otherwise do open and
    // closed sections split.
    if (c.smallAxialForce)
        plasticSmallAxialForce(out, w, c);
    else if (!c.closedSection)
        plasticOpenSection(out, w, c);
    else
        plasticClosedSection(out, w, c);
    plasticBiaxial(out, w, c);
}

// The largest elastic stress of the six points of the sketch.
void drawElasticStresses(SectionWriter& out, const WorkingRecord& w, const BendingWithAxialForce& c)
{
    const int x0 = out.x0();
    out.advance();
    out.advance();
    // Class 1 and 2 sections come here when the plastic formulas do not
    // cover their shape: the elastic check is on the safe side of them.
    const bool class3 = c.classNy == 3 || c.classNz == 3;
    out.line(x0,
             {t(class3 ? "Painutatud 3 ristlõikeklassi korral, kui põikjõud puudub,"
                       : "Elastsuse piires (tagavara kasuks), kui põikjõud puudub,")},
             Weight::Bold);
    // A point numbered 0 is on no sketch: say that no point is in tension
    // (compression) instead.
    out.advance();
    // Point numbers are printed as integers from a double, and only positive numbers are treated
    // as points on the sketch.
    if (c.tensionPoint > 0)
        out.line(x0, {t("Suurim tõmbepinge on punktis "), num(c.tensionPoint, "%1.0f"), t("  -> "), greek("s"),
                      t(" = "), num(c.smallest, "%3.1lf MPa")});
    else
        out.line(x0, {t("Tõmbepinget üheski punktis ei ole")});
    out.advance();
    if (c.compressionPoint > 0)
        out.line(x0, {t("Suurim survepinge on punktis "), num(c.compressionPoint, "%1.0f"), t("  -> "), greek("s"),
                      t(" = "), num(c.largest, "%3.1lf MPa")});
    else
        out.line(x0, {t("Survepinget üheski punktis ei ole")});
    out.advance();
    // sigmaMax is compared with fyk/γM0 by elasticOk, which is computed elsewhere; only the
    // comparison text and the pass or fail text change here.
    out.verdict({t("max"), greek(" s"), t(" = "), num(c.sigmaMax, "%3.1lf")}, c.elasticOk,
                c.elasticOk ? Spans{t("  <=  "), num(w.fyk, "%3.1lf"), t(" / "), num(w.gammaM0, "%1.3lf"), t("   "),
                                    t("   Korras!")}
                            : Spans{t("  >  "), num(w.fyk, "%3.1lf"), t(" / "), num(w.gammaM0, "%1.3lf"), t("   "),
                                    t("   Ei rahulda!")});
    out.utilisation(c.elasticEta, c.elasticOk);
}

// Class 4: EN 1993-1-1 (6.44) with the effective section.
void drawClass4Interaction(SectionWriter& out, const WorkingRecord& w, const BendingWithAxialForce& c)
{
    const int x0 = out.x0();
    // Dereferenced without a check; drawBendingWithAxialForce calls this only when c.class4 is
    // set.
    const Class4Interaction& k = *c.class4;
    out.advance();
    out.advance();
    out.line(x0, {t("4. ristlõikeklassi korral:")}, Weight::Bold);
    // EN 1993-1-1 (6.44), over two lines to stay within the page.
    const Spans fyd{t(" × f"), sub(" yk"), t(" / "), greek("g"), sub(" M0"), t(")")};
    // Takes spans by value, appends the shared fyk/γM0 tail and then the extra tail, and returns
    // the copy, leaving fyd unchanged for reuse.
    auto withFyd = [&](Spans spans, const Spans& tail) {
        spans.insert(spans.end(), fyd.begin(), fyd.end());
        spans.insert(spans.end(), tail.begin(), tail.end());
        return spans;
    };
    out.advance();
    out.line(x0, withFyd({t("N"), sub(" Ed"), t(" / (A"), sub(" eff")}, {}));
    // out.x() continues on the same line where the N Ed term ended, so the first two terms share
    // one line.
    out.line(out.x(), withFyd({t(" + (M"), sub(" y,Ed"), t(" + N"), sub(" Ed"), t(" × e"), sub(" N,y"), t(") / (W"),
                               sub(" eff,y,min")},
                              {}));
    out.advance();
    // The z-z term starts a second line, indented 20 units, and carries the closing "<= 1".
    out.line(x0 + 20, withFyd({t(" + (M"), sub(" z,Ed"), t(" + N"), sub(" Ed"), t(" × e"), sub(" N,z"), t(") / (W"),
                               sub(" eff,z,min")},
                              {t(" <= 1")}));
    out.advance();
    out.line(x0, {t("Raskuskeskme nihe e"), sub(" N,y"), t(" = "), num(k.eNy, "%3.1lf mm ;  e"), sub(" N,z"), t(" = "),
                  num(k.eNz, "%3.1lf mm")});
    out.advance();
    // Moments enter as magnitudes via fabs, added to the eccentricity moments NeNy and NeNz, as in
    // the ratio k.ratio computed elsewhere.
    out.line(x0, {num(c.absNEd, "%3.1lf / "), num(k.NRd, "%3.1lf + ("), num(std::fabs(w.MyEd), "%3.1lf + "),
                  num(k.NeNy, "%3.1lf) / "), num(k.MyRd, "%3.1lf + ("), num(std::fabs(w.MzEd), "%3.1lf + "),
                  num(k.NeNz, "%3.1lf) / "), num(k.MzRd, "%3.1lf")});
    out.advance();
    out.verdict({t("= "), num(k.ratio, "%1.3lf")}, k.ok,
                k.ok ? Spans{t("   <= 1"), t("   Korras!")} : Spans{t("   > 1"), t("   Ei rahulda!")});
    out.utilisation(k.eta, k.ok);
}

// The M–N check of a section: whether it is needed, then the interaction the
// classes call for.
void drawBendingWithAxialForce(SectionWriter& out, const WorkingRecord& w, const BendingWithAxialForce& c, bool heading)
{
    drawNeedForInteraction(out, w, c, heading);
    // The three tests are independent, so one section can print plastic, elastic and class-4 parts
    // one after another.
    if (c.plastic)
        drawPlasticInteraction(out, w, c);
    if (c.elastic)
        drawElasticStresses(out, w, c);
    if (c.class4)
        drawClass4Interaction(out, w, c);
}

// EN 1993-1-1 6.2.10: the shear force against half the shear resistance and,
// above it, the M–N check again with the reduced yield strength.
void drawBendingShearAndAxialForce(SectionWriter& out, const WorkingRecord& w, const BendingShearAndAxialForce& r)
{
    const int x0 = out.x0();
    // When the web buckles, VRd is the buckling resistance, and every later line names it b,Rd
    // instead of pl,Rd.
    const std::string resistanceSub = r.webBuckling ? "b,Rd" : "pl,Rd";
    if (r.webBuckling) {
        out.advance();
        out.line(x0, {t("h"),
                      sub("w"),
                      t(" / t"),
                      sub("w"),
                      t(" = "),
                      num(r.slendernessRatio, "%3.2lf"),
                      t(" > 31 × "),
                      greek("e"),
                      t(" × √k"),
                      sub(""),
                      greek("t"),
                      t(" / "),
                      greek("h"),
                      t(" = "),
                      num(r.bucklingLimit, "%3.2lf"),
                      t(":  V"),
                      sub("Rd"),
                      t(" = V"),
                      sub("b,Rd"),
                      t(" = "),
                      num(r.VRd, "%3.2lf"),
                      t(" kN  (seina nihkestabiilsus)")});
        out.equation("EN 1993-1-5 7.1");
    }
    out.advance();
    // When the shear is at most half of VRd, 6.2.10(2) ends the block here with no reduced check.
    if (!r.applies) {
        out.line(x0, {t("V"), sub("z,Ed"), t(" = "), num(w.VzEd, "%3.1lf"), t(" kN <= 0,5 × V"), sub(resistanceSub),
                      t(" = "), num(0.5 * r.VRd, "%3.1lf"), t(" kN:  nihkejõud ei vähenda M ja N kandevõimet")});
        out.equation("6.2.10(2)");
        return;
    }
    out.line(x0, {t("V"), sub("z,Ed"), t(" = "), num(w.VzEd, "%3.1lf"), t(" kN > 0,5 × V"), sub(resistanceSub),
                  t(" = "), num(0.5 * r.VRd, "%3.1lf"), t(" kN:  kontroll vähendatud voolavuspiiriga")});
    out.equation("6.2.10(3)");
    out.advance();
    // For example, VzEd = 300 and VRd = 400 give ρ = 0.2500.
    out.numbers(x0, {greek("r"), t(" = (2 × V"), sub("z,Ed"), t(" / V"), sub(resistanceSub), t(" − 1)"), sup("2"),
                     t(" = (2 × "), num(w.VzEd, "%3.1lf"), t(" / "), num(r.VRd, "%3.1lf"), t(" − 1)"), sup("2"),
                     t(" = "), num(r.rho, "%1.4lf")});
    out.equation("6.2.8(3)");
    // The return skips the reduced yield strength and the repeated M–N check, printing only a
    // failed verdict with shearAloneEta.
    if (r.shearAlone) {
        // ρ ≥ 1 leaves no yield strength to repeat the check with.
        out.advance();
        out.verdict({t("V"), sub("z,Ed"), t(" >= V"), sub(resistanceSub)}, false,
                    {t(":  nihkejõud üksi ületab nihkekandevõime"), t("   Ei rahulda!")});
        out.utilisation(r.shearAloneEta, false);
        return;
    }
    out.advance();
    // For example, ρ = 0.25 and fyk = 355 give fy,red = 0.75 × 355 = 266.25 MPa.
    out.numbers(x0, {t("f"), sub("y,red"), t(" = (1 − "), greek("r"), t(") × f"), sub("yk"), t(" = (1 − "),
                     num(r.rho, "%1.4lf"), t(") × "), num(w.fyk, "%3.1lf"), t(" = "), num(r.fyReduced, "%3.2lf"),
                     t(" MPa")});
    out.advance();
    out.line(x0, {t("M ja N koosmõju kontroll f"), sub("y,red"), t("-ga kogu ristlõikes (klassid, a, a"), sub("w"),
                  t(", a"), sub("f"), t(" ja efektiivne ristlõige f"), sub("yk"), t(" järgi):")});
    // The M–N drawing is repeated with the reduced working record and check, without its heading,
    // since the M, N and V heading is already printed.
    drawBendingWithAxialForce(out, *r.reduced, *r.check, false);
}

}  // namespace

void drawCombinedResistance(Report& report, DrawingSurface& s)
{
    // The same record and results feed all three blocks; c.withShear carries the M, N and V
    // results.
    const WorkingRecord& w = report.workFor(CheckBlock::combined);
    const CombinedResistance& c = *report.results.combined;

    SectionWriter out(report, s);
    drawBendingWithShear(out, w, c);
    drawBendingWithAxialForce(out, w, c, true);

    // The heading of the full interaction of M, N and V.
    out.advance();
    out.advance();
    out.line(out.x0(), {t("RISTLÕIKE RIVOVUVOVO M, N ja V KOOSMÕJUL")}, Weight::Bold);
    out.combinationLine(CheckBlock::combined);
    drawBendingShearAndAxialForce(out, w, c.withShear);
    // Leaves the horizontal position at the left margin for the next section.
    report.layout.curX = out.x0();
}

}  // namespace rivo
