#include "app/HeadlessExport.h"

#include <cstdio>

#include <QCoreApplication>

#include "analysis/OpenedProject.h"
#include "project/OutputFile.h"
#include "project/ProjectFile.h"
#include "qt/ReportExport.h"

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
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-")
            request.projectFile = arg;
        else if (arg == "--")
            optionsEnded = true;
        else if (valueOf("--export", i, value))
            request.outputs.push_back(value);
        else if (valueOf("--profiles", i, value))
            request.profilesDir = value;
        else if (arg == "--all-sections")
            request.allSections = true;
    }
    return request;
}

}  // namespace rivo
