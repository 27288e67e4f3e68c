#pragma once

#include "checks/MemberBuckling.h"

namespace rivo {

class DrawingSurface;
class Report;

// Flexural buckling about both axes; resistances printed, no verdict.
void drawMemberBuckling(Report& report, DrawingSurface& s);

}  // namespace rivo
