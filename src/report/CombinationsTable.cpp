/*
 * Draws the load-combination table: a bold title, a three-line column header, then two lines for
 * each combination. The first line holds the name, the governing check and the verdict with its
 * utilisation; the second holds nine values right-aligned in fixed columns. While the rows are
 * drawn, the header is installed as the page header with its height, so a page break inside the
 * table repeats it. Both are cleared once the rows are done. Verdicts are matched to combinations
 * by position in outcome.combinations.
 */
#include <string>
#include <vector>

#include "project/Combinations.h"
#include "report/Report.h"
#include "report/SectionWriter.h"

namespace rivo {

namespace {

// A row's first line: the name, its governing check and the verdict; its
// second: the nine numbers right-aligned in their columns.
constexpr int checkX = 250;
constexpr int verdictX = 640;
constexpr int numbersLeft = 70;
constexpr int columnWidth = 85;

// Right edge of column i, counted from zero: i = 0 gives 70 + 85 = 155, and i = 8 gives 70 + 9 ×
// 85 = 835.
int columnRight(int i)
{
    return numbersLeft + columnWidth * (i + 1);
}

// The column headings: what a row's first line holds, then the symbols of
// its numbers and their units.
void drawHeader(SectionWriter& out, int y)
{
    DrawingSurface& s = out.surface();
    const int x0 = out.x0();
    writeWeightedLine(s, x0, y, {t("Kombinatsioon")}, Weight::Bold);
    writeWeightedLine(s, checkX, y, {t("Määrav kontroll")}, Weight::Bold);
    writeWeightedLine(s, verdictX, y, {t("Otsus")}, Weight::Bold);
    // The order here must match the values array of drawCombinationsTable and the units array
    // below, since all three are indexed by the same i.
    const std::vector<Spans> symbols = {{t("N"), sub("Ed")},    {t("M"), sub("y,Ed")}, {t("M"), sub("z,Ed")},
                                        {t("V"), sub("y,Ed")},  {t("V"), sub("z,Ed")}, {greek("y")},
                                        {greek("y"), sub("z")}, {t("R"), sub("Ed")},   {t("F"), sub("Ed")}};
    const char* units[] = {"kN", "kNm", "kNm", "kN", "kN", "", "", "kN", "kN"};
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const int right = columnRight(static_cast<int>(i));
        // Each symbol is right-aligned at y + 23 and its unit at y + 46, so the header fills three
        // rows counting the title row at y; headerLines below reserves that height on continuation
        // pages.
        writeWeightedLine(s, right - spansWidth(s, symbols[i], Weight::Bold), y + 23, symbols[i], Weight::Bold);
        const Spans unit{t(units[i])};
        writeWeightedLine(s, right - spansWidth(s, unit, Weight::Normal), y + 46, unit, Weight::Normal);
    }
}

}  // namespace

void Report::drawCombinationsTable(DrawingSurface& s)
{
    const std::vector<LoadCombination> all = combinationsOf(project());
    SectionWriter out(*this, s);
    const int x0 = out.x0();
    out.advance(2);
    out.line(x0, {t("KOORMUSKOMBINATSIOONID")}, Weight::Bold);
    out.advance();
    drawHeader(out, layout.curY);
    out.advance(2);
    constexpr int headerLines = 3;
    // The lambda holds a reference to the local writer, so it is reset below before this method
    // returns and the writer goes out of scope.
    pageHeader_ = [&out](DrawingSurface&, int y) { drawHeader(out, y); };
    pageHeaderHeight_ = headerLines * layout.lineStep;

    // Empty when no summary row governs; then no row can be bold.
    const std::optional<int> governingRow = summary.governing;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const LoadCombination& c = all[i];
        // A combination past the end of outcome.combinations gets no verdict and is drawn like one
        // with no governing check.
        const CombinationVerdict* verdict = i < outcome.combinations.size() ? &outcome.combinations[i] : nullptr;
        // The combination that governs the member stands in bold.
        const bool governs = verdict && verdict->governing && governingRow &&
                             verdict->name == summary.rows[static_cast<std::size_t>(*governingRow)].combination;
        const Weight weight = governs ? Weight::Bold : Weight::Normal;
        const double values[] = {c.NEd, c.MyEd, c.MzEd, c.VyEd, c.VzEd, c.psi, c.psiZ, c.REd, c.FEd};

        // A row's two lines stay on one page.
        out.advanceKeepingRoom(layout.lineStep);
        // line returns the x where its text ended; columnAfter uses it so a long name pushes the
        // next column right rather than overlapping it.
        const int nameEnd = out.line(x0, {t(c.name)}, weight);
        if (!verdict || !verdict->governing) {
            out.line(columnAfter(checkX, nameEnd), {t(noSectionNote)}, weight);
        } else {
            const SummaryRow& g = *verdict->governing;
            const int end = out.line(columnAfter(checkX, nameEnd), {t(g.check)}, weight);
            // The verdict text, the eta symbol and the utilisation are built once and drawn either
            // normally or in red depending on ok.
            const Spans text{t(verdictText(*verdict->ok) + "  "), greek("h"), t(etaAfterSymbol(g.eta))};
            if (*verdict->ok)
                out.line(columnAfter(verdictX, end), text, weight);
            else
                out.inRed(columnAfter(verdictX, end), text, weight);
        }
        out.advance();
        int previousEnd = x0;
        // Nine columns, one for each entry of values and of the header symbols.
        for (int k = 0; k < 9; ++k) {
            const Spans cell{t(formatValue("%.2f", values[k]))};
            // Right-aligned, and clear of the cell before however wide.
            const int left = std::max(columnRight(k) - spansWidth(s, cell, weight), previousEnd + 8);
            previousEnd = out.line(left, cell, weight);
        }
    }
    pageHeader_ = nullptr;
    pageHeaderHeight_ = 0;
    out.advance();
    // Puts the horizontal position back at the left margin for whatever section follows.
    layout.curX = x0;
}

}  // namespace rivo
