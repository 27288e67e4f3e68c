#pragma once

namespace rivo {

class DrawingSurface;
class Report;

// The classes of the section for each stress state and its gross (and, where a
// class is 4, effective) properties in centimetre units. Computes nothing new.
void drawClassAndProperties(Report& report, DrawingSurface& s);

}  // namespace rivo
