#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>

#include "../checks/ReportFixtures.h"
#include "analysis/WeldedSection.h"
#include "report/RecordingSurface.h"
#include "report/Report.h"
#include "report/Transcript.h"

namespace rivo {

namespace {

// Plate and profile sizes of every section type set at once.
void setSizes(ProjectRecord& p, double h, double b, double t, double tw)
{
    p.h = p.boxH = p.profH = h;
    p.b1 = p.b2 = p.boxB1 = p.boxB2 = p.profB1 = p.profB2 = b;
    p.t1 = p.t2 = p.boxT1 = p.boxT2 = p.profTf1 = p.profTf2 = t;
    p.tw = p.boxTw = p.profTw = tw;
}

struct Case {
    const char* what;
    std::function<void(ProjectRecord&)> change;
};

const std::vector<Case>& degenerateCases()
{
    static const std::vector<Case> cases{
        {"all zero", [](ProjectRecord& p) { setSizes(p, 0, 0, 0, 0); }},
        {"negative plates", [](ProjectRecord& p) { setSizes(p, -500, -200, -10, -6); }},
        {"zero web", [](ProjectRecord& p) { p.tw = p.boxTw = p.profTw = 0; }},
        {"flanges deeper than the girder", [](ProjectRecord& p) { setSizes(p, 30, 300, 40, 8); }},
        {"zero gap", [](ProjectRecord& p) { p.boxGap = 0; }},
        {"zero stiffener spacing", [](ProjectRecord& p) { p.a = 0; }},
        {"zero stiffeners",
         [](ProjectRecord& p) { p.stiffBs = p.stiffTs = p.stiffBsr = p.stiffTsr = p.stiffE = p.stiffEp = 0; }},
        {"zero buckling lengths", [](ProjectRecord& p) { p.Ly = p.Lz = 0; }},
        {"zero yield strength", [](ProjectRecord& p) { p.fyk = 0; }},
        {"zero modulus", [](ProjectRecord& p) { p.E = 0; }},
        {"zero partial factors", [](ProjectRecord& p) { p.gammaM0 = p.gammaM1 = p.gammaM2 = 0; }},
        {"zero forces", [](ProjectRecord& p) { p.MyEd = p.MzEd = p.VzEd = p.NEd = 0; }},
        {"huge values",
         [](ProjectRecord& p) {
             setSizes(p, 1e12, 1e11, 1e10, 1e9);
             p.NEd = p.MyEd = 1e300;
             p.a = 1e15;
         }},
        {"tiny values", [](ProjectRecord& p) { setSizes(p, 1e-9, 1e-9, 1e-10, 1e-10); }},
    };
    return cases;
}

constexpr int everyType[] = {1, 2, 3, 4, 5, 6, 61};

// A project of the section type with the case's change, its section worked out
// as the program does.
ProjectRecord degenerate(const Case& c, int type)
{
    ProjectRecord p;
    setSizes(p, 300, 150, 10, 7);
    p.r = 15;
    p.channelE0 = 20;
    c.change(p);
    p.sectionType = type;
    if (type == 6 || type == 61) {
        computeWeldedProperties(p, type);
    } else {
        // A profile's table values, scaled as the library stores them.
        p.secA = 2 * p.profB1 * p.profTf1 + p.profH * p.profTw;
        p.secIy = p.secA * p.profH * p.profH / 12;
        p.secIz = p.secA * p.profB1 * p.profB1 / 24;
        p.secWely1 = p.secWely2 = p.secIy / (p.profH / 2);
        p.secWelz1 = p.secIz / (p.profB1 / 2);
        p.secWply = 1.15 * p.secWely1;
        p.secWplz = 1.5 * p.secWelz1;
        p.secIt = p.secIw = p.secA;
    }
    return p;
}

DrawOptions everySection()
{
    DrawOptions options = fixedClock();
    options.allSections = true;
    return options;
}

// A project drawn with every section.
struct Drawn {
    RecordingSurface surface;
    Report report;
    explicit Drawn(const ProjectRecord& p)
    {
        report.draw(surface, p, everySection());
    }
};

}  // namespace

TEST(DegenerateSections, EveryTypeEveryInputStillGivesFramedPages)
{
    for (int type : everyType) {
        for (const Case& c : degenerateCases()) {
            SCOPED_TRACE(std::string(c.what) + ", type " + std::to_string(type));
            const Drawn drawn(degenerate(c, type));
            const RecordingSurface& surface = drawn.surface;
            const Report& report = drawn.report;

            ASSERT_GE(report.pageCount(), 1);
            ASSERT_LT(report.pageCount(), 30);
            int frames = 0;
            for (const auto& call : surface.calls)
                if (call.op == RecordingSurface::Op::Rectangle && call.x1 == 25 && call.x2 == 850 &&
                    (call.y1 - 120) % 1229 == 0 && call.y2 - call.y1 == 980)
                    ++frames;
            EXPECT_EQ(frames, report.pageCount());
        }
    }
}

// Sections that divide by zero or overflow still print nothing the engineer
// could read as a computed number: no "nan", no "inf", no minus sign on a
// value that shows as zero.
TEST(DegenerateSections, NoLinePrintsNotANumberInfinityOrMinusZero)
{
    const std::regex notANumber(R"((^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$))", std::regex::icase);
    // A minus sign before nothing but zeros: "-0", "-0.00", "-0.000e+00"; not
    // the "1-0,5" of a formula's text.
    const std::regex minusZero(R"(-0(\.0+([^0-9]|$)|[^0-9.,]|$))");
    for (int type : everyType) {
        for (const Case& c : degenerateCases()) {
            SCOPED_TRACE(std::string(c.what) + ", type " + std::to_string(type));
            const Drawn drawn(degenerate(c, type));
            // Piece by piece, as drawn: a transcript joins neighbouring pieces.
            for (const RecordingSurface::Call& call : drawn.surface.texts()) {
                EXPECT_FALSE(std::regex_search(call.text, notANumber)) << "\"" << call.text << "\"";
                EXPECT_FALSE(std::regex_search(call.text, minusZero)) << "\"" << call.text << "\"";
            }
        }
    }
}

}  // namespace rivo
