/*
 * Builds the printed report of a steel member. prepare() runs the member checks and, for each
 * check block, takes the combination that governs it. layOut() writes the echoes, the calculation
 * sections and the summary through nextLine(), which gives every line its y and breaks pages.
 * draw() runs layOut twice: first onto a LineProbe that only measures, so each ReportLine learns
 * whether it holds writing and where it ends. placeLines then turns those lines into placements
 * that lower sections clear of the sketch and move page breaks, and the second pass draws with
 * them. Placements are matched to lines by index, so both passes must emit the same lines in the
 * same order, grouped into sections by the section_ counter.
 */
#include "report/Report.h"
#include "report/SectionWriter.h"

#include <algorithm>

#include "project/Combinations.h"
#include "project/InputFields.h"
#include "project/SteelGrades.h"

#include "analysis/SectionAnalysis.h"
#include "drawings/SectionSketch.h"
#include "drawings/Typesetting.h"
#include "report/ClassAndPropertiesSection.h"
#include "report/CombinedResistanceSection.h"
#include "report/MemberBucklingSection.h"
#include "report/SeparateResistancesSection.h"
#include "report/StiffenersSection.h"
#include "report/WebShearBucklingSection.h"

namespace rivo {

namespace {

constexpr Rgb separatorGrey{210, 210, 210};
constexpr Rgb trackingGrey{133, 142, 144};

// The solid black pen is set back afterwards so that the dashed grey pen does not carry over into
// whatever is drawn next.
void separator(DrawingSurface& s, int y)
{
    s.setPen(PenStyle::Dash, 0, separatorGrey);
    s.moveTo(0, y);
    s.lineTo(900, y);
    s.setPen(PenStyle::Solid, 0, black);
}

// An empty superscript piece, passed to writeQuantity where a quantity has no power.
const Piece noPower{"", styleSup};

// Page 1: the member's verdict in two lines and a blank one under the job,
// then the sections, and right of their first lines the profile's captions
// and the sketch of the section.
constexpr int sketchLeft = 480;
constexpr int sketchTop = 269;
// The captions start 40 units above the sketch, at 229, and the second caption sits 20 below the
// first.
constexpr int captionTop = sketchTop - 40;
// A line that reaches this close to the sketch goes below it, its first
// writing this far below the sketch.
constexpr int sketchClearance = 8;
constexpr int belowSketch = 12;

// Where a page that would open at line `i` opens instead: when it would open
// with one or two closing lines of a section, at the third last written line
// of the section (its first in a shorter one). Nothing when it opens well or
// cannot open earlier.
std::optional<std::size_t> closingStart(const std::vector<ReportLine>& lines, std::size_t i)
{
    const int section = lines[i].section;
    int closing = 0;
    std::size_t end = i;
    for (; end < lines.size() && lines[end].section == section; ++end)
        closing += lines[end].written ? 1 : 0;
    if (closing == 0 || closing >= 3)
        return std::nullopt;
    std::optional<std::size_t> start;
    int kept = 0;
    for (std::size_t k = end; k-- > 0 && lines[k].section == section && kept < 3;)
        if (lines[k].written) {
            start = k;
            ++kept;
        }
    if (!start || *start >= i)
        return std::nullopt;
    return start;
}

// Sections whose writing would reach into the band begin below it, whole.
void clearBand(const std::vector<ReportLine>& lines, const SketchBand& band, std::vector<LinePlacement>& places)
{
    // `lowered` mirrors the way nextLine adds each lowering to every later position, so later
    // sections are tested where they will actually sit.
    int lowered = 0;
    for (std::size_t first = 0; first < lines.size();) {
        std::size_t end = first;
        std::optional<std::size_t> firstWritten;
        bool reaches = false;
        for (; end < lines.size() && lines[end].section == lines[first].section; ++end) {
            const ReportLine& l = lines[end];
            if (!l.written)
                continue;
            if (!firstWritten)
                firstWritten = end;
            // A line's writing runs from a few units above it to a step below.
            const int y = l.y + lowered;
            // Besides the vertical overlap, a line reaches the band only if its writing ends right
            // of the band's left edge.
            reaches = reaches || (l.right > band.left && y - 5 < band.bottom && y + 23 > band.top);
        }
        if (reaches) {
            // The whole section moves down so that its first written line sits belowSketch under
            // the band. Example: a band bottom of 569 and a first written line at 500 give 569 +
            // 12 − 500 = 81. This is stored on the section's first line, so nextLine lowers that
            // line and everything after it.
            const int lower = band.bottom + belowSketch - (lines[*firstWritten].y + lowered);
            places[first].lower += lower;
            lowered += lower;
        }
        first = end;
    }
}

// Moves page breaks earlier until no page opens with a section's last line
// or two, following nextLine's rule over the lines.
void keepClosingLinesTogether(const std::vector<ReportLine>& lines, std::vector<LinePlacement>& places)
{
    // Each pass replays nextLine's page arithmetic from the top and stops at its first move,
    // because an earlier break shifts every later page. A move only sets a newPage flag that was
    // still false, since a flagged line is already pageStart or earlier. Flags are never cleared,
    // so the loop ends after at most one move per line. The pageStart test keeps a break from
    // being moved onto or before its page's own opening line.
    for (bool moved = true; moved;) {
        moved = false;
        int pos = 0;
        std::size_t pageStart = 0;
        for (std::size_t i = 0; i < lines.size() && !moved; ++i) {
            const ReportLine& l = lines[i];
            pos += l.step + places[i].lower;
            if (!places[i].newPage && pos + l.step + l.reserve <= pageBreakLimit)
                continue;
            pos = 0;
            if (const auto start = closingStart(lines, i); !places[i].newPage && start && *start > pageStart) {
                places[*start].newPage = true;
                moved = true;
            }
            pageStart = i;
        }
    }
}

}  // namespace

// Lays a pass out without drawing anything: whether a line has writing
// (sketches aside) and where it ends, measured as the surface drawn on would.
class LineProbe final : public DrawingSurface {
public:
    // Measures through the real surface's textWidthIn in the probe's own font, rather than setting
    // a font on the real surface.
    explicit LineProbe(DrawingSurface& measurer)
        : measurer_(measurer)
    {
    }

