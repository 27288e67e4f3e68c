#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "RefusalOnOk.h"
#include "dialogs/ForcesDialog.h"
#include "project/Combinations.h"

namespace rivo {

namespace {

using F = ForcesDialog;

QStringList names(const ForcesDialog& d)
{
    QStringList list;
    for (int row = 0; row < d.table->rowCount(); ++row)
        list << d.table->item(row, F::nameColumn)->text();
    return list;
}

QString cell(const ForcesDialog& d, int row, int column)
{
    return d.table->item(row, column)->text();
}

void type(ForcesDialog& d, int row, int column, const QString& text)
{
    d.table->item(row, column)->setText(text);
}

// Keys as the user presses them, each to the widget that has the focus.
void press(const QString& keys)
{
    for (const QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

// What the dialog would give the project on OK (which must accept).
std::vector<LoadCombination> onOk(ForcesDialog& d, const ProjectRecord& project)
{
    EXPECT_EQ(refusalOnOk(d), "");
    ProjectRecord after = project;
    d.copyInto(after);
    return combinationsOf(after);
}

}  // namespace

// One row per combination in the project's order; moments and shear forces
// are kept by their size, N Ed with its sign and "SURVE" or "TÕMME" beside
// it; V y,Ed is shown, not typed; Enter in a cell ends its edit, not the
// dialog, Tab leaves the table; nothing reaches the project but on OK.
TEST(ForcesDialog, MomentsByTheirSizeTheAxialForceWithItsSign)
{
    ProjectRecord project;
    project.NEd = -500;
    project.VyEd = 12;
    project.moreCombinations = {{"KK2", 300, 10, 0, 0, 20, 1, 1, 0, 0}};
    const ProjectRecord before = project;
    ForcesDialog dialog(project);
    EXPECT_EQ(dialog.windowTitle(), "ARVUTUSLIKUD SISEJÕUD NORMAALTEMPERATUURIL");
    QStringList headers;
    for (int c = 0; c < F::columnCount; ++c)
        headers << dialog.table->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headers, QStringList({"Nimi", "N Ed [kN]", "", "M y,Ed [kNm]", "M z,Ed [kNm]", "V y,Ed [kN]",
                                    "V z,Ed [kN]", "ψ", "ψ z", "R Ed [kN]", "F Ed [kN]"}));
    EXPECT_EQ(names(dialog), QStringList({"KK1", "KK2"}));
    EXPECT_EQ(cell(dialog, 0, F::nColumn), "-500");
    EXPECT_EQ(dialog.signText(0), "TÕMME");
    EXPECT_EQ(dialog.signText(1), "SURVE");

    struct Typed {
        int column;
        const char* text;
        const char* shown;
        const char* sign;  // of the row's N Ed
    } typed[] = {
        {F::nColumn, "0", "0", "SURVE"},       {F::nColumn, "abc", "abc", ""},    {F::nColumn, "-0,5", "-0,5", "TÕMME"},
        {F::mzColumn, "-2,5", "2.5", "TÕMME"}, {F::vzColumn, "-7", "7", "TÕMME"},
    };
    for (const Typed& t : typed) {
        type(dialog, 1, t.column, QString::fromUtf8(t.text));
        EXPECT_EQ(cell(dialog, 1, t.column), QString::fromUtf8(t.shown)) << t.text;
        EXPECT_EQ(dialog.signText(1), QString::fromUtf8(t.sign)) << t.text;
    }

    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.table->setFocus();
    dialog.table->setCurrentCell(0, F::vyColumn);
    press("5");
    EXPECT_EQ(cell(dialog, 0, F::vyColumn), "12");
    dialog.table->setCurrentCell(0, F::myColumn);
    press("-150");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(cell(dialog, 0, F::myColumn), "150");
    EXPECT_EQ(project, before);
    // Tab leaves the table for the buttons; it does not walk its cells.
    QTest::keyClick(dialog.table, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.addButton);

    dialog.reject();
    EXPECT_EQ(project, before);
    const std::vector<LoadCombination> taken = onOk(dialog, project);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0], (LoadCombination{"KK1", -500, 150, 50, 12, 1350, 1, 1, 1560, 0}));
    EXPECT_EQ(taken[1], (LoadCombination{"KK2", -0.5, 10, 2.5, 0, 7, 1, 1, 0, 0}));
}

