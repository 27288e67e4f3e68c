#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzBodies.h"

namespace rivo {

namespace {

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The inputs the fuzzers found worth keeping: each is read or refused with a
// message, never a crash.
void replay(const char* folder, void (*body)(const std::uint8_t*, std::size_t))
{
    const std::filesystem::path dir = std::filesystem::path(RIVO_SOURCE_DIR) / "tests/fuzz/corpus" / folder;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().string());
        const std::vector<std::uint8_t> bytes = bytesOf(entry.path());
        body(bytes.data(), bytes.size());
        ++files;
    }
    EXPECT_GT(files, 0);
}

}  // namespace

TEST(FuzzCorpus, ProjectFiles)
{
    replay("project", fuzzProjectFile);
}

TEST(FuzzCorpus, ProfileLibraryFiles)
{
    replay("profiles", fuzzProfileLibrary);
}

}  // namespace rivo
