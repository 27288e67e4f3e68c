#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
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
    if (const QByteArray path = qgetenv("RIVO_SCREENSHOT"); !path.isEmpty())
        frame.grab().save(QString::fromLocal8Bit(path));

    // The print preview opens within the screen too.
    QRect preview;
    QTimer::singleShot(300, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            preview = modal->frameGeometry();
            modal->close();
        }
    });
    QAction* previewAction = testing::actionNamed(frame, QStringLiteral("P&rintimise eelvaade"));
    ASSERT_NE(previewAction, nullptr);
    previewAction->trigger();
    EXPECT_FALSE(preview.isNull());
    EXPECT_TRUE(available.contains(preview)) << preview.width() << "×" << preview.height();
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
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
            if (edit->isVisible()) {
                EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(edit->text()))
                    << edit->toolTip().toStdString();
            }
        }
        dialog->hide();
    }
}

}  // namespace rivo
