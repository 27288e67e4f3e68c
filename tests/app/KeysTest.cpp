#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include "ActionNamed.h"
#include "app/MainWindow.h"
#include "app/ProjectDocument.h"
#include "app/ReportView.h"
#include "report/Report.h"

namespace rivo {

namespace {

const QString library = QStringLiteral(RIVO_SOURCE_DIR "/Profiilid");

int windowCount(const MainWindow& frame)
{
    return static_cast<int>(frame.findChild<QMdiArea*>()->subWindowList().size());
}

// The Alt letter of a text: the character after a lone '&', or 0.
QChar altLetter(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// Every item of `menu` and its submenus has an Alt letter unique in its own menu.
void expectUniqueLetters(const QMenu* menu, const QString& path, bool numbered)
{
    QSet<QChar> used;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator() || a->text().isEmpty())
            continue;
        // The windows and recent files are numbered, as every program numbers them.
        if (numbered && a->text().size() > 1 && a->text()[0] == '&' && a->text()[1].isDigit())
            continue;
        const QChar letter = altLetter(a->text());
        EXPECT_FALSE(letter.isNull()) << (path + " / " + a->text()).toStdString();
        EXPECT_FALSE(used.contains(letter)) << (path + " / " + a->text()).toStdString();
        used.insert(letter);
        if (a->menu())
            expectUniqueLetters(a->menu(), path + " / " + a->text(), a->text() == "&Hiljutised failid");
    }
}

}  // namespace

TEST(Keys, EveryMenuItemHasAnAltLetterOfItsOwn)
{
    MainWindow frame(library);
    frame.newProject();
    frame.newProject();
    frame.updateWindowMenu();
    QSet<QChar> bar;
    for (const QAction* menu : frame.menuBar()->actions()) {
        const QChar letter = altLetter(menu->text());
        EXPECT_FALSE(letter.isNull()) << menu->text().toStdString();
        EXPECT_FALSE(bar.contains(letter)) << menu->text().toStdString();
        bar.insert(letter);
        expectUniqueLetters(menu->menu(), menu->text(), menu->menu() == frame.windowMenu());
    }
    EXPECT_EQ(altLetter("Mat&erial"), 'e');  // Alt+M is "Muuda" only
}

