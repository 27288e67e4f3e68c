#include "report/Report.h"
#include "report/SectionWriter.h"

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

void separator(DrawingSurface& s, int y)
{
    s.setPen(PenStyle::Dash, 0, separatorGrey);
    s.moveTo(0, y);
    s.lineTo(900, y);
    s.setPen(PenStyle::Solid, 0, black);
}

const Piece noPower{"", styleSup};

}  // namespace

WorkingRecord workingRecordOf(const ProjectRecord& p)
{
    WorkingRecord w;
    static_cast<ProjectRecord&>(w) = p;
    w.channelE0Mm = (p.channelE0 > -2e9 && p.channelE0 < 2e9) ? static_cast<int>(p.channelE0) : 0;
    w.geoType = p.sectionType;
    return w;
}

void Report::copyInputs(const ProjectRecord& p, bool allSections)
{
    WorkingRecord& w = work;
    w = workingRecordOf(p);
    if (allSections) {
        for (int ProjectRecord::*flag : reportSectionFlags)
            w.*flag = 1;
        w.showSummary = 1;
    }

    frame_ = {p.jobName, p.client, p.calculatedBy, p.programOwner};
}

void Report::drawPageFrame(DrawingSurface& s, int n)
{
    s.setPen(PenStyle::Solid, 0, black);
    s.setTextColour(black);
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
    sectionReady_ = prepare(project);

    s.setTextColour(black);
    s.setBackgroundColour(white);
    s.setSolidBrush(white);
    drawPageFrame(s, 0);
    separator(s, 1);
    separator(s, layout.pageHeight + 1);

    if (work.showSteelData == 1)
        drawSteelEcho(s);
    if (work.showForces == 1)
        drawForcesEcho(s);
    drawSectionPart(s);

    if (options.tracking) {
        const TrackingRect& t = *options.tracking;
        s.setPen(PenStyle::Solid, 0, trackingGrey);
        s.setHollowBrush();
        s.rectangle(t.left, t.top, t.right, t.bottom);
        s.setPen(PenStyle::Solid, 0, black);
        s.setSolidBrush(white);
    }
}

int Report::nextLine(DrawingSurface& s, int step, int reserve)
{
    layout.posOnPage += step;
    if (layout.posOnPage + step + reserve > pageBreakLimit) {
        const int n = layout.pageCount;
        ++layout.pageCount;
        ++layout.pagesDone;
        layout.posOnPage = 0;
        drawPageFrame(s, n);
        separator(s, (n + 1) * layout.pageHeight + 1);
    }
    return layout.pagesDone * layout.pageHeight + layout.posOnPage + 150;
}

void Report::drawSteelEcho(DrawingSurface& s)
{
    const WorkingRecord& w = work;
    const int left = layout.leftMargin;
    const int right = layout.leftMargin + 200;
    int y = layout.curY = nextLine(s, 23, 23);
    layout.curX = writeWeightedPieces3(s, left, y, {"TERAS", 1}, {" ", 1}, {"  ", 1}, Weight::Bold);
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
    layout.curX = x;
    layout.curY = nextLine(s, 23, 23);
    layout.curY = nextLine(s, 23, 23);
}

void Report::drawForcesEcho(DrawingSurface& s)
{
    const WorkingRecord& w = work;
    int y = layout.curY = nextLine(s, 23, 23);
    layout.curX =
        writeWeightedPieces3(s, layout.leftMargin, y, {"ARVUTUSLIKUD SISEJÕUD", 1}, {" ", 1}, {"  ", 1}, Weight::Bold);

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
    if (w.NEd < 0)
        writePieces10(s, layout.curX, y, {" kN  (TÕMME) ", 1}, {" ", 1}, {"  ", 1}, {" ", 1});
    else if (w.NEd > 0)
        writePieces10(s, layout.curX, y, {" kN  (SURVE) ", 1}, {" ", 1}, {"  ", 1}, {" ", 1});
    layout.curX = layout.leftMargin;
}

void Report::drawSectionPart(DrawingSurface& s)
{
    // Page 1's sketch stands right of the longest heading beside it.
    constexpr int sketchLeft = 480;
    const bool rolled = isRolledSection(work.geoType);
    if (rolled) {
        s.setFont({faceTimes, 19, weightNormal, 0});
        s.textOutWithin(sketchLeft + 10, 160, work.profileName, reportPageWidth - 10);
        s.textOutWithin(sketchLeft + 10, 180, work.profileNorm, reportPageWidth - 10);
    }
    if (!sectionReady_)
        return;  // no section chosen: the report ends after the echoes
    drawSketch(s, sketchLeft, 200);

    // Each section lays out what prepare() computed and changes nothing.
    if (results.classAndProperties)
        drawClassAndProperties(*this, s);
    if (results.separate)
        drawSeparateResistances(*this, s);
    if (results.combined)
        drawCombinedResistance(*this, s);
    if (results.memberBuckling)
        drawMemberBuckling(*this, s);
    if (results.webShear)
        drawWebShearBuckling(*this, s);
    if (results.stiffeners)
        drawStiffeners(*this, s);
    if (work.showSummary == 1) {
        SectionWriter out(*this, s);
        drawSummary(out, summary);
        layout.curX = layout.leftMargin;
    }
}

ReportResults computeSections(WorkingRecord& w)
{
    ReportResults results;
    results.classAndProperties = w.showStrengthParams == 1;
    if (w.showResistances == 1) {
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
    if (w.showWebShear == 1) {
        results.transverseForce = computeTransverseForces(w);
        results.flangeInducedBuckling = computeFlangeInducedBuckling(w);
    }
    if (w.showStiffeners == 1 && hasWebs) {
        results.stiffeners = computeStiffeners(w);
        w.webDepth = results.stiffeners->hw;
    }
    return results;
}

bool analysePass(const ProjectRecord& project, WorkingRecord& w)
{
    if (!analyseSection(project, w))
        return false;
    if (isRolledSection(w.geoType))
        w.geoAw = 0;  // a rolled profile has no welds
    return true;
}

Summary summariseEveryCheck(WorkingRecord w)
{
    for (int ProjectRecord::*flag : reportSectionFlags)
        w.*flag = 1;
    return summarise(computeSections(w));
}

bool Report::prepare(const ProjectRecord& project)
{
    WorkingRecord& w = work;
    const bool analysed = analysePass(project, w);
    if (analysed) {
        summary = summariseEveryCheck(w);
        results = computeSections(w);
    }
    summary.warnings = steelWarnings(project);
    return analysed;
}

void Report::drawSketch(DrawingSurface& s, int left, int top)
{
    const WorkingRecord& w = work;
    // A rolled section's plates carry its root radius, a girder's its weld.
    Plates plates = platesOf(w);
    if (isRolledSection(w.geoType))
        plates.w = w.geoR;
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
    if (layout.curY > 1375 && layout.curY + 300 <= frameBottom)
        drawSketch(s, 520, layout.curY);
}

}  // namespace rivo
