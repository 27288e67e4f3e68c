#include "app/RunFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <filesystem>
#include <system_error>

namespace rivo {

namespace {

namespace fs = std::filesystem;

// How many links deep a name may go before it counts as a loop, as the
// system's own limit.
constexpr int mostLinks = 40;

std::string parentOf(const std::string& path)
{
    const std::string parent = fs::path(path).parent_path().string();
    return parent.empty() ? std::string(".") : parent;
}

std::string nameOf(const std::string& path)
{
    return fs::path(path).filename().string();
}

// "OUT-12.png" for "OUT.png": the page's number, or nothing.
bool isPageOf(const std::string& name, const std::string& outName)
{
    const std::size_t dot = outName.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    const std::string stem = outName.substr(0, dot) + '-', extension = outName.substr(dot);
    if (name.size() <= stem.size() + extension.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return false;
    const std::string number = name.substr(stem.size(), name.size() - stem.size() - extension.size());
    for (const char c : number)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return number.front() != '0';
}

}  // namespace

std::string resolvedPath(const std::string& path)
{
    std::string current = path;
    for (int depth = 0; depth < mostLinks; ++depth) {
        struct stat info { };
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), target, sizeof target - 1);
        if (n < 0)
            break;
        const std::string link(target, static_cast<std::size_t>(n));
        current = !link.empty() && link.front() == '/' ? link : (fs::path(parentOf(current)) / link).string();
    }
    // The folder holds every earlier link; the last name may not exist yet.
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(fs::absolute(parentOf(current), error), error);
    if (error)
        return fs::absolute(current, error).lexically_normal().string();
    return (folder / nameOf(current)).lexically_normal().string();
}

bool endsWithSuffix(const std::string& name, const std::string& suffix)
{
    if (name.size() < suffix.size())
        return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - suffix.size() + i])) !=
            std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

bool leadsToProjectFile(const std::string& path)
{
    return endsWithSuffix(path, ".osl") || endsWithSuffix(resolvedPath(path), ".osl");
}

void RunInputs::add(const std::string& given)
{
    Input input;
    input.given = given;
    input.resolved = resolvedPath(given);
    struct stat info { };
    if (::stat(given.c_str(), &info) == 0) {
        input.exists = true;
        input.device = info.st_dev;
        input.inode = info.st_ino;
    }
    inputs_.push_back(std::move(input));
}

void RunInputs::addEveryFileIn(const std::string& folder)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (!entry.is_directory(error))
            add(entry.path().string());
}

std::optional<std::string> RunInputs::overwrittenBy(const std::string& output) const
{
    struct stat info { };
    const bool exists = ::stat(output.c_str(), &info) == 0;
    const std::string resolved = resolvedPath(output);
    for (const Input& input : inputs_) {
        if (exists && input.exists && input.device == info.st_dev && input.inode == info.st_ino)
            return input.given;
        if (!exists && !input.resolved.empty() && input.resolved == resolved)
            return input.given;
    }
    return std::nullopt;
}

std::optional<std::string> RunInputs::overwrittenByPages(const std::string& output) const
{
    // Pages on disk now, by inode, as long as they follow one another.
    const std::size_t dot = output.rfind('.');
    for (int page = 1;; ++page) {
        const std::string name = output.substr(0, dot) + '-' + std::to_string(page) + output.substr(dot);
        struct stat info { };
        if (::stat(name.c_str(), &info) != 0)
            break;
        if (std::optional<std::string> input = overwrittenBy(name))
            return input;
    }
    // Any page, by name: an input in the same folder named like a page.
    const std::string resolved = resolvedPath(output);
    const std::string folder = parentOf(resolved), outName = nameOf(resolved);
    for (const Input& input : inputs_)
        if (!input.resolved.empty() && parentOf(input.resolved) == folder && isPageOf(nameOf(input.resolved), outName))
            return input.given;
    return std::nullopt;
}

}  // namespace rivo
