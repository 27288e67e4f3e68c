#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/ProjectFile.h"

namespace rivo {

// The one way the program writes a file. The whole output is in memory; it is
// written to an exclusively created temporary beside the target, flushed to
// disk and renamed over the target in one step, so that a reader sees either
// the old file whole or the new one whole. The temporary of "NAME" is
// ".NAME.XXXXXX.rivovuvovo-tmp", a name no one else uses; one that a killed run
// left is removed by the next write of the same target. A name that, with the
// temporary's, does not fit the file system is refused before anything is
// written. On any failure the temporary is
// removed, the target is left as it was and the message says what was being
// written, to which file and why (the system's reason); the Estonian one says
// which file and why.
//
// `what` names the output in the English message ("project file", "report"). A target
// that is a symbolic link is written through to the file it names, and the
// link stays; a target that exists but is not a regular file (a directory, a
// device, a FIFO) is refused and nothing is created or removed.
FileResult writeFileAtomically(const std::string& path, std::string_view bytes, const std::string& what);

// Why an input file was not read: `error` is the system's error number of a
// failed open (EISDIR for a folder) or read.
struct FileRead {
    enum Failure { none, cannotOpen, notRegular, cannotRead, tooLarge } failure = none;
    int error = 0;
};

// The regular file at `path` (a link to one followed) whole into `bytes`, at
// most `maxSize` bytes. A device or a pipe is not read at all: opening one
// may wait, or change what it holds.
FileRead readRegularFile(const std::string& path, std::size_t maxSize, std::string& bytes);

// The same writer for an output made piece by piece (rows written as they
// come): open() refuses what writeFileAtomically refuses and creates the
// temporary, append() writes through to it, commit() flushes it to disk and
// renames it over the target. The first failure removes the temporary and is
// returned by every later call, so a failed output is never committed; an
// output destroyed before its commit removes its temporary and leaves the
// target as it was.
class AtomicOutput {
public:
    AtomicOutput() = default;
    AtomicOutput(AtomicOutput&& other) noexcept;
    AtomicOutput& operator=(AtomicOutput&& other) noexcept;
    AtomicOutput(const AtomicOutput&) = delete;
    AtomicOutput& operator=(const AtomicOutput&) = delete;
    ~AtomicOutput();

    FileResult open(const std::string& path, const std::string& what);
    FileResult append(std::string_view bytes);
    // Flushes the temporary to disk and closes it; the target is not touched
    // yet. For outputs replaced together: finish every one, then commit each.
    FileResult finish();
    // finish(), then the rename over the target and the folder's sync.
    FileResult commit();
    // Removes the temporary; the target stays as it was.
    void discard();
    // Whether the output is open and nothing has failed yet.
    bool isOpen() const
    {
        return !temporary_.empty() && !failed_;
    }

    const std::string& path() const
    {
        return path_;
    }

private:
    FileResult fail(int error);
    FileResult remember(FileResult result);

    std::string path_;       // as the caller gave it, for messages
    std::string what_;       // "report", "summary", …
    std::string target_;     // the file replaced: the path, or the file its link names
    std::string temporary_;  // empty when no temporary exists
    int fd_ = -1;
    int lockFd_ = -1;  // holds the temporary's lock until it is renamed: a live writer's is not removed
    int ordinal_ = 0;  // which output since a test's fault was set
    std::size_t written_ = 0;
    std::optional<FileResult> failed_;
};

// A file name as a table or a message shows it: control characters as \xNN
// (U+0000-U+001F, U+007F) or \uNNNN (U+0080-U+009F), bytes that are not UTF-8
// as \xNN, the direction marks and embeddings that reorder a line on screen
// (U+061C, U+200E, U+200F, U+202A-U+202E, U+2066-U+2069) as \uNNNN, and a
// backslash doubled, so the result is valid UTF-8 that shows the name as it is.
std::string escapedName(std::string_view path);

// A file name in a message: escapedName in quotes, a quote as \", and a name
// longer than 120 shown characters cut in its middle with "…".
std::string shownPath(std::string_view path);

// Longest message the program gives, in characters.
inline constexpr std::size_t maxMessageLength = 300;

// A message as one line of at most maxMessageLength characters: line breaks
// and tabs as blanks, a longer one cut with "…".
std::string oneLineMessage(std::string_view message);

// Replaces the targets of `outputs` (each opened and written) as one set:
// every temporary is flushed first, so that a failure before the renames
// leaves every target as it was and no temporary; the renames follow in
// order, and a failed one is said with the targets already replaced. Every
// temporary not renamed is removed.
FileResult commitTogether(std::vector<AtomicOutput>& outputs);

// Whether every one of `paths`, and its temporary, fits its folder's file
// system's limit on the length of a name; if not, the refusal names the
// longest that does not, before anything is written.
FileResult checkNamesFit(const std::vector<std::string>& paths, const std::string& what);

// For tests: make the writer's writes fail with `error` once `afterBytes`
// bytes have gone to an output's temporary, as a full disk does; nullopt ends
// it. `output` picks one output, counted from 1 in the order opened since the
// fault was set (0: every one); `atRename` fails its rename instead.
struct WriteFault {
    int error = 0;
    std::size_t afterBytes = 0;
    int output = 0;
    bool atRename = false;
};
void injectWriteFault(std::optional<WriteFault> fault);

}  // namespace rivo
