#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "../report/XlsxReader.h"
#include "ActionNamed.h"
#include "ModalAnswers.h"
#include "app/EstonianQtTexts.h"
#include "app/ExportDialog.h"
#include "app/Looks.h"
#include "app/MainWindow.h"
#include "app/ProjectDocument.h"
#include "app/ReportView.h"
#include "app/SummaryWindow.h"
#include "app/WindowPlacement.h"
#include "app/ZoomState.h"
#include "dialogs/InputDialogs.h"
#include "dialogs/RolledProfileDialog.h"
#include "project/Combinations.h"
#include "project/ProjectFile.h"
#include "qt/FileMessages.h"
#include "qt/ReportExport.h"
#include "report/RecordingSurface.h"
#include "report/Report.h"
#include "report/Transcript.h"

namespace rivo {

namespace {
QMdiArea* area(const MainWindow& frame)
{
    return frame.findChild<QMdiArea*>();
}
const QString example = QStringLiteral(RIVO_SOURCE_DIR "/examples/welded-girder.osl");
const QString library = QStringLiteral(RIVO_SOURCE_DIR "/Profiilid");
}  // namespace

TEST(Zoom, SliderPositionsAndClamping)
{
    // The slider in per cent over the whole range, and back.
    for (int position = ZoomState::sliderMin; position <= ZoomState::sliderMax; ++position) {
        EXPECT_FLOAT_EQ(ZoomState::sliderZoom(position), position / 100.0f);
        EXPECT_EQ(ZoomState::sliderPosition(ZoomState::sliderZoom(position)), position);
    }
    EXPECT_EQ(ZoomState::sliderPosition(0.05f), 20);
    EXPECT_EQ(ZoomState::sliderPosition(9.0f), 500);
    EXPECT_EQ(ZoomState::clamp(0.1f), 0.2f);
    EXPECT_EQ(ZoomState::clamp(7.0f), 5.0f);
    EXPECT_EQ(ZoomState::clamp(1.3f), 1.3f);
    EXPECT_EQ(ZoomState::roundAway(2.5f), 3);
    EXPECT_EQ(ZoomState::roundAway(-2.5f), -3);
    ZoomState z;
    z.zoom = 0.4f;
    EXPECT_EQ(z.scaledSize(), (IntSize{340, 4400}));
}

TEST(Zoom, AboutTheCentreKeepsTheCentralPoint)
{
    // Window 800 × 600 scrolled to (100, 1000): the centre is at (500, 1300)
    // pixels, report point (500, 1300) at zoom 1. At zoom 2 it is at (1000, 2600),
    // so the scroll goes to (600, 2300).
    ZoomState z;
    EXPECT_EQ(z.zoomAboutCentre(2.0f, {100, 1000}, {800, 600}), (IntPoint{600, 2300}));
    EXPECT_EQ(z.zoom, 2.0f);
    // Beyond the limits the zoom is clamped.
    z.zoomAboutCentre(9.0f, {0, 0}, {800, 600});
    EXPECT_EQ(z.zoom, 5.0f);
}

TEST(Zoom, ToARectangleOrAClick)
{
    // A 200 × 100 rectangle in an 800 × 600 window at zoom 1: f = min(4, 6) = 4.
    ZoomState z;
    IntPoint scroll = z.zoomToRectangle({100, 200, 300, 300}, {800, 600});
    EXPECT_EQ(z.zoom, 4.0f);
    EXPECT_EQ(scroll, (IntPoint{200 * 4 - 400, 250 * 4 - 300}));

    // A click (f > 500) keeps the zoom and brings the point to the centre.
    ZoomState c;
    c.zoom = 1.6f;
    scroll = c.zoomToRectangle({400, 900, 400, 900}, {800, 600});
    EXPECT_EQ(c.zoom, 1.6f);
    EXPECT_EQ(scroll, (IntPoint{ZoomState::roundAway(400 * 1.6f) - 400, ZoomState::roundAway(900 * 1.6f) - 300}));

    // A tiny rectangle beyond the limit is clamped to 5.
    ZoomState t;
    t.zoomToRectangle({0, 0, 10, 10}, {800, 600});
    EXPECT_EQ(t.zoom, 5.0f);
}

TEST(Shell, LookIsKeptInTheSettings)
{
    MainWindow frame(library);
    EXPECT_EQ(storedLook(), defaultLook);
    QSettings().setValue(QStringLiteral("ApplicationLook"), 216);
    EXPECT_EQ(storedLook(), 216);
    QSettings().setValue(QStringLiteral("ApplicationLook"), 3);  // not a look: the default
    EXPECT_EQ(storedLook(), defaultLook);
    storeLook(defaultLook);

    EXPECT_EQ(withRecentFile({"/a.osl", "/b.osl", "/c.osl", "/d.osl"}, "/c.osl"),
              (QStringList{"/c.osl", "/a.osl", "/b.osl", "/d.osl"}));
    EXPECT_EQ(withRecentFile({"/a.osl", "/b.osl", "/c.osl", "/d.osl"}, "/e.osl"),
              (QStringList{"/e.osl", "/a.osl", "/b.osl", "/c.osl"}));
    EXPECT_EQ(withRecentFile({"/a.osl"}, QString()), QStringList{"/a.osl"});
}

TEST(Shell, SliderZoomsTheActiveReport)
{
    MainWindow frame(library);
    frame.resize(1000, 800);
    frame.show();
    ProjectWindow* child = frame.newProject();
    frame.zoomSlider()->setValue(40);
    EXPECT_FLOAT_EQ(child->view()->zoom(), 0.4f);
    frame.zoomSlider()->setValue(500);
    EXPECT_FLOAT_EQ(child->view()->zoom(), 5.0f);
    // The titles name the project, with the modified mark where it has changed.
    EXPECT_EQ(child->windowTitle(), "Nimetu 1[*]");
    EXPECT_EQ(frame.windowTitle(), "Nimetu 1[*] - VERUZOZIZOZODUDA VEDIROR");
    EXPECT_EQ(frame.newProject()->windowTitle(), "Nimetu 2[*]");
    area(frame)->setActiveSubWindow(child);
    ASSERT_TRUE(frame.openFile(example, child));
    EXPECT_EQ(child->windowTitle(), "welded-girder[*]");
    EXPECT_EQ(frame.windowTitle(), "welded-girder[*] - VERUZOZIZOZODUDA VEDIROR");
    EXPECT_FALSE(frame.isWindowModified());
    child->document()->setModified(true);
    EXPECT_TRUE(child->isWindowModified());
    EXPECT_TRUE(frame.isWindowModified());
    child->document()->setModified(false);
}

TEST(Shell, OpenAndSaveKeepTheProjectOnFailure)
{
    QTemporaryDir dir;
    ProjectDocument doc;
    QString error;
    ASSERT_TRUE(doc.open(example, library, error)) << error.toStdString();
    EXPECT_EQ(doc.record.sectionType, 6);
    EXPECT_DOUBLE_EQ(doc.record.secIy, 3471424000.0);  // recomputed on opening
    EXPECT_EQ(doc.fileTitle(), "welded-girder");
    EXPECT_FALSE(doc.isModified());

    // A malformed file is refused naming it; the project stays as it was.
    QFile bad(dir.filePath("bad.osl"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("only one line\n");
    bad.close();
    doc.record.jobName = "Sild";
    doc.setModified(true);
    EXPECT_FALSE(doc.open(bad.fileName(), library, error));
    EXPECT_TRUE(error.contains("bad.osl"));
    EXPECT_EQ(doc.record.jobName, "Sild");
    EXPECT_TRUE(doc.path().endsWith("welded-girder.osl"));

    // Saving writes the file and makes it the project's; a failing save says why.
    const QString saved = dir.filePath("sild.osl");
    ASSERT_TRUE(doc.save(saved, error)) << error.toStdString();
    EXPECT_EQ(doc.path(), saved);
    EXPECT_FALSE(doc.isModified());
    ProjectDocument again;
    ASSERT_TRUE(again.open(saved, library, error));
    EXPECT_EQ(again.record.jobName, "Sild");
    EXPECT_FALSE(doc.save(dir.filePath("missing/dir/x.osl"), error));
    EXPECT_TRUE(error.contains("x.osl"));
    EXPECT_EQ(doc.path(), saved);
}

// A new project's stiffeners follow its section type until the user enters
// them: a welded girder gets its end post, a rolled beam none.
TEST(Shell, StiffenersFollowTheSectionTypeUntilEntered)
{
    ProjectDocument doc;
    ProjectRecord girder = doc.record;
    girder.sectionType = sectionWeldedI;
    doc.change(QStringLiteral("Keevitatud I tala"), girder);
    EXPECT_EQ(doc.record.endPost, 1);
    EXPECT_EQ(doc.record.intermediateStiffeners, 0);
    ProjectRecord beam = doc.record;
    beam.sectionType = sectionRolledI;
    doc.change(QStringLiteral("Valtsprofiil"), beam);
    EXPECT_EQ(doc.record.endPost, 0);

    // Entered: a rigid end post and intermediate stiffeners stay whatever the section.
    doc.stiffenersEntered();
    ProjectRecord entered = doc.record;
    entered.endPost = 0;
    entered.intermediateStiffeners = 1;
    doc.change(QStringLiteral("Jäikurid"), entered);
    girder = doc.record;
    girder.sectionType = sectionWeldedI;
    doc.change(QStringLiteral("Keevitatud I tala"), girder);
    EXPECT_EQ(doc.record.endPost, 0);
    EXPECT_EQ(doc.record.intermediateStiffeners, 1);
    // A girder with two webs cannot be saved without an end post: it gets one.
    ProjectRecord box = doc.record;
    box.sectionType = sectionTwoWeb;
    doc.change(QStringLiteral("Kaheseinaline tala"), box);
    EXPECT_EQ(doc.record.endPost, 1);
    EXPECT_EQ(doc.record.intermediateStiffeners, 1);

    // Opened from a file with its stiffeners line: the file's stay. From one
    // without it (a girder of before the line had both): a new section type
    // takes what such a file gave it, a tube nothing, a channel whose report
    // showed its stiffeners both.
    struct Case {
        const char* file;
        int type;
        int endPost, intermediate;
    };
    for (const Case c :
         {Case{"ipe-beam.osl", sectionWeldedI, 0, 0}, Case{"welded-girder.osl", sectionCircularTube, 0, 0},
          Case{"welded-girder.osl", sectionChannel, 1, 1}}) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.type));
        ProjectDocument opened;
        QString error;
        ASSERT_TRUE(
            opened.open(QStringLiteral(RIVO_SOURCE_DIR "/examples/") + QString::fromUtf8(c.file), library, error))
            << error.toStdString();
        ProjectRecord other = opened.record;
        other.sectionType = c.type;
        opened.change(QStringLiteral("Ristlõige"), other);
        EXPECT_EQ(opened.record.endPost, c.endPost);
        EXPECT_EQ(opened.record.intermediateStiffeners, c.intermediate);
    }
}

