#pragma once

#include <string>
#include <vector>

#include "project/ProjectFile.h"
#include "report/Report.h"

namespace rivo {

// File names are kept as the bytes the system gave them, so that a name in any
// encoding the file system accepts can be opened and written.
struct ExportRequest {
    std::vector<std::string> outputs;       // one path per --export
    std::string projectFile;                // empty: a new project
    std::vector<std::string> projectFiles;  // every one given, for --summary (files or folders)
    std::string summaryPath;                // --summary OUT.csv
    std::string profilesDir;
    bool allSections = false;
};

// The file names of the command line as bytes: the values of --export and
// --profiles and the positional project file (the options already checked by
// the command-line parser; `--` ends the options).
ExportRequest exportRequestOf(int argc, char** argv);

// Writes every requested output without a window. Exit status: 0 done,
// 2 the project or a request could not be used (nothing written), 1 an output
// could not be written. Messages go to standard error, one line each.
int runHeadlessExport(const ExportRequest& request);

// --summary: one CSV row per project (a folder stands for its *.osl files,
// by name), each project's reports beside it for every --export format
// ("pdf", ".pdf" or "x.pdf" alike). A project that cannot be read gets its
// reason in its row, and the exit status is then 2 once every other project
// is written; 1 when an output cannot be written. `exporter` writes one
// report (null: no --export given).
using ReportExporter = FileResult (*)(const ProjectRecord&, const DrawOptions&, const std::string&);
int runBatchSummary(const ExportRequest& request, const std::string& programDir, ReportExporter exporter);

}  // namespace rivo
