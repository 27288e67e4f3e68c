#pragma once

#include <string>

#include "profiles/ProfileLibrary.h"
#include "project/ProjectFile.h"
#include "project/ProjectRecord.h"

namespace rivo {

// The file a project was read from, so that a refusal about what it holds
// names the file and the line as the reader's refusals do.
struct ProjectSource {
    std::string fileName;        // as the reader was given it
    ExtensionLinePlaces places;  // where its extension lines stood (readProjectFile's `places`)
};

// An opened project's section properties are not in its file: they are
// recomputed as if the section's dialog had been confirmed unchanged, the
// welded girders from their plates, a rolled profile from the library. A
// project that names its profile (`profileTypeName`, `profileName`) gets that
// profile wherever the library lists it now, with its positions there; an
// older one without a name gets the profile at its stored positions (line
// 11), which must lie in the library's lists and give a type of the project's
// section type (LibraryError::outsideLibrary otherwise: no other profile may
// stand for it). On failure the project is left as it was, except that a
// named profile the library does not list (LibraryError::profileMissing,
// naming the profile and the library folder) leaves the section without
// values: another profile's must not stand for it; so does a library folder
// without its index (LibraryError::indexMissing).
// With `source`, the refusals that concern the project's own lines
// (profileMissing, outsideLibrary) are whole messages naming the file and the
// line: "Project file "x.osl", line 16: the profile …".
// A project with a steel grade then gets the grade's f yk and f uk for the
// section's thickest plate (LibraryError::gradeRefused, naming the plate and
// the `steel` line, where the grade does not cover it).
LibraryResult recomputeOpenedSection(ProjectRecord& project, const ProfileLibrary& library,
                                     const ProjectSource* source = nullptr);

// Where the library lists the profile of type `typeName` with the number-list
// entry `entry`, both compared exactly; profileMissing when it does not.
LibraryResult findProfile(const ProfileLibrary& library, const std::string& typeName, const std::string& entry,
                          int& typeIndex, int& numberIndex);

// The profile at the given positions of the library into `project`, as the
// rolled profile command does on OK; positions outside the lists take the
// nearest entry.
LibraryResult loadStoredProfile(ProjectRecord& project, const ProfileLibrary& library, int typeIndex, int numberIndex);

}  // namespace rivo
