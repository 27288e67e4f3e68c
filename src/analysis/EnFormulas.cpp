#include "analysis/EnFormulas.h"

#include <algorithm>
#include <cmath>

namespace rivo {

double epsilon(double fy)
{
    return std::sqrt(235 / fy);
}

double plateSlenderness(double ct, double eps, double kSigma)
{
    return ct / (28.4 * eps * std::sqrt(kSigma));
}

double reductionInternal(double lambdaP, double psi)
{
    if (lambdaP <= 0.673)
        return 1.0;
    // Capped: just past the limit the formula exceeds 1 when psi < 1.
    return std::min(1.0, (lambdaP - 0.055 * (3 + psi)) / (lambdaP * lambdaP));
}

double reductionOutstand(double lambdaP)
{
    if (lambdaP <= 0.748)
        return 1.0;
    return std::min(1.0, (lambdaP - 0.188) / (lambdaP * lambdaP));
}

double bucklingFactorInternalNegativePsi(double psi)
{
    return 7.81 - 6.29 * psi + 9.78 * (psi * psi);
}

double bucklingFactorInternal(double psi, double fallback)
{
    if (psi >= 0 && psi <= 1)
        return 8.2 / (1.05 + psi);
    if (psi >= -1 && psi < 0)
        return bucklingFactorInternalNegativePsi(psi);
    if (psi > -3 && psi < -1)
        return 5.98 * ((1 - psi) * (1 - psi));
    return fallback;
}

double bucklingFactorOutstandTipCompressed(double psi)
{
    return 0.57 - 0.21 * psi + 0.07 * (psi * psi);
}

double relativeSlenderness(double A, double Ax, double I, double E, double fy, double L)
{
    const double lambda1 = piAsPrinted * std::sqrt(E / fy);
    const double i = std::sqrt(I / A);
    return (L * 1000 * std::sqrt(Ax / A)) / (lambda1 * i);
}

double bucklingPhi(double alpha, double lambdaBar)
{
    return 0.5 * (1 + alpha * (lambdaBar - 0.2) + lambdaBar * lambdaBar);
}

double bucklingReduction(double alpha, double lambdaBar)
{
    const double phi = bucklingPhi(alpha, lambdaBar);
    const double chi = 1 / (phi + std::sqrt(phi * phi - lambdaBar * lambdaBar));
    return std::min(1.0, chi);
}

double shearBucklingCoefficient(double a, double hw)
{
    return a / hw >= 1 ? 5.34 + 4.00 * (hw / a) * (hw / a) : 4.00 + 5.34 * (hw / a) * (hw / a);
}

double webShearSlenderness(double hw, double tw, double eps, double kTau)
{
    return hw / (37.4 * tw * eps * std::sqrt(kTau));
}

}  // namespace rivo
