/*
 * Turns the computed check results into one summary table and prints it. summarise walks the
 * result blocks in report order and pushes one SummaryRow per check, holding its heading,
 * condition text, clause, utilisation η and verdict. It tags each row with the block it came from,
 * then picks the governing row and the member's overall verdict. drawSummary writes the rows as
 * columns grouped under their headings, with the governing row in bold, followed by the governing
 * line and the member verdict; drawMemberVerdict writes only those last two. The η helpers give
 * every caller the same text: two decimals, "∞" or "> 999".
 */
#include "report/Summary.h"

#include <algorithm>
#include <cmath>

#include "drawings/Typesetting.h"
#include "report/Report.h"
#include "report/SectionWriter.h"

namespace rivo {

namespace {

// The report's headings the checks stand under.
constexpr const char* separateHeading = "RISTLÕIKE RIVOVUVOVO ERALDI N, M ja V-st";
constexpr const char* shearBendingHeading = "RISTLÕIKE RIVOVUVOVO M JA V KOOSMÕJUL";
constexpr const char* axialBendingHeading = "RISTLÕIKE RIVOVUVOVO M JA N KOOSMÕJUL";
constexpr const char* allThreeHeading = "RISTLÕIKE RIVOVUVOVO M, N ja V KOOSMÕJUL";
constexpr const char* lateralTorsionalHeading = "KIIVEPÜSIVUS";
constexpr const char* interactionHeading = "PAINDE JA SURVE KOOSMÕJU";
constexpr const char* webHeading = "SEINA NIHKESTABIILSUS";
constexpr const char* stiffenersHeading = "TOE- JA JÄIKUSRIBI RIVOVUVOVO";

// Removes only spaces, and only at the two ends, so the name and its subscript join with exactly
// one space in the row text.
std::string trimmed(std::string s)
{
    while (!s.empty() && s.front() == ' ')
        s.erase(s.begin());
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The rows of an M–N check; `suffix` marks the repeat with the reduced yield
// strength of 6.2.10.
void axialBendingRows(std::vector<SummaryRow>& rows, const char* section, const BendingWithAxialForce& c,
                      const std::string& clausePrefix, const std::string& suffix)
{
    // A non-empty clausePrefix replaces each row's own clause, so the repeat under 6.2.10 cites
    // 6.2.10 throughout.
    auto clause = [&](const char* own) { return clausePrefix.empty() ? std::string(own) : clausePrefix; };
    // Class 4 gives a single row and returns; otherwise the plastic rows and the elastic row may
    // both appear.
    if (c.class4) {
        rows.push_back({section, "(6.44) ≤ 1" + suffix, clause("6.2.9.3"), c.class4->eta, c.class4->ok});
        return;
    }
    if (c.plastic) {
        rows.push_back({section, "M y,Ed ≤ M N,y,Rd" + suffix, clause("6.2.9.1"), c.MNyEta, c.MNyOk});
        rows.push_back({section, "M z,Ed ≤ M N,z,Rd" + suffix, clause("6.2.9.1"), c.MNzEta, c.MNzOk});
        rows.push_back({section, "M y,Ed / M N,y,Rd + M z,Ed / M N,z,Rd ≤ 1" + suffix, clause("6.2.9.1(6)"),
                        c.biaxialEta, c.biaxialOk});
    }
    if (c.elastic)
        rows.push_back({section, "σ max ≤ f yk / γ M0" + suffix, clause("6.2.9.2"), c.elasticEta, c.elasticOk});
}

void stiffenerRows(std::vector<SummaryRow>& rows, const StiffenerBuckling& b, const std::string& which)
{
    rows.push_back(
        {stiffenersHeading, which + " jäikus: I st ≥ I st,min", "EN 1993-1-5 9.3.3(3)", b.stiffnessEta, b.stiffEnough});
    // The buckling row appears only when the result marks it needed, as in the printed section.
    if (b.needed)
        rows.push_back({stiffenersHeading, which + " nõtke: N s,Ed ≤ N b,s,Rd", "EN 1993-1-5 9.4", b.eta, b.ok});
}

}  // namespace

std::string verdictText(bool ok)
{
    return ok ? "Korras!" : "Ei rahulda!";
}

namespace {

// "Korras!", or "Ei rahulda!" in red.
void writeVerdict(SectionWriter& out, int x, bool ok, Weight weight)
{
    if (ok)
        out.line(x, {t(verdictText(true))}, weight);
    else
        out.inRed(x, {t(verdictText(false))}, weight);
}

}  // namespace

// True when a should replace b as governing. A non-finite b is never exceeded, and a non-finite a
// (∞ or NaN) beats any finite b. etaAbove(1.2, 0.9) is true, but etaAbove(0.9, 0.9) is false, so
// of two equal rows the earlier one keeps governing.
bool etaAbove(double a, double b)
{
    if (!std::isfinite(b))
        return false;
    return !std::isfinite(a) || a > b;
}

std::string etaText(double eta)
{
    if (!std::isfinite(eta))
        return "∞";
    return formatValue("%.2f", eta);  // a full stop whatever the locale
}

bool etaOffTheScale(double eta)
{
    // Also what would round up to "1000.00".
    return eta >= 1000 || (eta > 999 && formatValue("%.2f", eta) == "1000.00");
}

std::string etaShown(double eta)
{
    if (etaOffTheScale(eta))
        return "> 999";
    return formatValue("%.2f", eta);  // notComputed for a NaN
}

std::string etaAfterSymbol(double eta)
{
    // Appended: GCC 12 warns falsely about "literal" + string.
    std::string text = etaOffTheScale(eta) ? " " : " = ";
    return text += etaShown(eta);
}

Summary summarise(const ReportResults& r)
{
    Summary summary;
    std::vector<SummaryRow>& rows = summary.rows;
    // The rows pushed since the last call come from `block`.
    std::size_t tagged = 0;
    auto tag = [&](CheckBlock block) {
        // Covers every row pushed since the previous call, which is why webShear can be tagged
        // twice.
        for (; tagged < rows.size(); ++tagged)
            rows[tagged].block = block;
    };
    // drawSummary prints a heading only where a row's heading differs from the previous row's. The
    // rows under one heading must therefore be pushed one after another, as the four blocks under
    // webHeading are here.
    if (const auto& s = r.separate) {
        // A compression row when NcRd holds a value, a tension row otherwise.
        if (s->NcRd)
            rows.push_back({separateHeading, "N Ed ≤ N c,Rd", "6.2.4", s->axialEta, s->axialOk});
        else
            rows.push_back({separateHeading, "N Ed ≤ N t,Rd", "6.2.3", s->axialEta, s->axialOk});
        for (const BendingCheck& b : s->bending)
            rows.push_back(
                {separateHeading, "M " + trimmed(b.designSub) + " ≤ M " + trimmed(b.verdictSub), "6.2.5", b.eta, b.ok});
        rows.push_back({separateHeading, "V z,Ed ≤ V pl,Rd", "6.2.6", s->shearEta, s->shearOk});
    }
    tag(CheckBlock::separate);
    if (const auto& c = r.combined) {
        // The three conditions of M y,V,Rd are premises, not checks.
        if (!c->noShearReduction)
            rows.push_back({shearBendingHeading, "M y,Ed ≤ M y,V,Rd", "6.2.8", c->MyVEta, c->MyVOk});
        axialBendingRows(rows, axialBendingHeading, *c, "", "");
        const BendingShearAndAxialForce& v = c->withShear;
        // This row is pushed with ok false, so it always makes the member fail.
        if (v.shearAlone)
            rows.push_back({allThreeHeading, "V z,Ed < V Rd", "6.2.10", v.shearAloneEta, false});
        else if (v.check)
            axialBendingRows(rows, allThreeHeading, *v.check, "6.2.10", " (f y,red)");
    }
    tag(CheckBlock::combined);
    // Pushed only when ltb->ok holds a value; eta is then dereferenced as well.
    if (const auto& ltb = r.lateralTorsional; ltb && ltb->ok)
        rows.push_back({lateralTorsionalHeading, "M y,Ed ≤ M b,Rd", "6.3.2.1", *ltb->eta, *ltb->ok});
    tag(CheckBlock::lateralTorsional);
    if (const auto& m = r.memberInteraction; m && m->applies) {
        rows.push_back({interactionHeading, "Valem (6.61) ≤ 1", "6.3.3(4)", m->eta661, m->ok661});
        rows.push_back({interactionHeading, "Valem (6.62) ≤ 1", "6.3.3(4)", m->eta662, m->ok662});
    }
    tag(CheckBlock::memberInteraction);
    if (const auto& web = r.webShear) {
        rows.push_back({webHeading, "V z,Ed ≤ V b,Rd", "EN 1993-1-5 5.2", web->eta, web->ok});
        if (const auto& need = web->supportStiffeners)
            rows.push_back({webHeading, need->stiffenedLimit ? "h w/t w ≤ 31·ε·√k τ/η" : "h w/t w ≤ 72·ε/η",
                            "EN 1993-1-5 5.1(2)", need->eta, need->ok});
    }
    tag(CheckBlock::webShear);
    if (const auto& forces = r.transverseForce) {
        if (const auto& p = forces->support)
            rows.push_back({webHeading, "R Ed ≤ F Rd", "EN 1993-1-5 6.6", p->eta, p->ok});
        if (const auto& p = forces->span) {
            rows.push_back({webHeading, "F Ed ≤ F Rd", "EN 1993-1-5 6.6", p->eta, p->ok});
            // withBending is dereferenced whenever a span force is present.
            rows.push_back(
                {webHeading, "η 2 + 0,8·η 1 ≤ 1,4", "EN 1993-1-5 7.2", p->withBending->eta, p->withBending->ok});
        }
    }
    tag(CheckBlock::transverseForce);
    // Placed after the transverse-force rows so that all webHeading rows stay together, and tagged
    // webShear by the second tag call.
    if (const auto& web = r.webShear; web && web->interaction71 && web->interaction71->ok) {
        const ShearBendingInteraction& k = *web->interaction71;
        rows.push_back({webHeading, "η 1 + (1 − M f,Rd/M pl,Rd)·(2·η 3 − 1)² ≤ 1", "EN 1993-1-5 7.1", k.rowEta, *k.ok});
    }
    tag(CheckBlock::webShear);
    if (const auto& f = r.flangeInducedBuckling; f && f->applies)
        rows.push_back({webHeading, "h w/t w ≤ k·(E/f yf)·√(A w/A fc)", "EN 1993-1-5 8", f->eta, f->ok});
    tag(CheckBlock::flangeInducedBuckling);
    // Only the stiffeners the member has: it is judged by its one end post.
    if (const auto& st = r.stiffeners) {
        if (st->hasIntermediate)
            stiffenerRows(rows, st->intermediate, "Vaheribi");
        if (st->endPostKind == 2) {
            rows.push_back(
                {stiffenersHeading, "Jäik toeribi: e > 0,1·h w", "EN 1993-1-5 9.3.1", st->spacingEta, st->spacingOk});
            rows.push_back({stiffenersHeading, "Jäik toeribi: A s ≥ 4·h w·t w² / e", "EN 1993-1-5 9.3.1(3)",
                            st->areaEtaRigid, st->areaOkRigid});
            rows.push_back({stiffenersHeading, "Jäik toeribi: R Ed ≤ N ribi,Rd", "EN 1993-1-5 9.3.1", st->reactionEta,
                            st->reactionOk});
        }
        if (st->endPostKind == 1) {
            rows.push_back({stiffenersHeading, "Mittejäik toeribi: A s ≥ 4·h w·t w² / e", "EN 1993-1-5 9.3.1(3)",
                            st->areaEtaNonRigid, st->areaOkNonRigid});
            rows.push_back({stiffenersHeading, "Mittejäik toeribi: R Ed ≤ N ribi,Rd", "EN 1993-1-5 9.3.1",
                            st->reactionEta, st->reactionOk});
            stiffenerRows(rows, st->endPost, "Toeribi");
        }
    }
    tag(CheckBlock::stiffeners);
    // With no rows, governing and ok are left unset, which drawMemberVerdict reads as no section
    // chosen.
    if (rows.empty())
        return summary;
    // Starts at row 0 and moves only to a strictly higher η per etaAbove; ok stays true only if
    // every row passes.
    int governing = 0;
    bool ok = true;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const SummaryRow& row = rows[static_cast<std::size_t>(i)];
        if (etaAbove(row.eta, rows[static_cast<std::size_t>(governing)].eta))
            governing = i;
        ok = ok && row.ok;
    }
    summary.governing = governing;
    summary.ok = ok;
    return summary;
}

namespace {

// `text` cut with "…" to end before `limit`, in the report's font.
std::string fitted(DrawingSurface& s, std::string text, int width, Weight weight)
{
    const FontSpec font{faceTimes, 19, weight == Weight::Bold ? weightBold : weightNormal, 0};
    if (s.textWidthIn(font, text) <= width)
        return text;
    // Drops characters until the text plus "…" fits, possibly down to "…" alone.
    while (!text.empty() && s.textWidthIn(font, text + "…") > width) {
        // Whole UTF-8 characters only.
        do
            text.pop_back();
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80);
        if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0)
            text.pop_back();
    }
    return text + "…";
}

}  // namespace