// With an untitled and a titled project open, each key of the README's table
// does what the table says.
TEST(Keys, EveryDocumentedKeyDoesWhatTheReadmeSays)
{
    QTemporaryDir dir;
    const QString titled = dir.filePath("tala.osl");
    ASSERT_TRUE(QFile::copy(QStringLiteral(RIVO_SOURCE_DIR "/examples/ipe-beam.osl"), titled));
    QFile::setPermissions(titled, QFile::ReadOwner | QFile::WriteOwner);

    MainWindow frame(library);
    frame.resize(1000, 800);
    frame.show();
    frame.openFiles({titled});
    ProjectWindow* beam = frame.activeChild();
    ASSERT_NE(beam, nullptr);
    frame.newProject();
    frame.findChild<QMdiArea*>()->setActiveSubWindow(beam);
    ProjectDocument* doc = beam->document();

    // The modal windows a key opens, by class and title; each is closed unanswered.
    QStringList modals;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modals << QString::fromLatin1(modal->metaObject()->className()) + ": " + modal->windowTitle();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        }
    });
    poll.start(10);
    auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        modals.clear();
        // A closed modal window leaves no window active until one is chosen.
        frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
        QWidget* target = frame.activeChild() ? static_cast<QWidget*>(frame.activeChild()->view()) : &frame;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        QApplication::processEvents();
    };

    // Ctrl+Z and Ctrl+Y: undo and redo a confirmed dialog.
    ProjectRecord changed = doc->record;
    changed.fyk = 235;
    doc->change(QStringLiteral("Teras"), changed);
    press(Qt::Key_Z);
    EXPECT_NE(doc->record.fyk, 235);
    press(Qt::Key_Y);
    EXPECT_EQ(doc->record.fyk, 235);

    // Ctrl+S writes the titled project; Ctrl+Shift+S asks for a name.
    press(Qt::Key_S);
    EXPECT_FALSE(doc->isModified());
    QFile saved(titled);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("235"));
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(modals, QStringList({"QFileDialog: Salvesta nagu..."}));

    // Ctrl+O asks for the files; Ctrl+E for the export's file; Ctrl+P prints.
    press(Qt::Key_O);
    EXPECT_EQ(modals.value(0).left(12), "QFileDialog:");
    press(Qt::Key_E);
    EXPECT_EQ(modals.value(0).left(12), "QFileDialog:");
    press(Qt::Key_P);
    EXPECT_EQ(modals.value(0).left(13), "QPrintDialog:");
    // F1: the program's version.
    press(Qt::Key_F1, Qt::NoModifier);
    EXPECT_EQ(modals.value(0).left(12), "QMessageBox:");

    // Zoom: Ctrl++ and Ctrl+− by 10 %, Ctrl+0 to 100 %, Ctrl+L the whole page.
    ReportView* view = beam->view();
    press(Qt::Key_Plus);
    EXPECT_FLOAT_EQ(view->zoom(), 1.1f);
    press(Qt::Key_Minus);
    EXPECT_NEAR(view->zoom(), 1.0f, 1e-6);
    press(Qt::Key_L);
    const float fit = std::min(view->viewport()->width() / 850.0f, view->viewport()->height() / 1229.0f);
    EXPECT_NEAR(view->zoom(), fit, 0.02f);
    press(Qt::Key_0);
    EXPECT_EQ(view->zoom(), 1.0f);

    // Ctrl+N opens a new project, Ctrl+W closes the active one.
    const int before = windowCount(frame);
    press(Qt::Key_N);
    EXPECT_EQ(windowCount(frame), before + 1);
    ProjectWindow* fresh = frame.activeChild();
    fresh->document()->setModified(false);
    press(Qt::Key_W);
    QApplication::processEvents();
    EXPECT_EQ(windowCount(frame), before);
    // Ctrl+S on an untitled project asks for its name.
    for (ProjectWindow* w : frame.findChildren<ProjectWindow*>())
        if (w->document()->path().isEmpty())
            frame.findChild<QMdiArea*>()->setActiveSubWindow(w);
    ASSERT_TRUE(frame.activeChild()->document()->path().isEmpty());
    press(Qt::Key_S);
    EXPECT_EQ(modals, QStringList({"QFileDialog: Salvesta nagu..."}));

    // Ctrl+Q quits.
    EXPECT_TRUE(frame.isVisible());
    press(Qt::Key_Q);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_TRUE(modals.isEmpty()) << modals.join(" | ").toStdString();
}

// Page Down and Up move one window height; Home and End go to the top and the
// bottom of the current page, with Ctrl to the report's first and last; the
// scroll range ends at the last page, and a page narrower than the window
// stands in its middle.
TEST(Keys, ThePagesOfTheReport)
{
    MainWindow frame(library);
    frame.resize(1000, 800);
    frame.show();
    ASSERT_TRUE(frame.openFile(QStringLiteral(RIVO_SOURCE_DIR "/examples/welded-girder.osl")));
    ReportView* view = frame.activeChild()->view();
    view->zoomAboutCentre(1.0f);
    QScrollBar* bar = view->verticalScrollBar();
    const int window = view->viewport()->height();
    const int page = reportPageHeight;  // pixels at 100 %
    const int pages = view->pageCount();
    ASSERT_GT(pages, 2);

    // The range ends with the last page's bottom at the window's bottom.
    EXPECT_EQ(bar->maximum() + window, pages * page);

    auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(view, k, m); };
    bar->setValue(0);
    key(Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), window);
    key(Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), 2 * window);
    key(Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), window);

    // In the middle of page 2: Home to its top, End to its bottom.
    bar->setValue(page + page / 2 - window / 2);
    key(Qt::Key_Home);
    EXPECT_EQ(bar->value(), page);
    key(Qt::Key_End);
    EXPECT_EQ(bar->value(), 2 * page - window);
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), pages * page - window);
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);

    // Zoomed out below the window's width, the page stands in the middle: the
    // window's centre is the page's.
    view->zoomAboutCentre(0.5f);
    const QPoint middle(view->viewport()->width() / 2, 10);
    EXPECT_NEAR(view->toLogical(middle).x(), 425, 2);
    frame.activeChild()->document()->setModified(false);
}

}  // namespace rivo