TEST(Shell, PrintingTakesThePageCountOfTheLastPass)
{
    ProjectDocument doc;
    QString error;
    ASSERT_TRUE(doc.open(example, library, error));
    ReportView view(&doc);
    EXPECT_GT(view.pageCount(), 1);  // every section of the example
    doc.record.showSteelData = doc.record.showForces = doc.record.showStrengthParams = 0;
    doc.record.showResistances = doc.record.showCombined = doc.record.showMemberBuckling = 0;
    doc.record.showWebShear = doc.record.showStiffeners = doc.record.showSummary = 0;
    view.resize(800, 600);
    view.grab();  // a repaint: one drawing pass
    EXPECT_EQ(view.pageCount(), 1);
}

TEST(Shell, PrintingPutsPageNOnSheetN)
{
    ProjectDocument doc;
    QString error;
    ASSERT_TRUE(doc.open(example, library, error));
    ReportView view(&doc);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    view.printReport(printer);
    QFile pdf(dir.filePath("printed.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    const int sheets = static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "));
    EXPECT_EQ(sheets, view.pageCount());

    // A range prints those pages only.
    QPrinter two(QPrinter::HighResolution);
    two.setOutputFormat(QPrinter::PdfFormat);
    two.setOutputFileName(dir.filePath("two.pdf"));
    two.setFromTo(2, 3);
    view.printReport(two);
    QFile part(dir.filePath("two.pdf"));
    ASSERT_TRUE(part.open(QIODevice::ReadOnly));
    const QByteArray partBytes = part.readAll();
    EXPECT_EQ(partBytes.count("/Type /Page\n") + partBytes.count("/Type /Page "), 2);
}

