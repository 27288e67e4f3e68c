#pragma once

#include <string>

#include "analysis/EnFormulas.h"
#include "analysis/Plates.h"
#include "analysis/WorkingRecord.h"

namespace rivo {

// The imperfection factor of the buckling curve, and whether the curve table
// has no row for the case, so that a conservative curve was taken instead.
enum class CurveNote {
    none,
    aboveS460,   // fy above 460: the curves of the lower grades
    notInTable,  // no row for the section: curve d
};
struct ImperfectionChoice {
    double alpha = 0;
    CurveNote note = CurveNote::none;
};
// The buckling curve of EN 1993-1-1 Table 6.2 for the section's plates; axis 1
// y-y, 2 z-z.
ImperfectionChoice chooseImperfection(const Plates& plates, double fy, int axis);
double imperfectionFactor(const Plates& plates, double fy, int axis);

struct AxisBuckling {
    double L = 0;  // m
    double lambdaBar = 0;
    ImperfectionChoice curve;
    double chi = 0;
    double NbRd = 0;  // kN
};

struct MemberBucklingResult {
    bool effective = false;  // class 4: the effective area throughout
    double Ax = 0;           // mm²
    AxisBuckling y, z;
};

MemberBucklingResult computeMemberBuckling(const WorkingRecord& w, double Ly, double Lz);

}  // namespace rivo
