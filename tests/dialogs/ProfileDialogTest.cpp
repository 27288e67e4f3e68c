#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "RefusalOnOk.h"
#include "dialogs/RolledProfileDialog.h"

namespace rivo {

namespace {

const std::string bundled = RIVO_SOURCE_DIR "/Profiilid";

void write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(ProfileDialog, OpensAtTheStoredPositions)
{
    ProjectRecord project;  // third type, fourth profile
    RolledProfileDialog dialog(project, ProfileLibrary(bundled));
    QString message;
    ASSERT_TRUE(dialog.load(message)) << message.toStdString();
    EXPECT_EQ(dialog.typeList()->currentText(), "HEM");
    EXPECT_EQ(dialog.numberList()->currentText(), "HEM 160");
    EXPECT_EQ(dialog.caption(), "NORM:  SIS 21 2752");
    EXPECT_TRUE(dialog.notice().isEmpty());
    // The read-outs show the profile: A and the two elastic moduli about y.
    EXPECT_EQ(dialog.readOuts()[0]->text().toDouble(), dialog.profile().A);
    EXPECT_EQ(dialog.readOuts()[6]->text(), dialog.readOuts()[7]->text());

    ProjectRecord picked = project;
    dialog.copyInto(picked);
    EXPECT_EQ(picked.sectionType, 1);
    EXPECT_EQ(picked.profileName, "HEM 160");
    EXPECT_EQ(picked.profileTypeIndex, 2);
    EXPECT_EQ(picked.profileNumberIndex, 3);
    EXPECT_DOUBLE_EQ(picked.secA, dialog.profile().A * 100);
}

TEST(ProfileDialog, SwitchingTypesKeepsThePositionWithinTheNewList)
{
    QTemporaryDir dir;
    write(dir, "profdef.txt", "P 2\nHEA x\nUSP x\n");
    QByteArray hea = "14\n";
    for (int i = 0; i < 14; ++i)
        hea += QByteArray::number(100 + 20 * i) + " 96 21 349 73 83 4 134 27 41 2.5 5.2 2590 100 5 8 12\n";
    write(dir, "hea.prf", hea);
    QByteArray usp = "8\n";
    for (int i = 0; i < 8; ++i)
        usp += QByteArray::number(80 + 20 * i) + " 80 50 4 7 10 15 100 25 1 20 6 1 1 1 1\n";
    write(dir, "usp.prf", usp);

    ProjectRecord project;
    project.profileTypeIndex = 0;
    project.profileNumberIndex = 12;
    RolledProfileDialog dialog(project, ProfileLibrary(dir.path().toStdString()));
    QString message;
    ASSERT_TRUE(dialog.load(message)) << message.toStdString();
    EXPECT_EQ(dialog.numberList()->currentIndex(), 12);
    dialog.typeList()->setCurrentIndex(1);
    dialog.changeProfileType();
    EXPECT_EQ(dialog.numberList()->currentIndex(), 7);  // the last of eight
    EXPECT_EQ(dialog.numberList()->currentText(), "USP 220");
    EXPECT_EQ(dialog.profile().typeCode, 2);

    // A stored position the library no longer has opens on the nearest entry, and says so.
    project.profileTypeIndex = 1;
    project.profileNumberIndex = 30;
    RolledProfileDialog moved(project, ProfileLibrary(dir.path().toStdString()));
    ASSERT_TRUE(moved.load(message));
    EXPECT_EQ(moved.numberList()->currentIndex(), 7);
    EXPECT_FALSE(moved.notice().isEmpty());
}

TEST(ProfileDialog, CancelAfterBrowsingLeavesTheProject)
{
    ProjectRecord project;
    project.sectionType = 6;
    project.secA = 19680;
    const ProjectRecord before = project;
    RolledProfileDialog dialog(project, ProfileLibrary(bundled));
    QString message;
    ASSERT_TRUE(dialog.load(message));
    for (int i = 0; i < 5; ++i) {
        dialog.typeList()->setCurrentIndex(i);
        dialog.changeProfileType();
    }
    dialog.reject();
    EXPECT_EQ(project, before);  // only copyInto, on OK, touches the project
}

TEST(ProfileDialog, LibraryFailuresAreTheDialogsMessages)
{
    ProjectRecord project;
    QTemporaryDir empty;
    RolledProfileDialog noIndex(project, ProfileLibrary(empty.path().toStdString()));
    QString message;
    EXPECT_FALSE(noIndex.load(message));
    EXPECT_EQ(message, "profdef.txt ei leidnud!");

    QTemporaryDir dir;
    write(dir, "profdef.txt", "P 3\nHEA x\nHEB x\nHEM x\n");  // no table files
    RolledProfileDialog noTable(project, ProfileLibrary(dir.path().toStdString()));
    EXPECT_FALSE(noTable.load(message));
    EXPECT_EQ(message, "Ei saa avadaa faili .prf");
}

TEST(ProfileDialog, TheNumberListIsWideEnoughForItsLongestEntry)
{
    ProjectRecord project;
    RolledProfileDialog dialog(project, ProfileLibrary(bundled));
    QString message;
    ASSERT_TRUE(dialog.load(message)) << message.toStdString();
    dialog.show();
    // From the I sections to the rectangular tubes, whose entries are longest.
    dialog.typeList()->setCurrentText("RISTTORU");
    QMetaObject::invokeMethod(dialog.typeList(), "activated", Q_ARG(int, dialog.typeList()->currentIndex()));
    QComboBox* numbers = dialog.numberList();
    ASSERT_GT(numbers->count(), 0);
    int widest = 0;
    for (int i = 0; i < numbers->count(); ++i)
        widest = std::max(widest, numbers->fontMetrics().horizontalAdvance(numbers->itemText(i)));
    EXPECT_EQ(dialog.typeList()->currentText(), "RISTTORU");
    EXPECT_GE(numbers->sizeHint().width(), widest);
    EXPECT_GE(numbers->view()->minimumWidth(), widest);
}

// A profile thicker than the project's steel grade covers is refused on OK,
// naming its wall; a thinner one takes the grade's values for its wall.
TEST(ProfileDialog, SteelGradeRefusesAProfileItDoesNotCover)
{
    QTemporaryDir dir;
    write(dir, "profdef.txt", "PROFIILID\r\n1\r\nYMARTORU toru.prf\r\n");
    write(dir, "toru.prf", "2\r\n219.1x8 219.1 8\r\n508x50 508 50\r\n");
    ProjectRecord project;
    project.steelGrade = "S355H EN 10219-1";
    project.fyk = 300;
    project.fuk = 400;
    project.profileTypeIndex = 0;
    project.profileNumberIndex = 1;  // 508x50
    RolledProfileDialog dialog(project, ProfileLibrary(dir.path().toStdString()));
    QString message;
    ASSERT_TRUE(dialog.load(message)) << message.toStdString();
    EXPECT_EQ(refusalOnOk(dialog),
              "EN 1993-1-1 tabel 3.1 annab S355H EN 10219-1 väärtused paksuseni 40 mm, seina paksus "
              "t on aga 50 mm.");
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    dialog.numberList()->setCurrentIndex(0);
    dialog.changeProfileNumber();
    EXPECT_EQ(refusalOnOk(dialog), "");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ProjectRecord after = project;
    dialog.copyInto(after);
    EXPECT_EQ(after.profileName, "ÜT   219.1x8");
    EXPECT_EQ(after.fyk, 355);
    EXPECT_EQ(after.fuk, 510);
}

}  // namespace rivo
