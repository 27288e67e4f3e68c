#pragma once

#include <QString>
#include <vector>

#include "dialogs/DialogKit.h"
#include "project/ProjectRecord.h"

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace rivo {

// "ARVUTUSLIKUD SISEJÕUD NORMAALTEMPERATUURIL": the project's load
// combinations as a table, one row each in the project's order: the name,
// N Ed with its sign and "SURVE" or "TÕMME" beside it, the moments and shear
// forces by their size, ψ, ψ z, R Ed and F Ed. The table is what the dialog
// edits; OK reads it whole and refuses, naming the row and the column, what
// the project cannot hold.
class ForcesDialog : public NumberDialog {
    Q_OBJECT
public:
    explicit ForcesDialog(const ProjectRecord& project, QWidget* parent = nullptr);
    // The table's combinations into the project (after OK: the table reads).
    void copyInto(ProjectRecord& project) const;

    enum Column {
        nameColumn,
        nColumn,
        signColumn,  // "SURVE" or "TÕMME", not entered
        myColumn,
        mzColumn,
        vyColumn,  // not taken into account: pasted or imported, not typed
        vzColumn,
        psiColumn,
        psiZColumn,
        rColumn,
        fColumn,
        columnCount
    };
    QTableWidget* table = nullptr;
    QPushButton *addButton = nullptr, *removeButton = nullptr, *duplicateButton = nullptr;
    QPushButton *upButton = nullptr, *downButton = nullptr, *pasteButton = nullptr, *importButton = nullptr;

    // The table as OK would take it, or the first cell it refuses (in reading
    // order) and why; row and column -1 for a refusal of the whole table.
    struct Reading {
        std::vector<LoadCombination> combinations;
        QString refusal;
        int row = -1;
        int column = -1;
    };
    Reading read() const;

    // What row `row` shows beside N Ed: "SURVE", "TÕMME", or "" while N Ed is
    // not a number.
    QString signText(int row) const;

    // A block copied from a spreadsheet (see parsePastedCombinations), inserted
    // after the selected row or at the end. A refused block is said, naming
    // its row, and changes nothing; returns whether it was taken.
    bool paste(const QString& block);
    // Replaces the table with the combinations of the CSV file at `path`. A
    // refused file is said, naming the file and line, and changes nothing.
    bool importCsv(const QString& path);

protected:
    bool takeValues() override;

private:
    void addRow();
    void duplicateRow();
    void removeRows();
    void moveRow(int by);
    void pasteClipboard();
    void chooseCsv();

    void setRow(int row, const LoadCombination& c);
    void insertRows(int at, const std::vector<LoadCombination>& rows);
    void itemChanged(QTableWidgetItem* item);
    QString text(int row, int column) const;
    // The row's values, each cell that holds no number taken from `fallback`.
    LoadCombination rowValues(int row, const LoadCombination& fallback = {}) const;
    // The last row with a selected cell, or -1.
    int selectedRow() const;
    // The first name "<base><n>" (n from `first`) that no row has.
    QString freeName(const QString& base, int first) const;
    void selectRows(int first, int count);
};

}  // namespace rivo
