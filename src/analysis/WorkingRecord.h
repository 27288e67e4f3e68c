#pragma once

#include <string>

#include "project/ProjectRecord.h"
#include "project/SectionType.h"

namespace rivo {

// The drawing pass's own copy of the inputs and everything it computes.
// Rewritten on every pass, from the project; never written back to it.
struct WorkingRecord : ProjectRecord {
    // A channel's centroid from the back of its web, whole millimetres: enough
    // for placing the sketch's axis.
    int channelE0Mm = 0;

    // Geometry of the active section (mm)
    int geoType = 0;
    double geoH = 0, geoB1 = 0, geoB2 = 0, geoT1 = 0, geoT2 = 0, geoTw = 0;
    double geoR = 0, geoAw = 0, geoGap = 0, geoStiffA = 0;

    // Gross properties
    double A = 0, Iy = 0, Iz = 0, It = 0, Iw = 0;
    double Wely1 = 0, Wely2 = 0, Wply = 0, Welz1 = 0, Welz2 = 0, Wplz = 0;
    bool WplyFromWel = false, WplzFromWel = false;  // Wpl is Wel: the profile table gives none
    double zc = 0, weight = 0, surface = 0;

    // Derived resistances: N, N·mm, mm², kN
    double NplRd = 0, MplyRd = 0, MplzRd = 0, MelyRd = 0, MelzRd = 0, Av = 0, VplRd = 0;

    // Classes 1 to 4
    int classN = 0, classMy = 0, classMz = 0, classNMy = 0, classNMz = 0;

    // Effective values of class 4 sections
    double Aeff = 0, IyEff = 0, zcEff = 0, WyEff1 = 0, WyEff2 = 0, IzEff = 0;
    double WzEffMin = 0;  // mm³, I z,eff over the distance from its axis to the farthest fibre
    // Shift of the centroid of Aeff (mm): eNy towards flange 1, eNz away from a channel's web back
    double eNy = 0, eNz = 0;

    double webDepth = 0;

    // Copied from the sections' results by the pass that computes them, for the exports
    double MeffyRd = 0;                                                             // N·mm, class 4 in y-y bending
    double MNyRd = 0, MNzRd = 0;                                                    // N·mm, reduced for axial force
    double sigma1 = 0, sigma2 = 0, sigma3 = 0, sigma4 = 0, sigma5 = 0, sigma6 = 0;  // MPa, compression +
};

}  // namespace rivo
