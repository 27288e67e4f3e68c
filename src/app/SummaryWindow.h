#pragma once

#include <QDialog>
#include <vector>

#include "report/BatchSummary.h"

class QTableWidget;

namespace rivo {

// "Kokkuvõte…": a folder's projects in one table, one row each with its η,
// verdict and governing check (η and the verdict first), the file named
// relative to the folder, sortable by any column (η by its value). A
// double-click asks for the project to be opened; "Ekspordi…" writes the rows
// in the order shown, as an Excel workbook or as the CSV the command line
// writes.
class SummaryWindow : public QDialog {
    Q_OBJECT
public:
    SummaryWindow(std::vector<SummaryTableRow> rows, const QString& folder, QWidget* parent = nullptr);

    QTableWidget* table() const
    {
        return table_;
    }
    // The rows in the order the table shows them, as the CSV has them (the
    // file's full name).
    std::vector<SummaryTableRow> shownRows() const;
    // The file of the table's row `row`, as an absolute name.
    QString fileOfRow(int row) const;

    // Writes the shown rows as CSV or as a workbook; false with the Estonian
    // reason when it cannot. The workbook names the files as the window does.
    bool exportCsv(const QString& file, QString& error) const;
    bool exportXlsx(const QString& file, QString& error) const;
    // The file and type a name typed in the export dialog stands for: a name
    // ending in ".xlsx" or ".csv" (any case) as typed, any other with the
    // chosen filter's suffix added.
    static QString exportTarget(const QString& typed, const QString& nameFilter);
    static QStringList exportNameFilters();

signals:
    // A row was double-clicked: its project, by absolute name.
    void openRequested(const QString& file);

private:
    void exportAsked();
    int rowIndex(int tableRow) const;

    std::vector<SummaryTableRow> rows_;
    std::vector<std::string> shownNames_;  // each row's file relative to the folder
    QTableWidget* table_ = nullptr;
};

}  // namespace rivo
