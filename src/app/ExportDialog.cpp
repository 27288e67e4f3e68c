/*
 * Shows a save dialog with one filter per export format, starts it on the format remembered in
 * QSettings, and, when the user picks another filter, swaps the suffix of the name typed in the
 * field. When the dialog is accepted, it stores the chosen format's suffix for next time and hands
 * the typed name and filter to exportTarget to get the final path. suffixOfFilter reads a filter
 * string back to its format through the "(*.suffix)" ending that exportNameFilters writes.
 */
#include "app/ExportDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include "qt/FileMessages.h"
#include "qt/ReportExport.h"

namespace rivo {

namespace {

const QString formatKey = QStringLiteral("Export/format");

// A filter that ends in no format's "(*.suffix)" falls back to the first format's suffix, so an
// empty or stale stored setting still yields a usable suffix.
QString suffixOfFilter(const QString& nameFilter)
{
    for (const ExportFormat& f : exportFormats())
        if (nameFilter.endsWith(QStringLiteral("(*.%1)").arg(QLatin1String(f.suffix))))
            return QString::fromLatin1(f.suffix);
    return QString::fromLatin1(exportFormats().front().suffix);
}

}  // namespace

QStringList exportNameFilters()
{
    QStringList filters;
    for (const ExportFormat& f : exportFormats())
        filters << QStringLiteral("%1 (*.%2)").arg(QString::fromUtf8(f.name), QLatin1String(f.suffix));
    return filters;
}

QString exportTarget(const QString& file, const QString& nameFilter)
{
    if (isExportFormat(fileNameBytes(file)))
        return file;
    return file + '.' + suffixOfFilter(nameFilter);
}

QString askExportFile(QWidget* parent, const QString& suggestion)
{
    QFileDialog dialog(parent, QStringLiteral("Ekspordi"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = exportNameFilters();
    dialog.setNameFilters(filters);
    QString filter = filters.front();
    const QString last = QSettings().value(formatKey).toString();
    // The remembered suffix is matched against each filter; if it matches none, for example on the
    // first run, the first filter stays selected.
    for (const QString& f : filters)
        if (suffixOfFilter(f) == last)
            filter = f;
    dialog.selectNameFilter(filter);
    const QFileInfo start(suggestion);
    // A folder opens with an empty name field, while a file name gets the filter's suffix, so
    // "tala" with a filter ending "(*.pdf)" shows "tala.pdf".
    if (start.isDir()) {
        dialog.setDirectory(suggestion);
    } else {
        dialog.setDirectory(start.path());
        dialog.selectFile(start.fileName() + '.' + suffixOfFilter(filter));
    }
    // Another file type changes the suffix of the name in the field.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
        // If the field is empty, switching filters leaves it empty rather than producing a bare
        // ".pdf".
        const QString typed = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        if (typed.isEmpty())
            return;
        QString base = typed;
        // Only a known export suffix is stripped, so "tala.png" becomes "tala.pdf" but "tala.v2"
        // becomes "tala.v2.pdf".
        if (isExportFormat(fileNameBytes(typed)))
            base = QFileInfo(typed).completeBaseName();
        dialog.selectFile(base + '.' + suffixOfFilter(chosen));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The format is stored only after the dialog is accepted, so cancelling keeps last time's
    // choice.
    QSettings().setValue(formatKey, suffixOfFilter(dialog.selectedNameFilter()));
    return exportTarget(dialog.selectedFiles().first(), dialog.selectedNameFilter());
}

}  // namespace rivo
