#include "project/OutputFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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

// The test's fault for output `ordinal`, at its writes or at its rename.
const WriteFault* faultFor(int ordinal, bool atRename)
{
    if (!injectedFault || injectedFault->atRename != atRename ||
        (injectedFault->output != 0 && injectedFault->output != ordinal))
        return nullptr;
    return &*injectedFault;
}

// Writes `bytes` whole; `total` counts what the output has received so far,
// where a test's fault strikes.
bool writeAll(int fd, std::string_view bytes, std::size_t& total, const WriteFault* fault)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        std::size_t chunk = bytes.size() - written;
        if (fault) {
            if (total >= fault->afterBytes) {
                errno = fault->error;
                return false;
            }
            chunk = std::min(chunk, fault->afterBytes - total);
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

// The code point of the UTF-8 sequence of `length` bytes at `text[pos]`.
char32_t codePointAt(std::string_view text, std::size_t pos, std::size_t length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    if (length == 1)
        return byte(0);
    char32_t c = byte(0) & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (byte(i) & 0x3F);
    return c;
}

// Characters a name must not carry into a terminal or a spreadsheet as they
// are: C0 and C1 controls move the cursor, the direction marks and embeddings
// reorder what follows them on the screen ("gpj.exe" shown as "exe.jpg").
bool mustBeEscaped(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// A name as shown units: each printable character as it is, each other one
// escaped, so that a shortened name is never cut inside an escape.
std::vector<std::string> shownUnits(std::string_view path)
{
    std::vector<std::string> units;
    for (std::size_t i = 0; i < path.size();) {
        const auto c = static_cast<unsigned char>(path[i]);
        const std::size_t length = utf8SequenceLength(path, i);
        char escaped[12];
        if (length == 0) {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            units.emplace_back(escaped);
            ++i;
            continue;
        }
        const char32_t code = codePointAt(path, i, length);
        if (code < 0x80 && mustBeEscaped(code)) {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            units.emplace_back(escaped);
        } else if (mustBeEscaped(code)) {
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(code));
            units.emplace_back(escaped);
        } else if (c == '\\') {
            units.emplace_back("\\\\");
        } else {
            units.emplace_back(path.substr(i, length));
        }
        i += length;
    }
    return units;
}

// Longest name a message shows whole, in shown units; a longer one keeps its
// beginning and its end (where the file's own name is).
constexpr std::size_t longestShownName = 120;

}  // namespace

std::string escapedName(std::string_view path)
{
    std::string shown;
    for (const std::string& unit : shownUnits(path))
        shown += unit;
    return shown;
}

std::string shownPath(std::string_view path)
{
    const std::vector<std::string> units = shownUnits(path);
    std::string shown = "\"";
    const bool shorten = units.size() > longestShownName;
    const std::size_t head = longestShownName / 2 - 10;
    const std::size_t tail = longestShownName - head - 1;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (shorten && i == head) {
            shown += "…";
            i = units.size() - tail;
        }
        shown += units[i] == "\"" ? "\\\"" : units[i];
    }
    shown += '"';
    return shown;
}

std::string oneLineMessage(std::string_view message)
{
    std::string line;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < message.size();) {
        const std::size_t length = std::max<std::size_t>(utf8SequenceLength(message, i), 1);
        if (characters == maxMessageLength - 1 && i + length < message.size()) {
            line += "…";
            break;
        }
        const char c = message[i];
        if (length == 1 && (c == '\n' || c == '\r' || c == '\t'))
            line += ' ';
        else
            line.append(message.substr(i, length));
        ++characters;
        i += length;
    }
    return line;
}

