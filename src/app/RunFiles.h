#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace rivo {

// The files a command-line run reads, so that none of them is one of its
// outputs: a report written over its own project, a summary over the first
// project of a forgotten output name, an export over the profile library.
class RunInputs {
public:
    // A file the run reads, named as the user gave it.
    void add(const std::string& given);
    // Every file in `folder` (the profile library), each named in the folder.
    void addEveryFileIn(const std::string& folder);

    // The input, as the user gave it, that writing `output` would replace.
    // An output that exists is compared by device and inode (links followed);
    // one that does not, by its path with links and ".." resolved.
    std::optional<std::string> overwrittenBy(const std::string& output) const;
    // The same for every page a PNG export to `output` may write: OUT-1.png,
    // OUT-2.png, … (any page number, so nothing needs laying out first).
    std::optional<std::string> overwrittenByPages(const std::string& output) const;

private:
    struct Input {
        std::string given;
        std::string resolved;  // empty when it cannot be resolved
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
    };
    std::vector<Input> inputs_;
};

// `path` with every symbolic link on the way and "." and ".." resolved, even
// where the last link dangles or the file does not exist yet.
std::string resolvedPath(const std::string& path);

// Whether a file name ends in `suffix` (".csv"), in any letter case.
bool endsWithSuffix(const std::string& name, const std::string& suffix);

// Whether `path`, after following links, names a project file (.osl).
bool leadsToProjectFile(const std::string& path);

}  // namespace rivo
