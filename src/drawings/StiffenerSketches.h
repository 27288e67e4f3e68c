#pragma once

#include "drawings/DrawingSurface.h"

namespace rivo {

// The stiffener section's sketches, each in the report's 300 x 300 square from
// x 50 to 350 and y top to top + 300. Sizes in mm, fy in MPa. Sizes that give
// no usable scale (zero, negative, infinite or NaN) or that are not finite
// leave the square empty; whatever the sizes, nothing is drawn outside it.
// Each sketch is bracketed as a figure and leaves black text on white, a solid
// black pen of width 0 and a white brush.

// "LÕIGE A - A": the girder's end in elevation above and in plan below, with
// the end post: two stiffener pairs ep apart when ep > 0 (rigid), otherwise one
// pair e from the girder's end.
void drawSectionAA(DrawingSurface& s, double t1, double t2, double tw, double bs, double ts, double ep, double e,
                   double h, int top);

// The intermediate stiffener's effective section in plan: both plates and a
// web strip of 15·ε·tw on either side, shaded.
void drawStiffenerEffectiveArea(DrawingSurface& s, double bsr, double tsr, double tw, double fy, int top);

// The non-rigid end post's effective section in plan, e from the girder's end:
// the web strip on the end's side is no longer than e.
void drawEndPostEffectiveArea(DrawingSurface& s, double bs, double ts, double tw, double fy, double e, int top);

}  // namespace rivo
