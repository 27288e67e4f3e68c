/*
 * Keeps a project's load combinations in two places: the first in the record's own force fields
 * and name, the rest in moreCombinations. These functions convert between that split and one flat
 * list. combinationsOf joins the two parts. setCombinations splits a list back, writing its front
 * through applyForces. Both moments and shear forces are stored as absolute values on every path
 * into the record. trimmedName, combinationNameProblem and firstRepeatedName are separate checks
 * that callers run before storing names.
 */
#include "project/Combinations.h"

#include <cmath>
#include <unordered_set>

#include "project/TextCodec.h"

namespace rivo {

LoadCombination firstCombination(const ProjectRecord& p)
{
    return {p.combinationName,
            p.NEd,
            std::fabs(p.MyEd),
            std::fabs(p.MzEd),
            std::fabs(p.VyEd),
            std::fabs(p.VzEd),
            p.psi,
            p.psiZ,
            p.stiffR,
            p.spanForce};
}

std::vector<LoadCombination> combinationsOf(const ProjectRecord& p)
{
    std::vector<LoadCombination> all;
    // combinationCount is 1 plus the size of moreCombinations, so neither insertion below
    // reallocates.
    all.reserve(combinationCount(p));
    all.push_back(firstCombination(p));
    all.insert(all.end(), p.moreCombinations.begin(), p.moreCombinations.end());
    return all;
}

void applyForces(ProjectRecord& r, const LoadCombination& c)
{
    r.NEd = c.NEd;
    r.MyEd = std::fabs(c.MyEd);
    r.MzEd = std::fabs(c.MzEd);
    r.VyEd = std::fabs(c.VyEd);
    r.VzEd = std::fabs(c.VzEd);
    r.psi = c.psi;
    r.psiZ = c.psiZ;
    r.stiffR = c.REd;
    r.spanForce = c.FEd;
}

void setCombinations(ProjectRecord& p, std::vector<LoadCombination> combinations)
{
    // An empty list leaves the project as it was, since the record always holds a first
    // combination in its own fields.
    if (combinations.empty())
        return;
    applyForces(p, combinations.front());
    p.combinationName = combinations.front().name;
    // The front has been copied into the record, so only the second combination onward stays in
    // moreCombinations. Its magnitudes are taken so that every stored combination matches what
    // applyForces keeps for the first.
    combinations.erase(combinations.begin());
    for (LoadCombination& c : combinations) {
        c.MyEd = std::fabs(c.MyEd);
        c.MzEd = std::fabs(c.MzEd);
        c.VyEd = std::fabs(c.VyEd);
        c.VzEd = std::fabs(c.VzEd);
    }
    p.moreCombinations = std::move(combinations);
}

std::string trimmedName(const std::string& name)
{
    // Only ASCII spaces are trimmed, so "  KK 2 " gives "KK 2". A name of spaces only gives "",
    // which combinationNameProblem refuses as empty. A tab at either end stays and is refused
    // there as a control character.
    const std::size_t start = name.find_first_not_of(' ');
    if (start == std::string::npos)
        return {};
    const std::size_t end = name.find_last_not_of(' ');
    return name.substr(start, end - start + 1);
}

std::optional<Words> combinationNameProblem(const std::string& name)
{
    if (name.empty())
        return Words{"the combination has no name", "kombinatsioonil puudub nimi"};
    if (utf8Length(name) > static_cast<std::size_t>(maxCombinationNameLength))
        return Words{"the combination name is longer than 40 characters", "kombinatsiooni nimi on pikem kui 40 märki"};
    if (name.find_first_of("\t\r\n") != std::string::npos || firstControlCharacter(name))
        return Words{"the combination name holds a tab, a line break or another control character",
                     "kombinatsiooni nimes on tabulaator, reavahetus või muu juhtmärk"};
    std::string encoded;
    // The encoded bytes are thrown away: the conversion only tests that every character has a
    // Windows-1257 form.
    if (!utf8ToCp1257(name, encoded))
        return Words{"the combination name holds a character Windows-1257 cannot hold",
                     "kombinatsiooni nimes on märk, mida Windows-1257 ei sisalda"};
    return std::nullopt;
}

std::optional<std::size_t> firstRepeatedName(const std::vector<LoadCombination>& combinations)
{
    std::unordered_set<std::string> seen;
    seen.reserve(combinations.size());
    // insert's second is false when the name is already in the set, so the later copy's index is
    // returned. For names A, B, A the result is 2.
    for (std::size_t i = 0; i < combinations.size(); ++i)
        if (!seen.insert(combinations[i].name).second)
            return i;
    return std::nullopt;
}

}  // namespace rivo
