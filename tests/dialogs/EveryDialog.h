#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "dialogs/CValtsProfiilDlg.h"
#include "dialogs/GirderDialogs.h"
#include "dialogs/InputDialogs.h"

namespace rivo {

// Every input dialog of the program, built for `project`.
inline std::vector<std::unique_ptr<QDialog>> everyDialog(const ProjectRecord& project, const ProfileLibrary& library)
{
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.emplace_back(new TerMatDlg(project));
    dialogs.emplace_back(new SiseJnormDlg(project));
    dialogs.emplace_back(new NotkeDlg(project));
    dialogs.emplace_back(new KiiveDlg(project));
    dialogs.emplace_back(new CRibiDlg(project));
    dialogs.emplace_back(new InfoUusDlg(project));
    dialogs.emplace_back(new COstrelsValikDlg(project));
    dialogs.emplace_back(new KeevTalaDlg(project));
    dialogs.emplace_back(new KaskSeinDlg(project));
    dialogs.emplace_back(new CValtsProfiilDlg(project, library));
    return dialogs;
}

}  // namespace rivo
