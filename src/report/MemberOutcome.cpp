/*
 * Computes every check of a member under each load combination and folds the outcomes into one
 * MemberOutcome. The section is loaded once without forces. computeCombination copies that base
 * record, applies one combination's forces, classifies the section, computes every report section
 * and summarises. A Collector takes the outcomes in the project's order. It keeps the row with the
 * largest η for each (section, check), the combination with the largest η for each block, and each
 * combination's verdict. Outcomes are shared pointers, so one stays alive only while something
 * still points to it.
 */
#include "report/MemberOutcome.h"

#include <map>
#include <utility>

#include "analysis/SectionAnalysis.h"
#include "project/Combinations.h"
#include "project/InputFields.h"
#include "project/SteelGrades.h"

namespace rivo {

bool loadSection(const ProjectRecord& project, WorkingRecord& base)
{
    // The classes depend on N Ed and M y,Ed: each combination classifies.
    base.moreCombinations.clear();
    return loadAnalysedSection(project, base);
}

CombinationOutcome computeCombination(const WorkingRecord& base, const LoadCombination& c, std::size_t index)
{
    // o.work starts as a copy of base, so every combination starts from the same force-free
    // section.
    CombinationOutcome o{index, base, {}, {}};
    WorkingRecord& w = o.work;
    applyForces(w, c);
    w.combinationName = c.name;
    // The record is passed as both arguments, so the classes land in this combination's own copy.
    classifySection(w, w);
    if (isRolledSection(w.geoType))
        w.geoAw = 0;  // a rolled profile has no welds: its root radius classified it
    for (int ProjectRecord::*flag : reportSectionFlags)
        w.*flag = 1;
    o.results = computeSections(w);
    o.summary = summarise(o.results);
    for (SummaryRow& row : o.summary.rows)
        row.combination = c.name;
    return o;
}

namespace {

// The largest η of the rows of `block`, if it has any.
std::optional<double> blockEta(const Summary& s, CheckBlock block)
{
    std::optional<double> largest;
    for (const SummaryRow& row : s.rows)
        if (row.block == block && (!largest || etaAbove(row.eta, *largest)))
            largest = row.eta;
    return largest;
}

// Collects the combinations in the project's order, keeping only the outcomes
// something still refers to.
class Collector {
public:
    explicit Collector(MemberOutcome& member)
        : m_(member)
    {
    }

    void add(const std::shared_ptr<const CombinationOutcome>& o)
    {
        const Summary& s = o->summary;
        CombinationVerdict verdict{o->work.combinationName, {}, s.ok};
        if (s.governing)
            verdict.governing = s.rows[static_cast<std::size_t>(*s.governing)];
        m_.combinations.push_back(std::move(verdict));
        for (std::size_t b = 0; b < checkBlockCount; ++b) {
            const std::optional<double> eta = blockEta(s, static_cast<CheckBlock>(b));
            // A block's outcome changes only when etaAbove ranks the new η above the best held so
            // far.
            if (eta && (!blockBest_[b] || etaAbove(*eta, *blockBest_[b]))) {
                blockBest_[b] = eta;
                m_.blocks[b] = o;
            }
        }
        for (const SummaryRow& row : s.rows) {
            // rowIndex_ maps (section, check) to its place in summary.rows. rowOutcome_ grows with
            // those rows, so the same index gives a row's combination.
            const auto [at, isNew] = rowIndex_.try_emplace({row.section, row.check}, m_.summary.rows.size());
            if (isNew) {
                m_.summary.rows.push_back(row);
                rowOutcome_.push_back(o);
            } else if (etaAbove(row.eta, m_.summary.rows[at->second].eta)) {
                m_.summary.rows[at->second] = row;
                rowOutcome_[at->second] = o;
            }
        }
    }

    void finish()
    {
        std::vector<SummaryRow>& rows = m_.summary.rows;
        // With no rows, summary.governing and m_.governing stay unset.
        if (rows.empty())
            return;
        std::size_t governing = 0;
        bool ok = true;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A later row takes over as governing only when etaAbove ranks it higher; ok holds
            // only if every kept row is ok.
            if (etaAbove(rows[i].eta, rows[governing].eta))
                governing = i;
            ok = ok && rows[i].ok;
        }
        m_.summary.governing = static_cast<int>(governing);
        m_.summary.ok = ok;
        m_.governing = rowOutcome_[governing];
    }

private:
    MemberOutcome& m_;
    std::array<std::optional<double>, checkBlockCount> blockBest_{};
    std::map<std::pair<std::string, std::string>, std::size_t> rowIndex_;
    std::vector<std::shared_ptr<const CombinationOutcome>> rowOutcome_;
};

}  // namespace

MemberOutcome computeMember(const ProjectRecord& project, bool keepEvery)
{
    MemberOutcome m;
    WorkingRecord base = workingRecordOf(project);
    m.sectionReady = loadSection(project, base);
    const std::vector<LoadCombination> all = combinationsOf(project);
    if (m.sectionReady) {
        Collector collector(m);
        for (std::size_t i = 0; i < all.size(); ++i) {
            auto o = std::make_shared<const CombinationOutcome>(computeCombination(base, all[i], i));
            if (i == 0)
                m.first = o;
            if (keepEvery)
                m.every.push_back(o);
            collector.add(o);
        }
        collector.finish();
        // Without any rows the governing outcome falls back to the first combination, which is
        // null when the project has none. Blocks without rows then take that outcome.
        if (!m.governing)
            m.governing = m.first;
        for (std::shared_ptr<const CombinationOutcome>& block : m.blocks)
            if (!block)
                block = m.governing;
    } else {
        // Without a section nothing is computed: each combination keeps only its name, with no
        // governing row and no verdict.
        for (const LoadCombination& c : all)
            m.combinations.push_back({c.name, std::nullopt, std::nullopt});
    }
    m.summary.warnings = steelWarnings(project);
    return m;
}

}  // namespace rivo
