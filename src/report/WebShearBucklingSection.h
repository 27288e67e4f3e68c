#pragma once

#include "checks/WebShearBuckling.h"

namespace rivo {

class DrawingSurface;
class Report;

// Shear buckling of the web, EN 1993-1-5 section 5, where the web needs it.
void drawWebShearBuckling(Report& report, DrawingSurface& s);

}  // namespace rivo
