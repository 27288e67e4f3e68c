#include "app/SummaryWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/WindowPlacement.h"
#include "project/OutputFile.h"
#include "qt/FileMessages.h"
#include "report/SummaryXlsx.h"

namespace rivo {

namespace {

// The η column sorts by value; a project without one sorts last.
class EtaItem : public QTableWidgetItem {
public:
    EtaItem(const QString& text, double eta)
        : QTableWidgetItem(text)
        , eta_(std::isnan(eta) ? -1 : eta)
    {
    }
    bool operator<(const QTableWidgetItem& other) const override
    {
        if (const auto* e = dynamic_cast<const EtaItem*>(&other))
            return eta_ < e->eta_;
        return QTableWidgetItem::operator<(other);
    }

private:
    double eta_;
};

const QString xlsxFilter = QStringLiteral("Exceli tööleht (*.xlsx)");
const QString csvFilter = QStringLiteral("CSV (*.csv)");

// The row's place in rows_, kept on its first cell so that it survives sorting.
constexpr int rowIndexRole = Qt::UserRole + 1;

// `file` relative to the folder it was listed from ("projektid" + "/" + name),
// as the system's bytes.
std::string relativeName(const std::string& file, const std::string& folder)
{
    const std::string prefix = !folder.empty() && folder.back() == '/' ? folder : folder + '/';
    if (file.size() > prefix.size() && file.compare(0, prefix.size(), prefix) == 0)
        return file.substr(prefix.size());
    return fileNameBytes(QDir(QFile::decodeName(QByteArray::fromStdString(folder)))
                             .relativeFilePath(QFile::decodeName(QByteArray::fromStdString(file))));
}

}  // namespace

SummaryWindow::SummaryWindow(std::vector<SummaryTableRow> rows, const QString& folder, QWidget* parent)
    : QDialog(parent)
    , rows_(std::move(rows))
{
    setWindowTitle(QStringLiteral("KOKKUVÕTE - %1").arg(QDir::toNativeSeparators(folder)));
    auto* layout = new QVBoxLayout(this);
    // By the CSV's field order; shown in shownSummaryColumns' order.
    const QStringList names = {"Fail",     "Töö nimi", "Ristlõige", "Teras", "Kombinatsioon", "Määrav kontroll",
                               "EN punkt", "η",        "Otsus",     "Märkus"};
    QStringList headers;
    for (const std::size_t field : shownSummaryColumns)
        headers << names[static_cast<int>(field)];
    table_ = new QTableWidget(static_cast<int>(rows_.size()), static_cast<int>(headers.size()), this);
    table_->setHorizontalHeaderLabels(headers);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    const std::string folderBytes = fileNameBytes(folder);
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const SummaryTableRow& row = rows_[static_cast<std::size_t>(r)];
        shownNames_.push_back(row.fields.empty() ? std::string() : relativeName(row.fields.front(), folderBytes));
        for (int c = 0; c < static_cast<int>(shownSummaryColumns.size()); ++c) {
            const std::size_t field = shownSummaryColumns[static_cast<std::size_t>(c)];
            if (field >= row.fields.size())
                continue;
            // The name shown as the CSV shows it: valid UTF-8 that cannot move a cursor.
            const QString text =
                QString::fromStdString(field == 0 ? escapedName(shownNames_.back()) : row.fields[field]);
            auto* item = field == summaryEtaField ? new EtaItem(text, row.eta) : new QTableWidgetItem(text);
            if (field == summaryEtaField)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if ((row.failing && (field == summaryEtaField || field == summaryVerdictField)) ||
                (row.warned && field == summaryRemarkField))
                item->setForeground(Qt::red);
            if (c == 0)
                item->setData(rowIndexRole, r);
            table_->setItem(r, c, item);
        }
    }
    table_->setSortingEnabled(true);
    table_->sortByColumn(0, Qt::DescendingOrder);  // η, the largest first
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (rowIndex(row) >= 0)
            emit openRequested(fileOfRow(row));
    });
    layout->addWidget(table_);

    auto* buttons = new QHBoxLayout;
    auto* exportButton = new QPushButton(QStringLiteral("&Ekspordi..."), this);
    auto* close = new QPushButton(QStringLiteral("&Sulge"), this);
    connect(exportButton, &QPushButton::clicked, this, [this] { exportAsked(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(new QLabel(QStringLiteral("Projekte: %1").arg(rows_.size()), this));
    buttons->addStretch(1);
    buttons->addWidget(exportButton);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resizeWithinScreen(this, QSize(1100, 500));
}

int SummaryWindow::rowIndex(int tableRow) const
{
    const QTableWidgetItem* first = table_->item(tableRow, 0);
    return first ? first->data(rowIndexRole).toInt() : -1;
}

QString SummaryWindow::fileOfRow(int row) const
{
    const int index = rowIndex(row);
    if (index < 0 || rows_[static_cast<std::size_t>(index)].fields.empty())
        return {};
    const std::string& file = rows_[static_cast<std::size_t>(index)].fields.front();
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(file))).absoluteFilePath();
}

