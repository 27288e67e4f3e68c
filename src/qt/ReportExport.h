#pragma once

#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "project/ProjectFile.h"
#include "report/RecordingSurface.h"
#include "report/Report.h"

class QPainter;

namespace rivo {

// Draws report page `page` (from 0) of a fresh drawing pass into `target`
// (device units of the painter), scaled to fit and centred horizontally.
void renderReportPage(QPainter& painter, Report& report, const ProjectRecord& project, const DrawOptions& options,
                      int page, const QRectF& target);

// The report drawn once, laid out with the fonts of a painter's device, to be
// played page by page: an export of N pages draws the report once, not N times.
struct RecordedReport {
    std::vector<RecordingSurface::Call> calls;
    int pages = 1;
};
RecordedReport recordReport(QPainter& painter, const ProjectRecord& project, const DrawOptions& options);
// Page `page` (from 0) of a recorded report into `target`, as renderReportPage draws it.
void playReportPage(QPainter& painter, const RecordedReport& recorded, int page, const QRectF& target);

// Writes the report in the format that the extension of `path` names:
// .pdf (one A4 sheet per page, text kept as text), .png (one image per page,
// "-1", "-2", … before the extension), .txt (transcript), .json (values).
// `path` holds the file name's bytes as the system keeps them. Every file goes
// through the atomic writer: on failure the earlier file stays whole. A name
// that does not fit the file system is refused before anything is written.
//
// The PNG pages are one set: every page goes to its temporary first and the
// pages are renamed only when all are written, so a failure while writing
// leaves every earlier page as it was; a failure while renaming names the
// pages already replaced. Each page carries the PNG text "Software" =
// "RIVOVUVOVO". Pages of an earlier, longer export that carry that mark are
// removed, up to the first that does not, and the result's notice names them.
FileResult exportReport(const ProjectRecord& project, const DrawOptions& options, const std::string& path);

// Every file exportReport(project, options, path) writes, in the order it
// writes them: `path`, or for .png its pages "OUT-1.png" … "OUT-N.png", N from
// laying the report out as the export does (nothing is drawn or written); for
// a format exportReport does not know, none. For checks made before a run
// writes anything.
std::vector<std::string> exportTargets(const ProjectRecord& project, const DrawOptions& options,
                                       const std::string& path);

// Whether `path` is a PNG page this program wrote: a regular file, not
// reached through a link, with the text chunk "Software" beginning with
// "RIVOVUVOVO".
bool isExportedPage(const std::string& path);

// Whether exportReport knows the format of `path`.
bool isExportFormat(const std::string& path);

// The formats exportReport writes, as the command line and the desktop's
// export dialog offer them, with the Estonian name the dialog shows.
struct ExportFormat {
    const char* suffix;
    const char* name;
};
const std::vector<ExportFormat>& exportFormats();

}  // namespace rivo
