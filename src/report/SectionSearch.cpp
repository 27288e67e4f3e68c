#include "report/SectionSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <queue>
#include <tuple>

#include "analysis/OpenedProject.h"
#include "analysis/WeldedSection.h"
#include "drawings/Typesetting.h"
#include "project/Combinations.h"
#include "project/OutputFile.h"
#include "project/SteelGrades.h"
#include "report/BatchSummary.h"
#include "report/MemberOutcome.h"

namespace rivo {

namespace {

// The largest number of failing entries a list shows, and of passing girders.
constexpr std::size_t listedFailing = 10;
constexpr std::size_t listedGirders = 10;

// Whether η `a` and `b` are alike for ranking: neither above the other.
bool etaEqual(double a, double b)
{
    return !etaAbove(a, b) && !etaAbove(b, a);
}

// What one candidate comes to, combination by combination.
struct Evaluation {
    std::optional<SummaryRow> governing;
    std::size_t governingCombination = 0;
    bool ok = true;
    bool complete = false;  // every combination computed
};

// Checks candidates under the project's combinations. A candidate's η can
// only grow with each combination, so one that already fails and is above
// what the list still takes needs no more of them. The combination that
// decided the last candidate is tried first on the next: neighbouring
// sections fail on the same one, and then after a single combination.
class Evaluator {
public:
    explicit Evaluator(std::vector<LoadCombination> combinations)
        : combinations_(std::move(combinations))
        , order_(combinations_.size())
    {
        std::iota(order_.begin(), order_.end(), std::size_t{0});
    }

