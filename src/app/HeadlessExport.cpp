/*
 * Holds the command line's non-design paths: a single project's exports and save, a batch summary
 * over many projects, and the parsing of arguments into an ExportRequest. Each run reads the
 * combinations CSV first. It then refuses unknown formats, outputs that lead to a project file,
 * and any output that would overwrite an input, all before a project is opened or a file is
 * written. The batch streams CSV rows, or gathers rows for a workbook, into one AtomicOutput that
 * is committed at the end. Exit status is 0 on success, 1 when writing fails and 2 for refused
 * input or an incomplete batch.
 */
#include "app/HeadlessExport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <optional>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <QCoreApplication>

#include "analysis/OpenedProject.h"
#include "app/FirmSettings.h"
#include "app/RunFiles.h"
#include "project/Combinations.h"
#include "project/OutputFile.h"
#include "project/ProjectFile.h"
#include "qt/ReportExport.h"
#include "report/BatchSummary.h"
#include "report/SummaryXlsx.h"

namespace rivo {

namespace {

// The window's firm block from the settings, and the day of the run on
// every page of every report it writes.
DrawOptions headlessOptions()
{
    DrawOptions options;
    options.firm = loadFirm();
    // The date is captured once, when the options are built, and the lambda returns that same
    // text, so every page of every report in a run shows one day even if the run crosses midnight.
    options.date = [date = currentDateText()] { return date; };
    return options;
}

void say(const std::string& message)
{
    sayHeadless(message);
}

// An output that would replace one of the run's inputs: nothing of the run
// is written.
int refuseClash(const std::string& output, const std::string& input)
{
    say("the output " + shownPath(output) + " would overwrite the input " + shownPath(input) +
        "; nothing was written.");
    return 2;
}

// Whether `output`, or any page of it when it is a PNG export, is an input.
std::optional<std::string> inputOverwrittenBy(const RunInputs& inputs, const std::string& output)
{
    // A PNG export can write one file per page, so each page's name is checked against the inputs,
    // not just the given name.
    if (endsWithSuffix(output, ".png"))
        return inputs.overwrittenByPages(output);
    return inputs.overwrittenBy(output);
}

// An export or a save that leads, through links, to a project file would
// replace a project with something else.
bool refusesProjectTarget(const std::string& output, const std::string& what)
{
    if (!leadsToProjectFile(output))
        return false;
    say("cannot write " + what + " to " + shownPath(output) + ": it leads to a project file (.osl).");
    return true;
}

}  // namespace

void sayHeadless(const std::string& message)
{
    std::fprintf(stderr, "rivovuvovo: %s\n", oneLineMessage(message).c_str());
}

bool readRequestedCombinations(const ExportRequest& request, std::optional<CombinationCsvResult>& csv)
{
    // Without a file, csv stays empty, which callers read as "keep the project's own
    // combinations".
    if (request.combinationsFile.empty())
        return true;
    CombinationCsvResult read = readCombinationCsv(request.combinationsFile, LoadCombination{});
    if (read.fault) {
        // As compilers say where a file is at fault: "<file>:<line>: …".
        std::fprintf(stderr, "%s\n",
                     oneLineMessage(combinationCsvMessage(request.combinationsFile, *read.fault)).c_str());
        return false;
    }
    // csv is set only on success, so a failed read leaves the caller's optional untouched.
    csv = std::move(read);
    return true;
}

bool openRequestedProject(const std::string& file, const ProfileLibrary& library, ProjectRecord& project,
                          ProjectSource& source)
{
    // The source records the file name before reading, so the section recompute can refer to it.
    source = {file, {}};
    if (const FileResult read = readProjectFile(file, project, &source.places); !read.ok) {
        say(read.message);
        return false;
    }
    // As if the section's dialog had been confirmed unchanged.
    if (const LibraryResult section = recomputeOpenedSection(project, library, &source); !section.ok()) {
        say(sectionRefusal(file, section));
        return false;
    }
    return true;
}

int runHeadlessExport(const ExportRequest& request)
{
    std::optional<CombinationCsvResult> csv;
    if (!readRequestedCombinations(request, csv))
        return 2;
    // Every output's format and target are checked before the CSV result is used or the project is
    // opened.
    for (const std::string& out : request.outputs) {
        if (!isExportFormat(out)) {
            say("cannot export to " + shownPath(out) + ": the format is not one of .pdf, .png, .txt, .json.");
            return 2;
        }
        if (refusesProjectTarget(out, "the report"))
            return 2;
    }
    // A save needs both an .osl name and a project to read. Without them there would be nothing,
    // or the wrong kind of file, to write.
    if (!request.savePath.empty() && !endsWithSuffix(request.savePath, ".osl")) {
        say("the saved project must be a .osl file, not " + shownPath(request.savePath) + ".");
        return 2;
    }
    if (!request.savePath.empty() && request.projectFile.empty()) {
        say("--save needs the project file to read.");
        return 2;
    }

    const std::string libraryFolder =
        resolveProfileFolder(request.profilesDir, QCoreApplication::applicationDirPath().toStdString());
    // Every file in the profile library folder counts as an input, so an export or save into that
    // folder under a library file's name is refused.
    RunInputs inputs;
    if (!request.projectFile.empty())
        inputs.add(request.projectFile);
    if (!request.combinationsFile.empty())
        inputs.add(request.combinationsFile);
    inputs.addEveryFileIn(libraryFolder);
    // All clash checks finish before the project is opened, so a refused run writes nothing.
    for (const std::string& out : request.outputs)
        if (const std::optional<std::string> input = inputOverwrittenBy(inputs, out))
            return refuseClash(out, *input);
    if (!request.savePath.empty())
        if (const std::optional<std::string> input = inputs.overwrittenBy(request.savePath))
            return refuseClash(request.savePath, *input);

    ProjectRecord project;
    ProjectSource source;
    // With no project file, the default-constructed ProjectRecord is exported as it stands.
    if (!request.projectFile.empty() &&
        !openRequestedProject(request.projectFile, ProfileLibrary(libraryFolder), project, source))
        return 2;

    // Combinations are set before the save, so --save stores the project with the CSV's
    // combinations.
    if (csv)
        setCombinations(project, combinationsFor(*csv, firstCombination(project)));

    // The project as the window saves it, after every option that changes it.
    if (!request.savePath.empty()) {
        // The save happens before any export. A later export failure returns 1 but leaves the
        // saved project in place.
        const FileResult saved = writeProjectFile(request.savePath, project);
        if (!saved.ok) {
            say(saved.message);
            return 1;
        }
    }

    DrawOptions options = headlessOptions();
    options.allSections = request.allSections;
    options.allCombinations = request.allCombinations;
    // Outputs are written in order, and the first failure stops the run; reports already written
    // stay.
    for (const std::string& out : request.outputs) {
        const FileResult written = exportReport(project, options, out);
        if (!written.ok) {
            say(written.message);
            return 1;
        }
        if (!written.notice.empty())
            say(written.notice);
    }
    return 0;
}

namespace {

// "pdf", ".pdf" or "report.pdf": the format's suffix, or empty.
std::string formatOf(const std::string& value)
{
    // "pdf" and ".pdf" become "x.pdf" so isExportFormat can judge them. The suffix is then
    // lowercased, so "REPORT.PDF" yields "pdf".
    const std::string name = value.find('.') == std::string::npos ? "x." + value
                             : value.front() == '.'               ? "x" + value
                                                                  : value;
    if (!isExportFormat(name))
        return {};
    std::string suffix = name.substr(name.rfind('.') + 1);
    for (char& c : suffix)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return suffix;
}

// "projektid/tala.osl" and "pdf": "projektid/tala.pdf".
std::string besideProject(const std::string& project, const std::string& suffix)
{
    const std::size_t slash = project.rfind('/');
    const std::size_t dot = project.rfind('.');
    // A dot directly after the last slash or at the start, as in "dir/.osl", is not taken as a
    // suffix: "dir/.osl" gives "dir/.osl.pdf", and "a.b/tala" gives "a.b/tala.pdf".
    const bool hasSuffix = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasSuffix ? project.substr(0, dot) : project) + "." + suffix;
}

// The projects of the run: files as given, a folder as its projects by name.
// False, having said why, when a folder cannot be listed or nothing is found.
bool projectsOfTheRun(const std::vector<std::string>& given, std::vector<std::string>& files)
{
    std::vector<std::string> emptyFolders;
    for (const std::string& name : given) {
        struct stat info { };
        // A name that cannot be stat'ed is kept as a file, so a missing project shows up later as
        // an unread row instead of stopping the run here.
        if (::stat(name.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            files.push_back(name);
            continue;
        }
        std::vector<std::string> inFolder;
        if (const std::optional<std::string> why = projectFilesIn(name, inFolder)) {
            say("cannot list the folder " + shownPath(name) + ": " + *why + ".");
            return false;
        }
        if (inFolder.empty())
            emptyFolders.push_back(name);
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    // If any project was found, empty folders are passed over silently; they are named only when
    // the whole run finds nothing.
    if (!files.empty())
        return true;
    std::string folders;
    for (const std::string& folder : emptyFolders)
        folders += (folders.empty() ? "" : ", ") + shownPath(folder);
    say("no project (.osl) found in " + (folders.empty() ? std::string("what was given") : folders) +
        "; nothing was written.");
    return false;
}

// Where a report of the batch would go through a symbolic link: the first
// such file, or nothing. A batch writes only files of its own making.
std::optional<std::string> linkAmongReportFiles(const ProjectRecord& project, const DrawOptions& options,
                                                const std::string& report)
{
    for (const std::string& file : exportTargets(project, options, report)) {
        struct stat info { };
        // lstat looks only at the file itself, so a link in the last component is caught, but
        // links in the directories above it are not.
        if (::lstat(file.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
            return file;
    }
    return std::nullopt;
}

}  // namespace

int runBatchSummary(const ExportRequest& request, const std::string& programDir, ReportExporter exporter)
{
    std::optional<CombinationCsvResult> csv;
    if (!readRequestedCombinations(request, csv))
        return 2;
    // --save is refused here because a batch has no single project to save.
    if (!request.savePath.empty()) {
        say("--save takes one project; it does not go with --summary.");
        return 2;
    }
    std::vector<std::string> formats;
    for (const std::string& out : request.outputs) {
        const std::string suffix = formatOf(out);
        if (suffix.empty()) {
            say("cannot export to " + shownPath(out) + ": the format is not one of .pdf, .png, .txt, .json.");
            return 2;
        }
        formats.push_back(suffix);
    }
    // A summary name with any other suffix is refused before the projects are listed.
    const bool workbook = endsWithSuffix(request.summaryPath, ".xlsx");
    if (!workbook && !endsWithSuffix(request.summaryPath, ".csv")) {
        say("the summary's output must be a .csv or .xlsx file, not " + shownPath(request.summaryPath));
        return 2;
    }
    if (refusesProjectTarget(request.summaryPath, "the summary"))
        return 2;

    std::vector<std::string> files;
    if (!projectsOfTheRun(request.projectFiles, files))
        return 2;

    // Nothing is written before every output is known not to be an input.
    const std::string libraryFolder = resolveProfileFolder(request.profilesDir, programDir);
    {
        RunInputs inputs;
        for (const std::string& file : files)
            inputs.add(file);
        if (!request.combinationsFile.empty())
            inputs.add(request.combinationsFile);
        inputs.addEveryFileIn(libraryFolder);
        if (const std::optional<std::string> input = inputs.overwrittenBy(request.summaryPath))
            return refuseClash(request.summaryPath, *input);
        for (const std::string& file : files)
            for (const std::string& suffix : formats)
                if (const std::optional<std::string> input = inputOverwrittenBy(inputs, besideProject(file, suffix)))
                    return refuseClash(besideProject(file, suffix), *input);
    }

    // The table is opened before any report is written. A CSV's rows go out
    // as they come: a run over thousands of projects keeps none of them; a
    // workbook keeps each row's texts and forces until its end.
    AtomicOutput table;
    if (const FileResult opened = table.open(request.summaryPath, "summary"); !opened.ok) {
        say(opened.message);
        return 1;
    }
    // A CSV gets its header as soon as it is opened, while a workbook writes nothing until all
    // rows are gathered.
    if (const FileResult written = workbook ? FileResult() : table.append(summaryCsvHeader()); !written.ok) {
        say(written.message);
        return 1;
    }
    std::vector<SummarySheetRow> sheetRows;

    // The library is opened once for every project of the run.
    const ProfileLibrary library(libraryFolder);
    // Progress is shown only for more than five projects and only on a terminal. "\r" and "\033[K"
    // rewrite one status line in place.
    const bool progress = files.size() > 5 && isatty(STDERR_FILENO);
    bool incomplete = false;
    DrawOptions options = headlessOptions();
    options.allSections = request.allSections;
    options.allCombinations = request.allCombinations;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i];
        if (progress)
            std::fprintf(stderr, "\rrivovuvovo: %zu/%zu %s\033[K", i + 1, files.size(), shownPath(file).c_str());
        SummaryTableRow row = summaryTableRow(file, library, csv ? &*csv : nullptr);
        // An unread project marks the run incomplete, so it ends with 2, but its row is still
        // written and the batch goes on.
        incomplete = incomplete || !row.read;
        std::string notes;
        // Each report failure first breaks the progress line, then reports the message, adds it in
        // Estonian to the row's notes and marks the run incomplete.
        const auto note = [&](const std::string& message) {
            if (progress)
                std::fputc('\n', stderr);
            say(message);
            notes += (notes.empty() ? "" : "; ") + ("aruannet ei õnnestunud kirjutada: " + message);
            incomplete = true;
        };
        // A project that could not be read gets no reports, only its summary row.
        for (const std::string& suffix : row.project ? formats : std::vector<std::string>()) {
            const std::string report = besideProject(file, suffix);
            if (const std::optional<std::string> link = linkAmongReportFiles(*row.project, options, report)) {
                note("Cannot write report " + shownPath(*link) +
                     ": it is a symbolic link, and a batch writes through none.");
                continue;
            }
            // The exporter is passed in, so the batch writes reports through whatever function the
            // caller supplies.
            const FileResult written = exporter(*row.project, options, report);
            if (!written.ok)
                note(written.message);
            else if (!written.notice.empty())
                say(written.notice);
        }
        if (!notes.empty()) {
            // The row's last field takes the remarks, and the report notes are appended to any
            // remark already there.
            std::string& remark = row.fields.back();
            remark = oneLineMessage(remark.empty() ? notes : remark + "; " + notes);
        }
        if (workbook)
            sheetRows.push_back(sheetRowOf(row));
        else if (const FileResult written = table.append(summaryCsvLine(row)); !written.ok) {
            if (progress)
                std::fputc('\n', stderr);
            say(written.message);
            return 1;
        }
    }
    if (progress)
        std::fputc('\n', stderr);
    if (workbook) {
        std::string bytes;
        // The workbook is built from all rows at the end and carries today's stamp with
        // PROJECT_VERSION.
        FileResult made = summaryWorkbook(sheetRows, stampOfToday(PROJECT_VERSION), request.summaryPath, bytes);
        if (made.ok)
            made = table.append(bytes);
        if (!made.ok) {
            say(made.message);
            return 1;
        }
    }
    if (const FileResult committed = table.commit(); !committed.ok) {
        say(committed.message);
        return 1;
    }
    // The summary is committed even for an incomplete run, which then exits with 2.
    return incomplete ? 2 : 0;
}

ExportRequest exportRequestOf(int argc, char** argv)
{
    ExportRequest request;
    // "--name value" or "--name=value"; the parser has refused anything else.
    auto valueOf = [&](const std::string& name, int& i, std::string& value) {
        const std::string arg = argv[i];
        if (arg == name && i + 1 < argc) {
            value = argv[++i];
            return true;
        }
        if (arg.rfind(name + "=", 0) == 0) {
            value = arg.substr(name.size() + 1);
            return true;
        }
        return false;
    };
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string value;
        // Every non-option argument, including "-" and everything after "--", is appended to
        // projectFiles, and projectFile keeps the last one.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            request.projectFile = arg;
            request.projectFiles.push_back(arg);
        } else if (arg == "--")
            optionsEnded = true;
        else if (valueOf("--export", i, value))
            request.outputs.push_back(value);
        else if (valueOf("--summary", i, value))
            request.summaryPath = value;
        else if (valueOf("--save", i, value))
            request.savePath = value;
        else if (valueOf("--profiles", i, value))
            request.profilesDir = value;
        else if (valueOf("--combinations", i, value))
            request.combinationsFile = value;
        else if (valueOf("--design", i, value))
            request.designTypes = value;
        else if (valueOf("--h", i, value))
            request.depths = value;
        else if (valueOf("--b", i, value))
            request.widths = value;
        else if (valueOf("--t", i, value))
            request.thicknesses = value;
        else if (arg == "--free-flanges")
            request.freeFlanges = true;
        else if (arg == "--apply")
            request.apply = true;
        else if (arg == "--all-sections")
            request.allSections = true;
        else if (arg == "--all-combinations")
            request.allCombinations = true;
    }
    return request;
}

}  // namespace rivo
