#pragma once

#include "checks/Stiffeners.h"

namespace rivo {

class DrawingSurface;
class Report;

// Bearing and transverse stiffener checks with their three sketches.
void drawStiffeners(Report& report, DrawingSurface& s);

}  // namespace rivo
