#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "../dialogs/EveryDialog.h"
#include "ActionNamed.h"
#include "app/MainWindow.h"
#include "app/ProjectDocument.h"
#include "app/ReportView.h"
#include "dialogs/DialogKit.h"
#include "dialogs/RolledProfileDialog.h"

namespace rivo {

// What the user sees, taken from the screen of a real X server: the GUI test
// runs these under a virtual one at scale 1 and at scale 2 (a high-density
// screen). Elsewhere they are skipped.
class Screen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs an X server";
    }
};

namespace {

const QString library = QStringLiteral(RIVO_SOURCE_DIR "/Profiilid");

// Share of the pixels of `area` on the screen that are dark: text and lines.
double inkIn(const QRect& area)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QRect pixels(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
                       QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
    int dark = 0, all = 0;
    for (int y = std::max(0, pixels.top()); y <= std::min(shot.height() - 1, pixels.bottom()); ++y)
        for (int x = std::max(0, pixels.left()); x <= std::min(shot.width() - 1, pixels.right()); ++x, ++all)
            if (qGray(shot.pixel(x, y)) < 100)
                ++dark;
    return all ? static_cast<double>(dark) / all : 0;
}

void expectInside(const QWidget& window, const QRect& available)
{
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << window.windowTitle().toStdString() << " at " << window.frameGeometry().x() << ','
        << window.frameGeometry().y() << ' ' << window.frameGeometry().width() << "×" << window.frameGeometry().height()
        << " on " << available.width() << "×" << available.height();
}

}  // namespace

TEST_F(Screen, TheWindowFitsAndShowsTheReport)
{
    MainWindow frame(library);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_TRUE(frame.openFile(QStringLiteral(RIVO_SOURCE_DIR "/examples/heb-beam-column.osl")));
    QTest::qWait(200);
    const QRect available = frame.screen()->availableGeometry();
    expectInside(frame, available);

    // The report's page is drawn in the view: its text and lines are there.
    QWidget* viewport = frame.activeChild()->view()->viewport();
    const QRect shown(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    EXPECT_GT(inkIn(shown), 0.005);
    // Every window a command opens lies within the screen: Qt's file, print,
    // page set-up and preview dialogs and the message boxes too.
    const char* const commands[] = {"&Ava...",
                                    "Salvesta &nagu...",
                                    "&Ekspordi...",
                                    "&Kokkuvõte...",
                                    "&Print...",
                                    "P&rintimise eelvaade",
                                    "Printeri sea&distus",
                                    "&Firma andmed...",
                                    "&Programmi versioon"};
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        QStringList seen;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
                QTest::qWait(100);  // as the window manager leaves it
                expectInside(*modal, available);
                seen << QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        poll.start(50);
        QAction* action = testing::actionNamed(frame, QString::fromUtf8(command));
        ASSERT_NE(action, nullptr);
        action->trigger();
        poll.stop();
        EXPECT_FALSE(seen.isEmpty());
    }

    // The README's picture: two projects side by side.
    if (const QByteArray path = qgetenv("RIVO_SCREENSHOT"); !path.isEmpty()) {
        ASSERT_TRUE(frame.openFile(QStringLiteral(RIVO_SOURCE_DIR "/examples/welded-girder.osl")));
        frame.findChild<QMdiArea*>()->tileSubWindows();
        QTest::qWait(300);
        frame.grab().save(QString::fromLocal8Bit(path));
    }
    for (ProjectWindow* f : frame.findChildren<ProjectWindow*>())
        f->document()->setModified(false);
}

TEST_F(Screen, EveryDialogFitsAndItsListsShowTheirLongestEntry)
{
    ProjectRecord project;
    const ProfileLibrary bundled(library.toStdString());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& dialog : everyDialog(project, bundled)) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        expectInside(*dialog, available);
        // Every list is as wide as its longest entry, every field shows its value.
        for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
            int longest = 0;
            for (int i = 0; i < box->count(); ++i)
                longest = std::max(longest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
            EXPECT_GE(box->width(), longest) << box->currentText().toStdString();
        }
        // Every number field (the centred ones; names and texts are left
        // aligned) shows the longest number it may hold whole.
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
            if (edit->isVisible() && (edit->alignment() & Qt::AlignHCenter)) {
                const QString shown = edit->text();
                edit->setText(longestNumber);
                EXPECT_TRUE(showsWhole(edit)) << edit->toolTip().toStdString();
                edit->setText(shown);
            }
        }
        dialog->hide();
    }
}

// The profile dialog's table values, for every profile of the library, are
// shown whole: no digit cut off, no "…".
TEST_F(Screen, EveryProfileValueIsShownWhole)
{
    ProjectRecord project;
    project.sectionType = 1;
    RolledProfileDialog dialog(project, ProfileLibrary(library.toStdString()));
    QString message;
    ASSERT_TRUE(dialog.load(message)) << message.toStdString();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    expectInside(dialog, QGuiApplication::primaryScreen()->availableGeometry());
    int checked = 0;
    for (int type = 0; type < dialog.typeList()->count(); ++type) {
        dialog.typeList()->setCurrentIndex(type);
        for (int number = 0; number < dialog.numberList()->count(); ++number) {
            dialog.numberList()->setCurrentIndex(number);
            for (const QLineEdit* value : dialog.findChildren<QLineEdit*>()) {
                if (!value->isReadOnly())
                    continue;
                ++checked;
                EXPECT_TRUE(showsWhole(value))
                    << dialog.typeList()->currentText().toStdString() << ' '
                    << dialog.numberList()->currentText().toStdString() << ": " << value->toolTip().toStdString()
                    << " = " << value->text().toStdString();
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

}  // namespace rivo