TEST(Shell, AProfileTheLibraryLacksIsSaidAndThenChosen)
{
    // The HEA column of the examples, naming a profile the library does not
    // have; by its positions (0, 10) the library would give HEA 300.
    QTemporaryDir dir;
    QFile source(QStringLiteral(RIVO_SOURCE_DIR "/examples/hea-column.osl"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString gone = dir.filePath("gone.osl");
    QFile file(gone);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray column = source.readAll();  // with its own profile line, replaced here
    file.write(column.left(column.indexOf("profile ")) + "profile HEA HEA 999 \r\n");
    file.close();

    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "OK" : "Cancel");
        MainWindow frame(library);
        frame.show();
        // The modal windows as they come: the message is read and closed, the
        // profile dialog is looked at and then confirmed or cancelled.
        QStringList shown;
        double secAInDialog = -1;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown << box->text();
                box->done(QMessageBox::Ok);
            } else if (auto* dialog = qobject_cast<RolledProfileDialog*>(modal)) {
                shown << dialog->windowTitle();
                secAInDialog = frame.activeChild()->document()->record.secA;
                if (chosen)
                    dialog->accept();
                else
                    dialog->reject();
            }
        });
        poll.start(10);
        ASSERT_TRUE(frame.openFile(gone));
        poll.stop();

        ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
        EXPECT_EQ(shown[0], QStringLiteral("Projekti profiili \"HEA 999\" (tüüp HEA) ei ole profiiliteegis \"%1\".\n"
                                           "Vali projektile profiil.")
                                .arg(QDir::toNativeSeparators(QDir(library).absolutePath())));
        EXPECT_EQ(shown[1], "VALTSPROFIILIDE VALIK");
        EXPECT_EQ(secAInDialog, 0);  // nothing computed before the user chose

        const ProjectDocument* doc = frame.activeChild()->document();
        if (chosen) {
            // The dialog opened at the stored positions, and OK took that profile.
            EXPECT_EQ(doc->record.profileName, "HEA 300");
            EXPECT_EQ(doc->record.profileTypeName, "HEA");
            EXPECT_DOUBLE_EQ(doc->record.secA, 11253);  // HEA 300 in hea.prf: A = 112.53 cm² = 11 253 mm²
            EXPECT_TRUE(doc->isModified());
        } else {
            // The project as opened: the file's profile name, no section values.
            EXPECT_EQ(doc->record.profileName, "HEA 999");
            EXPECT_EQ(doc->record.sectionType, 1);
            EXPECT_EQ(doc->record.secA, 0);
            EXPECT_EQ(doc->record.secIy, 0);
            EXPECT_FALSE(doc->isModified());
        }
        frame.activeChild()->document()->setModified(false);  // closes without asking
    }
}

}  // namespace rivo

