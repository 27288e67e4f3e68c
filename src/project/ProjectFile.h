#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The keyword of an extension line (`profile`, `member`, …) that `text`
// begins with after blanks, if any: a job text such as "member 2" cannot be
// kept on the fifteen fixed lines, where such a line means a missing line.
std::optional<std::string> leadingExtensionKeyword(std::string_view text);

// Where the extension lines of a file read stood, for refusals made after the
// reading that concern one of them (a profile the library does not list names
// the line of its `profile` line). Not part of the project: a record read
// from a file with other blank lines is the same record.
struct ExtensionLinePlaces {
    std::vector<std::pair<std::string, int>> lines;  // keyword and line number (from 1), in file order

    // The line of `keyword`, 0 when the file has no such line.
    int lineOf(std::string_view keyword) const;

    // A file's stiffeners line is as good as the user's entry; a file
    // without it had its stiffeners from its section type, and goes on so.
    StiffenerOrigin stiffenerOrigin() const
    {
        return lineOf("stiffeners") > 0 ? StiffenerOrigin::entered : StiffenerOrigin::olderFile;
    }
};

// The bytes of the file for `record`, exactly as they are written to disk.
// Refuses texts the format cannot hold (too long, not representable in
// Windows-1257, a control character, a first word that is an extension
// line's keyword), non-finite numbers, numbers outside their inputs' ranges
// and whatever else the reader would refuse (an unknown section type, a
// profile type of another section type); `fileName` is only used in messages.
// Numbers are written with six decimals ("%lf") where those read back as the
// same double, otherwise with the fewest decimals that do.
FileResult formatProjectFile(const ProjectRecord& record, const std::string& fileName, std::string& bytes);

// Reads the fields the file holds into `record`; on failure `record` is left
// exactly as it was. Accepts CRLF or LF line ends. The file is Windows-1257
// text, or UTF-8 where it begins with a UTF-8 byte-order mark (skipped) or is
// valid UTF-8 with a byte above 0x7F. Refuses, naming the line, a value
// outside its input's range, an unknown section type, a text holding a
// control character, an extension keyword on one of the fifteen fixed lines
// and an extension line with an unknown keyword, a keyword given twice or a
// malformed value; an extension line the file does not have gives its fields
// their defaults. `places`, when given, gets where each extension line stood.
FileResult parseProjectFile(const std::string& bytes, const std::string& fileName, ProjectRecord& record,
                            ExtensionLinePlaces* places = nullptr);

// The same from the file at `path`, which must be a regular file (a link to
// one is followed).
FileResult readProjectFile(const std::string& path, ProjectRecord& record, ExtensionLinePlaces* places = nullptr);

// Atomic: a temporary file beside `path` is renamed over it, so a failed save
// leaves the previous file whole.
FileResult writeProjectFile(const std::string& path, const ProjectRecord& record);

}  // namespace rivo
