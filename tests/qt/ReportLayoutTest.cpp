#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
#include "project/ProjectFile.h"
#include "qt/QPainterSurface.h"
#include "qt/ReportExport.h"
#include "report/Report.h"

namespace rivo {

namespace {

struct Box {
    int left, top, right, bottom;
    std::string what;
};

bool intersect(const Box& a, const Box& b, int slack)
{
    return a.left + slack < b.right && b.left + slack < a.right && a.top + slack < b.bottom && b.top + slack < a.bottom;
}

// Text boxes of the report's own lines and the bounding boxes of its figures,
// as the printed fonts lay them out.
struct Layout {
    std::vector<Box> texts;
    std::vector<Box> figures;
    int pages = 0;
};

Layout layoutOf(const ProjectRecord& project)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    const RecordedReport recorded = recordReport(painter, project, {true, {}, {}});
    Layout layout;
    layout.pages = recorded.pages;
    int depth = 0;
    Box figure{};
    int penX = 0, penY = 0;
    auto grow = [&](int l, int t, int r, int b) {
        figure.left = std::min(figure.left, std::min(l, r));
        figure.right = std::max(figure.right, std::max(l, r));
        figure.top = std::min(figure.top, std::min(t, b));
        figure.bottom = std::max(figure.bottom, std::max(t, b));
    };
    for (const RecordingSurface::Call& c : recorded.calls) {
        using Op = RecordingSurface::Op;
        switch (c.op) {
        case Op::BeginFigure:
            if (depth++ == 0)
                figure = {1 << 30, 1 << 30, -(1 << 30), -(1 << 30), "figure"};
            break;
        case Op::EndFigure:
            if (--depth == 0)
                layout.figures.push_back(figure);
            break;
        case Op::Text:
            if (depth > 0) {
                if (c.font.escapement != 0)
                    grow(c.x1, c.y1, c.x1 + c.font.height, c.y1 - (c.x2 - c.x1));
                else
                    grow(c.x1, c.y1, c.x2, c.y1 + c.font.height);
            } else if (!c.text.empty() && c.text.find_first_not_of(' ') != std::string::npos) {
                layout.texts.push_back({c.x1, c.y1, c.x2, c.y1 + c.font.height, c.text});
            }
            break;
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

std::vector<std::string> faultsOf(const Layout& layout)
{
    std::vector<std::string> faults;
    auto name = [](const Box& b) {
        std::ostringstream o;
        o << '"' << b.what << "\" [" << b.left << ',' << b.top << ' ' << b.right << ',' << b.bottom << ']';
        return o.str();
    };
    for (const Box& b : layout.texts)
        if (b.left < 25 || b.right > reportPageWidth)
            faults.push_back(name(b) + " leaves the page's width");
    for (std::size_t i = 0; i < layout.texts.size(); ++i) {
        for (std::size_t j = i + 1; j < layout.texts.size(); ++j)
            if (intersect(layout.texts[i], layout.texts[j], 2))
                faults.push_back(name(layout.texts[i]) + " overlaps " + name(layout.texts[j]));
        for (const Box& f : layout.figures)
            if (intersect(layout.texts[i], f, 1))
                faults.push_back(name(layout.texts[i]) + " overlaps the figure " + name(f));
    }
    return faults;
}

}  // namespace

// Laid out with the printed fonts, no text of the report overlaps another or
// the sketch, and none leaves the page's width.
TEST(ReportLayout, ExamplesOverlapNothing)
{
    const ProfileLibrary library(RIVO_SOURCE_DIR "/Profiilid");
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
             p.jobName = std::string(300, 'W') + " sõna " + std::string(200, 'i');
             p.client = std::string(150, 'M') + " AS";
             p.calculatedBy = "Mari-Liis Kaasik-Tammeväli, vanemkonstruktor, volitatud ehitusinsener tase 8";
             p.programOwner = "Põhja-Eesti Teraskonstruktsioonide Projekteerimisbüroo OÜ, Tallinn";
         }},
        {"huge girder",
         [](ProjectRecord& p) {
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
        p.sectionType = 6;
        p.showSteelData = p.showForces = 1;
        c.edit(p);
        ASSERT_TRUE(recomputeOpenedSection(p, library).ok()) << c.name;
        for (const std::string& f : faultsOf(layoutOf(p)))
            ADD_FAILURE() << c.name << ": " << f;
        // What was shortened on the page is whole in the transcript.
        const QString txt = dir.filePath(QStringLiteral("report.txt"));
        ASSERT_TRUE(exportReport(p, {}, txt.toStdString()).ok);
        QFile file(txt);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string transcript = file.readAll().toStdString();
        for (const std::string* text : {&p.jobName, &p.client, &p.calculatedBy, &p.programOwner})
            EXPECT_NE(transcript.find(*text), std::string::npos) << c.name << ": " << *text;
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
    const QSize frames[] = {{292, 398}, {300, 300}, {200, 420}, {480, 200}};
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    QPainterSurface measurer(painter);
    for (const Case& c : cases) {
        for (const QSize frame : frames) {
            RecordingSurface s;
            s.measure = [&measurer](const FontSpec& font, const std::string& text) {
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
                cells.push_back(t.font.escapement == 900 ? Box{t.x1, t.y1 - length, t.x1 + t.font.height, t.y1, t.text}
                                                         : Box{t.x1, t.y1, t.x2, t.y1 + t.font.height, t.text});
            }
            const std::string where = std::string(c.name) + " in " + std::to_string(frame.width()) + "×" +
                                      std::to_string(frame.height()) + ": ";
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const Box& a = cells[i];
                EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= frame.width() && a.bottom <= frame.height())
                    << where << a.what << " leaves the frame";
                for (std::size_t j = i + 1; j < cells.size(); ++j)
                    EXPECT_FALSE(intersect(a, cells[j], 0)) << where << a.what << " covers " << cells[j].what;
            }
        }
    }
}

}  // namespace rivo