namespace rivo {

// Only a real change marks a project modified; Cancel changes nothing.
TEST(Shell, OnlyARealChangeMarksTheProjectModified)
{
    MainWindow frame(library);
    frame.show();
    // What each modal window gets: the next answer in the list, the fields
    // left as they are unless the answer changes one.
    testing::ModalAnswers poll;
    auto& answers = poll.answers;
    auto accept = [](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); };
    auto reject = [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); };
    auto action = [&](const QString& text) { return testing::actionNamed(frame, text); };

    // Opening shows the report; the girder's dialog confirmed unchanged
    // changes nothing.
    ASSERT_TRUE(frame.openFile(example));
    QAction* girder = action(QStringLiteral("&Keevitatud I tala"));
    ASSERT_TRUE(girder);
    answers = {accept};
    girder->trigger();
    ProjectDocument* doc = frame.activeChild()->document();
    EXPECT_FALSE(doc->isModified());
    const ProjectRecord opened = doc->record;

    // The two-web girder's dialog cancelled: the section stays the welded I girder.
    QAction* twoWebs = action(QStringLiteral("K&aheseinaga I tala"));
    ASSERT_TRUE(twoWebs);
    answers = {reject};
    twoWebs->trigger();
    EXPECT_EQ(doc->record, opened);
    EXPECT_FALSE(doc->isModified());

    // The steel dialog confirmed unchanged, then with a new yield strength.
    QAction* steel = action(QStringLiteral("&Teras"));
    ASSERT_TRUE(steel);
    answers = {accept};
    steel->trigger();
    EXPECT_FALSE(doc->isModified());
    answers = {[](QWidget* w) {
        auto* d = qobject_cast<SteelDialog*>(w);
        d->values.fyk = 235;
        d->showNumbers();
        d->accept();
    }};
    steel->trigger();
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(doc->record.fyk, 235);
    poll.stop();

    // That change is one step back, named by its dialog; undone, the project
    // is as it was opened, and unmodified again.
    QAction* undo = action(QStringLiteral("&Võta tagasi: Teras"));
    ASSERT_TRUE(undo);
    EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->trigger();
    EXPECT_EQ(doc->record, opened);
    EXPECT_FALSE(doc->isModified());
    QAction* redo = action(QStringLiteral("&Tee uuesti: Teras"));
    ASSERT_TRUE(redo);
    EXPECT_EQ(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo->trigger();
    EXPECT_EQ(doc->record.fyk, 235);
    EXPECT_TRUE(doc->isModified());
    doc->setModified(false);  // closes without asking
}

// "Kõik kombinatsioonid eraldi" is the window's choice: the report prints the
// calculation sections once for each combination, the project stays as it was.
TEST(Shell, EachCombinationApartIsTheWindowsOwnChoice)
{
    QTemporaryDir dir;
    ProjectRecord two;
    {
        ProjectDocument source;
        QString error;
        ASSERT_TRUE(source.open(example, library, error));
        two = source.record;
    }
    std::vector<LoadCombination> combinations = combinationsOf(two);
    combinations.push_back(combinations[0]);
    combinations[1].name = "Lumi";
    setCombinations(two, combinations);
    const QString file = dir.filePath("two.osl");
    ASSERT_TRUE(writeProjectFile(fileNameBytes(file), two).ok);

    MainWindow frame(library);
    frame.show();
    ASSERT_TRUE(frame.openFile(file));
    ProjectWindow* child = frame.activeChild();
    ProjectDocument* doc = child->document();
    const ProjectRecord opened = doc->record;
    const int pages = child->view()->pageCount();
    // The headings of the combinations in the report as the window draws it.
    const auto headings = [&] {
        Report report;
        RecordingSurface s;
        report.draw(s, doc->record, child->view()->drawOptions());
        const std::string text = transcriptOf(s, reportPageHeight);
        return std::pair(text.find("\nKOMBINATSIOON KK1\n") != std::string::npos,
                         text.find("\nKOMBINATSIOON Lumi\n") != std::string::npos);
    };
    EXPECT_EQ(headings(), std::pair(false, false));

    // Ticked: shown unticked first, then each combination's sections, and
    // the window's title without the modified mark.
    testing::ModalAnswers poll;
    bool shownTicked = true;
    const auto toggle = [&](QWidget* w) {
        auto* dialog = qobject_cast<ReportSectionsDialog*>(w);
        shownTicked = dialog->allCombinationsBox->isChecked();
        dialog->allCombinationsBox->click();
        dialog->accept();
    };
    QAction* select = testing::actionNamed(frame, QStringLiteral("&Tulemuste valik"));
    ASSERT_TRUE(select);
    poll.answers = {toggle};
    select->trigger();
    EXPECT_FALSE(shownTicked);
    EXPECT_EQ(headings(), std::pair(true, true));
    EXPECT_GT(child->view()->pageCount(), pages);
    EXPECT_EQ(doc->record, opened);
    EXPECT_FALSE(doc->isModified());
    EXPECT_FALSE(child->isWindowModified());
    EXPECT_EQ(doc->undoStack()->count(), 0);

    // Shown ticked the next time; unticked, the report is as it was.
    poll.answers = {toggle};
    select->trigger();
    poll.stop();
    EXPECT_TRUE(shownTicked);
    EXPECT_EQ(child->view()->pageCount(), pages);
    EXPECT_EQ(doc->undoStack()->count(), 0);

    // Opening a project into the window leaves it off.
    doc->setAllCombinations(true);
    ASSERT_TRUE(frame.openFile(file, child));
    EXPECT_FALSE(doc->allCombinations());
}

}  // namespace rivo