// A block copied from a spreadsheet (a header row, decimal commas, an empty
// row) goes after the selected row, its six columns taking ψ, ψ z, R Ed and
// F Ed of that row; a block with a row of another length is refused, naming
// the row, and changes nothing.
TEST(ForcesDialog, PastedBlockGoesAfterTheSelectedRow)
{
    ProjectRecord project;
    project.psi = 0.5;
    project.stiffR = 40;
    project.moreCombinations = {{"KK2", 1, 2, 3, 4, 5, 1, 1, 0, 0}};
    ForcesDialog dialog(project);
    dialog.table->setCurrentCell(0, F::mzColumn);
    QApplication::clipboard()->setText(QStringLiteral("Nimi\tN\tMy\tMz\tVy\tVz\r\nTuul\t1200,5\t-3,25\t0\t2,5\t4\r\n"
                                                      "\r\nLumi\t-10\t5.5\t1\t0\t0\r\n"));
    dialog.pasteButton->click();
    EXPECT_EQ(names(dialog), QStringList({"KK1", "Tuul", "Lumi", "KK2"}));
    EXPECT_EQ(dialog.signText(2), "TÕMME");
    EXPECT_EQ(dialog.table->selectedRanges().size(), 1);
    EXPECT_EQ(dialog.table->selectedRanges().value(0).topRow(), 1);
    EXPECT_EQ(dialog.table->selectedRanges().value(0).bottomRow(), 2);

    // Ctrl+V on the table, a row short of cells.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.table->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("A\t1\t2\t3\t4\t5\nB\t1\t2\n"));
    const std::string said = messageOf([&] { QTest::keyClick(dialog.table, Qt::Key_V, Qt::ControlModifier); });
    EXPECT_EQ(said.rfind("Kleebitud andmeid ei võetud.\nRida 2, ", 0), 0u) << said;
    EXPECT_EQ(names(dialog), QStringList({"KK1", "Tuul", "Lumi", "KK2"}));

    const std::vector<LoadCombination> taken = onOk(dialog, project);
    ASSERT_EQ(taken.size(), 4u);
    EXPECT_EQ(taken[1], (LoadCombination{"Tuul", 1200.5, 3.25, 0, 2.5, 4, 0.5, 1, 40, 0}));
    EXPECT_EQ(taken[2], (LoadCombination{"Lumi", -10, 5.5, 1, 0, 0, 0.5, 1, 40, 0}));
    EXPECT_EQ(taken[3], project.moreCombinations[0]);
}

// Lisa names a row by the first free "KK<n>", Kopeeri after the original
// with " (n)"; Üles, Alla and Eemalda act on the selected row; OK keeps the
// table's order, its first row the project's own forces.
TEST(ForcesDialog, RowsAddedCopiedMovedAndRemovedInTheirOrder)
{
    ProjectRecord project;
    ForcesDialog dialog(project);
    dialog.table->setCurrentCell(0, F::nameColumn);
    dialog.addButton->click();
    EXPECT_EQ(names(dialog), QStringList({"KK1", "KK2"}));
    EXPECT_EQ(cell(dialog, 1, F::nColumn), "0");
    EXPECT_EQ(cell(dialog, 1, F::psiColumn), "1");
    type(dialog, 1, F::nColumn, "-40");
    dialog.duplicateButton->click();
    dialog.duplicateButton->click();
    EXPECT_EQ(names(dialog), QStringList({"KK1", "KK2", "KK2 (2)", "KK2 (3)"}));
    dialog.upButton->click();
    EXPECT_EQ(names(dialog), QStringList({"KK1", "KK2", "KK2 (3)", "KK2 (2)"}));
    dialog.table->setCurrentCell(0, F::nameColumn);
    dialog.downButton->click();
    EXPECT_EQ(names(dialog), QStringList({"KK2", "KK1", "KK2 (3)", "KK2 (2)"}));
    dialog.removeButton->click();
    dialog.addButton->click();
    EXPECT_EQ(names(dialog), QStringList({"KK2", "KK2 (3)", "KK1", "KK2 (2)"}));

    const std::vector<LoadCombination> taken = onOk(dialog, project);
    ASSERT_EQ(taken.size(), 4u);
    const LoadCombination copied{"KK2", -40, 0, 0, 0, 0, 1, 1, 0, 0};
    EXPECT_EQ(taken[0], copied);
    EXPECT_EQ(taken[1].name, "KK2 (3)");
    EXPECT_EQ(taken[1].NEd, -40);
    EXPECT_EQ(taken[2], LoadCombination{});
    EXPECT_EQ(taken[3].name, "KK2 (2)");
}

