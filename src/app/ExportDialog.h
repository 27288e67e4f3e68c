#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace rivo {

// The desktop's "Ekspordi…" dialog: the report to a file of any format the
// command line writes.

// One file-type filter per format, "PDF-dokument (*.pdf)", in the exporter's order.
QStringList exportNameFilters();

// The file that a name typed in the dialog and the chosen file type stand
// for: the name as typed when it already ends in a format's suffix (any
// case), otherwise with the chosen type's suffix added.
QString exportTarget(const QString& file, const QString& nameFilter);

// Asks for the file, starting from `suggestion` (a file name without its
// suffix, or a folder) and the format chosen last time; empty when cancelled.
QString askExportFile(QWidget* parent, const QString& suggestion);

}  // namespace rivo