namespace rivo {

TEST(WindowPlacement, WindowsFitTheScreenTheyOpenOn)
{
    // 1920 × 1040 available (a task bar below): the main window's 1100 × 850 fits;
    // at scale 2 the same screen offers 960 × 520 and the window shrinks to it,
    // less the frame's margin of 40.
    struct Case {
        QSize wanted;
        QRect available;
        QSize expected;
    };
    const Case cases[] = {
        {{1100, 850}, {0, 0, 1920, 1040}, {1100, 850}},
        {{1100, 850}, {0, 0, 960, 520}, {920, 480}},
        {{900, 1000}, {0, 0, 1280, 984}, {900, 944}},
        {{900, 1000}, {0, 0, 100, 100}, {200, 150}},  // never below a usable minimum
        {{900, 1000}, {}, {900, 1000}},               // no screen known
    };
    for (const Case& c : cases)
        EXPECT_EQ(fittingSize(c.wanted, c.available), c.expected) << c.available.width();
}

TEST(WindowPlacement, GeometryAndTheLastFolderAreKeptBetweenRuns)
{
    QSettings().remove(QStringLiteral("MainWindow"));
    QSettings().remove(QStringLiteral("Files"));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    {
        MainWindow frame(library);
        EXPECT_LE(frame.width(), available.width());
        EXPECT_LE(frame.height(), available.height());
        frame.show();
        frame.resize(640, 480);
        frame.close();
    }
    MainWindow again(library);
    EXPECT_EQ(again.size(), QSize(640, 480));

    QTemporaryDir dir;
    EXPECT_EQ(lastFolder(), QDir::homePath());
    rememberFolderOf(dir.filePath("project.osl"));
    EXPECT_EQ(lastFolder(), QFileInfo(dir.path()).absoluteFilePath());
}

}  // namespace rivo

namespace rivo {

TEST(Shell, WindowMenuListsAndActivatesTheWindows)
{
    MainWindow frame(library);
    frame.show();
    ProjectWindow* first = frame.newProject();
    frame.newProject();
    first->document()->setModified(true);
    frame.updateWindowMenu();
    QStringList texts;
    for (QAction* a : frame.windowMenu()->actions())
        if (!a->isSeparator())
            texts << a->text();
    EXPECT_EQ(texts, QStringList({"&Uus aken", "&Kaskaad", "&Paanidena", "&1 Nimetu 1*", "&2 Nimetu 2"}));
    // Choosing a window in the menu makes it the current one.
    frame.windowMenu()->actions().at(4)->trigger();
    EXPECT_EQ(frame.activeChild(), first);

    for (ProjectWindow* f : frame.findChildren<ProjectWindow*>())
        f->document()->setModified(false);
}

}  // namespace rivo

