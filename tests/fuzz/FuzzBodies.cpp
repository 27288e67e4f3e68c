#include "FuzzBodies.h"

#include <string>
#include <vector>

#include "analysis/WeldedSection.h"
#include "drawings/ProfileSketch.h"
#include "profiles/ProfileLibrary.h"
#include "project/ProjectFile.h"
#include "report/RecordingSurface.h"
#include "report/Report.h"

namespace rivo {

namespace {

// A refusal says why, on one line: a message box shows it as it stands.
void checkRefusal(const std::string& message)
{
    if (message.empty())
        __builtin_trap();
    for (const char c : message)
        if (static_cast<unsigned char>(c) < 0x20)
            __builtin_trap();
}

// The window's words of a refusal: Estonian, so not the English ones.
void checkRefusal(const std::string& message, const std::string& shown)
{
    checkRefusal(message);
    checkRefusal(shown);
    if (shown == message)
        __builtin_trap();
}

}  // namespace

void fuzzProjectFile(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ProjectRecord project;
    const FileResult read = parseProjectFile(bytes, "fuzz.osl", project);
    if (!read.ok) {
        checkRefusal(read.message, read.shown);
        return;
    }
    std::string again;
    if (formatProjectFile(project, "fuzz.osl", again).ok) {
        ProjectRecord back;
        if (!parseProjectFile(again, "fuzz.osl", back).ok)
            __builtin_trap();  // what was saved must read back
    }
    if (project.sectionType == sectionWeldedI || project.sectionType == sectionTwoWeb)
        computeWeldedProperties(project, project.sectionType);
    RecordingSurface surface;
    Report report;
    DrawOptions options;
    options.allSections = true;
    options.date = [] { return std::string("12.12.2026"); };
    report.draw(surface, project, options);
}

void fuzzProfileLibrary(const std::uint8_t* data, std::size_t size)
{
    static const char* const names[] = {"HEA",        "HEB",       "HEM",       "IPE",      "I",    "I_(VENE)",
                                        "IB_(VENE)",  "IS_(VENE)", "IK_(VENE)", "U",        "USP",  "U_(VENE)",
                                        "USP_(VENE)", "RUUTTORU",  "RISTTORU",  "YMARTORU", "OTHER"};
    if (size < 2)
        return;
    const std::string type = names[data[0] % 17];
    const int position = data[1];
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    std::vector<std::string> types;
    const LibraryResult index = parseProfileIndex(text, "profdef.txt", types);
    if (!index.ok())
        checkRefusal(index.message, index.shown);
    std::vector<std::string> entries;
    const LibraryResult list = parseProfileEntries(text, "fuzz.prf", type, entries);
    if (!list.ok())
        checkRefusal(list.message, list.shown);
    ProfileRecord profile;
    const LibraryResult loaded = parseProfile(text, "fuzz.prf", type, position, profile);
    if (!loaded.ok()) {
        checkRefusal(loaded.message, loaded.shown);
        return;
    }
    RecordingSurface surface;
    drawProfileSketch(surface, 300, 300, type, profile);
    ProjectRecord project;
    storeProfile(profile, 0, position, type, "NORM:", project);
    Report report;
    DrawOptions options;
    options.allSections = true;
    options.date = [] { return std::string(); };
    report.draw(surface, project, options);
}

}  // namespace rivo