std::vector<SummaryTableRow> SummaryWindow::shownRows() const
{
    std::vector<SummaryTableRow> rows;
    for (int r = 0; r < table_->rowCount(); ++r)
        if (const int index = rowIndex(r); index >= 0)
            rows.push_back(rows_[static_cast<std::size_t>(index)]);
    return rows;
}

bool SummaryWindow::exportCsv(const QString& file, QString& error) const
{
    const FileResult written = writeFileAtomically(fileNameBytes(file), summaryCsv(shownRows()), "summary");
    if (!written.ok)
        error = writeFailureMessage(QStringLiteral("Kokkuvõtet"), file, written);
    return written.ok;
}

bool SummaryWindow::exportXlsx(const QString& file, QString& error) const
{
    std::vector<SummarySheetRow> rows;
    for (int r = 0; r < table_->rowCount(); ++r) {
        const int index = rowIndex(r);
        if (index < 0)
            continue;
        rows.push_back(sheetRowOf(rows_[static_cast<std::size_t>(index)]));
        if (!rows.back().fields.empty())
            rows.back().fields.front() = shownNames_[static_cast<std::size_t>(index)];
    }
    const FileResult written = writeSummaryWorkbook(fileNameBytes(file), rows, stampOfToday(PROJECT_VERSION));
    if (!written.ok)
        error = writeFailureMessage(QStringLiteral("Kokkuvõtet"), file, written);
    return written.ok;
}

QStringList SummaryWindow::exportNameFilters()
{
    return {xlsxFilter, csvFilter};
}

QString SummaryWindow::exportTarget(const QString& typed, const QString& nameFilter)
{
    if (typed.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) ||
        typed.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return typed;
    return typed + (nameFilter == csvFilter ? QStringLiteral(".csv") : QStringLiteral(".xlsx"));
}

void SummaryWindow::exportAsked()
{
    QFileDialog dialog(this, QStringLiteral("Ekspordi kokkuvõte"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(exportNameFilters());
    dialog.selectNameFilter(xlsxFilter);
    dialog.setDirectory(lastFolder());
    dialog.selectFile(QStringLiteral("kokkuvote.xlsx"));
    // Another file type changes the suffix of the name in the field.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
        const QString typed = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        if (typed.isEmpty())
            return;
        const QString base = exportTarget(typed, chosen) == typed ? QFileInfo(typed).completeBaseName() : typed;
        dialog.selectFile(exportTarget(base, chosen));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = exportTarget(dialog.selectedFiles().first(), dialog.selectedNameFilter());
    rememberFolderOf(file);
    QString error;
    const bool written =
        file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? exportCsv(file, error) : exportXlsx(file, error);
    if (!written)
        QMessageBox::warning(this, windowTitle(), error);
}

}  // namespace rivo
