#pragma once

#include <optional>
#include <vector>

#include "analysis/WorkingRecord.h"
#include "checks/CombinedResistance.h"
#include "checks/FlangeInducedBuckling.h"
#include "checks/LateralTorsionalBuckling.h"
#include "checks/MemberBuckling.h"
#include "checks/MemberInteraction.h"
#include "checks/SeparateResistances.h"
#include "checks/Stiffeners.h"
#include "checks/TransverseForce.h"
#include "checks/WebShearBuckling.h"
#include "drawings/DrawingSurface.h"
#include "project/ProjectRecord.h"
#include "report/PageFrame.h"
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
};

// What the verification sections of the last pass found, for the exports;
// a section not printed in the pass has no result.
struct ReportResults {
    bool classAndProperties = false;
    std::optional<SeparateResistances> separate;
    std::optional<CombinedResistance> combined;
    std::optional<MemberBucklingResult> memberBuckling;
    std::optional<LateralTorsionalBucklingResult> lateralTorsional;
    std::optional<MemberInteractionResult> memberInteraction;
    std::optional<WebShearBucklingResult> webShear;
    // Printed at the end of the web section, with its flag; for every section
    // type (the results say where they do not apply).
    std::optional<TransverseForceResult> transverseForce;
    std::optional<FlangeInducedBucklingResult> flangeInducedBuckling;
    std::optional<StiffenersResult> stiffeners;
};

// The result of every report section whose flag `w` sets, in report order,
// with what later sections and the exports read written back into `w`.
ReportResults computeSections(WorkingRecord& w);

// The working record a pass starts from: the project's inputs, nothing computed.
WorkingRecord workingRecordOf(const ProjectRecord& project);

// The section of `project` analysed into `w` as every pass needs it; false
// when no section is chosen.
bool analysePass(const ProjectRecord& project, WorkingRecord& w);

// Every check of an analysed section, whatever sections the project prints:
// the summary judges the member by all of them.
Summary summariseEveryCheck(WorkingRecord w);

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

// One calculation report: the drawing pass, its working record and layout.
// Knows nothing of windows; the same object serves the screen and the exports.
class Report {
public:
    WorkingRecord work;
    ReportLayout layout;
    ReportResults results;
    Summary summary;                // every check, whatever the project prints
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

    // The cross-section sketch with its top left corner at (left, top).
    void drawSketch(DrawingSurface& s, int left, int top);
    // A section that begins after page 1 repeats the sketch beside its heading.
    void drawSketchBesideHeading(DrawingSurface& s);

private:
    // Everything the pass computes, before anything is drawn: the section's
    // analysis and the result of every report section printed. False when no
    // section is chosen.
    bool prepare(const ProjectRecord& project);

    const ProjectRecord* project_ = nullptr;
    bool sectionReady_ = false;
    FrameTexts frame_;
    DateSource date_;
    FirmBlock firm_;
    int section_ = 0;                        // the section now being laid out, as ReportLine numbers it
    std::vector<LinePlacement> placements_;  // by line, for the pass that draws
    LineProbe* probe_ = nullptr;             // set while the pass only lays out

    void layOut(DrawingSurface& s);
    void closeLine();
    void drawSketchAndCaptions(DrawingSurface& s);
    SketchBand sketchBand() const;

    void copyInputs(const ProjectRecord& project, bool allSections);
    void drawPageFrame(DrawingSurface& s, int n);
    void drawSteelEcho(DrawingSurface& s);
    void drawForcesEcho(DrawingSurface& s);
    void drawSectionPart(DrawingSurface& s);
};

}  // namespace rivo