    // Set by any non-blank text outside a figure since the last closeLine. `right` is the furthest
    // end of such text.
    bool written = false;
    int right = 0;

    void setFont(const FontSpec& f) override
    {
        font_ = f;
    }
    void setPen(PenStyle, int, Rgb) override { }
    void setSolidBrush(Rgb) override { }
    void setHollowBrush() override { }
    void setTextColour(Rgb) override { }
    void setBackgroundColour(Rgb) override { }
    void textOut(int x, int, const std::string& text) override
    {
        note(x, text, x + textWidth(text));
    }
    void textOutWithin(int x, int, const std::string& text, int limit) override
    {
        // Text drawn within a limit counts as ending at that limit at most, since it would be
        // shortened there.
        note(x, text, std::min(limit, x + textWidth(text)));
    }
    int textWidth(const std::string& text) override
    {
        return measurer_.textWidthIn(font_, text);
    }
    void moveTo(int, int) override { }
    void lineTo(int, int) override { }
    void rectangle(int, int, int, int) override { }
    void ellipse(int, int, int, int) override { }
    // Figures nest by count. Text between beginFigure and endFigure belongs to the sketch, not to
    // the line's writing.
    void beginFigure() override
    {
        ++figures_;
    }
    void endFigure() override
    {
        --figures_;
    }

private:
    DrawingSurface& measurer_;
    FontSpec font_;
    int figures_ = 0;