    // A failing candidate is dropped as soon as `hopeless` says of its η so
    // far that it cannot be listed. Incomplete when dropped, without a
    // section, or cancelled.
    Evaluation run(const ProjectRecord& candidate, const std::function<bool(double)>& hopeless,
                   const SearchControl* control)
    {
        Evaluation e;
        WorkingRecord base = workingRecordOf(candidate);
        if (!loadSection(candidate, base)) {
            e.ok = false;
            return e;
        }
        for (std::size_t k = 0; k < order_.size(); ++k) {
            if (control && control->cancel.load(std::memory_order_relaxed)) {
                e.ok = false;
                return e;
            }
            const std::size_t i = order_[k];
            const CombinationOutcome o = computeCombination(base, combinations_[i], i);
            for (const SummaryRow& row : o.summary.rows) {
                // The largest η; on a tie the first combination, then the first row.
                if (!e.governing || etaAbove(row.eta, e.governing->eta) ||
                    (etaEqual(row.eta, e.governing->eta) && i < e.governingCombination)) {
                    e.governing = row;
                    e.governingCombination = i;
                }
            }
            e.ok = e.ok && o.summary.ok.value_or(false);
            if (!e.ok && e.governing && hopeless(e.governing->eta)) {
                toFront(k);
                return e;
            }
        }
        if (e.governing)
            toFront(static_cast<std::size_t>(std::find(order_.begin(), order_.end(), e.governingCombination) -
                                             order_.begin()));
        e.complete = e.governing.has_value();
        return e;
    }

private:
    void toFront(std::size_t k)
    {
        if (k < order_.size())
            std::rotate(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(k),
                        order_.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    }

    std::vector<LoadCombination> combinations_;
    std::vector<std::size_t> order_;
};

// The project without its further combinations: each candidate is a copy,
// and the evaluator holds them once.
ProjectRecord candidateBase(const ProjectRecord& project)
{
    ProjectRecord p = project;
    p.moreCombinations.clear();
    return p;
}

// kg/m: A (mm²) · ρ (kg/m³).
double massPerMetre(const ProjectRecord& candidate)
{
    return candidate.secA * candidate.rho / 1e6;
}

// Girders of equal area and η in the order h, b1, t1, b2, t2, t w.
auto plateOrder(const GirderPlates& g)
{
    return std::tie(g.h, g.b1, g.t1, g.b2, g.t2, g.tw);
}

DesignEntry entryOf(const ProjectRecord& candidate, const Evaluation& e, std::size_t order)
{
    DesignEntry entry;
    entry.area = candidate.secA;
    entry.mass = massPerMetre(candidate);
    entry.governing = *e.governing;
    entry.ok = e.ok;
    entry.order = order;
    return entry;
}

// Smaller η first; equal η by mass, then in the order listed.
bool failingBefore(const DesignEntry& a, const DesignEntry& b)
{
    if (!etaEqual(a.governing.eta, b.governing.eta))
        return etaAbove(b.governing.eta, a.governing.eta);
    if (a.mass != b.mass)
        return a.mass < b.mass;
    return a.order < b.order;
}

// Keeps the `limit` first of `list` by `before` with `entry` among them.
template <class Before>
void keepBest(std::vector<DesignEntry>& list, DesignEntry entry, std::size_t limit, Before before)
{
    list.insert(std::upper_bound(list.begin(), list.end(), entry, before), std::move(entry));
    if (list.size() > limit)
        list.pop_back();
}

// Whether a failing candidate `entry` whose η is `eta` or more can no longer
// enter the full list `failing` ranked by `before`: its η only grows, and
// whatever comes after η in the ranking is known already.
template <class Before>
bool cannotEnter(const std::vector<DesignEntry>& failing, DesignEntry entry, double eta, Before before)
{
    if (failing.size() < listedFailing)
        return false;
    entry.governing.eta = eta;
    return !before(entry, failing.back());
}

std::string millimetres(double v)
{
    return formatValue("%g", v);
}

// Free steel values of a grade's nominal f y that its candidate's thickest
// plate does not have (S355 is 335 MPa above 40 mm): its report would warn,
// and the search must not offer what the engineer never chose on a strength
// the plates do not reach (EN 1993-1-1 Table 3.1).
bool steelOverrated(const ProjectRecord& candidate)
{
    const SteelGrade* grade = gradeOfSteel(candidate);
    const std::optional<Plate> plate = thickestPlate(candidate);
    if (!grade || !plate)
        return false;
    const std::optional<GradeStrength> strength = gradeStrength(*grade, plate->t);
    return !strength || candidate.fyk > strength->fy;
}

}  // namespace

LibraryResult applyRolledProfile(ProjectRecord& project, const ProfileLibrary& library, int typeIndex, int numberIndex,
                                 StiffenerOrigin origin)
{
    ProjectRecord next = project;
    if (LibraryResult r = loadStoredProfile(next, library, typeIndex, numberIndex); !r.ok())
        return r;
    stiffenersForSectionType(next, project.sectionType, origin);
    if (std::optional<Words> why = applySteelGrade(next))
        return {LibraryError::gradeRefused, *why};
    project = std::move(next);
    return {};
}

void setGirderPlates(ProjectRecord& p, int type, const GirderPlates& g)
{
    if (type == sectionTwoWeb) {
        p.boxH = g.h;
        p.boxTw = g.tw;
        p.boxB1 = g.b1;
        p.boxT1 = g.t1;
        p.boxB2 = g.b2;
        p.boxT2 = g.t2;
    } else {
        p.h = g.h;
        p.tw = g.tw;
        p.b1 = g.b1;
        p.t1 = g.t1;
        p.b2 = g.b2;
        p.t2 = g.t2;
    }
}

std::optional<Words> applyGirderPlates(ProjectRecord& project, int type, const GirderPlates& g, StiffenerOrigin origin)
{
    if (type != sectionTwoWeb)
        type = sectionWeldedI;
    ProjectRecord next = project;
    setGirderPlates(next, type, g);
    computeWeldedProperties(next, type);
    stiffenersForSectionType(next, project.sectionType, origin);
    if (std::optional<Words> why = applySteelGrade(next))
        return why;
    project = std::move(next);
    return std::nullopt;
}

std::string girderName(const GirderPlates& g)
{
    return millimetres(g.h) + "×" + millimetres(g.tw) + "/" + millimetres(g.b1) + "×" + millimetres(g.t1) + "/" +
           millimetres(g.b2) + "×" + millimetres(g.t2);
}

LibraryResult designRolled(const ProjectRecord& project, const ProfileLibrary& library,
                           const std::vector<std::string>& typeNames, StiffenerOrigin origin, DesignResult& result,
                           SearchControl* control)
{
    result = {};
    std::vector<std::string> types;
    if (LibraryResult r = library.readProfileTypes(types); !r.ok())
        return r;
    // Every type and its list first: a type that is not there is refused
    // before anything is computed.
    struct Candidate {
        int type, number;
    };
    std::vector<Candidate> candidates;
    for (const std::string& name : typeNames) {
        const auto at = std::find(types.begin(), types.end(), name);
        if (at == types.end())
            return {LibraryError::profileMissing,
                    {"the profile library " + shownPath(library.folder()) + " has no profile type " + shownPath(name),
                     "profiilikogus " + shownPath(library.folder()) + " ei ole profiilitüüpi " + shownPath(name)}};
        std::vector<std::string> entries;
        if (LibraryResult r = library.listProfiles(name, entries); !r.ok())
            return r;
        for (std::size_t n = 0; n < entries.size(); ++n)
            candidates.push_back({static_cast<int>(at - types.begin()), static_cast<int>(n)});
    }
    result.candidates = candidates.size();
    if (control)
        control->total = candidates.size();

    Evaluator evaluator(combinationsOf(project));
    const ProjectRecord base = candidateBase(project);
    std::vector<DesignEntry> passing, failing;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (control && control->cancel) {
            result.cancelled = true;
            break;
        }
        ProjectRecord candidate = base;
        const LibraryResult applied =
            applyRolledProfile(candidate, library, candidates[i].type, candidates[i].number, origin);
        if (applied.error == LibraryError::gradeRefused || (applied.ok() && steelOverrated(candidate))) {
            ++result.skipped;
        } else if (!applied.ok()) {
            return applied;
        } else {
            DesignEntry sized;
            sized.mass = massPerMetre(candidate);
            sized.order = i;
            const Evaluation e = evaluator.run(
                candidate, [&](double eta) { return cannotEnter(failing, sized, eta, failingBefore); }, control);
            if (e.complete) {
                DesignEntry entry = entryOf(candidate, e, i);
                entry.section = candidate.profileName;
                entry.typeIndex = candidate.profileTypeIndex;
                entry.numberIndex = candidate.profileNumberIndex;
                if (entry.ok)
                    passing.push_back(std::move(entry));
                else
                    keepBest(failing, std::move(entry), listedFailing, failingBefore);
            }
        }
        ++result.evaluated;
        if (control)
            control->done = result.evaluated;
    }
    std::stable_sort(passing.begin(), passing.end(),
                     [](const DesignEntry& a, const DesignEntry& b) { return a.mass < b.mass; });
    result.entries = std::move(passing);
    result.entries.insert(result.entries.end(), failing.begin(), failing.end());
    return {};
}

namespace {

// The girders of a space in increasing area, one at a time.
//
// How the space is bounded: the plate thicknesses of the flanges pick a
// family (one per thickness with equal flanges, one per pair with free
// ones); within a family the area grows with every other index (depth, web
// thickness, each width), so each family is a lattice whose least element
// comes first. A heap holds the families' next elements: an element taken
// out adds its successors, each girder reached from exactly one predecessor
// (the one with the first raised index lowered), and never before anything
// of smaller area. So the search only ever holds the girders next to those
// it has looked at, and stops as soon as the next one is larger than the
// tenth girder that passed.
class GirderSpaceWalk {
public:
    GirderSpaceWalk(const GirderSpace& space, const ProjectRecord& project)
        : space_(space)
    {
        // Each depth from MIN by whole steps, so that no rounding creeps in.
        if (space.hStep > 0)
            for (double i = 0; space.hMin + i * space.hStep <= space.hMax * (1 + 1e-12); ++i)
                depths_.push_back(space.hMin + i * space.hStep);
        else
            depths_.push_back(space.hMin);
        for (double b = std::ceil(space.bMin / 10 - 1e-9) * 10; b <= space.bMax + 1e-9; b += 10)
            widths_.push_back(b);
        thicknesses_ = space.thicknesses;
        std::sort(thicknesses_.begin(), thicknesses_.end());
        thicknesses_.erase(std::unique(thicknesses_.begin(), thicknesses_.end()), thicknesses_.end());
        webs_ = space.type == sectionTwoWeb ? 2 : 1;
        if (space.type == sectionTwoWeb)
            gapAndWelds_ = project.boxGap + 2 * project.boxAw + 20;
        const std::size_t n = thicknesses_.size();
        for (std::size_t t1 = 0; t1 < n; ++t1)
            for (std::size_t t2 = 0; t2 < (space.freeFlanges ? n : 1); ++t2)
                push({t1, space.freeFlanges ? t2 : t1, {0, 0, 0, 0}, 0, {}});
    }