namespace rivo {

TEST(Shell, ZoomKeysWheelAndTheSliderFollow)
{
    MainWindow frame(library);
    frame.resize(1000, 800);
    frame.show();
    ProjectWindow* child = frame.newProject();
    ReportView* view = child->view();
    auto label = [&] {
        for (QLabel* l : frame.statusBar()->findChildren<QLabel*>())
            if (l->text().startsWith("Suurendus"))
                return l->text();
        return QString();
    };
    EXPECT_EQ(label(), "Suurendus 100 %");

    // The rectangle tool, to its limit: the slider shows that zoom.
    view->zoomToRectangle({0, 0, 425, 300});
    EXPECT_GT(view->zoom(), 1.5f);
    EXPECT_EQ(frame.zoomSlider()->value(), ZoomState::sliderPosition(view->zoom()));
    view->zoomToRectangle({0, 0, 20, 20});
    EXPECT_EQ(view->zoom(), 5.0f);
    EXPECT_EQ(frame.zoomSlider()->value(), 500);
    EXPECT_EQ(label(), QStringLiteral("Suurendus %1 %").arg(ZoomState::roundAway(view->zoom() * 100)));

    // Ctrl+wheel: one notch is one step of 10 %.
    view->zoomAboutCentre(1.0f);
    QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_FLOAT_EQ(view->zoom(), 1.1f);

    // Ctrl+L: the whole page in the window; Ctrl+0: 100 %.
    QAction* wholePage = testing::actionNamed(frame, QStringLiteral("Terve &leht"));
    ASSERT_NE(wholePage, nullptr);
    EXPECT_EQ(wholePage->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    wholePage->trigger();
    const float fit = std::min(view->viewport()->width() / 850.0f, view->viewport()->height() / 1229.0f);
    EXPECT_NEAR(view->zoom(), fit, 0.02f);
    QAction* actualSize = testing::actionNamed(frame, QStringLiteral("Tegelik s&uurus"));
    ASSERT_NE(actualSize, nullptr);
    EXPECT_EQ(actualSize->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    actualSize->trigger();
    EXPECT_EQ(label(), "Suurendus 100 %");
    EXPECT_EQ(frame.zoomSlider()->value(), 100);
}

}  // namespace rivo

namespace rivo {

TEST(Shell, AProjectOpensWithoutItsLibraryAndTheFolderIsAskedFor)
{
    QSettings().remove(QStringLiteral("Profiles"));
    QTemporaryDir nowhere;  // no profdef.txt here
    const QString column = QStringLiteral(RIVO_SOURCE_DIR "/examples/hea-column.osl");
    for (const bool pointed : {false, true}) {
        SCOPED_TRACE(pointed ? "pointed" : "cancelled");
        MainWindow frame(nowhere.path());
        frame.show();
        QStringList messages;
        bool asked = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                box->done(QMessageBox::Ok);
            } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                asked = true;
                if (pointed) {
                    files->setDirectory(library);
                    files->selectFile(library);
                    static_cast<QDialog*>(files)->accept();
                } else {
                    files->reject();
                }
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();  // the section's own dialog after a reopen
            }
        });
        poll.start(10);
        ASSERT_TRUE(frame.openFile(column));
        poll.stop();
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages[0], QStringLiteral("Profiiliteeki ei leitud: kaustas \"%1\" ei ole faili profdef.txt.\n"
                                              "Projekt avatakse ristlõiketa. Näidake profiiliteegi kaust.")
                                   .arg(QDir::toNativeSeparators(QDir(nowhere.path()).absolutePath())));
        EXPECT_TRUE(asked);
        const ProjectDocument* doc = frame.activeChild()->document();
        EXPECT_EQ(doc->record.profileName, "HEA 300");
        if (pointed) {
            EXPECT_DOUBLE_EQ(doc->record.secA, 11253);  // HEA 300: A = 112.53 cm²
            EXPECT_FALSE(doc->libraryMissing());
        } else {
            EXPECT_EQ(doc->record.secA, 0);  // the inputs, no section
            EXPECT_TRUE(doc->libraryMissing());
        }
        frame.activeChild()->document()->setModified(false);
    }
    // The folder pointed to is kept, and a later start uses it.
    EXPECT_EQ(QDir(QSettings().value(QStringLiteral("Profiles/folder")).toString()), QDir(library));
}

}  // namespace rivo

namespace rivo {

TEST(Shell, QtsOwnDialogsSpeakEstonian)
{
    EstonianQtTexts estonian;
    QCoreApplication::installTranslator(&estonian);

    QMessageBox box(QMessageBox::Question, "RIVOVUVOVO", "?",
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel | QMessageBox::Yes |
                        QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Save)->text(), "Salvesta");
    EXPECT_EQ(box.button(QMessageBox::Discard)->text(), "Ära salvesta");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Loobu");
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Jah");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Ei");

    QFileDialog files(nullptr, "Ekspordi");
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(files.labelText(QFileDialog::LookIn), "Kaust:");
    EXPECT_EQ(files.labelText(QFileDialog::FileName), "Faili &nimi:");
    EXPECT_EQ(files.labelText(QFileDialog::FileType), "Faili tüüp:");
    EXPECT_EQ(files.labelText(QFileDialog::Accept), "&Salvesta");

    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            items << a->text().section('\t', 0, 0);
    EXPECT_EQ(items,
              QStringList({"&Võta tagasi", "&Tee uuesti", "Lõi&ka", "&Kopeeri", "Kl&eebi", "Kustuta", "Vali kõik"}));
    QCoreApplication::removeTranslator(&estonian);
}

TEST(Shell, ExportOffersTheCommandLinesFormats)
{
    // One file type per format the command line writes, in its order.
    const QStringList filters = exportNameFilters();
    ASSERT_EQ(filters.size(), 4);
    const char* suffixes[] = {"pdf", "png", "txt", "json"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(filters[i].endsWith(QStringLiteral("(*.%1)").arg(suffixes[i]))) << filters[i].toStdString();
        EXPECT_TRUE(isExportFormat(std::string("a.") + suffixes[i]));
    }
    EXPECT_EQ(filters[0], "PDF-dokument (*.pdf)");

    struct Case {
        const char* typed;
        int filter;
        const char* target;
    };
    const Case cases[] = {
        {"/x/aruanne", 0, "/x/aruanne.pdf"},        // the chosen type's suffix is added
        {"/x/aruanne", 3, "/x/aruanne.json"},       //
        {"/x/aruanne.TXT", 0, "/x/aruanne.TXT"},    // a format's suffix as typed wins
        {"/x/aruanne.v2", 1, "/x/aruanne.v2.png"},  // another suffix is part of the name
        {"/x/tala.osl", 2, "/x/tala.osl.txt"},      // never over the project file
    };
    for (const Case& c : cases)
        EXPECT_EQ(exportTarget(c.typed, filters[c.filter]), c.target) << c.typed;
}

