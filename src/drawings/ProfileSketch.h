#pragma once

#include <string>

#include "drawings/DrawingSurface.h"
#include "profiles/ProfileLibrary.h"

namespace rivo {

// The rolled profile dialog's to-scale sketch of a library profile, in device
// pixels of a frame width x height with its top left at (0, 0): the outline by
// the profile's type code, the y and z axes, fibres 1 (top) and 2 (bottom) and
// its main dimensions. typeName is the type as the library lists it ("HEB",
// "I", "U_(VENE)", ...); it decides whether the flanges are tapered.
//
// The profile fills at most 70 % of the frame either way; a channel shallower
// than 80 mm starts a fifth of the way across. A profile whose sizes give no
// usable scale, or whose type code is not 1 to 5, leaves only the frame;
// whatever the record holds, nothing is drawn outside it.
// Leaves black text on white, a solid black pen of width 0 and a white brush.
void drawProfileSketch(DrawingSurface& s, int width, int height, const std::string& typeName,
                       const ProfileRecord& profile);

}  // namespace rivo
