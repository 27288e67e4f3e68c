#include "project/OutputFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "project/TextCodec.h"

namespace rivo {

namespace {

std::optional<WriteFault> injectedFault;
int outputsSinceFault = 0;  // numbers each output a test's fault may pick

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

// Writes `bytes` whole; `total` counts what the output has received so far,
// where a test's fault strikes.
bool writeAll(int fd, std::string_view bytes, std::size_t& total)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        std::size_t chunk = bytes.size() - written;
        if (injectedFault) {
            if (total >= injectedFault->afterBytes) {
                errno = injectedFault->error;
                return false;
            }
            chunk = std::min(chunk, injectedFault->afterBytes - total);
        }
        const ssize_t n = ::write(fd, bytes.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
        total += static_cast<std::size_t>(n);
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
    outputsSinceFault = 0;
}

AtomicOutput::AtomicOutput(AtomicOutput&& other) noexcept
{
    *this = std::move(other);
}

AtomicOutput& AtomicOutput::operator=(AtomicOutput&& other) noexcept
{
    if (this != &other) {
        discard();
        path_ = std::move(other.path_);
        what_ = std::move(other.what_);
        target_ = std::move(other.target_);
        temporary_ = std::exchange(other.temporary_, {});
        fd_ = std::exchange(other.fd_, -1);
        ordinal_ = other.ordinal_;
        written_ = other.written_;
        failed_ = std::move(other.failed_);
    }
    return *this;
}

AtomicOutput::~AtomicOutput()
{
    discard();
}

FileResult AtomicOutput::remember(FileResult result)
{
    failed_ = result;
    return result;
}

FileResult AtomicOutput::fail(int error)
{
    discard();
    return remember(cannotWrite(what_, path_, error));
}

void AtomicOutput::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
}

FileResult AtomicOutput::open(const std::string& path, const std::string& what)
{
    discard();
    failed_.reset();
    path_ = path;
    what_ = what;
    written_ = 0;
    if (path.empty())
        return remember(cannotWrite(what, path, ENOENT, {"no file name was given", "failinime ei antud"}));

    // The file actually replaced: a symbolic link is written through, so the
    // link stays and the file it names gets the new contents.
    std::string target = path;
    mode_t mode = modeForNewFile();
    struct stat link { };
    if (::lstat(path.c_str(), &link) == 0) {
        struct stat info { };
        if (::stat(path.c_str(), &info) != 0)
            return remember(cannotWrite(
                what, path, ENOENT,
                {"it is a symbolic link to a file that does not exist", "see on nimeviide failile, mida ei ole"}));
        if (S_ISDIR(info.st_mode))
            return remember(cannotWrite(what, path, EISDIR, {"it is a folder", systemReason(EISDIR).et}));
        if (!S_ISREG(info.st_mode))
            return remember(cannotWrite(what, path, ENODEV,
                                        {"it is not a regular file but a device or a pipe", systemReason(ENODEV).et}));
        if (S_ISLNK(link.st_mode)) {
            char resolved[PATH_MAX];
            if (!::realpath(path.c_str(), resolved))
                return remember(cannotWrite(what, path, errno));
            target = resolved;
        }
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return remember(cannotWrite(what, path, errno));
    }

    std::string temporary = target + ".XXXXXX";
    fd_ = ::mkostemp(temporary.data(), O_CLOEXEC);  // O_EXCL: a planted name is never opened
    if (fd_ < 0)
        return remember(cannotWrite(what, path, errno));
    temporary_ = std::move(temporary);
    target_ = std::move(target);
    ordinal_ = ++outputsSinceFault;

    // Some file systems cannot set modes; the file itself is still good then.
    (void)::fchmod(fd_, mode);
    return {};
}

FileResult AtomicOutput::append(std::string_view bytes)
{
    if (failed_)
        return *failed_;
    if (fd_ < 0)
        return cannotWrite(what_, path_, EBADF, {"it is not open for writing", "see ei ole kirjutamiseks avatud"});
    if (!writeAll(fd_, bytes, written_))
        return fail(errno);
    return {};
}

FileResult AtomicOutput::finish()
{
    if (failed_)
        return *failed_;
    if (temporary_.empty())
        return cannotWrite(what_, path_, EBADF, {"it is not open for writing", "see ei ole kirjutamiseks avatud"});
    if (fd_ < 0)
        return {};  // finished before
    if (::fsync(fd_) != 0)
        return fail(errno);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0)
        return fail(errno);
    return {};
}

FileResult AtomicOutput::commit()
{
    if (FileResult finished = finish(); !finished.ok)
        return finished;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        return fail(errno);
    temporary_.clear();
    syncDirectoryOf(target_);
    // Written: a later append or commit has nothing to write to.
    failed_ = cannotWrite(what_, path_, EBADF, {"it was already written", "see on juba salvestatud"});
    return {};
}

FileResult writeFileAtomically(const std::string& path, std::string_view bytes, const std::string& what)
{
    AtomicOutput output;
    if (FileResult opened = output.open(path, what); !opened.ok)
        return opened;
    if (FileResult appended = output.append(bytes); !appended.ok)
        return appended;
    return output.commit();
}

}  // namespace rivo
