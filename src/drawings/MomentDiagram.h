#pragma once

#include "drawings/DrawingSurface.h"

namespace rivo {

// The lateral-torsional buckling dialog's sketch of the member between its
// lateral restraints: the span with its restraints, the transverse load at
// its level (top flange, shear centre, bottom flange) and the moment diagram
// about y-y below, in a frame width × height with its top left at (0, 0).
// Nothing is drawn outside the frame.
void drawMomentDiagram(DrawingSurface& s, int width, int height, int diagram, double psi, int loadLevel);

}  // namespace rivo
