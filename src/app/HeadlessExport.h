#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/OpenedProject.h"
#include "project/CombinationCsv.h"
#include "project/ProjectFile.h"
#include "report/Report.h"

namespace rivo {

// File names are kept as the bytes the system gave them, so that a name in any
// encoding the file system accepts can be opened and written.
struct ExportRequest {
    std::vector<std::string> outputs;       // one path per --export
    std::string projectFile;                // empty: a new project
    std::vector<std::string> projectFiles;  // every one given, for --summary (files or folders)
    std::string summaryPath;                // --summary OUT.csv or OUT.xlsx
    std::string savePath;                   // --save OUT.osl
    std::string profilesDir;
    std::string combinationsFile;  // --combinations FILE.csv: replaces the projects' combinations
    bool allSections = false;
    bool allCombinations = false;  // --all-combinations
    // --design TYPES and its options, as given (nothing where not given).
    std::optional<std::string> designTypes;
    std::optional<std::string> depths;       // --h MIN:MAX:STEP
    std::optional<std::string> widths;       // --b MIN:MAX
    std::optional<std::string> thicknesses;  // --t LIST
    bool freeFlanges = false;
    bool apply = false;
};

// The file names of the command line as bytes: the values of --export and
// --profiles and the positional project file (the options already checked by
// the command-line parser; `--` ends the options).
ExportRequest exportRequestOf(int argc, char** argv);

// One line on standard error: "rivovuvovo: <message>", the message on one
// line.
void sayHeadless(const std::string& message);

// The combinations of --combinations, read before anything is computed; a
// refused file is said in one line ("<file>:<line>: …") and gives false.
// `csv` stays empty without the option.
bool readRequestedCombinations(const ExportRequest& request, std::optional<CombinationCsvResult>& csv);

// The project in `file` read and its section recomputed as the window opens
// it; false, having said why in one line naming the file.
bool openRequestedProject(const std::string& file, const ProfileLibrary& library, ProjectRecord& project,
                          ProjectSource& source);

// Writes every requested output without a window: the project again
// (--save, through the window's writer) and the reports. Exit status: 0 done,
// 2 the project or a request could not be used, or an output would replace
// an input (nothing written), 1 an output could not be written. Messages go
// to standard error, one line each.
int runHeadlessExport(const ExportRequest& request);

// --summary: one row per project (a folder stands for its project files, by
// name) in a CSV file or an Excel workbook (.xlsx, the window's columns), each
// project's reports beside it for every --export format ("pdf", ".pdf" or
// "x.pdf" alike). Refused before anything is written (2): an output that is
// neither .csv nor .xlsx, an output that is one of the run's inputs (the
// projects and the profile library's files), a folder that cannot be listed,
// no project at all. A project that cannot be read, and a report that cannot
// be written or would go through a symbolic link, are said in its row's
// remark, the run goes on and its status is then 2; a table that cannot be
// written gives 1, before any report when it cannot be created.
using ReportExporter = FileResult (*)(const ProjectRecord&, const DrawOptions&, const std::string&);
int runBatchSummary(const ExportRequest& request, const std::string& programDir, ReportExporter exporter);

}  // namespace rivo
