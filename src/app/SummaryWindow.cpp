#include "app/SummaryWindow.h"

#include <QDir>
#include <QFileDialog>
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

constexpr int etaColumn = 6;
constexpr int verdictColumn = 7;

}  // namespace

SummaryWindow::SummaryWindow(std::vector<SummaryTableRow> rows, const QString& folder, QWidget* parent)
    : QDialog(parent)
    , rows_(std::move(rows))
{
    setWindowTitle(QStringLiteral("KOKKUVÕTE - %1").arg(QDir::toNativeSeparators(folder)));
    auto* layout = new QVBoxLayout(this);
    const QStringList headers = {"Fail",     "Töö nimi", "Ristlõige", "Teras", "Määrav kontroll",
                                 "EN punkt", "η",        "Otsus",     "Märkus"};
    table_ = new QTableWidget(static_cast<int>(rows_.size()), static_cast<int>(headers.size()), this);
    table_->setHorizontalHeaderLabels(headers);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const SummaryTableRow& row = rows_[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.fields.size()); ++c) {
            const QString text = QString::fromStdString(row.fields[static_cast<std::size_t>(c)]);
            auto* item = c == etaColumn ? new EtaItem(text, row.eta) : new QTableWidgetItem(text);
            if (c == etaColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == verdictColumn && text == QStringLiteral("Ei rahulda!"))
                item->setForeground(Qt::red);
            table_->setItem(r, c, item);
        }
    }
    table_->setSortingEnabled(true);
    table_->sortByColumn(etaColumn, Qt::DescendingOrder);
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);

    auto* buttons = new QHBoxLayout;
    auto* exportButton = new QPushButton(QStringLiteral("&Ekspordi CSV..."), this);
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

bool SummaryWindow::exportCsv(const QString& file, QString& error) const
{
    const FileResult written = writeFileAtomically(fileNameBytes(file), summaryCsv(rows_), "summary");
    if (!written.ok)
        error = writeFailureMessage(QStringLiteral("Kokkuvõtet"), file, written);
    return written.ok;
}

void SummaryWindow::exportAsked()
{
    const QString file =
        QFileDialog::getSaveFileName(this, QStringLiteral("Ekspordi kokkuvõte"),
                                     lastFolder() + QStringLiteral("/kokkuvote.csv"), QStringLiteral("CSV (*.csv)"));
    if (file.isEmpty())
        return;
    rememberFolderOf(file);
    QString error;
    if (!exportCsv(file, error))
        QMessageBox::warning(this, windowTitle(), error);
}

}  // namespace rivo
