#pragma once

namespace rivo {

// The EN 1993 formulas the checks share, each once, named for what it
// computes, with its clause. A new check adds its formulas here.

// π as the report's buckling and stiffener formulas have always written it.
inline constexpr double piAsPrinted = 3.14159265;
// π to double precision, for the formulas that came later.
inline constexpr double pi = 3.14159265358979323846;

// ε = √(235 / fy), EN 1993-1-1 Table 5.2.
double epsilon(double fy);

// Plate slenderness λ̄p = (c/t) / (28.4·ε·√kσ), EN 1993-1-5 4.4(2).
double plateSlenderness(double ct, double eps, double kSigma);
// Reduction factors, never above 1; λ̄p at or below the limit gives 1.
// Internal parts, EN 1993-1-5 (4.2).
double reductionInternal(double lambdaP, double psi);
// Outstands, EN 1993-1-5 (4.3).
double reductionOutstand(double lambdaP);
// kσ of an internal part with stress ratio ψ, EN 1993-1-5 Table 4.1;
// `fallback` outside the ranges of the formulas.
double bucklingFactorInternal(double psi, double fallback);
// kσ = 7.81 − 6.29ψ + 9.78ψ², EN 1993-1-5 Table 4.1 for −1 ≤ ψ < 0; also used
// over the whole range where a check applies it whatever ψ is.
double bucklingFactorInternalNegativePsi(double psi);
// kσ = 0.57 − 0.21ψ + 0.07ψ² of an outstand whose tip is the more compressed
// edge, EN 1993-1-5 Table 4.2.
double bucklingFactorOutstandTipCompressed(double psi);

// Non-dimensional slenderness for flexural buckling, EN 1993-1-1 (6.50) and
// (6.51); Ax is the gross area, or the effective area of a class 4 section;
// L in metres.
double relativeSlenderness(double A, double Ax, double I, double E, double fy, double L);
// Φ = 0.5·[1 + α·(λ̄ − 0.2) + λ̄²] of a buckling curve, EN 1993-1-1 6.3.1.2(1).
double bucklingPhi(double alpha, double lambdaBar);
// Flexural buckling reduction factor χ, EN 1993-1-1 (6.49), never above 1.
double bucklingReduction(double alpha, double lambdaBar);

// Shear buckling coefficient kτ of a panel a × hw with rigid transverse
// stiffeners only, EN 1993-1-5 (A.5).
double shearBucklingCoefficient(double a, double hw);
// Web slenderness λ̄w for shear, EN 1993-1-5 (5.6).
double webShearSlenderness(double hw, double tw, double eps, double kTau);

}  // namespace rivo
