#include "checks/MemberInteraction.h"

#include <algorithm>
#include <cmath>

namespace rivo {

namespace {

// A load's share of a resistance; no load takes no share whatever the resistance.
double share(double load, double resistance)
{
    return load == 0 ? 0.0 : load / resistance;
}

// C my = C mLT of EN 1993-1-1 Table B.3 for the moment diagram about y-y.
double equivalentMomentY(int diagram, double psi)
{
    switch (diagram) {
    case diagramEndMoments: return equivalentMomentLinear(psi);
    case diagramUniformLoad: return 0.95;
    case diagramMidspanPointLoad: return 0.90;
    default: return 1.0;
    }
}

// Members not susceptible to torsional deformations (Table B.1): hollow
// sections, round ones included, and the two-web girder.
bool isClosedSection(int type)
{
    return isBoxTube(type) || type == sectionCircularTube || type == sectionTwoWeb;
}

}  // namespace

MemberInteractionResult computeMemberInteraction(const WorkingRecord& w, const MemberBucklingResult& buckling,
                                                 const LateralTorsionalBucklingResult& ltb)
{
    MemberInteractionResult r;
    r.applies = w.NEd > 0;
    if (!r.applies)
        return r;

    r.sectionClass = std::max({w.classN, w.classMy, w.classMz});
    r.closedTable = isClosedSection(w.geoType);
    const bool plastic = r.sectionClass <= 2;
    const double fy = w.fyk;

    r.NRk = (w.classN == 4 ? w.Aeff : w.A) * fy / 1000;
    const double WelyMin = std::min(w.Wely1, w.Wely2);
    const double WelzMin = std::min(w.Welz1, w.Welz2);
    if (w.classMy == 4)
        r.MyRk = std::min(w.WyEff1, w.WyEff2) * fy / 1e6;
    else
        r.MyRk = (plastic ? w.Wply : WelyMin) * fy / 1e6;
    if (w.classMz == 4)
        r.MzRk = w.WzEffMin * fy / 1e6;  // from the effective centroid
    else
        r.MzRk = (plastic ? w.Wplz : WelzMin) * fy / 1e6;
    // EN 1993-1-1 Table 6.7: the shift of the effective centroid of a class 4
    // section in compression.
    if (w.classN == 4) {
        r.deltaMyEd = w.NEd * std::fabs(w.eNy) / 1000;
        r.deltaMzEd = w.NEd * std::fabs(w.eNz) / 1000;
    }

    r.chiy = buckling.y.chi;
    r.chiz = buckling.z.chi;
    r.lambdaBarY = buckling.y.lambdaBar;
    r.lambdaBarZ = buckling.z.lambdaBar;
    r.chiLT = ltb.chiForInteraction();

    r.Cmy = equivalentMomentY(w.diagram, w.psi);
    r.CmLT = r.Cmy;
    r.Cmz = equivalentMomentLinear(w.psiZ);

    const double g = w.gammaM1;
    r.ny = w.NEd / (r.chiy * r.NRk / g);
    r.nz = w.NEd / (r.chiz * r.NRk / g);
    r.k = r.closedTable ? interactionFactorsClosed(plastic, true, r.Cmy, r.Cmz, r.lambdaBarY, r.lambdaBarZ, r.ny, r.nz)
                        : interactionFactorsOpen(plastic, r.Cmy, r.Cmz, r.CmLT, r.lambdaBarY, r.lambdaBarZ, r.ny, r.nz);

    const double My = w.MyEd + r.deltaMyEd;
    const double Mz = w.MzEd + r.deltaMzEd;
    const double MyResistance = r.chiLT * r.MyRk / g;
    const double MzResistance = r.MzRk / g;
    // EN 1993-1-1 (6.61) and (6.62).
    r.eq661 = r.ny + r.k.kyy * share(My, MyResistance) + r.k.kyz * share(Mz, MzResistance);
    r.eq662 = r.nz + r.k.kzy * share(My, MyResistance) + r.k.kzz * share(Mz, MzResistance);
    r.ok661 = r.eq661 <= 1;
    r.ok662 = r.eq662 <= 1;
    r.ok = r.ok661 && r.ok662;
    r.eta661 = r.eq661;
    r.eta662 = r.eq662;
    r.eta = std::max(r.eq661, r.eq662);
    return r;
}

}  // namespace rivo