    void note(int, const std::string& text, int end)
    {
        // Empty or all-blank text marks nothing, because find_first_not_of then finds no other
        // character.
        if (figures_ > 0 || text.find_first_not_of(' ') == std::string::npos)
            return;
        written = true;
        right = std::max(right, end);
    }
};

std::vector<LinePlacement> placeLines(const std::vector<ReportLine>& lines, const SketchBand& band)
{
    std::vector<LinePlacement> places(lines.size());
    // A band whose bottom is not below its top skips the lowering. Lowering comes first because
    // keepClosingLinesTogether must see positions that already include it.
    if (band.bottom > band.top)
        clearBand(lines, band, places);
    keepClosingLinesTogether(lines, places);
    return places;
}

ReportResults printedResults(const ReportResults& every, const WorkingRecord& flags)
{
    ReportResults r;
    // A flag must be exactly 1. The member buckling flag and the web shear flag each carry three
    // results.
    r.classAndProperties = flags.showStrengthParams == 1;
    if (flags.showResistances == 1)
        r.separate = every.separate;
    if (flags.showCombined == 1)
        r.combined = every.combined;
    if (flags.showMemberBuckling == 1) {
        r.memberBuckling = every.memberBuckling;
        r.lateralTorsional = every.lateralTorsional;
        r.memberInteraction = every.memberInteraction;
    }
    if (flags.showWebShear == 1) {
        r.webShear = every.webShear;
        r.transverseForce = every.transverseForce;
        r.flangeInducedBuckling = every.flangeInducedBuckling;
    }
    if (flags.showStiffeners == 1)
        r.stiffeners = every.stiffeners;
    return r;
}

namespace {

// The values a combination's pass writes back for the exports, as far as the
// sections that write them are printed.
void copyPrintedValues(WorkingRecord& w, const CombinationOutcome& o)
{
    const WorkingRecord& from = o.work;
    if (w.showResistances == 1)
        w.MeffyRd = from.MeffyRd;
    if (w.showCombined == 1) {
        w.MNyRd = from.MNyRd;
        w.MNzRd = from.MNzRd;
        w.sigma1 = from.sigma1;
        w.sigma2 = from.sigma2;
        w.sigma3 = from.sigma3;
        w.sigma4 = from.sigma4;
        w.sigma5 = from.sigma5;
        w.sigma6 = from.sigma6;
    }
    // The web depth is taken only when web shear or stiffeners were both printed and computed for
    // this combination.
    if ((w.showWebShear == 1 && o.results.webShear) || (w.showStiffeners == 1 && o.results.stiffeners))
        w.webDepth = from.webDepth;
}

}  // namespace

void Report::closeLine()
{
    // Outside the probe pass this does nothing; the drawing pass copies the findings from the
    // planned lines instead.
    if (!probe_)
        return;
    // With no line yet, writing so far, such as page 1's captions, belongs to no line and is
    // dropped by the reset below.
    if (!lines.empty()) {
        lines.back().written = probe_->written;
        lines.back().right = probe_->right;
    }
    probe_->written = false;
    probe_->right = 0;
}

SketchBand Report::sketchBand() const
{
    // For rolled sections the band starts at the captions, at 229, so lines are kept clear of the
    // profile name too. The band ends at 569 with the 300-high sketch, or at 269 with captions
    // only. Its left edge, 472, also catches lines that end within sketchClearance of the sketch.
    const bool rolled = isRolledSection(work.geoType);
    if (!rolled && !sectionReady_)
        return {};
    return {sketchLeft - sketchClearance, rolled ? captionTop : sketchTop, sectionReady_ ? sketchTop + 300 : sketchTop};
}

void Report::drawSketchAndCaptions(DrawingSurface& s)
{
    if (isRolledSection(work.geoType)) {
        s.setFont({faceTimes, 19, weightNormal, 0});
        s.textOutWithin(sketchLeft + 10, captionTop, work.profileName, reportPageWidth - 10);
        s.textOutWithin(sketchLeft + 10, captionTop + 20, work.profileNorm, reportPageWidth - 10);
    }
    if (sectionReady_)
        drawSketch(s, sketchLeft, sketchTop);
}

WorkingRecord workingRecordOf(const ProjectRecord& p)
{
    WorkingRecord w;
    static_cast<ProjectRecord&>(w) = p;
    // Converted only inside the int range, since converting an out-of-range double to int is
    // undefined. A NaN fails both tests and gives 0.
    w.channelE0Mm = (p.channelE0 > -2e9 && p.channelE0 < 2e9) ? static_cast<int>(p.channelE0) : 0;
    w.geoType = p.sectionType;
    return w;
}

void Report::copyInputs(const ProjectRecord& p, bool allSections)
{
    WorkingRecord& w = work;
    w = workingRecordOf(p);
    if (allSections) {
        // Switches on every section's flag through its member pointer.
        for (int ProjectRecord::*flag : reportSectionFlags)
            w.*flag = 1;
        w.showSummary = 1;
        w.showCombinations = 1;
    }

    frame_ = {p.jobName, p.client, p.calculatedBy, p.programOwner};
}

void Report::drawPageFrame(DrawingSurface& s, int n)
{
    s.setPen(PenStyle::Solid, 0, black);
    s.setTextColour(black);
    // The frame runs from 120 to 1100 below the page top. The footer is drawn before the header,
    // so the state the header leaves is what follows.
    s.rectangle(layout.frameLeft, n * layout.pageHeight + 120, reportPageWidth, n * layout.pageHeight + 1100);
    drawPageFooter(s, n, layout.pageHeight, frame_, date_);
    drawPageHeader(s, n, layout.pageHeight, frame_, firm_);
}

void Report::draw(DrawingSurface& s, const ProjectRecord& project, const DrawOptions& options)
{
    date_ = options.date;
    firm_ = options.firm;
    project_ = &project;
    s.setPen(PenStyle::Solid, 0, black);
    layout = ReportLayout{};
    results = ReportResults{};
    summary = Summary{};
    // Every pass starts from nothing: a value one project computed must never
    // appear in another's report or export.
    work = WorkingRecord{};
    copyInputs(project, options.allSections);
    sectionReady_ = prepare(project, options.allCombinations);

    // Laid out once without drawing, to learn what each line holds and how
    // wide it is, then drawn with every line placed.
    LineProbe probe(s);
    // The probe pass runs with no placements, so it sees every line at its natural position, with
    // only the breaks nextLine picks on its own.
    placements_.clear();
    probe_ = &probe;
    layOut(probe);
    probe_ = nullptr;
    // `planned` keeps the probe's lines, while layOut(s) rebuilds `lines` from empty.
    const std::vector<ReportLine> planned = std::move(lines);
    placements_ = placeLines(planned, sketchBand());
    layOut(s);
    // The same lines in the same order: only their places differ.
    for (std::size_t i = 0; i < lines.size() && i < planned.size(); ++i) {
        // The drawing pass records no writing, because closeLine does nothing without a probe, so
        // the probe's findings are copied over.
        lines[i].written = planned[i].written;
        lines[i].right = planned[i].right;
    }

    if (options.tracking) {
        const TrackingRect& t = *options.tracking;
        s.setPen(PenStyle::Solid, 0, trackingGrey);
        s.setHollowBrush();
        // The rectangle is hollow so the tracked area stays visible inside its outline. Pen and
        // brush are then set back to what layOut starts from.
        s.rectangle(t.left, t.top, t.right, t.bottom);
        s.setPen(PenStyle::Solid, 0, black);
        s.setSolidBrush(white);
    }
}

void Report::layOut(DrawingSurface& s)
{
    layout = ReportLayout{};
    lines.clear();
    section_ = 0;
    s.setPen(PenStyle::Solid, 0, black);
    s.setTextColour(black);
    s.setBackgroundColour(white);
    s.setSolidBrush(white);
    // The frame and separators are drawn only on the drawing pass. Page 0's frame is drawn here;
    // nextLine draws the later ones.
    if (!probe_) {
        drawPageFrame(s, 0);
        separator(s, 1);
        separator(s, layout.pageHeight + 1);
    }
    drawSketchAndCaptions(s);
    {
        SectionWriter out(*this, s);
        drawMemberVerdict(out, summary);
        layout.curX = layout.leftMargin;
    }

    // section_ advances even when an echo is skipped, so each echo keeps its own number and never
    // shares one with its neighbour.
    ++section_;
    if (work.showSteelData == 1)
        drawSteelEcho(s);
    ++section_;
    if (work.showForces == 1)
        drawForcesEcho(s);
    ++section_;
    if (work.showCombinations == 1)
        drawCombinationsTable(s);
    drawSectionPart(s);
    // Records the probe's findings for the last line, which no later nextLine closes.
    closeLine();
}

int Report::nextLine(DrawingSurface& s, int step, int reserve)
{
    // Closing first gives everything written since the previous call to the previous line.
    closeLine();
    const std::size_t index = lines.size();
    // Placements are matched by index. Lines beyond them, as in the probe pass, get no lowering
    // and no forced break.
    const LinePlacement place = index < placements_.size() ? placements_[index] : LinePlacement{};
    layout.posOnPage += step + place.lower;
    // The line must leave room for one more step and its reserve before pageBreakLimit; otherwise
    // it opens the next page.
    if (place.newPage || layout.posOnPage + step + reserve > pageBreakLimit) {
        const int n = layout.pageCount;
        ++layout.pageCount;
        ++layout.pagesDone;
        layout.posOnPage = 0;
        if (!probe_) {
            drawPageFrame(s, n);
            separator(s, (n + 1) * layout.pageHeight + 1);
        }
        // A table that goes on repeats its header above its next row. Its
        // lines are not the pass's lines: both passes have the same lines
        // wherever their pages break.
        if (pageHeader_) {
            pageHeader_(s, layout.pagesDone * layout.pageHeight + 150);
            layout.posOnPage += pageHeaderHeight_;
        }
    }
    // On a page opening without a repeated header, the first line lands 150 below the page top.
    const int y = layout.pagesDone * layout.pageHeight + layout.posOnPage + 150;
    lines.push_back({y, section_, false, 0, step, reserve});
    return y;
}

void Report::drawSteelEcho(DrawingSurface& s)
{
    const WorkingRecord& w = work;
    const int left = layout.leftMargin;
    const int right = layout.leftMargin + 200;
    int y = layout.curY = nextLine(s, 23, 23);
    layout.curX = writeWeightedPieces3(s, left, y, {"TERAS", 1}, {" ", 1}, {"  ", 1}, Weight::Bold);
    // The grade's name is written only when a steel grade of that name is found.
    if (const SteelGrade* grade = steelGradeNamed(w.steelGrade))
        layout.curX = writeWeightedLine(s, layout.curX, y, {t(gradeText(*grade))}, Weight::Bold);

    y = layout.curY = nextLine(s, 23, 23);
    int first = writeQuantity(s, left, y, {"f", 1}, {" yk ", 2}, {"  ", 2}, "MPa", noPower, w.fyk);
    writeQuantity(s, columnAfter(right, first), y, {"f", 1}, {" uk ", 2}, {" ", 2}, "MPa", noPower, w.fuk);

    y = layout.curY = nextLine(s, 23, 23);
    first = writeQuantity(s, left, y, {"g", 3}, {" M0 ", 2}, {" ", 2}, "", noPower, w.gammaM0);
    writeQuantity(s, columnAfter(right, first), y, {"g", 3}, {" M1 ", 2}, {" ", 2}, "", noPower, w.gammaM1);

    y = layout.curY = nextLine(s, 23, 23);
    first = writeQuantity(s, left, y, {"g", 3}, {" M2 ", 2}, {" ", 2}, "", noPower, w.gammaM2);
    writeQuantity(s, columnAfter(right, first), y, {"E", 3}, {" s ", 2}, {" ", 2}, "MPa", noPower, w.E);

    // What the steel's strengths give to think about, in red under them.
    const int x = layout.curX;
    SectionWriter out(*this, s);
    for (const std::string& warning : summary.warnings) {
        out.advance();
        out.inRed(left, {t(warning)});
    }
    // curX, saved before the warnings, is put back after them, so the warnings leave the echo's
    // position as it was.
    layout.curX = x;
    // Two more lines close the echo before whatever follows.
    layout.curY = nextLine(s, 23, 23);
    layout.curY = nextLine(s, 23, 23);
}

void Report::drawForcesEcho(DrawingSurface& s)
{
    // The forces of the governing check's combination.
    const WorkingRecord& w = sectionReady_ ? outcome.governing->work : work;
    int y = layout.curY = nextLine(s, 23, 23);
    layout.curX =
        writeWeightedPieces3(s, layout.leftMargin, y, {"ARVUTUSLIKUD SISEJÕUD", 1}, {" ", 1}, {"  ", 1}, Weight::Bold);
    if (combinationCount(project()) > 1) {
        SectionWriter out(*this, s);
        out.advance();
        out.line(layout.leftMargin, {t("Kombinatsioon " + w.combinationName +
                                       (sectionReady_ ? " (määrava kontrolli kombinatsioon)" : ""))});
    }

    y = layout.curY = nextLine(s, 23, 23);
    layout.curX = layout.leftMargin;
    int first = writeQuantity(s, layout.curX, y, {"M", 1}, {" y,Ed ", 2}, {"  ", 2}, "kNm", noPower, w.MyEd);
    writeQuantity(s, columnAfter(layout.curX + 200, first), y, {"M", 1}, {" z,Ed ", 2}, {" ", 2}, "kNm", noPower,
                  w.MzEd);

    y = layout.curY = nextLine(s, 23, 23);
    first = writeQuantity(s, layout.curX, y, {"V", 1}, {" z,Ed ", 2}, {" ", 2}, "kN", noPower, w.VzEd);
    writeQuantity(s, columnAfter(layout.curX + 200, first), y, {"V", 1}, {" y,Ed ", 2}, {" ", 2}, "kN", noPower,
                  w.VyEd);

    y = layout.curY = nextLine(s, 23, 23);
    layout.curX = writePieces3Value(s, layout.curX, y, "N", " Ed ", styleSub, " = ", w.NEd);
    // A negative N is labelled tension and a positive N compression; zero gets no label.
    if (w.NEd < 0)
        writePieces10(s, layout.curX, y, {" kN  (TÕMME) ", 1}, {" ", 1}, {"  ", 1}, {" ", 1});
    else if (w.NEd > 0)
        writePieces10(s, layout.curX, y, {" kN  (SURVE) ", 1}, {" ", 1}, {"  ", 1}, {" ", 1});
    layout.curX = layout.leftMargin;
}

void Report::drawSectionPart(DrawingSurface& s)
{
    if (!sectionReady_)
        return;  // no section chosen: the report ends after the echoes

    if (outcome.every.empty()) {
        drawCalculationSections(s);
    } else {
        // Every calculation section once for each combination, in order.
        const ReportResults governing = results;
        for (const std::shared_ptr<const CombinationOutcome>& o : outcome.every) {
            // only_ makes workFor and outcomeFor answer with this combination rather than with
            // each block's governing one.
            only_ = o.get();
            results = printedResults(o->results, work);
            // Each combination's heading opens a new section number.
            ++section_;
            SectionWriter out(*this, s);
            out.advance(2);
            out.line(out.x0(), {t("KOMBINATSIOON " + o->work.combinationName)}, Weight::Bold);
            drawCalculationSections(s);
        }
        only_ = nullptr;
        results = governing;
    }
    ++section_;
    if (work.showSummary == 1) {
        SectionWriter out(*this, s);
        drawSummary(out, summary, combinationCount(project()) > 1);
        layout.curX = layout.leftMargin;
    }
}

void Report::drawCalculationSections(DrawingSurface& s)
{
    // Each section lays out what prepare() computed and changes nothing.
    ++section_;
    if (results.classAndProperties)
        drawClassAndProperties(*this, s);
    // section_ advances before every calculation section whether or not it is printed, so a
    // section has the same number in both passes and no two sections share one.
    ++section_;
    if (results.separate)
        drawSeparateResistances(*this, s);
    ++section_;
    if (results.combined)
        drawCombinedResistance(*this, s);
    ++section_;
    if (results.memberBuckling)
        drawMemberBuckling(*this, s);
    ++section_;
    if (results.webShear)
        drawWebShearBuckling(*this, s);
    ++section_;
    if (results.stiffeners)
        drawStiffeners(*this, s);
}

void Report::combinationLine(SectionWriter& out, CheckBlock b, bool besideSketch)
{
    // A single combination needs no line naming it.
    if (combinationCount(project()) < 2)
        return;
    const WorkingRecord& w = workFor(b);
    const auto value = [](double v) { return formatValue("%.2f", v); };
    const Spans forces{t("N"),
                       sub("Ed"),
                       t(" = " + value(w.NEd) + " kN, M"),
                       sub("y,Ed"),
                       t(" = " + value(w.MyEd) + " kNm, M"),
                       sub("z,Ed"),
                       t(" = " + value(w.MzEd) + " kNm, V"),
                       sub("y,Ed"),
                       t(" = " + value(w.VyEd) + " kN, V"),
                       sub("z,Ed"),
                       t(" = " + value(w.VzEd) + " kN")};
    const std::string name = "Kombinatsioon " + w.combinationName + ": ";
    const int x0 = out.x0();
    // A long name leaves the forces a line of their own.
    const int width =
        spansWidth(out.surface(), {t(name)}, Weight::Normal) + spansWidth(out.surface(), forces, Weight::Normal);
    // One line is used only when not beside the sketch and when the name and forces together end
    // at least 15 short of the page's right edge.
    const bool oneLine = !besideSketch && x0 + width <= reportPageWidth - 15;
    if (besideSketch) {
        // Beside the sketch the name takes its own line, with the forces on two indented lines
        // below it, and two line steps are kept on the page for them.
        out.advanceKeepingRoom(2 * layout.lineStep);
        out.line(x0, {t(name)});
        out.advance();
        Spans moments(forces.begin(), forces.begin() + 5);
        moments.push_back(t(" = " + value(w.MzEd) + " kNm"));
        out.line(x0 + 20, moments);
        out.advance();
        // The shears line supplies its own V and takes the forces from the first shear's subscript
        // onward.
        Spans shear{t("V")};
        shear.insert(shear.end(), forces.begin() + 7, forces.end());
        out.line(x0 + 20, shear);
        return;
    }
    // The name and its forces stay on one page.
    out.advanceKeepingRoom(oneLine ? 0 : layout.lineStep);
    if (oneLine) {
        Spans line{t(name)};
        line.insert(line.end(), forces.begin(), forces.end());
        out.line(x0, line);
        return;
    }
    out.line(x0, {t(name)});
    out.advance();
    out.line(x0 + 20, forces);
}

ReportResults computeSections(WorkingRecord& w)
{
    ReportResults results;
    results.classAndProperties = w.showStrengthParams == 1;
    if (w.showResistances == 1) {
        // MeffyRd is written back only for a class 4 moment, the MN resistances only when the
        // plastic check applies, and the six stresses only when the elastic one does.
        results.separate = computeSeparateResistances(w);
        if (w.classMy == 4)
            w.MeffyRd = results.separate->MeffyRd;
    }
    if (w.showCombined == 1) {
        const CombinedResistance& c = *(results.combined = computeCombinedResistance(w));
        if (c.plastic) {
            w.MNyRd = c.MNyRd;
            w.MNzRd = c.MNzRd;
        }
        if (c.elastic) {
            w.sigma1 = c.sigma[0];
            w.sigma2 = c.sigma[1];
            w.sigma3 = c.sigma[2];
            w.sigma4 = c.sigma[3];
            w.sigma5 = c.sigma[4];
            w.sigma6 = c.sigma[5];
        }
    }
    if (w.showMemberBuckling == 1) {
        const MemberBucklingResult& buckling = *(results.memberBuckling = computeMemberBuckling(w, w.Ly, w.Lz));
        // Member buckling and lateral-torsional buckling come first because the interaction check
        // takes both results.
        const LateralTorsionalBucklingResult& ltb = *(results.lateralTorsional = computeLateralTorsionalBuckling(w));
        results.memberInteraction = computeMemberInteraction(w, buckling, ltb);
    }
    // Web shear buckling and stiffeners concern the webs of I sections,
    // channels and girders.
    const int type = w.geoType;
    const bool hasWebs = type == sectionRolledI || type == sectionChannel || isWeldedSection(type);
    if (w.showWebShear == 1 && hasWebs) {
        results.webShear = computeWebShearBuckling(w);
        w.webDepth = results.webShear->hw;
    }
    // Transverse forces and flange-induced buckling are computed whether or not the section has
    // webs.
    if (w.showWebShear == 1) {
        results.transverseForce = computeTransverseForces(w);
        results.flangeInducedBuckling = computeFlangeInducedBuckling(w);
    }
    if (w.showStiffeners == 1 && hasWebs) {
        results.stiffeners = computeStiffeners(w);
        // When both web shear and stiffeners are computed, the stiffeners' hw is the web depth
        // kept.
        w.webDepth = results.stiffeners->hw;
    }
    return results;
}

bool Report::prepare(const ProjectRecord& project, bool allCombinations)
{
    outcome = computeMember(project, allCombinations);
    summary = outcome.summary;
    // The summary is kept even without a section, so the verdict is still drawn.
    if (!outcome.sectionReady)
        return false;
    // The first combination's section as the exports give it, with the
    // report's own choice of sections.
    WorkingRecord flags = work;
    // `work` takes the first combination's record but keeps the report's own flags and the input
    // web depth. The written-back values are zeroed and then refilled only for printed sections,
    // so no value from an unprinted section reaches the exports.
    work = outcome.first->work;
    for (int ProjectRecord::*flag : reportSectionFlags)
        work.*flag = flags.*flag;
    work.showSummary = flags.showSummary;
    work.showCombinations = flags.showCombinations;
    work.MeffyRd = work.MNyRd = work.MNzRd = 0;
    work.sigma1 = work.sigma2 = work.sigma3 = work.sigma4 = work.sigma5 = work.sigma6 = 0;
    work.webDepth = flags.webDepth;
    copyPrintedValues(work, *outcome.first);
    // Each block as its governing combination gives it.
    const auto of = [&](CheckBlock b) -> const ReportResults& { return outcome.blocks[blockIndex(b)]->results; };
    // Each block comes from the outcome that governs it, so different sections may show different
    // combinations.
    ReportResults composite;
    composite.separate = of(CheckBlock::separate).separate;
    composite.combined = of(CheckBlock::combined).combined;
    composite.memberBuckling = of(CheckBlock::memberBuckling).memberBuckling;
    composite.lateralTorsional = of(CheckBlock::lateralTorsional).lateralTorsional;
    composite.memberInteraction = of(CheckBlock::memberInteraction).memberInteraction;
    composite.webShear = of(CheckBlock::webShear).webShear;
    composite.transverseForce = of(CheckBlock::transverseForce).transverseForce;
    composite.flangeInducedBuckling = of(CheckBlock::flangeInducedBuckling).flangeInducedBuckling;
    composite.stiffeners = of(CheckBlock::stiffeners).stiffeners;
    results = printedResults(composite, work);
    return true;
}

const WorkingRecord& Report::workFor(CheckBlock b) const
{
    // During a per-combination pass only_ is that combination; otherwise each block's governing
    // outcome answers.
    if (only_)
        return only_->work;
    return outcome.blocks[blockIndex(b)]->work;
}

const CombinationOutcome& Report::outcomeFor(CheckBlock b) const
{
    return only_ ? *only_ : *outcome.blocks[blockIndex(b)];
}

void Report::drawSketch(DrawingSurface& s, int left, int top)
{
    const WorkingRecord& w = work;
    // A rolled section's plates carry its root radius, a girder's its weld.
    Plates plates = platesOf(w);
    // Rolled sections put their root radius geoR into the plates' w; other sections keep what
    // platesOf gives.
    if (isRolledSection(w.geoType))
        plates.w = w.geoR;
    // The sketch is bracketed as a figure so that the probe does not count its text as a line's
    // writing.
    s.beginFigure();
    drawSectionSketch(s, plates, w.zc, w.channelE0Mm, left, top);
    s.endFigure();
}

void Report::drawSketchBesideHeading(DrawingSurface& s)
{
    // Below page 1's first lines: the section does not begin on the first page.
    // A sketch that would run past the page's frame into the next page is left
    // out rather than drawn across two pages.
    const int frameBottom = layout.pagesDone * layout.pageHeight + 1100;
    // frameBottom is the bottom edge of the current page's frame rectangle. The sketch is drawn
    // only when curY is past 1375 and its 300 units end by that edge.
    if (layout.curY > 1375 && layout.curY + 300 <= frameBottom)
        drawSketch(s, 520, layout.curY);
}

}  // namespace rivo
