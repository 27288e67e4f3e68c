#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "project/ProjectFile.h"

namespace rivo {

// The one way the program writes a file. The whole output is in memory; it is
// written to an exclusively created temporary beside the target, flushed to
// disk and renamed over the target in one step, so that a reader sees either
// the old file whole or the new one whole. On any failure the temporary is
// removed, the target is left as it was and the message says what was being
// written, to which file and why (the system's reason); the Estonian one says
// which file and why.
//
// `what` names the output in the English message ("project file", "report"). A target
// that is a symbolic link is written through to the file it names, and the
// link stays; a target that exists but is not a regular file (a directory, a
// device, a FIFO) is refused and nothing is created or removed.
FileResult writeFileAtomically(const std::string& path, std::string_view bytes, const std::string& what);

// A file name in a message: quoted, with every byte that is not printable
// text (control bytes that would move a terminal's cursor, bytes that are not
// UTF-8) shown as \xNN.
std::string shownPath(std::string_view path);

// For tests: make the writer's writes fail with `error` once `afterBytes`
// bytes have gone to the temporary, as a full disk does; nullopt ends it.
struct WriteFault {
    int error = 0;
    std::size_t afterBytes = 0;
};
void injectWriteFault(std::optional<WriteFault> fault);

}  // namespace rivo
