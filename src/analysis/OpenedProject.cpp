#include "analysis/OpenedProject.h"

#include <algorithm>

#include "analysis/WeldedSection.h"
#include "project/OutputFile.h"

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

}  // namespace

LibraryResult findProfile(const ProfileLibrary& library, const std::string& typeName, const std::string& entry,
                          int& typeIndex, int& numberIndex)
{
    const auto missing = [&] {
        return LibraryResult{LibraryError::profileMissing,
                             {"The profile " + shownPath(entry) + " of type " + shownPath(typeName) +
                                  " is not in the profile library " + shownPath(library.folder()) + ".",
                              "Profiili " + shownPath(entry) + " (tüüp " + shownPath(typeName) +
                                  ") ei ole profiilikogus " + shownPath(library.folder()) + "."}};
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

LibraryResult recomputeOpenedSection(ProjectRecord& project, const ProfileLibrary& library)
{
    const int type = project.sectionType;
    if (isWeldedSection(type)) {
        computeWeldedProperties(project, type);
        return {};
    }
    if (type < sectionRolledI || type > sectionCircularTube)
        return {};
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
        if (!found.ok())
            return found;
    }
    ProjectRecord updated = project;
    if (LibraryResult r = loadStoredProfile(updated, library, typeIndex, numberIndex); !r.ok()) {
        if (r.error == LibraryError::indexMissing)
            clearSectionValues(project);
        return r;
    }
    project = updated;
    return {};
}

}  // namespace rivo