namespace {

// Where a target's temporary goes: the folder and the name of the file
// replaced. Bytes, not a parsed path: a name is whatever the system keeps.
struct PlaceOfFile {
    std::string folder;
    std::string name;
};

PlaceOfFile placeOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

constexpr std::string_view temporarySuffix = ".rivovuvovo-tmp";
constexpr std::size_t temporaryRandom = 6;  // mkostemps' XXXXXX

// ".NAME.XXXXXX.rivovuvovo-tmp": hidden from a plain listing, and a suffix that
// says whose it is, so that one left by a killed run is known for what it is.
std::string temporaryPattern(const std::string& name)
{
    return "." + name + "." + std::string(temporaryRandom, 'X') + std::string(temporarySuffix);
}

bool isTemporaryOf(std::string_view entry, std::string_view name)
{
    if (entry.size() != 1 + name.size() + 1 + temporaryRandom + temporarySuffix.size() || entry[0] != '.' ||
        entry.substr(1, name.size()) != name || entry[1 + name.size()] != '.' || !entry.ends_with(temporarySuffix))
        return false;
    for (const char c : entry.substr(2 + name.size(), temporaryRandom))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// The temporaries a folder held when it was last listed. Listing a folder of
// thousands of files for every file a batch writes into it would cost more
// than the writing; the listing is kept while the folder changes only by this
// process's writes, whose own changes are noted as they are made.
struct FolderListing {
    timespec modified{};
    std::vector<std::string> temporaries;
};
std::mutex listingsMutex;
std::map<std::pair<dev_t, ino_t>, FolderListing> listings;

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// After this process changed `folder`: its listing still holds.
void noteOwnChange(const std::string& folder)
{
    struct stat info { };
    if (::stat(folder.c_str(), &info) != 0)
        return;
    const std::pair<dev_t, ino_t> key(info.st_dev, info.st_ino);
    const timespec modified = info.st_mtim;
    const std::lock_guard lock(listingsMutex);
    const auto found = listings.find(key);
    if (found != listings.end())
        found->second.modified = modified;
}

// Removes the temporaries of `name` that a killed run left in `folder`:
// regular files only, never through a link, and none that a live writer
// still holds locked.
void removeAbandonedTemporaries(const PlaceOfFile& place)
{
    struct stat info { };
    if (::stat(place.folder.c_str(), &info) != 0)
        return;
    std::vector<std::string> candidates;
    {
        const std::lock_guard lock(listingsMutex);
        FolderListing& listing = listings[{info.st_dev, info.st_ino}];
        if (!sameTime(listing.modified, info.st_mtim) || listing.modified.tv_sec == 0) {
            listing.modified = info.st_mtim;
            listing.temporaries.clear();
            if (DIR* dir = ::opendir(place.folder.c_str())) {
                while (const dirent* entry = ::readdir(dir)) {
                    const std::string_view name = entry->d_name;
                    if (name.starts_with('.') && name.ends_with(temporarySuffix))
                        listing.temporaries.emplace_back(name);
                }
                ::closedir(dir);
            }
        }
        // Each is tried once: one a live writer holds is gone after its rename.
        std::erase_if(listing.temporaries, [&](const std::string& entry) {
            if (!isTemporaryOf(entry, place.name))
                return false;
            candidates.push_back(entry);
            return true;
        });
    }
    if (candidates.empty())
        return;
    const int folder = ::open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    for (const std::string& entry : candidates) {
        const int file = ::openat(folder, entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0)
            continue;
        struct stat opened {
        }, named{};
        if (::fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(file, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folder, entry.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino)
            ::unlinkat(folder, entry.c_str(), 0);
        ::close(file);
    }
    ::close(folder);
}

// How long a name the file system of `folder` takes, or 0 when it says no limit
// (or cannot say: the write itself then tells).
std::size_t nameLimitOf(const std::string& folder)
{
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : 0;
}

// How much longer the temporary's name is than the target's.
constexpr std::size_t temporaryExtra = 2 + temporaryRandom + temporarySuffix.size();

FileResult nameTooLong(const std::string& what, const std::string& path, std::size_t length, std::size_t limit)
{
    const std::string most = std::to_string(limit > temporaryExtra ? limit - temporaryExtra : 0);
    const std::string bytes = std::to_string(length);
    return cannotWrite(what, path, ENAMETOOLONG,
                       {"the name is too long: " + bytes + " bytes, where this folder takes at most " + most,
                        "nimi on liiga pikk: " + bytes + " baiti, selles kaustas võib olla kuni " + most});
}

// The file a write of `path` replaces: the path itself, or the file a link names.
std::string replacedFile(const std::string& path)
{
    struct stat link { };
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace

FileResult checkNamesFit(const std::vector<std::string>& paths, const std::string& what)
{
    const std::string* longest = nullptr;
    std::size_t longestLength = 0, longestLimit = 0;
    for (const std::string& path : paths) {
        const PlaceOfFile place = placeOf(replacedFile(path));
        const std::size_t limit = nameLimitOf(place.folder);
        if (limit != 0 && place.name.size() + temporaryExtra > limit && place.name.size() > longestLength) {
            longest = &path;
            longestLength = place.name.size();
            longestLimit = limit;
        }
    }
    if (longest)
        return nameTooLong(what, *longest, longestLength, longestLimit);
    return {};
}

FileResult commitTogether(std::vector<AtomicOutput>& outputs)
{
    const auto giveUp = [&outputs](FileResult failure) {
        for (AtomicOutput& output : outputs)
            output.discard();
        return failure;
    };
    for (AtomicOutput& output : outputs)
        if (FileResult finished = output.finish(); !finished.ok)
            return giveUp(std::move(finished));
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        FileResult committed = outputs[i].commit();
        if (committed.ok)
            continue;
        if (i > 0) {
            const std::string first = shownPath(outputs.front().path()), last = shownPath(outputs[i - 1].path());
            if (i == 1) {
                committed.message += " " + first + " was already replaced.";
                committed.shown += " " + first + " on juba asendatud.";
            } else {
                const std::string joined = i == 2 ? " and " : " to ", liitega = i == 2 ? " ja " : " kuni ";
                committed.message += " " + first + joined + last + " were already replaced.";
                committed.shown += " " + first + liitega + last + " on juba asendatud.";
            }
        }
        return giveUp(std::move(committed));
    }
    return {};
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
        lockFd_ = std::exchange(other.lockFd_, -1);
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
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        noteOwnChange(placeOf(temporary_).folder);
    }
    temporary_.clear();
    if (lockFd_ >= 0)
        ::close(lockFd_);
    lockFd_ = -1;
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

    const PlaceOfFile place = placeOf(target);
    if (const std::size_t limit = nameLimitOf(place.folder); limit != 0 && place.name.size() + temporaryExtra > limit)
        return remember(nameTooLong(what, path, place.name.size(), limit));
    removeAbandonedTemporaries(place);

    const std::size_t slash = target.rfind('/');
    std::string temporary = target.substr(0, slash == std::string::npos ? 0 : slash + 1) + temporaryPattern(place.name);
    // O_EXCL: a planted name is never opened.
    fd_ = ::mkostemps(temporary.data(), static_cast<int>(temporarySuffix.size()), O_CLOEXEC);
    if (fd_ < 0)
        return remember(cannotWrite(what, path, errno));
    temporary_ = std::move(temporary);
    target_ = std::move(target);
    ordinal_ = ++outputsSinceFault;
    // Held until the rename, on a descriptor of its own since the writing one
    // closes first; without it (no descriptor to spare) only that guard is lost.
    lockFd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (lockFd_ >= 0)
        (void)::flock(lockFd_, LOCK_EX | LOCK_NB);
    noteOwnChange(place.folder);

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
    if (!writeAll(fd_, bytes, written_, faultFor(ordinal_, false)))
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
    if (const WriteFault* fault = faultFor(ordinal_, true))
        return fail(fault->error);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        return fail(errno);
    temporary_.clear();
    discard();  // the lock
    syncDirectoryOf(target_);
    noteOwnChange(placeOf(target_).folder);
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

FileRead readRegularFile(const std::string& path, std::size_t maxSize, std::string& bytes)
{
    const auto kind = [](const struct stat& info) -> FileRead {
        if (S_ISDIR(info.st_mode))
            return {FileRead::cannotOpen, EISDIR};
        if (!S_ISREG(info.st_mode))
            return {FileRead::notRegular, ENODEV};
        return {};
    };
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return {FileRead::cannotOpen, errno};  // ELOOP for a loop of links: the system's words say so
    if (const FileRead refused = kind(info); refused.failure != FileRead::none)
        return refused;
    // O_NONBLOCK: should a FIFO have taken the file's place since, the open
    // does not hang; it means nothing for a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {FileRead::cannotOpen, errno};
    FileRead result;
    if (::fstat(fd, &info) != 0)
        result = {FileRead::cannotOpen, errno};
    else
        result = kind(info);
    char buffer[65536];
    while (result.failure == FileRead::none && bytes.size() <= maxSize) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            result = {FileRead::cannotRead, errno};
        if (n <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (result.failure == FileRead::none && bytes.size() > maxSize)
        result = {FileRead::tooLarge, 0};
    return result;
}

}  // namespace rivo