    // Girders in the space, those the walk skips included.
    std::size_t size() const
    {
        const std::size_t n = thicknesses_.size(), b = widths_.size();
        return space_.freeFlanges ? depths_.size() * n * n * n * b * b : depths_.size() * n * n * b;
    }

    // The next girder, smallest area first; false when none is left. `area`
    // is its area; girders that are no girder (a web of no depth, flanges
    // too narrow for two webs) are passed over.
    bool next(GirderPlates& plates, double& area)
    {
        while (!heap_.empty()) {
            const Node node = heap_.top();
            heap_.pop();
            ++walked_;
            // The children: each index up to the first raised one, one step.
            std::size_t firstRaised = 0;
            while (firstRaised < dims() && node.at[firstRaised] == 0)
                ++firstRaised;
            for (std::size_t d = 0; d < dims() && d <= firstRaised; ++d) {
                Node child = node;
                ++child.at[d];
                if (child.at[d] < limit(d))
                    push(child);
            }
            plates = platesOf(node);
            if (!admissible(plates))
                continue;
            area = node.area;
            return true;
        }
        return false;
    }

    std::size_t walked() const
    {
        return walked_;
    }

private:
    struct Node {
        std::size_t t1, t2;
        std::array<std::size_t, 4> at;  // depth, web thickness, width 1, width 2 (free flanges)
        double area = 0;
        GirderPlates plates;
    };
    struct Larger {
        bool operator()(const Node& a, const Node& b) const
        {
            if (a.area != b.area)
                return a.area > b.area;
            return plateOrder(a.plates) > plateOrder(b.plates);
        }
    };

