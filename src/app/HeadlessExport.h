#pragma once

#include <string>
#include <vector>

namespace rivo {

// File names are kept as the bytes the system gave them, so that a name in any
// encoding the file system accepts can be opened and written.
struct ExportRequest {
    std::vector<std::string> outputs;  // one path per --export
    std::string projectFile;           // empty: a new project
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

}  // namespace rivo
