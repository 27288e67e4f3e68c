#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "dialogs/FirmDialog.h"
#include "dialogs/ForcesDialog.h"
#include "dialogs/GirderDialogs.h"
#include "dialogs/InputDialogs.h"
#include "dialogs/RolledProfileDialog.h"
#include "dialogs/SectionSearchDialog.h"

namespace rivo {

// Every input dialog of the program, built for `project`, and the firm's.
inline std::vector<std::unique_ptr<QDialog>> everyDialog(const ProjectRecord& project, const ProfileLibrary& library)
{
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.emplace_back(new SteelDialog(project));
    dialogs.emplace_back(new ForcesDialog(project));
    dialogs.emplace_back(new BucklingLengthsDialog(project));
    dialogs.emplace_back(new LateralTorsionalDialog(project));
    dialogs.emplace_back(new StiffenerDialog(project));
    dialogs.emplace_back(new JobInfoDialog(project));
    dialogs.emplace_back(new ReportSectionsDialog(project));
    dialogs.emplace_back(new WeldedGirderDialog(project));
    dialogs.emplace_back(new TwoWebGirderDialog(project));
    dialogs.emplace_back(new RolledProfileDialog(project, library));
    dialogs.emplace_back(new SectionSearchDialog(project, library.folder(), 0, StiffenerOrigin::entered));
    dialogs.emplace_back(new SectionSearchDialog(project, sectionTwoWeb, StiffenerOrigin::entered));
    dialogs.emplace_back(new FirmDialog({"Sild ja Tala OÜ", "Tartu mnt 1, 10115 Tallinn", ""}));
    return dialogs;
}

}  // namespace rivo
