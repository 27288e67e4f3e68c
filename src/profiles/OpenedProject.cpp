#include "profiles/OpenedProject.h"

#include <algorithm>

#include "analysis/WeldedSection.h"

LibraryResult loadStoredProfile(ProjectRecord& project, const ProfileLibrary& library, int typeIndex, int numberIndex)
{
    std::vector<std::string> types;
    if (LibraryResult r = library.readProfileTypes(types); !r.ok())
        return r;
    if (types.empty())
        return {LibraryError::damaged, "The profile index in \"" + library.folder() + "\" lists no profile types."};
    const int type = std::clamp(typeIndex, 0, static_cast<int>(types.size()) - 1);
    std::vector<std::string> entries;
    if (LibraryResult r = library.listProfiles(types[static_cast<std::size_t>(type)], entries); !r.ok())
        return r;
    if (entries.empty())
        return {LibraryError::damaged, "The profile type " + types[static_cast<std::size_t>(type)] + " has no profiles."};
    const int number = std::clamp(numberIndex, 0, static_cast<int>(entries.size()) - 1);
    ProfileRecord profile;
    profile.b = project.profB1;  // a circular tube leaves these as they were
    profile.r = project.r;
    if (LibraryResult r = library.loadProfile(types[static_cast<std::size_t>(type)], number, profile); !r.ok())
        return r;
    const ProfileType* info = profileTypeNamed(types[static_cast<std::size_t>(type)]);
    storeProfile(profile, type, number, entries[static_cast<std::size_t>(number)], info ? info->caption : "",
                 project);
    return {};
}

LibraryResult recomputeOpenedSection(ProjectRecord& project, const ProfileLibrary& library)
{
    const int type = project.sectionType;
    if (type == typeWeldedI || type == typeTwoWeb) {
        computeWeldedProperties(project, type);
        return {};
    }
    if (type < 1 || type > 5)
        return {};
    ProjectRecord updated = project;
    if (LibraryResult r = loadStoredProfile(updated, library, project.profileTypeIndex, project.profileNumberIndex);
        !r.ok())
        return r;
    project = updated;
    return {};
}
