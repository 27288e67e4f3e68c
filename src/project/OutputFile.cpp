#include "project/OutputFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "project/TextCodec.h"

namespace rivo {

namespace {

std::optional<WriteFault> injectedFault;

FileResult cannotWrite(const std::string& what, const std::string& path, int error, const Words& reason)
{
    return {Words{"Cannot write " + what + " " + shownPath(path) + ": " + reason.en + ".",
                  "Faili " + shownPath(path) + " ei õnnestunud salvestada: " + reason.et + "."},
            error};
}

FileResult cannotWrite(const std::string& what, const std::string& path, int error)
{
    return cannotWrite(what, path, error, systemReason(error));
}

bool writeAll(int fd, std::string_view bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        std::size_t chunk = bytes.size() - written;
        if (injectedFault) {
            if (written >= injectedFault->afterBytes) {
                errno = injectedFault->error;
                return false;
            }
            chunk = std::min(chunk, injectedFault->afterBytes - written);
        }
        const ssize_t n = ::write(fd, bytes.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t modeForNewFile()
{
    // mkstemp creates 0600; a new file should be as readable as any other
    // document. umask can only be read by setting it, so put it straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0644 & ~mask;
}

// Makes the rename itself durable; a failure here does not undo the write.
void syncDirectoryOf(const std::string& path)
{
    const std::string parent = std::filesystem::path(path).parent_path().string();
    const std::string directory = parent.empty() ? std::string(1, '.') : parent;
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The length of a printable UTF-8 character at `text[pos]`, 0 for anything
// else: bytes that are not UTF-8, and the C1 control characters
// (U+0080 … U+009F), which move a terminal's cursor too.
std::size_t printableUtf8Length(std::string_view text, std::size_t pos)
{
    const std::size_t length = utf8SequenceLength(text, pos);
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (length < 2 || (lead == 0xC2 && static_cast<unsigned char>(text[pos + 1]) < 0xA0))
        return 0;
    return length;
}

}  // namespace

std::string shownPath(std::string_view path)
{
    std::string shown = "\"";
    for (std::size_t i = 0; i < path.size();) {
        const auto c = static_cast<unsigned char>(path[i]);
        if (c >= 0x20 && c < 0x7F) {
            if (c == '"' || c == '\\')
                shown += '\\';
            shown += static_cast<char>(c);
            ++i;
            continue;
        }
        if (const std::size_t length = c >= 0x80 ? printableUtf8Length(path, i) : 0) {
            shown.append(path.substr(i, length));
            i += length;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
        shown += escaped;
        ++i;
    }
    shown += '"';
    return shown;
}

void injectWriteFault(std::optional<WriteFault> fault)
{
    injectedFault = fault;
}

FileResult writeFileAtomically(const std::string& path, std::string_view bytes, const std::string& what)
{
    if (path.empty())
        return cannotWrite(what, path, ENOENT, {"no file name was given", "failinime ei antud"});

    // The file actually replaced: a symbolic link is written through, so the
    // link stays and the file it names gets the new contents.
    std::string target = path;
    mode_t mode = modeForNewFile();
    struct stat link { };
    if (::lstat(path.c_str(), &link) == 0) {
        struct stat info { };
        if (::stat(path.c_str(), &info) != 0)
            return cannotWrite(
                what, path, ENOENT,
                {"it is a symbolic link to a file that does not exist", "see on nimeviide failile, mida ei ole"});
        if (S_ISDIR(info.st_mode))
            return cannotWrite(what, path, EISDIR, {"it is a folder", systemReason(EISDIR).et});
        if (!S_ISREG(info.st_mode))
            return cannotWrite(what, path, ENODEV,
                               {"it is not a regular file but a device or a pipe", systemReason(ENODEV).et});
        if (S_ISLNK(link.st_mode)) {
            char resolved[PATH_MAX];
            if (!::realpath(path.c_str(), resolved))
                return cannotWrite(what, path, errno);
            target = resolved;
        }
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return cannotWrite(what, path, errno);
    }

    std::string temporary = target + ".XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // O_EXCL: a planted name is never opened
    if (fd < 0)
        return cannotWrite(what, path, errno);

    const auto fail = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        return cannotWrite(what, path, error);
    };

    // Some file systems cannot set modes; the file itself is still good then.
    (void)::fchmod(fd, mode);

    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(errno);

    syncDirectoryOf(target);
    return {};
}

}  // namespace rivo