    std::size_t dims() const
    {
        return space_.freeFlanges ? 4 : 3;
    }
    std::size_t limit(std::size_t d) const
    {
        return d == 0 ? depths_.size() : d == 1 ? thicknesses_.size() : widths_.size();
    }
    GirderPlates platesOf(const Node& n) const
    {
        GirderPlates g;
        g.h = depths_[n.at[0]];
        g.tw = thicknesses_[n.at[1]];
        g.b1 = widths_[n.at[2]];
        g.b2 = space_.freeFlanges ? widths_[n.at[3]] : g.b1;
        g.t1 = thicknesses_[n.t1];
        g.t2 = thicknesses_[n.t2];
        return g;
    }
    bool admissible(const GirderPlates& g) const
    {
        if (g.h - g.t1 - g.t2 <= 0)
            return false;
        // Two webs need the gap, their thicknesses, both welds and 10 mm
        // beyond each weld on the flange.
        const double narrowest = gapAndWelds_ + 2 * g.tw;
        return space_.type != sectionTwoWeb || (g.b1 >= narrowest && g.b2 >= narrowest);
    }
    void push(Node n)
    {
        if (depths_.empty() || widths_.empty() || thicknesses_.empty())
            return;
        n.plates = platesOf(n);
        const GirderPlates& g = n.plates;
        // A web of no depth counts as none, so that the area never falls as
        // an index rises.
        n.area = g.b1 * g.t1 + g.b2 * g.t2 + webs_ * std::max(g.h - g.t1 - g.t2, 0.0) * g.tw;
        heap_.push(n);
    }

