#pragma once

#include "checks/CombinedResistance.h"

namespace rivo {

class DrawingSurface;
class Report;

// N, M and V together: bending with shear, the need for interaction, the
// plastic, elastic or class 4 interaction the classes call for.
void drawCombinedResistance(Report& report, DrawingSurface& s);

}  // namespace rivo
