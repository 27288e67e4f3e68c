#include "app/HeadlessExport.h"

#include <cstdio>

#include <QCoreApplication>

#include "profiles/OpenedProject.h"
#include "project/ProjectFile.h"
#include "qt/ReportExport.h"

namespace {
void say(const std::string& message)
{
    std::fprintf(stderr, "rivovuvovo: %s\n", message.c_str());
}
}  // namespace

int runHeadlessExport(const ExportRequest& request)
{
    for (const QString& out : request.outputs) {
        if (!isExportFormat(out)) {
            say("cannot export to \"" + out.toStdString() + "\": the format is not one of .pdf, .png, .txt, .json.");
            return 2;
        }
    }

    ProjectRecord project;
    if (!request.projectFile.isEmpty()) {
        const FileResult read = readProjectFile(request.projectFile.toStdString(), project);
        if (!read.ok) {
            say(read.message);
            return 2;
        }
        // As if the section's dialog had been confirmed unchanged.
        const ProfileLibrary library(resolveProfileFolder(request.profilesDir.toStdString(),
                                                          QCoreApplication::applicationDirPath().toStdString()));
        const LibraryResult section = recomputeOpenedSection(project, library);
        if (!section.ok()) {
            say(request.projectFile.toStdString() + ": the section cannot be computed. " + section.message);
            return 2;
        }
    }

    DrawOptions options;
    options.allSections = request.allSections;
    for (const QString& out : request.outputs) {
        const FileResult written = exportReport(project, options, out);
        if (!written.ok) {
            say(written.message);
            return 1;
        }
    }
    return 0;
}