    GirderSpace space_;
    std::vector<double> depths_, widths_, thicknesses_;
    int webs_ = 1;
    double gapAndWelds_ = 0;
    std::priority_queue<Node, std::vector<Node>, Larger> heap_;
    std::size_t walked_ = 0;
};

// Smaller area first; then smaller η, then h, b1, t1, b2, t2, t w.
bool girderBefore(const DesignEntry& a, const DesignEntry& b)
{
    if (a.area != b.area)
        return a.area < b.area;
    if (!etaEqual(a.governing.eta, b.governing.eta))
        return etaAbove(b.governing.eta, a.governing.eta);
    return plateOrder(a.plates) < plateOrder(b.plates);
}

// Smaller η first; then as girderBefore.
bool failingGirderBefore(const DesignEntry& a, const DesignEntry& b)
{
    if (!etaEqual(a.governing.eta, b.governing.eta))
        return etaAbove(b.governing.eta, a.governing.eta);
    return girderBefore(a, b);
}

}  // namespace

GirderSpace defaultGirderSpace(const ProjectRecord& project)
{
    GirderSpace space;
    space.type = project.sectionType == sectionTwoWeb ? sectionTwoWeb : sectionWeldedI;
    space.hMin = space.hMax = space.type == sectionTwoWeb ? project.boxH : project.h;
    return space;
}

std::optional<Words> girderSpaceProblem(const GirderSpace& s)
{
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    if (!positive(s.hMin) || !positive(s.hMax) || s.hMax < s.hMin || !std::isfinite(s.hStep) || s.hStep < 0)
        return Words{"the depths must run from a positive h up, in steps of 0 or more",
                     "kõrgused peavad olema positiivsed ja kasvavad, samm 0 või suurem"};
    if (s.hStep > 0 && (s.hMax - s.hMin) / s.hStep > 10000)
        return Words{"more than 10 000 depths", "üle 10 000 kõrguse"};
    if (!positive(s.bMin) || !positive(s.bMax) || s.bMax < s.bMin || s.bMax > 1e5 ||
        std::floor(s.bMax / 10) * 10 < s.bMin)
        return Words{"the flange widths must hold a multiple of 10 mm",
                     "vöö laiuste vahemikus peab olema 10 mm kordne"};
    if (s.thicknesses.empty())
        return Words{"no plate thickness", "plaatide paksusi pole"};
    for (const double t : s.thicknesses)
        if (!positive(t) || t > 1000)
            return Words{"a plate thickness must be a positive number of millimetres",
                         "plaadi paksus peab olema positiivne arv millimeetrites"};
    return std::nullopt;
}

DesignResult designGirder(const ProjectRecord& project, const GirderSpace& space, StiffenerOrigin origin,
                          SearchControl* control)
{
    DesignResult result;
    GirderSpaceWalk walk(space, project);
    result.candidates = walk.size();
    if (control)
        control->total = result.candidates;
    Evaluator evaluator(combinationsOf(project));
    const ProjectRecord base = candidateBase(project);
    std::vector<DesignEntry> passing, failing;
    GirderPlates plates;
    double area = 0;
    std::size_t order = 0;
    while (walk.next(plates, area)) {
        if (control) {
            control->done = std::min(walk.walked(), result.candidates);
            if (control->cancel) {
                result.cancelled = true;
                break;
            }
        }
        // Nothing larger than the tenth girder that passed can be listed.
        if (passing.size() == listedGirders && area > passing.back().area)
            break;
        ProjectRecord candidate = base;
        if (applyGirderPlates(candidate, space.type, plates, origin) || steelOverrated(candidate)) {
            ++result.skipped;
            continue;
        }
        ++result.evaluated;
        // Once one passes, no failing girder is listed.
        DesignEntry sized;
        sized.area = area;
        sized.plates = plates;
        const Evaluation e = evaluator.run(
            candidate,
            [&](double eta) { return !passing.empty() || cannotEnter(failing, sized, eta, failingGirderBefore); },
            control);
        if (!e.complete)
            continue;
        DesignEntry entry = entryOf(candidate, e, order++);
        entry.section = girderName(plates);
        entry.girderType = space.type == sectionTwoWeb ? sectionTwoWeb : sectionWeldedI;
        entry.plates = plates;
        if (entry.ok)
            keepBest(passing, std::move(entry), listedGirders, girderBefore);
        else if (passing.empty())
            keepBest(failing, std::move(entry), listedFailing, failingGirderBefore);
    }
    result.entries = passing.empty() ? std::move(failing) : std::move(passing);
    return result;
}

std::string designCsv(const std::vector<DesignEntry>& entries)
{
    std::string csv =
        csvLine({"ristlõige", "kg/m", "määrav kontroll", "kombinatsioon", "EN punkt", "η", "otsus"}, "\n");
    for (const DesignEntry& e : entries)
        csv += csvLine({e.section, formatValue("%.2f", e.mass), e.governing.check, e.governing.combination,
                        e.governing.clause, etaText(e.governing.eta), verdictText(e.ok)},
                       "\n");
    return csv;
}

}  // namespace rivo