TEST(Shell, ExportDialogWritesTheChosenFormatAndRemembersIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MainWindow frame(library);
    frame.show();
    ASSERT_TRUE(frame.openFile(example));

    QString offeredFile;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        offeredFile = dialog->selectedFiles().value(0);
        // As a user does: the file type chosen, the name typed.
        dialog->selectNameFilter(exportNameFilters()[2]);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(dir.filePath("aruanne"));
        static_cast<QDialog*>(dialog)->accept();
    });
    poll.start(10);
    QAction* exportAction = testing::actionNamed(frame, QStringLiteral("&Ekspordi..."));
    ASSERT_NE(exportAction, nullptr);
    EXPECT_EQ(exportAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    exportAction->trigger();
    poll.stop();

    // Offered beside the project, under its name; written as text.
    EXPECT_TRUE(offeredFile.endsWith("/examples/welded-girder.pdf")) << offeredFile.toStdString();
    QFile written(dir.filePath("aruanne.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << frame.statusBar()->currentMessage().toStdString() << " | "
                                                   << QDir(dir.path()).entryList(QDir::Files).join(',').toStdString();
    EXPECT_TRUE(written.readAll().startsWith("RIVOVUVOVO"));
    EXPECT_EQ(QSettings().value("Export/format").toString(), "txt");
    EXPECT_TRUE(frame.statusBar()->currentMessage().contains("aruanne.txt"));
}

}  // namespace rivo

namespace rivo {

// "Kokkuvõte…" over the examples folder: one row per project, η and the
// verdict first, sorted by η from the largest (by value), each file named
// within the folder; a double-click opens the project.
TEST(Shell, SummaryWindowOfAFolder)
{
    MainWindow frame(library);
    frame.show();
    EXPECT_NE(testing::actionNamed(frame, QStringLiteral("&Kokkuvõte...")), nullptr);

    SummaryWindow* window = frame.showSummary(QStringLiteral(RIVO_SOURCE_DIR "/examples"));
    ASSERT_NE(window, nullptr);
    QTableWidget* table = window->table();
    ASSERT_EQ(table->rowCount(), 9);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "η");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Otsus");
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Fail");
    // Largest η first; 1.53 sorts above 0.92 by value.
    std::vector<double> etas;
    for (int r = 0; r < table->rowCount(); ++r)
        etas.push_back(table->item(r, 0)->text().toDouble());
    EXPECT_TRUE(std::is_sorted(etas.rbegin(), etas.rend()));
    EXPECT_EQ(table->item(0, 1)->text(), "Ei rahulda!");
    EXPECT_EQ(table->item(0, 1)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(table->item(0, 2)->text(), "welded-girder.osl");
    EXPECT_EQ(table->item(1, 1)->foreground(), QBrush());
    table->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_LE(table->item(0, 0)->text().toDouble(), table->item(8, 0)->text().toDouble());
    EXPECT_EQ(table->item(8, 2)->text(), "welded-girder.osl");

    // A double-click opens the project in a window of its own.
    const QRect cell = table->visualItemRect(table->item(8, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());  // a double-click's first press
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    ProjectWindow* opened = frame.windowOf(example);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(frame.activeChild(), opened);
    window->close();
}

// "Ekspordi…" writes the rows in the order shown, in the file type chosen (a
// name typed without a suffix gets the type's): the CSV as the command line
// writes it, or a workbook that names the files as the window does.
TEST(Shell, SummaryExportInTheOrderShown)
{
    MainWindow frame(library);
    SummaryWindow* window = frame.showSummary(QStringLiteral(RIVO_SOURCE_DIR "/examples"));
    ASSERT_NE(window, nullptr);
    QTableWidget* table = window->table();
    table->sortByColumn(2, Qt::DescendingOrder);  // by file name, from welded-girder.osl to channel-beam.osl
    QStringList shown;
    for (int r = 0; r < table->rowCount(); ++r)
        shown << table->item(r, 2)->text();
    ASSERT_EQ(shown.first(), "welded-girder.osl");

    QTemporaryDir dir;
    const QStringList filters = SummaryWindow::exportNameFilters();
    ASSERT_EQ(filters, (QStringList{"Exceli tööleht (*.xlsx)", "CSV (*.csv)"}));
    struct Case {
        int filter;
        QString typed;
        QString written;
    } cases[] = {{0, "k", "k.xlsx"}, {1, "k", "k.csv"}, {1, "t.XLSX", "t.XLSX"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->selectNameFilter(filters[c.filter]);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(dir.filePath(c.typed));
            static_cast<QDialog*>(dialog)->accept();
        });
        poll.start(10);
        QPushButton* exportButton = nullptr;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&Ekspordi..."))
                exportButton = button;
        ASSERT_NE(exportButton, nullptr);
        exportButton->click();
        poll.stop();
        ASSERT_TRUE(QFile::exists(dir.filePath(c.written)));
    }

    // The CSV: as the command line writes it (the file's full name), rows as shown.
    QFile csvFile(dir.filePath("k.csv"));
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csvFile.readAll().split('\n');
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "fail,töö nimi,ristlõige,teras,kombinatsioon,määrav kontroll,EN punkt,η,otsus,märkus\r");
    for (int r = 0; r < shown.size(); ++r)
        EXPECT_TRUE(lines[r + 1].startsWith(RIVO_SOURCE_DIR "/examples/" + shown[r].toUtf8() + ",")) << r;

    // The workbook: η and the verdict first, the files as the window names them.
    QFile xlsxFile(dir.filePath("k.xlsx"));
    ASSERT_TRUE(xlsxFile.open(QIODevice::ReadOnly));
    const std::map<std::string, std::string> parts = testing::unzip(xlsxFile.readAll().toStdString());
    ASSERT_TRUE(parts.count("xl/worksheets/sheet1.xml"));
    const std::string& sheet = parts.at("xl/worksheets/sheet1.xml");
    for (int r = 0; r < shown.size(); ++r) {
        const std::string row = std::to_string(r + 2);
        EXPECT_EQ(testing::sharedString(parts, testing::cellAt(sheet, "C" + row).value), shown[r].toStdString());
        const testing::XlsxCell eta = testing::cellAt(sheet, "A" + row);
        EXPECT_EQ(eta.type, "");
        EXPECT_EQ(QString::fromStdString(eta.value).toDouble() >= 1, shown[r] == "welded-girder.osl") << row;
    }

    // A failed write says so in Estonian and names the file.
    for (const QString& name : {QStringLiteral("k.csv"), QStringLiteral("k.xlsx")}) {
        QString error;
        const QString file = dir.filePath("no/such/folder/" + name);
        EXPECT_FALSE(name.endsWith(".csv") ? window->exportCsv(file, error) : window->exportXlsx(file, error));
        EXPECT_TRUE(error.contains(name)) << error.toStdString();
        EXPECT_TRUE(error.contains("Varasem fail on alles")) << error.toStdString();
    }
    window->close();
}

}  // namespace rivo

