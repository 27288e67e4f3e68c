#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessExport.h"
#include "project/Words.h"
#include "report/SectionSearch.h"

namespace rivo {

// --design: the ranked candidates of one project as CSV on standard output.
// TYPES are profile type names as profdef.txt has them, comma-separated, or
// `welded` with --h MIN:MAX:STEP, --b MIN:MAX, --t LIST and --free-flanges;
// --apply writes the first passing entry into the project. Exit status: 0 an
// entry passes, 1 none does (or the project could not be written), 2 the
// project, the combinations, a type, an option or a value refused, with
// nothing on standard output.
int runHeadlessDesign(const ExportRequest& request);

// The welded space the options give for `project` (its own girder type and
// depth where --h is not given); the refusal names the option.
std::optional<std::string> girderSpaceOf(const ExportRequest& request, const ProjectRecord& project,
                                         GirderSpace& space);

// "IPE,HEA,I_(VENE)" as names; a refusal for an empty name or a repeated one.
std::optional<std::string> designTypeNames(const std::string& given, std::vector<std::string>& names);

}  // namespace rivo
