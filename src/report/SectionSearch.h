#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "profiles/ProfileLibrary.h"
#include "project/ProjectRecord.h"
#include "project/Words.h"
#include "report/Summary.h"

namespace rivo {

// Choosing a section: every candidate is the project as it would stand with
// that section applied, checked under every load combination with the same
// computation as the report, and ranked by its weight.

// The plates of a welded girder candidate (mm).
struct GirderPlates {
    double h = 0, tw = 0, b1 = 0, t1 = 0, b2 = 0, t2 = 0;
    bool operator==(const GirderPlates&) const = default;
};

// One candidate and what the member says with it.
struct DesignEntry {
    std::string section;  // "IPE 300" as the library lists it; "1000×10/300×20/300×20" for a girder
    double area = 0;      // mm²
    double mass = 0;      // kg/m, A·ρ
    // The check of the largest η over every combination (on a tie the first
    // combination, then the first row), its combination named in the row.
    SummaryRow governing;
    bool ok = false;  // every check holds under every combination
    // What applying it takes: a rolled profile's place in the library, or a
    // girder's type and plates.
    int typeIndex = -1, numberIndex = -1;
    int girderType = 0;
    GirderPlates plates;
    std::size_t order = 0;  // in the order the candidates were listed
};

// How far a search has gone, for a window that shows it and may stop it;
// read and written from two threads.
struct SearchControl {
    std::atomic<bool> cancel{false};
    std::atomic<std::size_t> done{0};   // candidates looked at
    std::atomic<std::size_t> total{0};  // candidates there are
};

struct DesignResult {
    std::vector<DesignEntry> entries;  // ranked
    bool cancelled = false;            // stopped: the entries are those found until then
    std::size_t candidates = 0;        // in the search space
    std::size_t evaluated = 0;         // looked at before the search could stop
    // Left out for their steel: the project's grade does not cover a plate,
    // or its free f yk is above its grade's value for the thickest plate.
    std::size_t skipped = 0;
};

// The rolled profiles of the library's types named in `typeNames` (as
// profdef.txt lists them). Listed: every passing profile by mass (equal
// masses in the order of `typeNames`, then of the library), then at most ten
// failing ones with the smallest η, by η (equal η by mass). A type the library
// does not list is refused with its name.
LibraryResult designRolled(const ProjectRecord& project, const ProfileLibrary& library,
                           const std::vector<std::string>& typeNames, StiffenerOrigin origin, DesignResult& result,
                           SearchControl* control = nullptr);

// The space of welded girders searched: depths from hMin to hMax in hStep
// steps (one depth when hStep is 0), flange widths at every multiple of
// 10 mm from bMin to bMax, plate thicknesses from a list, flanges equal
// (b2 = b1, t2 = t1) or free. Everything else as the project has it.
struct GirderSpace {
    int type = sectionWeldedI;  // 6 or 61
    double hMin = 0, hMax = 0, hStep = 0;
    double bMin = 100, bMax = 600;
    std::vector<double> thicknesses{6, 8, 10, 12, 15, 20, 25, 30, 35, 40, 45, 50, 60};
    bool freeFlanges = false;
};

// The space for `project`'s own girder (6 or 61; any other section type
// searches 6), its own depth and the default widths and thicknesses.
GirderSpace defaultGirderSpace(const ProjectRecord& project);

// Why a space cannot be searched (no depth, no width, no thickness, a value
// that is not a positive number), in both languages; nothing when it can.
std::optional<Words> girderSpaceProblem(const GirderSpace& space);

// The ten passing girders of the smallest area (ties by η, then h, b1, t1,
// b2, t2, t w); when none passes, the ten failing ones of the smallest η
// (ties by area and the same plates).
DesignResult designGirder(const ProjectRecord& project, const GirderSpace& space, StiffenerOrigin origin,
                          SearchControl* control = nullptr);

// The project with the profile at the given library positions, as the rolled
// profile command applies it: the section type, the positions, the profile's
// identity and caption; the stiffeners as `origin` says for a new section
// type, and the steel grade's strengths for its plates.
LibraryResult applyRolledProfile(ProjectRecord& project, const ProfileLibrary& library, int typeIndex, int numberIndex,
                                 StiffenerOrigin origin);

// `plates` into the fields of the girder of `type`: line 9's for two webs,
// line 7's for any other.
void setGirderPlates(ProjectRecord& project, int type, const GirderPlates& plates);

// The project with the girder of `type` and `plates`, as its dialog applies
// them: the plates (line 7, or line 9 for two webs), the section type and
// its properties; the stiffeners and the steel grade as above. The grade's
// refusal when it does not cover the plates.
std::optional<Words> applyGirderPlates(ProjectRecord& project, int type, const GirderPlates& plates,
                                       StiffenerOrigin origin);

// "1000×10/300×20/300×20": h × t w / b1 × t1 / b2 × t2.
std::string girderName(const GirderPlates& plates);

// The ranked table as CSV: UTF-8, comma, decimal point, LF; the header
// `ristlõige,kg/m,määrav kontroll,kombinatsioon,EN punkt,η,otsus`.
std::string designCsv(const std::vector<DesignEntry>& entries);

}  // namespace rivo
