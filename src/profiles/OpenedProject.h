#pragma once

#include <string>

#include "profiles/ProfileLibrary.h"
#include "project/ProjectRecord.h"

// An opened project's section properties are not in its file: they are
// recomputed as if the section's dialog had been confirmed unchanged, the
// welded girders from their plates, a rolled profile from the library at its
// stored positions (a position the library no longer has takes the nearest
// one). On failure the project is left as it was.
LibraryResult recomputeOpenedSection(ProjectRecord& project, const ProfileLibrary& library);

// The profile at the given positions of the library into `project`, as the
// rolled profile command does on OK; positions outside the lists take the
// nearest entry.
LibraryResult loadStoredProfile(ProjectRecord& project, const ProfileLibrary& library, int typeIndex,
                                int numberIndex);
