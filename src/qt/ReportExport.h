#pragma once

#include <QRectF>
#include <QString>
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
// "-1", "-2", … before the extension; pages of an earlier, longer export are
// removed and the result's notice says so), .txt (transcript), .json (values).
// `path` holds the file name's bytes as the system keeps them. Every file goes
// through the atomic writer: on failure the earlier file stays whole.
FileResult exportReport(const ProjectRecord& project, const DrawOptions& options, const std::string& path);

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
