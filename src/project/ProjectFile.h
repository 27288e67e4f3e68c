#pragma once

#include <string>

#include "project/ProjectRecord.h"

// The .osl project file: fifteen lines of 8-bit Windows-1257 text with CRLF
// line ends. Only inputs are kept; section properties are recomputed after
// opening.

struct FileResult {
    bool ok = true;
    std::string message;  // one line naming the file (and the line) when !ok
};

// Longest job text or profile caption the file can hold, in characters.
inline constexpr int maxFileTextLength = 998;

// The bytes of the file for `record`, exactly as they are written to disk.
// Refuses texts the format cannot hold (too long, not representable in
// Windows-1257) and non-finite numbers; `fileName` is only used in messages.
FileResult formatProjectFile(const ProjectRecord& record, const std::string& fileName, std::string& bytes);

// Reads the fields the file holds into `record`; on failure `record` is left
// exactly as it was. Accepts CRLF or LF line ends.
FileResult parseProjectFile(const std::string& bytes, const std::string& fileName, ProjectRecord& record);

FileResult readProjectFile(const std::string& path, ProjectRecord& record);

// Atomic: a temporary file beside `path` is renamed over it, so a failed save
// leaves the previous file whole.
FileResult writeProjectFile(const std::string& path, const ProjectRecord& record);
