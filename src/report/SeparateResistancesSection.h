#pragma once

#include "checks/SeparateResistances.h"

namespace rivo {

class DrawingSurface;
class Report;

// Resistance to N, M and V each on its own, with verdicts.
void drawSeparateResistances(Report& report, DrawingSurface& s);

}  // namespace rivo
