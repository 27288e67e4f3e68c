#pragma once

#include <optional>
#include <string>
#include <vector>

#include "project/ProjectRecord.h"
#include "project/Words.h"

namespace rivo {

// Most load combinations a project holds: more are refused.
inline constexpr int maxCombinations = 10000;
// Longest combination name, in characters.
inline constexpr int maxCombinationNameLength = 40;
// The name of a project's only combination until the user names it.
inline constexpr const char* defaultCombinationName = "KK1";

// Every combination of the project in its order; the first is the record's
// own forces.
std::vector<LoadCombination> combinationsOf(const ProjectRecord& project);

// The project's first combination.
LoadCombination firstCombination(const ProjectRecord& project);

// How many combinations the project has.
inline std::size_t combinationCount(const ProjectRecord& project)
{
    return 1 + project.moreCombinations.size();
}

// Replaces the project's combinations; `combinations` is not empty.
void setCombinations(ProjectRecord& project, std::vector<LoadCombination> combinations);

// The combination's forces into the record's fields (its name stays).
void applyForces(ProjectRecord& record, const LoadCombination& c);

// A name without the blanks at either end.
std::string trimmedName(const std::string& name);

// Why `name` (UTF-8, trimmed) cannot name a combination: empty, over 40
// characters, a tab, line break or other control character, or a character
// Windows-1257 cannot hold.
std::optional<Words> combinationNameProblem(const std::string& name);

// The first name in `combinations` that repeats an earlier one (compared
// character for character), as its index.
std::optional<std::size_t> firstRepeatedName(const std::vector<LoadCombination>& combinations);

}  // namespace rivo
