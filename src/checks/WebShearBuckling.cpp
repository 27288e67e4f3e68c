#include "checks/WebShearBuckling.h"

#include <algorithm>
#include <cmath>

#include "analysis/EnFormulas.h"
#include "analysis/WeldedSection.h"
#include "checks/Utilisation.h"

namespace rivo {

ShearReduction shearBucklingReduction(double lambdaBarW, double eta)
{
    if (lambdaBarW < 0.83 / eta)
        return {1, eta, eta};
    if (lambdaBarW < 1.08)
        return {2, 0.83 / lambdaBarW, 0.83 / lambdaBarW};
    return {3, 1.37 / (0.7 + lambdaBarW), 0.83 / lambdaBarW};
}

WebShearBucklingResult computeWebShearBuckling(const WorkingRecord& w)
{
    WebShearBucklingResult r;
    const double fy = w.fyk;
    const double a = w.geoStiffA;
    const double tw = w.geoTw;
    r.hw = w.geoH - w.geoT1 - w.geoT2;
    const double hw = r.hw;
    r.etaFactor = fy > 460 ? 1.0 : 1.2;
    r.eps = epsilon(fy);
    r.kTau = shearBucklingCoefficient(a, hw);
    r.unstiffenedLimit = 72 * r.eps / r.etaFactor;
    r.stiffenedLimit = 31 * r.eps * std::sqrt(r.kTau) / r.etaFactor;
    r.slendernessRatio = hw / tw;
    r.lambdaBarW = webShearSlenderness(hw, tw, r.eps, r.kTau);

    const ShearReduction chiW = shearBucklingReduction(r.lambdaBarW, r.etaFactor);
    r.band = chiW.band;
    r.chiWRigid = chiW.rigid;
    r.chiWNonRigid = chiW.nonRigid;
    const double webShear = fy * hw * tw / (std::sqrt(3.0) * w.gammaM1 * 1000);
    r.VbwRdRigid = r.chiWRigid * webShear;
    r.VbwRdNonRigid = r.chiWNonRigid * webShear;

    // Flange contribution from the flanges alone.
    const double h = w.geoH, b1 = w.geoB1, b2 = w.geoB2, t1 = w.geoT1, t2 = w.geoT2;
    const Plates flanges{sectionWeldedI, h, b1, b2, t1, t2, 0, 0, 0};
    r.zf = weldedCentroid(flanges);
    r.If = weldedIy(flanges, r.zf);
    // EN 1993-1-5 5.4(2): an axial force reduces the flanges' moment
    // resistance, and with it their share of the shear.
    r.flangeAxialFactor = std::max(0.0, 1 - std::fabs(w.NEd) / ((b1 * t1 + b2 * t2) * fy / (w.gammaM0 * 1000)));
    r.MfRd = std::fabs(r.If / std::max(h - r.zf, r.zf)) * fy / (w.gammaM0 * 1e6) * r.flangeAxialFactor;
    // Flanges that the moment uses up take no shear, whichever the moment's
    // sign: the share is never negative, nor minus infinity where N Ed leaves
    // no M f,Rd.
    const double MEd = std::fabs(w.MyEd);
    r.r = r.MfRd > MEd ? MEd / r.MfRd : 1;
    r.topFlange = !(b1 * t1 > b2 * t2);
    r.bf = r.topFlange ? b1 : b2;
    r.tf = r.topFlange ? t1 : t2;
    r.bf = std::min(r.bf, 30 * r.eps * r.tf + tw);
    r.c = a * (0.25 + 1.6 * r.bf * r.tf * r.tf * fy / (tw * hw * hw * fy));
    r.VbfRd = r.bf * r.tf * r.tf * fy * (1 - r.r * r.r) / (r.c * w.gammaM1 * 1000);

    r.VbRdSum = r.VbwRdNonRigid + r.VbfRd;
    r.VbRdMax = r.etaFactor * fy * hw * tw / (std::sqrt(3.0) * w.gammaM1 * 1000);
    // The sum of the contributions may not exceed the web's upper limit.
    r.VbRd = r.VbRdMax > r.VbRdSum ? r.VbRdSum : r.VbRdMax;
    r.ok = r.VbRd >= w.VzEd;
    r.eta = utilisation(w.VzEd, r.VbRd);
    return r;
}

}  // namespace rivo
