#include "analysis/OpenedProject.h"

#include <algorithm>
#include <cctype>

#include "analysis/WeldedSection.h"
#include "project/OutputFile.h"
#include "project/SteelGrades.h"

namespace rivo {

namespace {

// The section's values when no profile could be loaded: nothing.
void clearSectionValues(ProjectRecord& p)
{
    const ProjectRecord none;
    p.profH = none.profH;
    p.profB1 = none.profB1;
    p.profB2 = none.profB2;
    p.profTf1 = none.profTf1;
    p.profTf2 = none.profTf2;
    p.profTw = none.profTw;
    p.channelE0 = none.channelE0;
    p.secA = none.secA;
    p.secIy = none.secIy;
    p.secIz = none.secIz;
    p.secIt = none.secIt;
    p.secIw = none.secIw;
    p.secWely1 = none.secWely1;
    p.secWely2 = none.secWely2;
    p.secWply = none.secWply;
    p.secWelz1 = none.secWelz1;
    p.secWelz2 = none.secWelz2;
    p.secWplz = none.secWplz;
    p.secWplyFromWel = none.secWplyFromWel;
    p.secWplzFromWel = none.secWplzFromWel;
    p.secZc = none.secZc;
    p.secWeight = none.secWeight;
    p.secSurface = none.secSurface;
}

// The line of the project's file that holds the positions of a profile
// without a name.
constexpr int positionsLine = 11;

// `what` (lower case, without its full stop) as a refusal about line `line`
// of the project's file; without the file, a sentence of its own.
Words aboutLine(const ProjectSource* source, int line, const Words& what)
{
    if (source) {
        const std::string file = shownPath(source->fileName);
        const std::string at = line > 0 ? ", line " + std::to_string(line) : std::string();
        const std::string rida = line > 0 ? ", rida " + std::to_string(line) : std::string();
        return {"Project file " + file + at + ": " + what.en + ".",
                "Projektifail " + file + rida + ": " + what.et + "."};
    }
    const auto sentence = [](std::string text) {
        if (!text.empty())
            text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        return text + ".";
    };
    return {sentence(what.en), sentence(what.et)};
}

Words profileNotListed(const ProfileLibrary& library, const std::string& typeName, const std::string& entry)
{
    return {"the profile " + shownPath(entry) + " of type " + shownPath(typeName) + " is not in the profile library " +
                shownPath(library.folder()),
            "profiili " + shownPath(entry) + " (tüüp " + shownPath(typeName) + ") ei ole profiilikogus " +
                shownPath(library.folder())};
}

// Line 11's positions of a profile without a name: in the library's lists,
// and of a type of the project's own section type. Another profile, or one of
// another section type, must not stand for the one the project was made with.
LibraryResult checkStoredPositions(const ProjectRecord& project, const ProfileLibrary& library,
                                   const ProjectSource* source)
{
    const auto refused = [&](const Words& what) {
        return LibraryResult{LibraryError::outsideLibrary, aboutLine(source, positionsLine, what)};
    };
    const int typeIndex = project.profileTypeIndex;
    const int numberIndex = project.profileNumberIndex;
    const std::string folder = shownPath(library.folder());
    std::vector<std::string> types;
    if (LibraryResult r = library.readProfileTypes(types); !r.ok())
        return r;
    if (types.empty())
        return {};  // said by loading, as a library without types
    const std::string typeCount = std::to_string(types.size());
    const std::string lastType = std::to_string(types.size() - 1);
    if (typeIndex < 0 || static_cast<std::size_t>(typeIndex) >= types.size())
        return refused({"the profile type position " + std::to_string(typeIndex) + " is not in the profile library " +
                            folder + ", which lists " + typeCount + " types (positions 0 to " + lastType + ")",
                        "profiilitüübi järjekorranumbrit " + std::to_string(typeIndex) + " ei ole profiilikogus " +
                            folder + ", kus on " + typeCount + " tüüpi (järjekorranumbrid 0 kuni " + lastType + ")"});
    const std::string& typeName = types[static_cast<std::size_t>(typeIndex)];
    const ProfileType* type = profileTypeNamed(typeName);
    const std::string sectionType = std::to_string(project.sectionType);
    if (!type)
        return refused({"the profile type " + shownPath(typeName) + " at position " + std::to_string(typeIndex) +
                            " is not one the program knows, so it is not of section type " + sectionType,
                        "järjekorranumbril " + std::to_string(typeIndex) + " olev profiilitüüp " + shownPath(typeName) +
                            " ei ole programmile tuntud, seega ei ole see ristlõike tüübiga " + sectionType});
    if (type->code != project.sectionType)
        return refused({"the profile type " + shownPath(typeName) + " at position " + std::to_string(typeIndex) +
                            " is of section type " + std::to_string(type->code) + ", not " + sectionType,
                        "järjekorranumbril " + std::to_string(typeIndex) + " olev profiilitüüp " + shownPath(typeName) +
                            " on ristlõike tüübiga " + std::to_string(type->code) + ", mitte " + sectionType});
    std::vector<std::string> entries;
    if (LibraryResult r = library.listProfiles(typeName, entries); !r.ok())
        return r;
    if (entries.empty())
        return {};  // said by loading, as a type without profiles
    const std::string count = std::to_string(entries.size());
    const std::string last = std::to_string(entries.size() - 1);
    if (numberIndex < 0 || static_cast<std::size_t>(numberIndex) >= entries.size())
        return refused({"the profile position " + std::to_string(numberIndex) + " is not in the list of type " +
                            shownPath(typeName) + ", which has " + count + " profiles (positions 0 to " + last + ")",
                        "profiili järjekorranumbrit " + std::to_string(numberIndex) + " ei ole tüübi " +
                            shownPath(typeName) + " loetelus, kus on " + count +
                            " profiili (järjekorranumbrid 0 kuni " + last + ")"});
    return {};
}

// The project's steel grade sets f yk and f uk for the plates of its section,
// as confirming the section's dialog does; refused, naming the file's steel
// line, where the table does not cover the thickest plate.
LibraryResult applyGrade(ProjectRecord& project, const ProjectSource* source)
{
    if (std::optional<Words> why = applySteelGrade(project))
        return {LibraryError::gradeRefused, aboutLine(source, source ? source->places.lineOf("steel") : 0, *why)};
    return {};
}

}  // namespace

LibraryResult findProfile(const ProfileLibrary& library, const std::string& typeName, const std::string& entry,
                          int& typeIndex, int& numberIndex)
{
    const auto missing = [&] {
        return LibraryResult{LibraryError::profileMissing,
                             aboutLine(nullptr, 0, profileNotListed(library, typeName, entry))};
    };
    std::vector<std::string> types;
    if (LibraryResult r = library.readProfileTypes(types); !r.ok())
        return r;
    const auto type = std::find(types.begin(), types.end(), typeName);
    if (type == types.end())
        return missing();
    std::vector<std::string> entries;
    if (LibraryResult r = library.listProfiles(typeName, entries); !r.ok())
        return r;
    const auto number = std::find(entries.begin(), entries.end(), entry);
    if (number == entries.end())
        return missing();
    typeIndex = static_cast<int>(type - types.begin());
    numberIndex = static_cast<int>(number - entries.begin());
    return {};
}

LibraryResult loadStoredProfile(ProjectRecord& project, const ProfileLibrary& library, int typeIndex, int numberIndex)
{
    std::vector<std::string> types;
    if (LibraryResult r = library.readProfileTypes(types); !r.ok())
        return r;
    if (types.empty())
        return {LibraryError::damaged,
                {"The profile index in \"" + library.folder() + "\" lists no profile types.",
                 "Profiilikogu \"" + library.folder() + "\" indeksfailis ei ole ühtki profiilitüüpi."}};
    const int type = std::clamp(typeIndex, 0, static_cast<int>(types.size()) - 1);
    std::vector<std::string> entries;
    if (LibraryResult r = library.listProfiles(types[static_cast<std::size_t>(type)], entries); !r.ok())
        return r;
    if (entries.empty())
        return {LibraryError::damaged,
                {"The profile type " + types[static_cast<std::size_t>(type)] + " has no profiles.",
                 "Profiilitüübil " + types[static_cast<std::size_t>(type)] + " ei ole ühtki profiili."}};
    const int number = std::clamp(numberIndex, 0, static_cast<int>(entries.size()) - 1);
    ProfileRecord profile;
    profile.b = project.profB1;  // a circular tube leaves these as they were
    profile.r = project.r;
    if (LibraryResult r = library.loadProfile(types[static_cast<std::size_t>(type)], number, profile); !r.ok())
        return r;
    const ProfileType* info = profileTypeNamed(types[static_cast<std::size_t>(type)]);
    storeProfile(profile, type, number, entries[static_cast<std::size_t>(number)], info ? info->caption : "", project);
    return {};
}

LibraryResult recomputeOpenedSection(ProjectRecord& project, const ProfileLibrary& library, const ProjectSource* source)
{
    const int type = project.sectionType;
    if (isWeldedSection(type)) {
        computeWeldedProperties(project, type);
        return applyGrade(project, source);
    }
    if (type < sectionRolledI || type > sectionCircularTube)
        return applyGrade(project, source);
    int typeIndex = project.profileTypeIndex;
    int numberIndex = project.profileNumberIndex;
    // Positions alone would give another profile in a library of another
    // order, without a word; the name finds the one the project was made with.
    if (!project.profileTypeName.empty()) {
        const LibraryResult found =
            findProfile(library, project.profileTypeName, project.profileName, typeIndex, numberIndex);
        // Without the profile, or without the library, no other values may
        // stand for the section.
        if (found.error == LibraryError::profileMissing || found.error == LibraryError::indexMissing)
            clearSectionValues(project);
        if (found.error == LibraryError::profileMissing && source)
            return {LibraryError::profileMissing,
                    aboutLine(source, source->places.lineOf("profile"),
                              profileNotListed(library, project.profileTypeName, project.profileName))};
        if (!found.ok())
            return found;
    } else if (LibraryResult r = checkStoredPositions(project, library, source); !r.ok()) {
        if (r.error == LibraryError::indexMissing)
            clearSectionValues(project);
        return r;
    }
    ProjectRecord updated = project;
    if (LibraryResult r = loadStoredProfile(updated, library, typeIndex, numberIndex); !r.ok()) {
        if (r.error == LibraryError::indexMissing)
            clearSectionValues(project);
        return r;
    }
    if (LibraryResult r = applyGrade(updated, source); !r.ok())
        return r;
    project = updated;
    return {};
}

}  // namespace rivo