void drawSummary(SectionWriter& out, const Summary& summary, bool withCombinations)
{
    const int x0 = out.x0();
    // With load combinations, each check's combination follows it.
    const int combinationX = 380;
    // The clause, η and verdict columns shift right when the combination column is present.
    const int clauseX = withCombinations ? 540 : 470;
    const int etaX = withCombinations ? 700 : 650;
    const int verdictX = withCombinations ? 750 : 720;
    out.advance(2);
    out.line(x0, {t("KOKKUVÕTE")}, Weight::Bold);
    for (const std::string& warning : summary.warnings) {
        out.advance();
        out.inRed(x0, {t(warning)});
    }
    if (summary.rows.empty()) {
        out.advance();
        out.line(x0, {t("Ristlõige on valimata: kontrolle ei ole.")});
        return;
    }
    out.advance();
    out.line(x0, {t("Kontroll")}, Weight::Bold);
    if (withCombinations)
        out.line(combinationX, {t("Kombinatsioon")}, Weight::Bold);
    out.line(clauseX, {t("EN punkt")}, Weight::Bold);
    out.line(etaX, {greek("h")}, Weight::Bold);
    out.line(verdictX, {t("Otsus")}, Weight::Bold);
    // The last heading printed; a row starts a new group only when its heading differs.
    std::string section;
    for (std::size_t i = 0; i < summary.rows.size(); ++i) {
        const SummaryRow& row = summary.rows[i];
        if (row.section != section) {
            section = row.section;
            out.advance();
            out.line(x0, {t(section)});
        }
        out.advance();
        const Weight weight =
            summary.governing && *summary.governing == static_cast<int>(i) ? Weight::Bold : Weight::Normal;
        // Each column clear of the one before it, however long its text.
        int end = out.line(x0 + 20, {t(row.check)}, weight);
        if (withCombinations) {
            const int x = columnAfter(combinationX, end);
            // A long name is cut to its column, but some of it always shows.
            const int room = std::max(clauseX - 10 - x, 60);
            end = out.line(x, {t(fitted(out.surface(), row.combination, room, weight))}, weight);
        }
        end = out.line(columnAfter(clauseX, end), {t(row.clause)}, weight);
        end = out.line(columnAfter(etaX, end), {t(etaShown(row.eta))}, weight);
        writeVerdict(out, columnAfter(verdictX, end), row.ok, weight);
    }
    // The rows are not empty here, and summarise sets governing whenever it returns rows, so the
    // dereference has a value.
    const SummaryRow& governing = summary.rows[static_cast<std::size_t>(*summary.governing)];
    out.advance(2);
    int x = out.line(x0,
                     {t("Määrav kontroll: " + governing.check + " (" + governing.clause + "),  "), greek("h"),
                      t(etaAfterSymbol(governing.eta))},
                     Weight::Bold);
    out.advance();
    x = out.line(x0, {t("Varras tervikuna: ")}, Weight::Bold);
    writeVerdict(out, x, *summary.ok, Weight::Bold);
}

void drawMemberVerdict(SectionWriter& out, const Summary& summary)
{
    const int x0 = out.x0();
    out.advance();
    const int x = out.line(x0, {t("Varras tervikuna: ")}, Weight::Bold);
    if (!summary.governing) {
        out.line(x, {t(noSectionNote)}, Weight::Bold);
    } else {
        writeVerdict(out, x, *summary.ok, Weight::Bold);
        const SummaryRow& g = summary.rows[static_cast<std::size_t>(*summary.governing)];
        out.advance();
        // η as the table has it, but "> 999" from 1000 on, as everywhere in the report.
        out.line(x0, {t("Määrav kontroll: " + g.check + " (" + g.clause + "), "), greek("h"), t(etaAfterSymbol(g.eta))},
                 Weight::Bold);
    }
    out.advance();
}

}  // namespace rivo
