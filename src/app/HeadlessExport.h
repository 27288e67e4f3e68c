#pragma once

#include <QStringList>

struct ExportRequest {
    QStringList outputs;   // one path per --export
    QString projectFile;   // empty: a new project
    QString profilesDir;
    bool allSections = false;
};

// Writes every requested output without a window. Exit status: 0 done,
// 2 the project or a request could not be used (nothing written), 1 an output
// could not be written. Messages go to standard error, one line each.
int runHeadlessExport(const ExportRequest& request);
