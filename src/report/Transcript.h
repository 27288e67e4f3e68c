#pragma once

#include <string>

#include "report/RecordingSurface.h"

namespace rivo {

// Plain UTF-8 text of a recorded drawing pass: one line per report line with its
// pieces in x order, pages separated by a form feed.
std::string transcriptOf(const RecordingSurface& recorded, int pageHeight);

}  // namespace rivo
