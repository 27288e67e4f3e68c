#pragma once

#include "analysis/WorkingRecord.h"
#include "project/ProjectRecord.h"

namespace rivo {

// Gross properties of welded girders from their plates. Flange 1 is the top
// flange (b1 × t1), flange 2 the bottom one; heights are measured up from the
// underside of flange 2. Type 6 has one web, type 61 two webs whose outer faces
// are `gap` apart. All lengths mm.

// Counts two webs when gap > 0, whatever the type.
double weldedCentroid(double h, double b1, double b2, double t1, double t2, double tw, double gap);
double weldedIy(int type, double h, double b1, double b2, double t1, double t2, double tw, double zc);
double weldedIz(int type, double h, double b1, double b2, double t1, double t2, double tw, double gap);
// Open section (type 6): sum of b·t³/3; two webs: the closed cell plus the
// projecting flange parts.
double weldedIt(int type, double h, double b1, double b2, double t1, double t2, double tw, double gap);
// 0 for the two-web girder, whose closed cell needs none.
double weldedIw(int type, double h, double b1, double b2, double t1, double t2, double tw, double zc, double gap);
// Height of the plastic neutral axis above the bottom fibre: equal plate areas
// above and below it, in a flange or in the web(s).
double weldedPlasticAxis(int type, double h, double b1, double b2, double t1, double t2, double tw);
double weldedWply(int type, double h, double b1, double b2, double t1, double t2, double tw);

// Shear area of a rolled channel, load parallel to the web (mm²); r is the
// radius the program keeps for a channel.
double channelShearArea(double A, double hw, double b, double tf, double tw, double r);

// What the girder command does on OK: the fourteen section property fields of
// `project` from the plates of the girder of `type` (6 or 61), and
// `sectionType` set to it.
void computeWeldedProperties(ProjectRecord& project, int type);

// The active section's geometry, properties and derived resistances into the
// working record. Nothing for a section type other than 1 to 6 and 61.
void loadSectionProperties(const ProjectRecord& project, WorkingRecord& work);

}  // namespace rivo
