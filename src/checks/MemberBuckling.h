#pragma once

#include <string>

#include "analysis/EnFormulas.h"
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
ImperfectionChoice chooseImperfection(int type, double h, double b1, double b2, double t1, double t2, double tw,
                                      double w, double fy, int axis);
double imperfectionFactor(int type, double h, double b1, double b2, double t1, double t2, double tw, double w,
                          double fy, int axis);  // axis 1 y-y, 2 z-z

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
