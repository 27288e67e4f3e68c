#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rivo {

struct ReportResults;
class SectionWriter;

// The results of a pass that the JSON export's `checks` lists, each of one
// load combination.
enum class CheckBlock : int {
    classAndProperties,
    separate,
    combined,
    memberBuckling,
    lateralTorsional,
    memberInteraction,
    webShear,
    transverseForce,
    flangeInducedBuckling,
    stiffeners,
};
inline constexpr std::size_t checkBlockCount = 10;
inline constexpr std::size_t blockIndex(CheckBlock b)
{
    return static_cast<std::size_t>(b);
}

// One check of the member as the report prints it: the heading of the report
// section it stands under, what it compares, its EN clause, its utilisation
// and its verdict; the results it comes from and the load combination.
struct SummaryRow {
    SummaryRow() = default;
    SummaryRow(std::string section_, std::string check_, std::string clause_, double eta_, bool ok_)
        : section(std::move(section_))
        , check(std::move(check_))
        , clause(std::move(clause_))
        , eta(eta_)
        , ok(ok_)
    {
    }

    std::string section;
    std::string check;
    std::string clause;
    double eta = 0;
    bool ok = true;
    CheckBlock block = CheckBlock::separate;
    std::string combination;
};

// Every check of the member, in report order; the governing one is the first
// of the largest η, and the member holds when every check does. Without a
// section there are no checks, no governing one and no verdict.
struct Summary {
    std::vector<SummaryRow> rows;
    std::optional<int> governing;
    std::optional<bool> ok;
    // What the steel's strengths give to think about ("Hoiatus: …"), with or
    // without a section.
    std::vector<std::string> warnings;
};

// Whether η `a` governs over `b`: an η that is not a finite number (an
// action that meets no resistance, null in the JSON) counts above every
// number; of two such, neither governs over the other.
bool etaAbove(double a, double b);

// From the results of every report section (computed whatever the project
// prints, so that no check escapes the summary).
Summary summarise(const ReportResults& every);

// The "KOKKUVÕTE" section: the steel's warnings in red, the table of checks,
// the governing one in bold, and the member's verdict; with combinations,
// the one each check is governed by after it.
void drawSummary(SectionWriter& out, const Summary& summary, bool withCombinations = false);

// Page 1's answer, directly under the job: "Varras tervikuna: Korras!" (or
// "Ei rahulda!" in red) and "Määrav kontroll: <check> (<clause>), η = <η>",
// in the words of the summary table (η "> 999" from 1000 on, as the report
// shows it everywhere); then a blank line.
void drawMemberVerdict(SectionWriter& out, const Summary& summary);

// The member's verdict as the report and the summary table write it.
std::string verdictText(bool ok);

// What the summary table and page 1 say of a project without a section.
inline constexpr const char* noSectionNote = "ristlõige on valimata";

// η as the summary CSV keeps it: "0.83", "12345.68", or "∞" where an action
// meets no resistance.
std::string etaText(double eta);

// η as the report shows it: "0.83"; "> 999" from 1000 on (an infinite η, an
// action that meets no resistance, too), where more digits tell the engineer
// nothing; notComputed where it is not a number.
std::string etaShown(double eta);

// Whether the report shows η as "> 999".
bool etaOffTheScale(double eta);

// What follows the symbol η in a report line: " = 0.83" or " > 999".
std::string etaAfterSymbol(double eta);

}  // namespace rivo
