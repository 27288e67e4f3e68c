#pragma once

#include "analysis/WorkingRecord.h"
#include "project/ProjectRecord.h"

namespace rivo {

// Everything the report needs to know about the active section, in the order
// the drawing pass needs it: geometry, gross properties and resistances, the
// five classes, and effective properties where a class is 4. Returns false
// (and fills nothing) when no section is chosen.
bool analyseSection(const ProjectRecord& project, WorkingRecord& work);

// The geometry, gross properties and resistances alone, which no force
// changes; false (and nothing filled) when no section is chosen.
bool loadAnalysedSection(const ProjectRecord& project, WorkingRecord& work);

// The classes and effective values alone, for a working record whose section
// part is loaded.
void classifySection(const ProjectRecord& project, WorkingRecord& work);

}  // namespace rivo
