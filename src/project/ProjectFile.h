#pragma once

#include <string>
#include <utility>

#include "project/ProjectRecord.h"
#include "project/Words.h"

namespace rivo {

// The .osl project file: fifteen lines of 8-bit Windows-1257 text with CRLF
// line ends, then extension lines `keyword values…` for what the fifteen
// cannot hold (a rolled profile's name: `profile HEA HEA 200 `). Only inputs
// are kept; section properties are recomputed after opening.

struct FileResult {
    FileResult() = default;
    // A failure, said in English and in Estonian.
    FileResult(Words why, int errorNumber = 0)
        : ok(false)
        , message(std::move(why.en))
        , shown(std::move(why.et))
        , error(errorNumber)
    {
    }

    bool ok = true;
    std::string message;  // one line naming the file (and the line) when !ok; the command line's
    std::string shown;    // the same line in Estonian, for the window
    std::string notice;   // when ok: one line on what was done besides, if anything
    int error = 0;        // the system's error number of a failed read or write, 0 for others
};

// Longest job text or profile caption the file can hold, in characters.
inline constexpr int maxFileTextLength = 998;

// The bytes of the file for `record`, exactly as they are written to disk.
// Refuses texts the format cannot hold (too long, not representable in
// Windows-1257), non-finite numbers and whatever else the reader would refuse
// (an unknown section type, a profile type of another section type);
// `fileName` is only used in messages.
FileResult formatProjectFile(const ProjectRecord& record, const std::string& fileName, std::string& bytes);

// Reads the fields the file holds into `record`; on failure `record` is left
// exactly as it was. Accepts CRLF or LF line ends. Refuses, naming the line,
// an unknown section type and an extension line with an unknown keyword, a
// keyword given twice or a malformed value; an extension line the file does
// not have gives its fields their defaults.
FileResult parseProjectFile(const std::string& bytes, const std::string& fileName, ProjectRecord& record);

FileResult readProjectFile(const std::string& path, ProjectRecord& record);

// Atomic: a temporary file beside `path` is renamed over it, so a failed save
// leaves the previous file whole.
FileResult writeProjectFile(const std::string& path, const ProjectRecord& record);

}  // namespace rivo
