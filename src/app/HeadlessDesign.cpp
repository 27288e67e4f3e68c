/*
 * Runs the command line's --design. It checks the options, reads any combinations CSV, opens the
 * project and the profile library, and searches either the named rolled profile types or a welded
 * girder space. The ranked entries go to standard output as CSV. With --apply, the first entry is
 * written into the project file. Any refusal before the search returns 2 with nothing printed.
 * Otherwise the result depends on the first entry alone: 0 if it passes, 1 if it does not or if
 * applying it fails.
 */
#include "app/HeadlessDesign.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include <QCoreApplication>

#include "project/Combinations.h"
#include "project/OutputFile.h"
#include "project/ProjectFile.h"
#include "report/BatchSummary.h"

namespace rivo {

namespace {

void say(const std::string& message)
{
    sayHeadless(message);
}

// Text cut at every `separator`, empty pieces kept.
std::vector<std::string> piecesOf(const std::string& text, char separator)
{
    // The list starts with one empty piece, so "" gives [""], "a,,b" gives ["a","","b"], and "a,"
    // gives ["a",""]; callers therefore see every empty piece.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// A number as the command line writes it: digits with a decimal point.
std::optional<double> numberOf(const std::string& text)
{
    // std::from_chars would accept a leading '-', so both signs are refused here to allow only
    // unsigned numbers. "12.5x" fails the end check, and "inf" or "nan", which from_chars parses,
    // fail the isfinite check.
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "MIN:MAX" or "MIN:MAX:STEP" (`count` pieces), each a number.
std::optional<std::vector<double>> numbersOf(const std::string& text, std::size_t count, char separator)
{
    // With count 0 any number of pieces is allowed. An empty text still fails, because its single
    // empty piece is not a number.
    std::vector<double> values;
    for (const std::string& piece : piecesOf(text, separator)) {
        const std::optional<double> v = numberOf(piece);
        if (!v)
            return std::nullopt;
        values.push_back(*v);
    }
    if (count > 0 && values.size() != count)
        return std::nullopt;
    return values;
}

}  // namespace

std::optional<std::string> designTypeNames(const std::string& given, std::vector<std::string>& names)
{
    names.clear();
    // "IPE,,HEA" and an empty argument are refused for the empty name, and "IPE,IPE" is refused as
    // a repeat. Order is kept for the search.
    for (const std::string& name : piecesOf(given, ',')) {
        if (name.empty())
            return "--design needs profile type names separated by single commas, or welded, not " + shownPath(given) +
                   ".";
        if (std::find(names.begin(), names.end(), name) != names.end())
            return "--design names the profile type " + shownPath(name) + " twice.";
        names.push_back(name);
    }
    return std::nullopt;
}

std::optional<std::string> girderSpaceOf(const ExportRequest& request, const ProjectRecord& project, GirderSpace& space)
{
    // The project's defaults come first. Each option then replaces only its own fields, so --b
    // alone leaves the depth range as the project gives it.
    space = defaultGirderSpace(project);
    if (request.depths) {
        const auto h = numbersOf(*request.depths, 3, ':');
        if (!h)
            return "--h needs MIN:MAX:STEP in millimetres, not " + shownPath(*request.depths) + ".";
        space.hMin = (*h)[0];
        space.hMax = (*h)[1];
        space.hStep = (*h)[2];
        // The step is checked here because a zero step would never advance through the depth
        // range. All other consistency checks wait for girderSpaceProblem, after every option has
        // been applied.
        if (space.hStep <= 0)
            return "--h needs a step above 0, not " + shownPath(*request.depths) + ".";
    }
    if (request.widths) {
        const auto b = numbersOf(*request.widths, 2, ':');
        if (!b)
            return "--b needs MIN:MAX in millimetres, not " + shownPath(*request.widths) + ".";
        space.bMin = (*b)[0];
        space.bMax = (*b)[1];
    }
    if (request.thicknesses) {
        const auto t = numbersOf(*request.thicknesses, 0, ',');
        if (!t)
            return "--t needs plate thicknesses in millimetres separated by commas, not " +
                   shownPath(*request.thicknesses) + ".";
        space.thicknesses = *t;
    }
    space.freeFlanges = request.freeFlanges;
    if (const std::optional<Words> why = girderSpaceProblem(space))
        return "--design welded: " + why->en + ".";
    return std::nullopt;
}

int runHeadlessDesign(const ExportRequest& request)
{
    // designTypes must be set by the caller. Only the exact word "welded" selects the girder
    // search; anything else is read as type names.
    const bool welded = *request.designTypes == "welded";
    std::vector<std::string> types;
    if (!welded)
        if (const std::optional<std::string> why = designTypeNames(*request.designTypes, types)) {
            say(*why);
            return 2;
        }
    // Girder-only options given with type names are refused rather than ignored.
    if (!welded && (request.depths || request.widths || request.thicknesses || request.freeFlanges)) {
        say("--h, --b, --t and --free-flanges go with --design welded.");
        return 2;
    }
    if (request.projectFile.empty()) {
        say("--design needs the project file.");
        return 2;
    }
    std::optional<CombinationCsvResult> csv;
    // The combinations file is read before the project, so a fault in the CSV is reported first
    // and stops the run with 2.
    if (!readRequestedCombinations(request, csv))
        return 2;
    const std::string libraryFolder =
        resolveProfileFolder(request.profilesDir, QCoreApplication::applicationDirPath().toStdString());
    const ProfileLibrary library(libraryFolder);
    ProjectRecord project;
    ProjectSource source;
    if (!openRequestedProject(request.projectFile, library, project, source))
        return 2;
    const StiffenerOrigin origin = source.places.stiffenerOrigin();
    // The search runs on a copy that carries the CSV's combinations. The original project keeps
    // its own combinations, and that original is what --apply writes back.
    ProjectRecord checked = project;
    if (csv)
        setCombinations(checked, combinationsFor(*csv, firstCombination(project)));

    DesignResult result;
    if (welded) {
        GirderSpace space;
        if (const std::optional<std::string> why = girderSpaceOf(request, project, space)) {
            say(*why);
            return 2;
        }
        result = designGirder(checked, space, origin);
    } else if (const LibraryResult r = designRolled(checked, library, types, origin, result); !r.ok()) {
        say("--design: " + r.message + ".");
        return 2;
    }

    // Skipped sections are only reported on standard error; the table and the exit status do not
    // depend on them.
    if (result.skipped > 0)
        say(std::to_string(result.skipped) + " of the sections were left out: the project's f yk is not its steel's "
                                             "at the thickness of their plates.");
    // The table is printed even when no entry passes, and it is flushed before anything else can
    // exit.
    const std::string table = designCsv(result.entries);
    std::fwrite(table.data(), 1, table.size(), stdout);
    std::fflush(stdout);
    const DesignEntry* first = result.entries.empty() || !result.entries.front().ok ? nullptr : &result.entries.front();
    if (!first)
        return 1;
    if (request.apply) {
        // The project's own combinations stay: only the section changes.
        if (welded) {
            // Plates or profile are applied to the unmodified project, so the saved file gets the
            // new section but not the combinations from the CSV.
            if (const std::optional<Words> why = applyGirderPlates(project, first->girderType, first->plates, origin)) {
                say(why->en);
                return 1;
            }
        } else if (const LibraryResult r =
                       applyRolledProfile(project, library, first->typeIndex, first->numberIndex, origin);
                   !r.ok()) {
            say(r.message);
            return 1;
        }
        // The result is written back over the same project file that was read.
        if (const FileResult saved = writeProjectFile(request.projectFile, project); !saved.ok) {
            say(saved.message);
            return 1;
        }
    }
    return 0;
}

}  // namespace rivo
