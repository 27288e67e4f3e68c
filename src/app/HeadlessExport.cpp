#include "app/HeadlessExport.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <QCoreApplication>

#include "analysis/OpenedProject.h"
#include "project/OutputFile.h"
#include "project/ProjectFile.h"
#include "qt/ReportExport.h"
#include "report/BatchSummary.h"

namespace rivo {

namespace {
void say(const std::string& message)
{
    std::fprintf(stderr, "rivovuvovo: %s\n", message.c_str());
}
}  // namespace

int runHeadlessExport(const ExportRequest& request)
{
    for (const std::string& out : request.outputs) {
        if (!isExportFormat(out)) {
            say("cannot export to " + shownPath(out) + ": the format is not one of .pdf, .png, .txt, .json.");
            return 2;
        }
    }

    ProjectRecord project;
    if (!request.projectFile.empty()) {
        const FileResult read = readProjectFile(request.projectFile, project);
        if (!read.ok) {
            say(read.message);
            return 2;
        }
        // As if the section's dialog had been confirmed unchanged.
        const ProfileLibrary library(
            resolveProfileFolder(request.profilesDir, QCoreApplication::applicationDirPath().toStdString()));
        const LibraryResult section = recomputeOpenedSection(project, library);
        if (!section.ok()) {
            say(shownPath(request.projectFile) + ": the section cannot be computed. " + section.message);
            return 2;
        }
    }

    DrawOptions options;
    options.allSections = request.allSections;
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
    const std::string name = value.find('.') == std::string::npos ? "x." + value
                             : value.front() == '.'               ? "x" + value
                                                                  : value;
    if (!isExportFormat(name))
        return {};
    return name.substr(name.rfind('.') + 1);
}

// "projektid/tala.osl" and "pdf": "projektid/tala.pdf".
std::string besideProject(const std::string& project, const std::string& suffix)
{
    const std::size_t slash = project.rfind('/');
    const std::size_t dot = project.rfind('.');
    const bool hasSuffix = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasSuffix ? project.substr(0, dot) : project) + "." + suffix;
}

}  // namespace

int runBatchSummary(const ExportRequest& request, const std::string& programDir, ReportExporter exporter)
{
    std::vector<std::string> formats;
    for (const std::string& out : request.outputs) {
        const std::string suffix = formatOf(out);
        if (suffix.empty()) {
            say("cannot export to " + shownPath(out) + ": the format is not one of .pdf, .png, .txt, .json.");
            return 2;
        }
        formats.push_back(suffix);
    }
    std::vector<std::string> files;
    for (const std::string& given : request.projectFiles) {
        std::error_code error;
        if (std::filesystem::is_directory(given, error)) {
            const std::vector<std::string> inFolder = projectFilesIn(given);
            files.insert(files.end(), inFolder.begin(), inFolder.end());
        } else {
            files.push_back(given);
        }
    }

    // The library is opened once for every project of the run.
    const ProfileLibrary library(resolveProfileFolder(request.profilesDir, programDir));
    const bool progress = files.size() > 5 && isatty(STDERR_FILENO);
    std::vector<SummaryTableRow> rows;
    bool unread = false;
    DrawOptions options;
    options.allSections = request.allSections;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i];
        if (progress)
            std::fprintf(stderr, "\rrivovuvovo: %zu/%zu %s\033[K", i + 1, files.size(), shownPath(file).c_str());
        rows.push_back(summaryTableRow(file, library));
        const SummaryTableRow& row = rows.back();
        unread = unread || !row.read;
        if (!row.project)
            continue;
        for (const std::string& suffix : formats) {
            const FileResult written = exporter(*row.project, options, besideProject(file, suffix));
            if (!written.ok) {
                if (progress)
                    std::fputc('\n', stderr);
                say(written.message);
                return 1;
            }
        }
    }
    if (progress)
        std::fputc('\n', stderr);
    const FileResult written = writeFileAtomically(request.summaryPath, summaryCsv(rows), "summary");
    if (!written.ok) {
        say(written.message);
        return 1;
    }
    return unread ? 2 : 0;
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
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            request.projectFile = arg;
            request.projectFiles.push_back(arg);
        } else if (arg == "--")
            optionsEnded = true;
        else if (valueOf("--export", i, value))
            request.outputs.push_back(value);
        else if (valueOf("--summary", i, value))
            request.summaryPath = value;
        else if (valueOf("--profiles", i, value))
            request.profilesDir = value;
        else if (arg == "--all-sections")
            request.allSections = true;
    }
    return request;
}

}  // namespace rivo
