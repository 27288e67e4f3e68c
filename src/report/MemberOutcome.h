#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/WorkingRecord.h"
#include "project/ProjectRecord.h"
#include "report/ReportResults.h"
#include "report/Summary.h"

namespace rivo {

// Everything one load combination gives: the section analysed under its
// forces and every check, whatever the project prints. The report, the
// summary, the exports and the batch only lay out or collect this.
struct CombinationOutcome {
    std::size_t index = 0;  // in the project's order
    WorkingRecord work;     // the inputs with the combination's forces, and what the pass computed
    ReportResults results;  // every report section's result
    Summary summary;        // every check; its rows name the combination
};

// The section of `project` loaded into `base` as far as no force enters it;
// false without a section.
bool loadSection(const ProjectRecord& project, WorkingRecord& base);

// Every check of the member under `c`, from the loaded section.
CombinationOutcome computeCombination(const WorkingRecord& base, const LoadCombination& c, std::size_t index);

// What one combination says of the member as a whole.
struct CombinationVerdict {
    std::string name;
    std::optional<SummaryRow> governing;  // its first check of the largest η; none without a section
    std::optional<bool> ok;               // every check under it holds; none without a section
};

// The member under every combination: each check's row where it is largest,
// each block's governing combination, and every combination's own verdict.
struct MemberOutcome {
    // One row per (section, check) any combination makes, in the order they
    // first appear, each from the combination where its η is largest (the
    // first on a tie); the governing row and the verdict over them all.
    Summary summary;
    std::vector<CombinationVerdict> combinations;
    // The outcome whose values each block prints: the combination where the
    // block's largest η is largest; blocks without rows follow the governing
    // row's combination. Empty without a section.
    std::array<std::shared_ptr<const CombinationOutcome>, checkBlockCount> blocks{};
    std::shared_ptr<const CombinationOutcome> first;               // the project's first combination
    std::shared_ptr<const CombinationOutcome> governing;           // the governing row's combination
    std::vector<std::shared_ptr<const CombinationOutcome>> every;  // all, when asked for
    bool sectionReady = false;
};

// Every check of `project` under each of its combinations, computed once
// each; `keepEvery` keeps every combination's outcome (for printing them all).
MemberOutcome computeMember(const ProjectRecord& project, bool keepEvery = false);

}  // namespace rivo