// OK refuses what the project cannot hold, naming the row and the column and
// putting the cell current; the dialog stays open and the project is as it was.
TEST(ForcesDialog, OkRefusesNamingTheRowAndTheColumn)
{
    ProjectRecord project;
    project.moreCombinations = {{"KK2", 1, 2, 3, 4, 5, 1, 1, 0, 0}};
    auto set = [](int row, int column, const char* text) {
        return [=](ForcesDialog& d) { type(d, row, column, QString::fromUtf8(text)); };
    };
    struct Case {
        std::function<void(ForcesDialog&)> edit;
        const char* message;
        int row;
        int column;
    } cases[] = {
        {[](ForcesDialog& d) {
             d.table->selectAll();
             d.removeButton->click();
         },
         "Tabelis ei ole ühtegi koormuskombinatsiooni: lisage vähemalt üks.", -1, -1},
        {set(1, F::nameColumn, " KK1 "), "Rida 2, Nimi: nimi \"KK1\" on juba real 1.", 1, F::nameColumn},
        {set(1, F::nameColumn, "  "), "Rida 2, Nimi: kombinatsioonil puudub nimi.", 1, F::nameColumn},
        {set(0, F::myColumn, "12 kN"), "Rida 1 (KK1), M y,Ed: sisestage arv, nt 2 500,5.", 0, F::myColumn},
        {set(0, F::myColumn, "1 000 000 001"), "Rida 1 (KK1), M y,Ed peab olema vahemikus -1000000000…1000000000 kNm.",
         0, F::myColumn},
        {set(1, F::psiZColumn, "1,5"), "Rida 2 (KK2), ψ z peab olema vahemikus -1…1.", 1, F::psiZColumn},
        {set(0, F::rColumn, "-1"), "Rida 1 (KK1), R Ed peab olema vahemikus 0…1000000000 kN.", 0, F::rColumn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ForcesDialog dialog(project);
        c.edit(dialog);
        EXPECT_EQ(refusalOnOk(dialog), c.message);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        if (c.row >= 0) {
            EXPECT_EQ(dialog.table->currentRow(), c.row);
            EXPECT_EQ(dialog.table->currentColumn(), c.column);
        }
        ProjectRecord after = project;
        dialog.copyInto(after);
        EXPECT_EQ(after, project);
    }
}

// A CSV file replaces the table; a refused one is said, naming the file and
// its line, and changes nothing.
TEST(ForcesDialog, CsvFileReplacesTheTable)
{
    QTemporaryDir dir;
    auto write = [&](const char* name, const char* text) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    const QString bad = write("vale.csv", "nimi,N,My,Mz,Vy,Vz\nA,1,2,3,4,5\nB,1,x,3,4,5\n");
    const QString good = write("kombinatsioonid.csv", "nimi;N;My;Mz;Vy;Vz\nA;-1,5;2;3;4;5\nB;0;0;0;0;0\n");
    ProjectRecord project;
    project.psiZ = 0.25;
    ForcesDialog dialog(project);
    const std::string said = messageOf([&] { EXPECT_FALSE(dialog.importCsv(bad)); });
    EXPECT_EQ(said.rfind("vale.csv:3:", 0), 0u) << said;
    EXPECT_EQ(names(dialog), QStringList({"KK1"}));
    EXPECT_TRUE(dialog.importCsv(good));
    EXPECT_EQ(names(dialog), QStringList({"A", "B"}));
    EXPECT_EQ(dialog.signText(0), "TÕMME");
    const std::vector<LoadCombination> taken = onOk(dialog, project);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0], (LoadCombination{"A", -1.5, 2, 3, 4, 5, 1, 0.25, 1560, 0}));
}

}  // namespace rivo
