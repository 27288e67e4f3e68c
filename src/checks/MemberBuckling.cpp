#include "checks/MemberBuckling.h"

#include <algorithm>
#include <cmath>

#include "analysis/Classification.h"

namespace rivo {

namespace {

constexpr double curveA0 = 0.13;
constexpr double curveA = 0.21;
constexpr double curveB = 0.34;
constexpr double curveC = 0.49;
constexpr double curveD = 0.76;

}  // namespace

ImperfectionChoice chooseImperfection(const Plates& plates, double fy, int axis)
{
    const double h = plates.h, b1 = plates.b1, b2 = plates.b2, t1 = plates.t1, t2 = plates.t2, tw = plates.tw;
    const double w = plates.w;
    const bool yy = axis == 1;
    // Above S460 the table has no rows; the lower grades' curves are the
    // conservative side of the S460 ones.
    const bool s460 = fy == 460;
    const CurveNote gradeNote = fy > 460 ? CurveNote::aboveS460 : CurveNote::none;

    switch (plates.type) {
    case sectionRolledI: {
        const bool slim = h / b1 > 1.2;
        if (slim && t1 <= 40)
            return {yy ? (s460 ? curveA0 : curveA) : (s460 ? curveA0 : curveB), gradeNote};
        if (slim && t1 <= 100)
            return {s460 ? curveA : (yy ? curveB : curveC), gradeNote};
        if (!slim && t1 <= 100)
            return {s460 ? curveA : (yy ? curveB : curveC), gradeNote};
        if (!slim)
            return {s460 ? curveC : curveD, gradeNote};
        return {curveD, CurveNote::notInTable};  // h/b > 1.2 with flanges over 100 mm
    }
    case sectionChannel: return {curveC, CurveNote::none};
    case sectionSquareTube:
    case sectionRectangularTube:
    case sectionCircularTube:
        // The library's tubes are cold-formed (EN 10219): curve c about both
        // axes at every grade (EN 1993-1-1 Table 6.2).
        return {curveC, CurveNote::none};
    case sectionWeldedI: return {t1 <= 40 ? (yy ? curveB : curveC) : (yy ? curveC : curveD), CurveNote::none};
    case sectionTwoWeb: {
        const bool thickWelds = 0.707 * w > std::min(t1, t2);
        const bool narrow = std::min(b1, b2) < 30;
        const bool stockyWeb = h / tw < 30;
        return {thickWelds || narrow || stockyWeb ? curveC : curveB, CurveNote::none};
    }
    default: return {curveD, CurveNote::notInTable};
    }
}

double imperfectionFactor(const Plates& plates, double fy, int axis)
{
    return chooseImperfection(plates, fy, axis).alpha;
}

MemberBucklingResult computeMemberBuckling(const WorkingRecord& w, double Ly, double Lz)
{
    MemberBucklingResult r;
    r.effective = w.classN == 4;
    r.Ax = r.effective ? w.Aeff : w.A;
    auto axis = [&](double L, double I, int code) {
        AxisBuckling a;
        a.L = L;
        a.lambdaBar = relativeSlenderness(w.A, r.Ax, I, w.E, w.fyk, L);
        a.curve = chooseImperfection(platesOf(w), w.fyk, code);
        a.chi = bucklingReduction(a.curve.alpha, a.lambdaBar);
        a.NbRd = a.chi * r.Ax * w.fyk / w.gammaM1 / 1000;
        return a;
    };
    r.y = axis(Ly, w.Iy, 1);
    r.z = axis(Lz, w.Iz, 2);
    return r;
}

}  // namespace rivo
