#pragma once

#include "analysis/Plates.h"
#include "drawings/DrawingSurface.h"

namespace rivo {

// The girder dialogs' to-scale previews, in device pixels of a frame width x
// height with its top left at (0, 0): outline, hatched fillet welds, y and z
// axes, fibres 1 (top) and 2 (bottom) and a dimension for every input. Plates
// in mm (the weld as `w`); zc is the centroid's height above the bottom fibre. The girder fills
// at most 70 % of the frame either way. Sizes that give no usable scale leave
// only the frame; whatever the sizes, nothing is drawn outside it. No label
// covers another or a plate it does not name: one without room beside its
// dimension line stands in the free margin with a leader to the line, and one
// with no room anywhere is left out.
// Leaves black text on white, a solid black pen of width 0 and a white brush.

void drawWeldedGirderPreview(DrawingSurface& s, int width, int height, const Plates& girder, double zc);

// The plates' gap is the distance between the outer faces of the two webs.
void drawTwoWebGirderPreview(DrawingSurface& s, int width, int height, const Plates& girder, double zc);

}  // namespace rivo
