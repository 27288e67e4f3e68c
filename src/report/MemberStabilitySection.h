#pragma once

#include "checks/LateralTorsionalBuckling.h"
#include "checks/MemberInteraction.h"
#include "report/SectionWriter.h"

namespace rivo {

// Lateral-torsional buckling, EN 1993-1-1 6.3.2, laid out after the flexural
// buckling blocks of the member stability section.
void drawLateralTorsionalBuckling(SectionWriter& out, const WorkingRecord& w, const LateralTorsionalBucklingResult& r);

// Bending and axial compression, EN 1993-1-1 6.3.3 with Annex B.
void drawMemberInteraction(SectionWriter& out, const WorkingRecord& w, const MemberInteractionResult& r);

}  // namespace rivo
