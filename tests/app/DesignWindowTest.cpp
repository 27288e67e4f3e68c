#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QTimer>

#include "ActionNamed.h"
#include "ModalAnswers.h"
#include "ProgramRun.h"
#include "app/MainWindow.h"
#include "app/ProjectDocument.h"
#include "app/ReportView.h"
#include "dialogs/GirderDialogs.h"
#include "dialogs/RolledProfileDialog.h"
#include "dialogs/SectionSearchDialog.h"
#include "project/Combinations.h"

namespace rivo {

namespace {

const QString library = QStringLiteral(RIVO_SOURCE_DIR "/Profiilid");

// Lets the search run until it has listed its entries.
void waitForTheList(SectionSearchDialog& search)
{
    QElapsedTimer clock;
    clock.start();
    while (search.searching() && clock.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(search.searching());
}

// What `rivovuvovo --design ARGS…` prints.
std::string commandLineTable(const QStringList& args)
{
    const testing::ProgramOutcome r = testing::runProgram(args, QStringLiteral(RIVO_SOURCE_DIR));
    EXPECT_LE(r.exitCode, 1) << r.err.toStdString();
    return r.out.toStdString();
}

// The list as the dialog shows it, one CSV-like line a row, without quoting.
std::vector<QStringList> shownRows(const SectionSearchDialog& search)
{
    std::vector<QStringList> rows;
    for (int r = 0; r < search.table()->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < search.table()->columnCount(); ++c)
            cells << search.table()->item(r, c)->text();
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace

// "Leia kergeim…" in the rolled profile dialog lists what the command line
// prints for the same project; OK on the first entry picks it and confirms
// the profile dialog, one step of the undo stack.
TEST(DesignWindow, LightestProfileFromTheListIsOneUndoStep)
{
    MainWindow frame(library);
    frame.setProfileFolder(library.toStdString());
    frame.show();
    ASSERT_TRUE(frame.openFile(QStringLiteral(RIVO_SOURCE_DIR "/examples/ipe-beam.osl")));
    ProjectDocument* doc = frame.activeChild()->document();
    const ProjectRecord before = doc->record;

    testing::ModalAnswers poll;
    std::vector<DesignEntry> listed;
    std::vector<QStringList> shown;
    poll.answers = {
        [](QWidget* w) {
            auto* profile = qobject_cast<RolledProfileDialog*>(w);
            ASSERT_TRUE(profile);
            // From the profile dialog's own loop, so that the list's answer comes next.
            QTimer::singleShot(0, profile, [profile] { profile->findLightest(); });
        },
        [&](QWidget* w) {
            auto* search = qobject_cast<SectionSearchDialog*>(w);
            ASSERT_TRUE(search);
            // The project's own type ticked.
            int ticked = 0;
            for (int i = 0; i < search->typeList()->count(); ++i)
                ticked += search->typeList()->item(i)->checkState() == Qt::Checked ? 1 : 0;
            EXPECT_EQ(ticked, 1);
            EXPECT_EQ(search->typeList()->item(3)->checkState(), Qt::Checked);  // IPE
            search->typeList()->item(0)->setCheckState(Qt::Checked);            // HEA too: the search starts again
            waitForTheList(*search);
            listed = search->result().entries;
            shown = shownRows(*search);
            ASSERT_TRUE(search->chosen());  // the lightest passing one, ready for OK
            search->accept();
        },
    };
    testing::actionNamed(frame, QStringLiteral("&Valtsprofiilid"))->trigger();
    poll.stop();

    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(designCsv(listed), commandLineTable({"--design", "HEA,IPE", "examples/ipe-beam.osl"}));
    ASSERT_EQ(shown.size(), listed.size());
    EXPECT_EQ(shown.front(), (QStringList{"HEA 240", "60.32", "M y,Ed ≤ M b,Rd", "KK1", "6.3.2.1", "1.00", "Korras!"}));
    EXPECT_EQ(shown[1], (QStringList{"IPE 400", "66.31", "M y,Ed ≤ M b,Rd", "KK1", "6.3.2.1", "0.93", "Korras!"}));
    EXPECT_EQ(shown.back().back(), QStringLiteral("Ei rahulda!"));

    EXPECT_EQ(doc->record.profileName, listed.front().section);
    EXPECT_EQ(doc->undoStack()->count(), 1);
    doc->undoStack()->undo();
    EXPECT_EQ(doc->record, before);
}

// "Optimeeri…" in the girder dialog lists the girders the command line
// lists; the one chosen fills the plates, the welds and the gap stay, and
// the girder dialog is confirmed as one step.
TEST(DesignWindow, OptimisedGirderFillsThePlates)
{
    MainWindow frame(library);
    frame.show();
    ASSERT_TRUE(frame.openFile(QStringLiteral(RIVO_SOURCE_DIR "/examples/two-web-girder.osl")));
    ProjectDocument* doc = frame.activeChild()->document();
    const ProjectRecord before = doc->record;

    testing::ModalAnswers poll;
    std::vector<DesignEntry> listed;
    poll.answers = {
        [](QWidget* w) {
            auto* girder = qobject_cast<TwoWebGirderDialog*>(w);
            ASSERT_TRUE(girder);
            QTimer::singleShot(0, girder, [girder] { girder->optimise(); });
        },
        [&](QWidget* w) {
            auto* search = qobject_cast<SectionSearchDialog*>(w);
            ASSERT_TRUE(search);
            waitForTheList(*search);
            listed = search->result().entries;
            search->table()->selectRow(2);
            search->accept();
        },
    };
    testing::actionNamed(frame, QStringLiteral("K&aheseinaga I tala"))->trigger();
    poll.stop();

    ASSERT_GE(listed.size(), 3u);
    EXPECT_EQ(designCsv(listed), commandLineTable({"--design", "welded", "examples/two-web-girder.osl"}));
    const GirderPlates& g = listed[2].plates;
    const ProjectRecord& r = doc->record;
    EXPECT_EQ((GirderPlates{r.boxH, r.boxTw, r.boxB1, r.boxT1, r.boxB2, r.boxT2}), g);
    EXPECT_EQ(r.boxGap, before.boxGap);
    EXPECT_EQ(r.boxAw, before.boxAw);
    EXPECT_EQ(doc->undoStack()->count(), 1);
}

// A long search: no progress bar at first, one after 0.3 s; "Katkesta"
// stops it and lists what it had found, saying it was stopped.
TEST(DesignWindow, ProgressShowsLateAndKatkestaKeepsWhatWasFound)
{
    ProjectRecord p;
    p.sectionType = sectionWeldedI;
    // Nothing can carry it: the search would go through every girder.
    setCombinations(p, {{"Suur", 0, 1e7, 0, 0, 0, 1, 1, 0, 0}});
    SectionSearchDialog search(p, sectionWeldedI, StiffenerOrigin::entered);
    search.freeFlanges()->setChecked(true);
    search.ownDepth()->setChecked(false);
    search.field(SectionSearchDialog::hMin)->setText(QStringLiteral("300"));
    search.field(SectionSearchDialog::hMax)->setText(QStringLiteral("3000"));
    search.field(SectionSearchDialog::hStep)->setText(QStringLiteral("10"));
    search.show();
    ASSERT_TRUE(search.start());
    EXPECT_TRUE(search.searching());
    EXPECT_TRUE(search.progress()->isHidden());
    EXPECT_TRUE(search.stopButton()->isHidden());

    QElapsedTimer clock;
    clock.start();
    while (search.progress()->isHidden() && clock.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GE(clock.elapsed(), 250);
    ASSERT_FALSE(search.progress()->isHidden());
    ASSERT_FALSE(search.stopButton()->isHidden());
    EXPECT_TRUE(search.searching());

    search.stopButton()->click();
    waitForTheList(search);
    EXPECT_TRUE(search.result().cancelled);
    EXPECT_FALSE(search.result().entries.empty());
    EXPECT_EQ(search.table()->rowCount(), static_cast<int>(search.result().entries.size()));
    EXPECT_TRUE(search.status()->text().contains(QStringLiteral("Otsing katkestati.")))
        << search.status()->text().toStdString();
    EXPECT_TRUE(search.progress()->isHidden());
}

}  // namespace rivo
