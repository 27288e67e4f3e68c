#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ReportFixtures.h"
#include "analysis/WeldedSection.h"
#include "report/RecordingSurface.h"
#include "report/Report.h"

namespace rivo {

// A welded I girder with equal flanges, its properties computed as the girder
// command does.
inline ProjectRecord girder(double h, double b, double t, double tw, double aw = 10)
{
    ProjectRecord p;
    p.h = h;
    p.b1 = p.b2 = b;
    p.t1 = p.t2 = t;
    p.tw = tw;
    p.aw = aw;
    // Stiffened at the support and along the span, as the hand calculations
    // of these tests take the web.
    p.endPost = 1;
    p.intermediateStiffeners = 1;
    computeWeldedProperties(p, 6);
    return p;
}

// A rolled HEB 300 (h 300, b 300, tf 19, tw 11, r 27) with its table values.
inline ProjectRecord heb300()
{
    ProjectRecord p;
    p.sectionType = 1;
    p.profH = 300;
    p.profB1 = 300;
    p.profTf1 = 19;
    p.profTw = 11;
    p.r = 27;
    p.secA = 14910;
    p.secIy = 2.517e8;
    p.secIz = 8.563e7;
    p.secWply = 1.869e6;
    p.secWely1 = p.secWely2 = 1.678e6;
    p.secWplz = 8.7e5;
    p.secWelz1 = 5.71e5;
    return p;
}

// One drawing pass with a single report section selected.
struct Pass {
    RecordingSurface surface;
    Report report;
    std::vector<std::string> lines;

    Pass(const ProjectRecord& p, int ProjectRecord::*flag)
    {
        ProjectRecord q = p;
        q.showSummary = 0;  // the one section asked for, not the summary of all
        q.showCombinations = 0;
        q.*flag = 1;
        report.draw(surface, q, fixedClock());
        lines = reportLines(surface);
    }

    bool has(const std::string& line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    bool hasPrefix(const std::string& prefix) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }

    // Report texts drawn in red, in drawing order (the sketch's red axis
    // letters, in Arial, are not report lines, and page 1's verdict is the
    // member's, not the section's).
    std::vector<std::string> red() const
    {
        int verdictEnd = 0;
        for (const ReportLine& l : report.lines)
            if (l.section == 0)
                verdictEnd = l.y + l.step;
        std::vector<std::string> out;
        for (const auto& c : surface.texts())
            if (c.colour == Rgb{255, 0, 0} && c.font.face != faceArial && c.y1 >= verdictEnd)
                out.push_back(c.text);
        return out;
    }
};

// The working record after a pass drawing the web's shear buckling section,
// for the web checks to be computed from.
inline WorkingRecord webShearWork(const ProjectRecord& p)
{
    const Pass pass(p, &ProjectRecord::showWebShear);
    return pass.report.work;
}

// Draws every section, which computes each one's results, then forgets the
// drawing: a test draws one section again at a place it chooses.
inline void drawEverySectionThenForget(Report& report, RecordingSurface& s, const ProjectRecord& p)
{
    DrawOptions all;
    all.allSections = true;
    report.draw(s, p, all);
    s.calls.clear();
}

}  // namespace rivo
