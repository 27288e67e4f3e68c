#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "app/MainWindow.h"
#include "app/ProjectDocument.h"

namespace rivo {

namespace {

const QString library = QStringLiteral(RIVO_SOURCE_DIR "/Profiilid");

// Copies of the examples in a folder of their own, so that saving touches
// nothing of the source tree.
struct ExampleCopies {
    QTemporaryDir dir;
    QString copy(const QString& name)
    {
        const QString to = dir.filePath(name);
        QFile::copy(QStringLiteral(RIVO_SOURCE_DIR "/examples/") + name, to);
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        return to;
    }
};

int windowCount(const MainWindow& frame)
{
    return static_cast<int>(frame.findChild<QMdiArea*>()->subWindowList().size());
}

QString activePath(const MainWindow& frame)
{
    return frame.activeChild() ? frame.activeChild()->document()->path() : QString();
}

// Answers each modal window as it comes with `answer`, noting the texts of
// the message boxes; stops with the object.
struct ModalAnswers {
    QTimer poll;
    QStringList texts;
    explicit ModalAnswers(std::function<void(QWidget*)> answer)
    {
        QObject::connect(&poll, &QTimer::timeout, [this, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                texts << box->text();
            answer(modal);
        });
        poll.start(10);
    }
};

}  // namespace

// Ctrl+O, the recent list and a drop open each file in a window of its own;
// only an untitled, unchanged project gives its place. A file already open
// is shown again, never read a second time, even by another name.
TEST(Opening, EachFileInAWindowOfItsOwnAndOnlyOnce)
{
    ExampleCopies files;
    const QString beam = files.copy("ipe-beam.osl"), column = files.copy("hea-column.osl"),
                  girder = files.copy("welded-girder.osl"), beamColumn = files.copy("heb-beam-column.osl");
    const QString link = files.dir.filePath("link.osl");
    ASSERT_TRUE(QFile::link(beam, link));

    MainWindow frame(library);
    frame.show();
    ModalAnswers answers([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    frame.newProject();
    frame.openFiles({beam});
    EXPECT_EQ(windowCount(frame), 1);  // the blank project gave its place
    EXPECT_EQ(activePath(frame), beam);

    frame.openFiles({column, girder});
    EXPECT_EQ(windowCount(frame), 3);
    EXPECT_EQ(activePath(frame), girder);

    // The beam changed in its window; opening it by a link shows that window
    // with the change, not the file read again.
    ProjectWindow* beamWindow = frame.windowOf(beam);
    ASSERT_NE(beamWindow, nullptr);
    beamWindow->document()->record.jobName = "Muudetud";
    beamWindow->document()->setModified(true);
    frame.openFiles({link});
    EXPECT_EQ(windowCount(frame), 3);
    EXPECT_EQ(frame.activeChild(), beamWindow);
    EXPECT_EQ(beamWindow->document()->record.jobName, "Muudetud");

    // Dropped on the window: the project files open, anything else is passed over.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(beamColumn), QUrl::fromLocalFile(files.dir.filePath("notes.txt"))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &drop);
    EXPECT_EQ(windowCount(frame), 4);
    EXPECT_EQ(activePath(frame), beamColumn);

    // A changed untitled project keeps its window.
    frame.newProject()->document()->setModified(true);
    frame.openFiles({beam, column});
    EXPECT_EQ(windowCount(frame), 5);
    EXPECT_EQ(frame.activeChild(), frame.windowOf(column));

    // Opening showed the reports at once: no dialog, no message.
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(" | ").toStdString();
    for (ProjectWindow* w : frame.findChildren<ProjectWindow*>())
        w->document()->setModified(false);
}

// Quitting with changed projects asks once, naming each; "Loobu" (Escape)
// keeps everything, "Ära salvesta" quits, "Salvesta kõik" asks the untitled
// project's name and quits only when every project is written.
TEST(Opening, QuittingAsksOnceForEveryChangedProject)
{
    for (const QString& choice : {QStringLiteral("Escape"), QStringLiteral("Ära salvesta"),
                                  QStringLiteral("Salvesta kõik"), QStringLiteral("Salvesta kõik, nime ei anta")}) {
        SCOPED_TRACE(choice.toStdString());
        ExampleCopies files;
        const QString beam = files.copy("ipe-beam.osl");
        const QString untitledFile = files.dir.filePath("uus.osl");
        MainWindow frame(library);
        frame.show();
        frame.openFiles({beam});
        frame.activeChild()->document()->record.jobName = "Muudetud";
        frame.activeChild()->document()->setModified(true);
        frame.newProject()->document()->setModified(true);
        frame.newProject();  // unchanged: not asked about

        QStringList buttons;
        int boxes = 0;
        ModalAnswers answers([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ++boxes;
                for (QAbstractButton* b : box->buttons())
                    buttons << b->text().remove('&');
                if (choice == "Escape") {
                    QTest::keyClick(box, Qt::Key_Escape);
                    return;
                }
                for (QAbstractButton* b : box->buttons())
                    if (choice.startsWith(b->text().remove('&')))
                        b->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (choice.endsWith("nime ei anta")) {
                    dialog->reject();
                    return;
                }
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                name->setText(untitledFile);
                static_cast<QDialog*>(dialog)->accept();
            }
        });
        const bool quit = frame.close();
        answers.poll.stop();

        EXPECT_EQ(boxes, 1);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains("\nipe-beam\nNimetu 2\n")) << answers.texts[0].toStdString();
        EXPECT_FALSE(answers.texts[0].contains("Nimetu 3"));
        buttons.sort();
        EXPECT_EQ(buttons, QStringList({"Loobu", "Salvesta kõik", "Ära salvesta"}));
        const bool allSaved = choice == "Salvesta kõik";
        EXPECT_EQ(quit, choice == "Ära salvesta" || allSaved);
        EXPECT_EQ(QFile::exists(untitledFile), allSaved);
        QFile written(beam);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // Saved in the order of the windows: the beam is written even when the
        // untitled project's name is not given.
        EXPECT_EQ(written.readAll().contains("Muudetud"), choice.startsWith("Salvesta kõik"));
        if (!quit)
            for (ProjectWindow* w : frame.findChildren<ProjectWindow*>())
                w->document()->setModified(false);
    }
}

}  // namespace rivo
