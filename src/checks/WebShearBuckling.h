#pragma once

#include "analysis/WorkingRecord.h"

namespace rivo {

// Shear buckling of the web with the contributions of web and flanges, after
// EN 1993-1-5 section 5.
struct WebShearBucklingResult {
    double hw = 0;                            // mm
    double etaFactor = 0, eps = 0, kTau = 0;  // η of EN 1993-1-5 5.1(2), ε, k τ
    double unstiffenedLimit = 0;              // 72ε/η
    double stiffenedLimit = 0;                // 31ε√kτ/η
    double slendernessRatio = 0;              // hw/tw
    double lambdaBarW = 0;
    int band = 0;  // 1: below 0.83/η, 2: up to 1.08, 3: 1.08 and above
    double chiWRigid = 0, chiWNonRigid = 0;
    double VbwRdRigid = 0, VbwRdNonRigid = 0;  // kN
    double zf = 0, If = 0;                     // the flanges alone
    double MfRd = 0;                           // kNm
    double r = 0;                              // MyEd / max(MyEd, Mf,Rd)
    bool topFlange = false;                    // the flange with the smaller area (ties: the top one)
    double bf = 0, tf = 0, c = 0;
    double VbfRd = 0;              // kN
    double flangeAxialFactor = 1;  // 1 − |N Ed| / ((A f1 + A f2)·f y/γ M0), EN 1993-1-5 5.4(2)
    double VbRdSum = 0;            // kN, web and flanges
    double VbRdMax = 0;            // kN, the upper limit η·fy·hw·tw/(√3·γM1)
    double VbRd = 0;               // kN, the sum limited to VbRdMax: what is checked
    bool ok = false;               // VbRd ≥ VzEd
    double eta = 0;                // VzEd / VbRd
};

// The web's reduction factor for a rigid and a non-rigid end post, by the band
// of the slenderness: 1 below 0.83/η, 2 from there up to 1.08, 3 from 1.08.
struct ShearReduction {
    int band = 0;
    double rigid = 0, nonRigid = 0;
};
ShearReduction shearBucklingReduction(double lambdaBarW, double eta);

WebShearBucklingResult computeWebShearBuckling(const WorkingRecord& w);

}  // namespace rivo
