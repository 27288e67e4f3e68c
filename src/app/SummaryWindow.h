#pragma once

#include <QDialog>
#include <vector>

#include "report/BatchSummary.h"

class QTableWidget;

namespace rivo {

// "Kokkuvõte…": a folder's projects in one table, one row each with its
// governing check, η and verdict, sortable by any column (η by its value),
// with an export to the same CSV file the command line writes.
class SummaryWindow : public QDialog {
    Q_OBJECT
public:
    SummaryWindow(std::vector<SummaryTableRow> rows, const QString& folder, QWidget* parent = nullptr);

    QTableWidget* table() const
    {
        return table_;
    }
    // Writes the table as CSV; false with the Estonian reason when it cannot.
    bool exportCsv(const QString& file, QString& error) const;

private:
    void exportAsked();

    std::vector<SummaryTableRow> rows_;
    QTableWidget* table_ = nullptr;
};

}  // namespace rivo
