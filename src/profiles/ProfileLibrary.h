#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "project/ProfileTypes.h"
#include "project/ProjectFile.h"
#include "project/ProjectRecord.h"
#include "project/Words.h"

namespace rivo {

// The section tables of rolled and hollow profiles: the folder `Profiilid`
// with its index `profdef.txt` and one table file per profile type. Read-only;
// every call re-reads its file, so edits take effect at the next pick.

// One loaded profile, completed and with its self weight and surface. Table
// units: lengths mm, A cm², I cm⁴, W cm³, Iw cm⁶.
struct ProfileRecord {
    std::string typeName;  // the type it was loaded as, e.g. HEA
    std::string designation;
    int typeCode = 0;  // 1 I/H, 2 channel, 3 square, 4 rectangular, 5 circular hollow
    double h = 0, b = 0, tw = 0, tf = 0, r = 0;
    double A = 0, Iy = 0, Iz = 0, It = 0, Iw = 0;
    double Wely = 0, Welz = 0, Wply = 0, Wplz = 0;
    // Channels: the table gives no plastic modulus of that axis (0 or 1), so
    // the elastic one stands in for it.
    bool wplyFromWel = false, wplzFromWel = false;
    double e0 = 0;  // channels: centroid from the back of the web, mm
    double G = 0;   // kN/m
    double S = 0;   // m²/m
};

enum class LibraryError {
    none,
    indexMissing,    // profdef.txt cannot be opened
    tableMissing,    // the type's table file cannot be opened, or the type has none
    damaged,         // a file that cannot be read as a library file
    profileMissing,  // the library does not list the profile a project names
    outsideLibrary,  // a project's stored positions lie outside the library, or give another section type
    gradeRefused,    // a project's steel grade does not cover the thickest plate of its section
};

struct LibraryResult {
    LibraryResult() = default;
    // A failure, said in English and in Estonian.
    LibraryResult(LibraryError failure, Words why)
        : error(failure)
        , message(std::move(why.en))
        , shown(std::move(why.et))
    {
    }

    LibraryError error = LibraryError::none;
    std::string message;  // names the file (and the record) when something is wrong; the command line's
    std::string shown;    // the same in Estonian, for the window
    bool ok() const
    {
        return error == LibraryError::none;
    }
};

class ProfileLibrary {
public:
    explicit ProfileLibrary(std::string folder);

    const std::string& folder() const
    {
        return folder_;
    }

    // The type names of profdef.txt in file order (UTF-8).
    LibraryResult readProfileTypes(std::vector<std::string>& types) const;
    // The number-list entries of a type, e.g. "HEA 200", in file order.
    LibraryResult listProfiles(const std::string& typeName, std::vector<std::string>& entries) const;
    // The profile at `position` (from 0) of a type; a position past the end
    // loads the last one. Fields a type does not set keep what `record` held.
    LibraryResult loadProfile(const std::string& typeName, int position, ProfileRecord& record) const;

    // The bytes of a library file, read once for this object and its copies
    // (a dialog's browsing, a run over many projects); false when it cannot be
    // read.
    bool readLibraryFile(const std::string& path, std::string& text) const;

private:
    // What this object and its copies have read: a library is read once for
    // one open, one dialog or one run over many projects.
    struct Cache {
        std::map<std::string, std::optional<std::string>> files;
        std::optional<std::pair<LibraryResult, std::vector<std::string>>> types;
        std::map<std::string, std::pair<LibraryResult, std::vector<std::string>>> entries;
    };
    std::string folder_;
    std::shared_ptr<Cache> cache_;
};

// The same from a file's text already read; `path` names it in messages.
LibraryResult parseProfileIndex(const std::string& text, const std::string& path, std::vector<std::string>& types);
LibraryResult parseProfileEntries(const std::string& text, const std::string& path, const std::string& typeName,
                                  std::vector<std::string>& entries);
LibraryResult parseProfile(const std::string& text, const std::string& path, const std::string& typeName, int position,
                           ProfileRecord& record);

// Half up to n decimals: 2.5 -> 3, 2.4 -> 2, -2.5 -> -2.
double roundHalfUp(double x, int decimals);

// Completion of the values a table leaves out, and the derived self weight and
// surface (done by loadProfile; public for the tests).
void completeProfile(ProfileRecord& p);

// The profile into the project's section fields, in millimetre units, with
// its identity (the profile's type name and `entry`) and positions.
void storeProfile(const ProfileRecord& profile, int typeIndex, int numberIndex, const std::string& entry,
                  const std::string& caption, ProjectRecord& project);

// Where the library is: `override` when given; else `Profiilid` in the current
// folder when it is there; else the copy installed beside the program.
std::string resolveProfileFolder(const std::string& override, const std::string& programDir);

}  // namespace rivo
