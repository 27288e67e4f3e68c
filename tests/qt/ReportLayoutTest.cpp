/*
 * Checks that the printed report and the dialogs' girder previews lay out without collisions. Each
 * test draws onto a RecordingSurface, either through recordReport or Report::draw with a
 * QPainter-backed text measurer. layoutOf then turns the recorded calls into text boxes and figure
 * bounding boxes, and faultsOf reports texts that leave the page's width or overlap each other or
 * a figure. For every on/off selection of report sections, piecesByLine assigns text pieces to
 * report lines so that breakFaultsOf can flag bad page breaks and the test can check page 1's
 * opening lines. Any layout fault becomes a gtest failure naming the project or case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "analysis/OpenedProject.h"
#include "drawings/GirderPreview.h"
#include "profiles/ProfileLibrary.h"
#include "project/InputFields.h"
#include "project/ProjectFile.h"
#include "qt/QPainterSurface.h"
#include "qt/ReportExport.h"
#include "report/BatchSummary.h"
#include "report/Report.h"

namespace rivo {

namespace {

// Edges in the recorded surface's units; what holds the text, or "figure" for a figure's bounding
// box.
struct Box {
    int left, top, right, bottom;
    std::string what;
};

bool intersect(const Box& a, const Box& b, int slack)
{
    // Boxes count as overlapping only when they overlap by more than slack on both axes. For
    // example, a spanning 0..10 and b spanning 8..20 with slack 2 gives 8 + 2 < 10, which is
    // false, so touching within the slack is tolerated.
    return a.left + slack < b.right && b.left + slack < a.right && a.top + slack < b.bottom && b.top + slack < a.bottom;
}

// Text boxes of the report's own lines and the bounding boxes of its figures,
// as the printed fonts lay them out.
struct Layout {
    std::vector<Box> texts;
    std::vector<Box> figures;
    int pages = 0;
};

Layout layoutOf(const std::vector<RecordingSurface::Call>& calls, int pages)
{
    Layout layout;
    layout.pages = pages;
    // Figures can nest; depth counts open BeginFigure calls so that only the outermost pair starts
    // and stores a box.
    int depth = 0;
    Box figure{};
    int penX = 0, penY = 0;
    // Takes the min and max of both corners, so a line or rectangle given with its corners
    // reversed still widens the box.
    auto grow = [&](int l, int t, int r, int b) {
        figure.left = std::min(figure.left, std::min(l, r));
        figure.right = std::max(figure.right, std::max(l, r));
        figure.top = std::min(figure.top, std::min(t, b));
        figure.bottom = std::max(figure.bottom, std::max(t, b));
    };
    for (const RecordingSurface::Call& c : calls) {
        using Op = RecordingSurface::Op;
        switch (c.op) {
        case Op::BeginFigure:
            // The new box starts inverted at ±2^30, so the first grow call sets all four edges.
            if (depth++ == 0)
                figure = {1 << 30, 1 << 30, -(1 << 30), -(1 << 30), "figure"};
            break;
        case Op::EndFigure:
            if (--depth == 0)
                layout.figures.push_back(figure);
            break;
        // Text inside a figure only widens the figure. Outside, empty or all-space pieces are
        // dropped because they cover nothing.
        case Op::Text:
            if (depth > 0) {
                // Rotated text runs upward from (x1, y1): its length x2 − x1 extends up and its
                // font height to the right. With x1 = 100, y1 = 500, x2 = 160 and height 12, the
                // box is 100..112 across and 440..500 down.
                if (c.font.escapement != 0)
                    grow(c.x1, c.y1, c.x1 + c.font.height, c.y1 - (c.x2 - c.x1));
                else
                    grow(c.x1, c.y1, c.x2, c.y1 + c.font.height);
            } else if (!c.text.empty() && c.text.find_first_not_of(' ') != std::string::npos) {
                // A text's box is as tall as its font height, measured down from y1.
                layout.texts.push_back({c.x1, c.y1, c.x2, c.y1 + c.font.height, c.text});
            }
            break;
        // The pen moves even outside figures, so the next LineTo starts from the right point.
        case Op::MoveTo:
            penX = c.x1;
            penY = c.y1;
            break;
        case Op::LineTo:
            if (depth > 0)
                grow(penX, penY, c.x1, c.y1);
            penX = c.x1;
            penY = c.y1;
            break;
        case Op::Rectangle:
        case Op::Ellipse:
            if (depth > 0)
                grow(c.x1, c.y1, c.x2, c.y2);
            break;
        default: break;
        }
    }
    return layout;
}

Layout layoutOf(const ProjectRecord& project)
{
    // The 1×1 image exists only so that the painter can supply font metrics to the recording.
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    const RecordedReport recorded = recordReport(painter, project, {true, {}, {}});
    return layoutOf(recorded.calls, recorded.pages);
}

std::vector<std::string> faultsOf(const Layout& layout)
{
    // A text leaves the page when its left edge is under 25 or its right edge is past
    // reportPageWidth.
    std::vector<std::string> faults;
    auto name = [](const Box& b) {
        std::ostringstream o;
        o << '"' << b.what << "\" [" << b.left << ',' << b.top << ' ' << b.right << ',' << b.bottom << ']';
        return o.str();
    };
    for (const Box& b : layout.texts)
        if (b.left < 25 || b.right > reportPageWidth)
            faults.push_back(name(b) + " leaves the page's width");
    // From the top down, each text against those that begin above its bottom.
    std::vector<Box> texts = layout.texts;
    // Sorting by top lets the inner loop stop at the first text that begins at or below text i's
    // bottom. The stable sort keeps the recorded order of texts that share a top.
    std::stable_sort(texts.begin(), texts.end(), [](const Box& a, const Box& b) { return a.top < b.top; });
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Neighbouring texts may touch by up to 2 units; figures are held to a slack of 1.
        for (std::size_t j = i + 1; j < texts.size() && texts[j].top < texts[i].bottom; ++j)
            if (intersect(texts[i], texts[j], 2))
                faults.push_back(name(texts[i]) + " overlaps " + name(texts[j]));
        // Every text is tested against every figure, not only against nearby ones.
        for (const Box& f : layout.figures)
            if (intersect(texts[i], f, 1))
                faults.push_back(name(texts[i]) + " overlaps the figure " + name(f));
    }
    return faults;
}

}  // namespace

// Laid out with the printed fonts, no text of the report overlaps another or
// the sketch, and none leaves the page's width.
TEST(ReportLayout, ExamplesOverlapNothing)
{
    const ProfileLibrary library(RIVO_SOURCE_DIR "/Profiilid");
    // Every entry in the examples folder is read as a project and must load, and its section must
    // be recomputed from the profile library, before it is laid out.
    for (const auto& entry : std::filesystem::directory_iterator(RIVO_SOURCE_DIR "/examples")) {
        ProjectRecord p;
        ASSERT_TRUE(readProjectFile(entry.path().string(), p).ok);
        ASSERT_TRUE(recomputeOpenedSection(p, library).ok());
        for (const std::string& f : faultsOf(layoutOf(p)))
            ADD_FAILURE() << entry.path().filename().string() << ": " << f;
    }
}

// The same for texts as long as the file takes and numbers of nine digits.
TEST(ReportLayout, LongTextsAndLargeNumbersOverlapNothing)
{
    const ProfileLibrary library(RIVO_SOURCE_DIR "/Profiilid");
    struct Case {
        const char* name;
        void (*edit)(ProjectRecord&);
    };
    const Case cases[] = {
        {"long texts",
         [](ProjectRecord& p) {
             // Over 500 characters with a non-ASCII word, so that the page must shorten the job
             // name.
             p.jobName = std::string(300, 'W') + " sõna " + std::string(200, 'i');
             p.client = std::string(150, 'M') + " AS";
             p.calculatedBy = "Mari-Liis Kaasik-Tammeväli, vanemkonstruktor, volitatud ehitusinsener tase 8";
             p.programOwner = "Põhja-Eesti Teraskonstruktsioonide Projekteerimisbüroo OÜ, Tallinn";
         }},
        {"huge girder",
         [](ProjectRecord& p) {
             // A very large plate girder carrying nine-digit forces and six-digit lengths.
             p.h = 9000;
             p.b1 = 4000;
             p.b2 = 3500;
             p.t1 = 150;
             p.t2 = 140;
             p.tw = 60;
             p.MyEd = 987654321;
             p.MzEd = 123456789;
             p.NEd = -987654321;
             p.VzEd = 98765432;
             p.VyEd = 9876543;
             p.Ly = 123456;
             p.Lz = 98765;
             p.LLT = 98765;
         }},
        {"tiny girder",
         [](ProjectRecord& p) {
             // A very small girder with aw of zero and forces that round to almost nothing.
             p.h = 12;
             p.b1 = 5;
             p.b2 = 4;
             p.t1 = 1;
             p.t2 = 1;
             p.tw = 0.5;
             p.aw = 0;
             p.MyEd = 0.001;
             p.NEd = 0.002;
             p.VzEd = 0.001;
         }},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        ProjectRecord p;
        // Each case starts from a fresh record with this section type, steel data and forces
        // shown, and then applies its edit.
        p.sectionType = 6;
        p.showSteelData = p.showForces = 1;
        c.edit(p);
        ASSERT_TRUE(recomputeOpenedSection(p, library).ok()) << c.name;
        for (const std::string& f : faultsOf(layoutOf(p)))
            ADD_FAILURE() << c.name << ": " << f;
        // What was shortened on the page is whole in the transcript.
        const QString txt = dir.filePath(QStringLiteral("report.txt"));
        // Every case overwrites the same report.txt in the temporary folder.
        ASSERT_TRUE(exportReport(p, {}, txt.toStdString()).ok);
        QFile file(txt);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string transcript = file.readAll().toStdString();
        // Each of the four free texts must appear unshortened somewhere in the transcript.
        for (const std::string* text : {&p.jobName, &p.client, &p.calculatedBy, &p.programOwner})
            EXPECT_NE(transcript.find(*text), std::string::npos) << c.name << ": " << *text;
    }
}

namespace {

// One project of every section type, "none" included.
std::vector<std::pair<std::string, ProjectRecord>> projectOfEveryType(const ProfileLibrary& library)
{
    std::vector<std::pair<std::string, ProjectRecord>> out;
    // The first entry is a default record with no section chosen.
    out.push_back({"no section", ProjectRecord{}});
    for (const char* name :
         {"hea-column", "channel-beam", "rectangular-tube", "circular-tube", "welded-girder", "two-web-girder"}) {
        ProjectRecord p;
        EXPECT_TRUE(readProjectFile(std::string(RIVO_SOURCE_DIR "/examples/") + name + ".osl", p).ok) << name;
        EXPECT_TRUE(recomputeOpenedSection(p, library).ok()) << name;
        out.push_back({name, p});
    }
    // No example holds a square tube: the rectangular one's loads on one.
    ProjectRecord square = out[3].second;
    // out[3] is the rectangular tube, since index 0 is the record with no section. Its loads are
    // reused on a square profile.
    std::vector<std::string> entries;
    EXPECT_TRUE(library.listProfiles("RUUTTORU", entries).ok() && !entries.empty());
    square.sectionType = sectionSquareTube;
    square.profileTypeName = "RUUTTORU";
    // Takes the middle entry of the listing, or an empty name if the listing is empty; the EXPECT
    // above already reports that case.
    square.profileName = entries.empty() ? "" : entries[entries.size() / 2];
    EXPECT_TRUE(recomputeOpenedSection(square, library).ok()) << square.profileName;
    out.push_back({"square tube " + square.profileName, square});
    return out;
}

// The text pieces of each line of the report (figures and the page's frame
// left out), by where their line begins.
std::vector<std::vector<RecordingSurface::Call>> piecesByLine(const std::vector<RecordingSurface::Call>& calls,
                                                              const std::vector<ReportLine>& lines)
{
    std::vector<std::vector<RecordingSurface::Call>> pieces(lines.size());
    int depth = 0;
    for (const RecordingSurface::Call& c : calls) {
        using Op = RecordingSurface::Op;
        // Depth is updated before the filter below, so the BeginFigure and EndFigure calls
        // themselves are skipped.
        depth += c.op == Op::BeginFigure ? 1 : c.op == Op::EndFigure ? -1 : 0;
        // The header and footer stand outside the page's frame.
        const int onPage = c.y1 % reportPageHeight;
        if (c.op != Op::Text || depth > 0 || c.text.find_first_not_of(' ') == std::string::npos || onPage < 120 ||
            onPage > 1100)
            continue;
        // Raised pieces stand a few units above their line, lowered ones below.
        const auto after =
            std::upper_bound(lines.begin(), lines.end(), c.y1 + 6, [](int y, const ReportLine& l) { return y < l.y; });
        // Pieces above the first line belong to no line and are dropped.
        if (after != lines.begin())
            pieces[static_cast<std::size_t>(after - lines.begin() - 1)].push_back(c);
    }
    // Sorting by x makes joined() read each line left to right.
    for (auto& line : pieces)
        std::stable_sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x1 < b.x1; });
    return pieces;
}

std::string joined(const std::vector<RecordingSurface::Call>& pieces)
{
    std::string text;
    for (const RecordingSurface::Call& c : pieces)
        text += c.text;
    return text;
}

// What page 1 must open with: the member's verdict and its governing check
// in the words of the summary table.
std::vector<std::string> expectedAnswer(const ProjectRecord& p)
{
    const Summary s = summaryOf(p);
    // With no governing row there is no verdict to print, only the notice that no section is
    // chosen.
    if (!s.governing)
        return {"Varras tervikuna: ristlõige on valimata"};
    // governing indexes into rows; the verdict word comes from ok, and η is formatted by etaText
    // as in the summary table.
    const SummaryRow& g = s.rows[static_cast<std::size_t>(*s.governing)];
    return {std::string("Varras tervikuna: ") + (*s.ok ? "Korras!" : "Ei rahulda!"),
            "Määrav kontroll: " + g.check + " (" + g.clause + "), η = " + etaText(g.eta)};
}

// Where the report's pages break badly: a page that opens with one or two
// closing lines of a section, or the summary's verdict apart from its table.
std::vector<std::string> breakFaultsOf(const std::vector<ReportLine>& lines,
                                       const std::vector<std::vector<RecordingSurface::Call>>& pieces)
{
    std::vector<std::string> faults;
    auto page = [](int y) { return y / reportPageHeight; };
    // Each i where the page index changes is the first line of a new page.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (page(lines[i].y) == page(lines[i - 1].y))
            continue;
        std::size_t end = i;
        int written = 0;
        // Walks forward through the lines of i's section, counting those that carry text.
        for (; end < lines.size() && lines[end].section == lines[i].section; ++end)
            written += pieces[end].empty() ? 0 : 1;
        // The section closes on this page when its last line shares i's page. Two written lines of
        // a section carried over and ending there count as a fault.
        const bool closes = page(lines[end - 1].y) == page(lines[i].y);
        if (closes && written > 0 && written < 3)
            faults.push_back("page " + std::to_string(page(lines[i].y) + 1) + " opens with " + std::to_string(written) +
                             " closing line(s), the first \"" + joined(pieces[i]) + "\"");
    }
    // The table's last row, "Määrav kontroll" and "Varras tervikuna" at the end.
    std::vector<std::size_t> written;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!pieces[i].empty())
            written.push_back(i);
    const std::size_t n = written.size();
    // Needs at least three written lines: the last is the verdict, the second last the governing
    // check, and the third last, the table's final row, must not sit on another page.
    if (n >= 3 && joined(pieces[written[n - 1]]).starts_with("Varras tervikuna:") &&
        joined(pieces[written[n - 2]]).starts_with("Määrav kontroll:") &&
        page(lines[written[n - 3]].y) != page(lines[written[n - 1]].y))
        faults.push_back("the summary's verdict stands apart from its table");
    return faults;
}

}  // namespace

// Whatever sections are printed, for every section type: page 1 opens with
// the member's verdict, no text covers another or a sketch, and no page opens
// with a section's last line or two.
TEST(ReportLayout, EverySelectionOfSectionsOpensWithTheAnswerAndOverlapsNothing)
{
    const ProfileLibrary library(RIVO_SOURCE_DIR "/Profiilid");
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    QPainterSurface measurer(painter);
    std::optional<FontSpec> current;
    auto measure = [&measurer, &current](const FontSpec& font, const std::string& text) {
        // The font is reset only when it changes; current caches the last one set.
        if (current != font) {
            measurer.setFont(font);
            current = font;
        }
        return measurer.textWidth(text);
    };
    // Pointers to member, so a bit mask can switch each section flag; showSummary is appended to
    // the section flags.
    std::vector<int ProjectRecord::*> flags(std::begin(reportSectionFlags), std::end(reportSectionFlags));
    flags.push_back(&ProjectRecord::showSummary);
    for (const auto& [name, project] : projectOfEveryType(library)) {
        const std::vector<std::string> answer = expectedAnswer(project);
        int faulty = 0;
        // Tries all 2^n selections of the flags, but stops a project once five selections have
        // failed, which keeps the output short.
        for (unsigned mask = 0; mask < (1u << flags.size()) && faulty < 5; ++mask) {
            ProjectRecord p = project;
            std::string selection;
            for (std::size_t k = 0; k < flags.size(); ++k) {
                // Bit k sets flag k; selection records the bits with the lowest first.
                p.*flags[k] = (mask >> k) & 1u;
                selection += (mask >> k) & 1u ? '1' : '0';
            }
            RecordingSurface recording;
            recording.measure = measure;
            Report report;
            report.draw(recording, p);
            std::vector<std::string> faults = faultsOf(layoutOf(recording.calls, report.pageCount()));
            const auto pieces = piecesByLine(recording.calls, report.lines);
            for (std::string& f : breakFaultsOf(report.lines, pieces))
                faults.push_back(std::move(f));
            // Page 1's first written lines, below the job block.
            std::size_t line = 0;
            // Each expected text must be the next line that has text, with empty lines skipped
            // between them.
            for (const std::string& expected : answer) {
                while (line < pieces.size() && pieces[line].empty())
                    ++line;
                if (line == pieces.size() || joined(pieces[line]) != expected) {
                    faults.push_back("page 1 does not open with \"" + expected + "\"");
                    break;
                }
                // The failing verdict must be drawn in red.
                for (const RecordingSurface::Call& c : pieces[line])
                    if (c.text == "Ei rahulda!" && c.colour != red)
                        faults.push_back("\"Ei rahulda!\" on page 1 is not red");
                ++line;
            }
            for (const std::string& f : faults)
                ADD_FAILURE() << name << ", flags " << selection << ": " << f;
            faulty += faults.empty() ? 0 : 1;
        }
    }
}

// The girder previews of the dialogs, measured with the dialog's own fonts:
// no label covers another or leaves the frame, whatever the proportions.
TEST(GirderPreviewLayout, LabelsOverlapNothingInTheDialogsFonts)
{
    struct Case {
        const char* name;
        Plates plates;
        double zc;
    };
    const Case cases[] = {
        {"normal", {sectionWeldedI, 1000, 300, 300, 20, 20, 10, 6, 0}, 500},
        {"wide thin flange", {sectionWeldedI, 300, 3000, 300, 5, 20, 10, 6, 0}, 208.7},
        {"deep web", {sectionWeldedI, 6000, 200, 200, 20, 20, 8, 6, 0}, 3000},
        {"tiny", {sectionWeldedI, 12, 5, 4, 1, 1, 0.5, 0, 0}, 6},
        {"two webs", {sectionTwoWeb, 1000, 300, 300, 20, 20, 10, 6, 200}, 500},
        {"two webs, wide gap", {sectionTwoWeb, 400, 3000, 3000, 12, 12, 10, 6, 2900}, 200},
    };
    // Frames that are tall, square, very narrow and wide, to stress the label placement.
    const QSize frames[] = {{292, 398}, {300, 300}, {200, 420}, {480, 200}};
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    QPainterSurface measurer(painter);
    for (const Case& c : cases) {
        for (const QSize frame : frames) {
            RecordingSurface s;
            s.measure = [&measurer](const FontSpec& font, const std::string& text) {
                // The font is set on every call, with no caching.
                measurer.setFont(font);
                return measurer.textWidth(text);
            };
            if (c.plates.type == sectionTwoWeb)
                drawTwoWebGirderPreview(s, frame.width(), frame.height(), c.plates, c.zc);
            else
                drawWeldedGirderPreview(s, frame.width(), frame.height(), c.plates, c.zc);
            std::vector<Box> cells;
            for (const RecordingSurface::Call& t : s.texts()) {
                const int length = t.x2 - t.x1;
                // With escapement 900 the label runs upward from (x1, y1), so its box spans its
                // length above y1 and its font height to the right.
                cells.push_back(t.font.escapement == 900 ? Box{t.x1, t.y1 - length, t.x1 + t.font.height, t.y1, t.text}
                                                         : Box{t.x1, t.y1, t.x2, t.y1 + t.font.height, t.text});
            }
            const std::string where = std::string(c.name) + " in " + std::to_string(frame.width()) + "×" +
                                      std::to_string(frame.height()) + ": ";
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const Box& a = cells[i];
                // Every label must lie inside the frame, from 0 to its width and height.
                EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= frame.width() && a.bottom <= frame.height())
                    << where << a.what << " leaves the frame";
                for (std::size_t j = i + 1; j < cells.size(); ++j)
                    EXPECT_FALSE(intersect(a, cells[j], 0)) << where << a.what << " covers " << cells[j].what;
            }
        }
    }
}

}  // namespace rivo
