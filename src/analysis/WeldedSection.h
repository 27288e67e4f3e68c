#pragma once

#include "analysis/Plates.h"
#include "analysis/WorkingRecord.h"
#include "project/ProjectRecord.h"

namespace rivo {

// Gross properties of welded girders from their plates (mm, see Plates).

// Height of the elastic centroid above the bottom fibre.
double weldedCentroid(const Plates& s);
double weldedIy(const Plates& s, double zc);
double weldedIz(const Plates& s);
// Open section (type 6): sum of b·t³/3; two webs: the closed cell plus the
// projecting flange parts.
double weldedIt(const Plates& s);
// Height of the shear centre above the centroid zc of an I girder: the
// flanges' own second moments about z-z share the distance between them.
double weldedShearCentreOffset(const Plates& s, double zc);
// 0 for the two-web girder, whose closed cell needs none.
double weldedIw(const Plates& s, double zc);
// Height of the plastic neutral axis above the bottom fibre: equal plate areas
// above and below it, in a flange or in the web(s).
double weldedPlasticAxis(const Plates& s);
double weldedWply(const Plates& s);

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