namespace rivo {

// A new project's L LT follows L z until another L LT is confirmed; the file
// keeps the value, and a project read from it keeps its own.
TEST(Shell, LateralLengthFollowsLzUntilEntered)
{
    MainWindow frame(library);
    frame.show();
    ProjectDocument* doc = frame.newProject()->document();
    // Each dialog that opens gets the next answer: its values set and OK.
    testing::ModalAnswers poll;
    auto& answers = poll.answers;
    auto lengths = [&](double lz) {
        answers = {[lz](QWidget* w) {
            auto* d = qobject_cast<BucklingLengthsDialog*>(w);
            d->values.Lz = lz;
            d->showNumbers();
            d->accept();
        }};
        testing::actionNamed(frame, QStringLiteral("&Nõtkepikkused"))->trigger();
    };
    auto lateral = [&](double llt) {
        answers = {[llt](QWidget* w) {
            auto* d = qobject_cast<LateralTorsionalDialog*>(w);
            d->values.LLT = llt;
            d->showNumbers();
            d->accept();
        }};
        testing::actionNamed(frame, QStringLiteral("&Kiivepüsivus…"))->trigger();
    };

    lengths(7);
    EXPECT_EQ(doc->record.Lz, 7);
    EXPECT_EQ(doc->record.LLT, 7);
    lateral(7);  // confirmed as it follows: it goes on following
    lengths(6);
    EXPECT_EQ(doc->record.LLT, 6);
    lateral(4);
    lengths(8);
    EXPECT_EQ(doc->record.Lz, 8);
    EXPECT_EQ(doc->record.LLT, 4);

    QTemporaryDir dir;
    QString error;
    const QString saved = dir.filePath("kiive.osl");
    ASSERT_TRUE(doc->save(saved, error)) << error.toStdString();
    ProjectDocument again;
    ASSERT_TRUE(again.open(saved, library, error)) << error.toStdString();
    EXPECT_EQ(again.record.LLT, 4);
    EXPECT_EQ(again.record.Lz, 8);

    // Read from a file: L z alone changes.
    ASSERT_TRUE(frame.openFile(example));
    ProjectDocument* fromFile = frame.activeChild()->document();
    ASSERT_NE(fromFile, doc);
    const ProjectRecord read = fromFile->record;
    lengths(read.Lz + 1);
    EXPECT_EQ(fromFile->record.Lz, read.Lz + 1);
    EXPECT_EQ(fromFile->record.LLT, read.LLT);
    poll.stop();
    for (ProjectWindow* f : frame.findChildren<ProjectWindow*>())
        f->document()->setModified(false);
}

}  // namespace rivo
