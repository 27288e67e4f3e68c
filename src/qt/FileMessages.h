#pragma once

#include <QString>
#include <string>

#include "project/ProjectFile.h"

namespace rivo {

// A file name from a dialog or the window as the system keeps it (bytes).
std::string fileNameBytes(const QString& file);

// The Estonian message of a failed write, for the window: what was being
// written, to which file, why, and that the earlier file is still whole.
// `what` is the output in the partitive, capitalised ("Aruannet", "Projekti").
// A refusal without a system error is the result's own Estonian line.
QString writeFailureMessage(const QString& what, const QString& file, const FileResult& result);

}  // namespace rivo
