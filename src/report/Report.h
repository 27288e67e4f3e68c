#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "drawings/DrawingSurface.h"
#include "project/ProjectRecord.h"
#include "report/MemberOutcome.h"
#include "report/PageFrame.h"
#include "report/ReportResults.h"
#include "report/Summary.h"

namespace rivo {

// Layout state shared by every report section during one drawing pass.
struct ReportLayout {
    int pageHeight = 1229;
    int frameLeft = 25;
    int leftMargin = 50;
    int lineStep = 23;
    int curX = 50;
    int curY = 0;
    int posOnPage = 0;
    int pagesDone = 0;
    int pageCount = 1;
};

// Page geometry of the report, in logical units.
inline constexpr int reportPageHeight = 1229;
inline constexpr int reportPageWidth = 850;
inline constexpr int pageBreakLimit = 925;

struct TrackingRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct DrawOptions {
    bool allSections = false;              // print every section whatever the flags say
    std::optional<TrackingRect> tracking;  // the zoom gesture's rectangle, logical units
    DateSource date = currentDateText;     // the footer's date
    FirmBlock firm{};                      // the header's firm block; empty: the program's own
    bool allCombinations = false;          // the calculation sections once for every load combination
};

// One line of a pass: where it fell, the report section it belongs to (0 for
// page 1's verdict, then one number a section in report order), whether
// anything is written on it (sketches aside) and where its writing ends.
// `step` and `reserve` are what nextLine was given.
struct ReportLine {
    int y = 0;
    int section = 0;
    bool written = false;
    int right = 0;
    int step = 0;
    int reserve = 0;
};

// How the drawing pass places a line beyond what nextLine's rule does: lower
// by some units, or at the top of a new page.
struct LinePlacement {
    int lower = 0;
    bool newPage = false;
};

// Where page 1's sketch and the profile's captions stand: lines that reach
// into this band from its left go below it. Empty without them.
struct SketchBand {
    int left = 0, top = 0, bottom = 0;
};

// The placements for the lines of a pass laid out without any: a section
// whose lines would run into page 1's sketch begins below it, and no page
// opens with fewer than three closing lines of a section (the last of a
// section's lines go over together, with the line before them).
std::vector<LinePlacement> placeLines(const std::vector<ReportLine>& lines, const SketchBand& band);

class LineProbe;
class SectionWriter;

// One calculation report: the drawing pass, its working record and layout.
// Knows nothing of windows; the same object serves the screen and the exports.
class Report {
public:
    WorkingRecord work;
    ReportLayout layout;
    ReportResults results;
    Summary summary;                // every check under every combination, whatever the project prints
    MemberOutcome outcome;          // each combination's checks, as far as the pass keeps them
    std::vector<ReportLine> lines;  // every line of the last pass, in order

    // The whole report from `project`, recomputed from scratch.
    void draw(DrawingSurface& s, const ProjectRecord& project, const DrawOptions& options = {});

    // Advances to the next line and returns its y; begins a new page, with its
    // frame, when the page cannot take `step` + `reserve` more.
    int nextLine(DrawingSurface& s, int step, int reserve);

    int pageCount() const
    {
        return layout.pageCount;
    }

    // The project being drawn; valid during draw().
    const ProjectRecord& project() const
    {
        return *project_;
    }

    // The inputs and values a block's lines are printed with: those of its
    // governing combination (of the one being printed, when every
    // combination is).
    const WorkingRecord& workFor(CheckBlock b) const;
    const CombinationOutcome& outcomeFor(CheckBlock b) const;
    // Under a heading whose values come from block `b`, when the project has
    // more than one combination: "Kombinatsioon <name>: N Ed = … kN, …".
    // A section that may have the sketch beside its heading gets it in
    // three narrow lines, wherever the pass puts it.
    void combinationLine(SectionWriter& out, CheckBlock b, bool besideSketch = false);

    // The cross-section sketch with its top left corner at (left, top).
    void drawSketch(DrawingSurface& s, int left, int top);
    // A section that begins after page 1 repeats the sketch beside its heading.
    void drawSketchBesideHeading(DrawingSurface& s);

private:
    // Everything the pass computes, before anything is drawn: the section's
    // analysis and the result of every report section printed. False when no
    // section is chosen.
    bool prepare(const ProjectRecord& project, bool allCombinations);

    const ProjectRecord* project_ = nullptr;
    bool sectionReady_ = false;
    FrameTexts frame_;
    DateSource date_;
    FirmBlock firm_;
    int section_ = 0;                           // the section now being laid out, as ReportLine numbers it
    std::vector<LinePlacement> placements_;     // by line, for the pass that draws
    LineProbe* probe_ = nullptr;                // set while the pass only lays out
    const CombinationOutcome* only_ = nullptr;  // the combination printed, when every one is
    // While a table is laid out: its header, drawn at the top of each page it
    // goes on to, and the height that takes.
    std::function<void(DrawingSurface&, int)> pageHeader_;
    int pageHeaderHeight_ = 0;

    void layOut(DrawingSurface& s);
    void closeLine();
    void drawSketchAndCaptions(DrawingSurface& s);
    SketchBand sketchBand() const;

    void copyInputs(const ProjectRecord& project, bool allSections);
    void drawPageFrame(DrawingSurface& s, int n);
    void drawSteelEcho(DrawingSurface& s);
    void drawForcesEcho(DrawingSurface& s);
    void drawSectionPart(DrawingSurface& s);
    void drawCalculationSections(DrawingSurface& s);
    void drawCombinationsTable(DrawingSurface& s);
};

}  // namespace rivo
