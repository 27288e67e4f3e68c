#pragma once

#include <string>

#include "project/ProjectRecord.h"
#include "report/Report.h"

namespace rivo {

// Every input of the project and every value the last drawing pass computed,
// under the names the report uses, with the page count.
std::string reportJson(const ProjectRecord& project, const Report& report);

}  // namespace rivo
