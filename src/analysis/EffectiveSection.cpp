#include "analysis/EffectiveSection.h"

#include <algorithm>
#include <cmath>

namespace rivo {

namespace {

double cube(double x)
{
    return x * x * x;
}

constexpr double kSigmaCompression = 4.0;
constexpr double kSigmaOutstand = 0.43;

double rhoInternal(double c, double t, double eps, double kSigma, double psi)
{
    return reductionInternal(plateSlenderness(c / t, eps, kSigma), psi);
}

double rhoOutstand(double c, double t, double eps, double kSigma)
{
    return reductionOutstand(plateSlenderness(c / t, eps, kSigma));
}

// The removed length between two effective parts is never negative: where the
// parts reach each other the part is fully effective, so the parts are made to
// meet exactly across `span` (the length the hole is measured against) instead
// of overlapping.
void closeHole(double& hole, double& upper, double& lower, double span)
{
    if (hole >= 0)
        return;
    hole = 0;
    upper = std::clamp(upper, 0.0, std::max(span, 0.0));
    lower = std::max(span, 0.0) - upper;
}

// Circular tubes have no effective-width rule here: above the class 3 limit
// d/t = 90 eps² their properties are reduced by sqrt(90 eps² / (d/t)), which
// is 1 at the limit and falls as the wall gets thinner.
double circularTubeFactor(const EffectiveInput& in)
{
    const double eps = epsilon(in.fy);
    const double dt = in.h / in.tw;
    const double limit = 90 * eps * eps;
    if (!(dt > limit))
        return 1.0;
    return std::sqrt(limit / dt);
}

// Effective compression flange of an I section or channel: each outstand
// loses a tip strip.
struct FlangeTip {
    double c = 0;  // outstand width
    double rho = 1;
    double r = 0;  // removed tip strip
};

// An I section's two outstands are b/2 - w - tw/2 wide. A channel's one
// outstand runs from the root to the tip, b - tw - w, as it is classified
// (EN 1993-1-1 Table 5.2): half of that would overstate its effective width.
double outstandWidth(int type, double b, double tw, double w)
{
    return type == sectionChannel ? b - tw - w : b / 2 - w - tw / 2;
}

FlangeTip compressedOutstand(int type, double b, double t, double tw, double w, double eps)
{
    FlangeTip f;
    f.c = outstandWidth(type, b, tw, w);
    f.rho = rhoOutstand(f.c, t, eps, kSigmaOutstand);
    f.r = (1 - f.rho) * f.c;
    return f;
}

}  // namespace

EffectiveInput effectiveInputOf(const WorkingRecord& work, double fyk)
{
    EffectiveInput in;
    in.type = work.geoType;
    in.h = work.geoH;
    in.b1 = work.geoB1;
    in.b2 = work.geoB2;
    in.t1 = work.geoT1;
    in.t2 = work.geoT2;
    in.tw = work.geoTw;
    in.gap = work.geoGap;
    in.w = isWeldedSection(work.geoType) ? work.geoAw : work.geoR;
    in.fy = fyk;
    in.A = work.A;
    in.Iy = work.Iy;
    in.Iz = work.Iz;
    if (work.geoType == sectionChannel) {
        // The table's z-z modulus is the smaller, at the flange tips:
        // W el,z = I z / (b − e0).
        const double Wel = std::min(work.Welz1, work.Welz2);
        const double e0 = work.geoB1 - work.Iz / Wel;
        in.e0 = e0 > 0 && e0 < work.geoB1 ? e0 : 0;
    }
    return in;
}

EffectiveWidths effectiveWidths(double c, double rho, double psi)
{
    // psi above 1 does not arise from a section's geometry; it is taken as
    // uniform compression, where the two formulas meet.
    if (psi >= 1)
        return {rho * c / 2, rho * c / 2};
    if (psi >= 0) {
        const double be1 = 2 * rho * c / (5 - psi);
        return {be1, rho * c - be1};
    }
    const double bc = rho * c / (1 - psi);
    return {0.4 * bc, 0.6 * bc};
}

namespace {

// The plates of a section in pure compression as the effective area counts
// them: two flanges and one web, or two webs (a box tube's side walls), each
// whole and as much of it as stays effective.
struct CompressionPlates {
    double h = 0;
    double b1 = 0, b2 = 0, b1Eff = 0, b2Eff = 0;
    double t1 = 0, t2 = 0;
    int webs = 1;
    double tw = 0;
    double webDepth = 0, webDepthEff = 0;  // clear depth of one web
    double webLevel = 0;                   // middle of that depth above the bottom fibre

    double area(bool effective) const
    {
        return webs * tw * (effective ? webDepthEff : webDepth) + (effective ? b1Eff : b1) * t1 +
               (effective ? b2Eff : b2) * t2;
    }

    double centroidHeight(bool effective) const
    {
        const double moment = webs * tw * (effective ? webDepthEff : webDepth) * webLevel +
                              (effective ? b1Eff : b1) * t1 * (h - t1 / 2) + (effective ? b2Eff : b2) * t2 * t2 / 2;
        return moment / area(effective);
    }

    // A channel's, from the back of the web: the web at tw/2, each flange
    // from the back to its (effective) tip.
    double channelCentroidFromBack(bool effective) const
    {
        const double f1 = effective ? b1Eff : b1;
        const double f2 = effective ? b2Eff : b2;
        const double moment =
            webs * tw * (effective ? webDepthEff : webDepth) * tw / 2 + f1 * t1 * f1 / 2 + f2 * t2 * f2 / 2;
        return moment / area(effective);
    }
};

// Sections with plates: types 1, 2, 3, 4, 6 and 61.
bool hasCompressionPlates(int type)
{
    return (type >= sectionRolledI && type <= sectionRectangularTube) || type == sectionWeldedI ||
           type == sectionTwoWeb;
}

// EN 1993-1-5 4.4, whole section in compression.
CompressionPlates compressionPlates(const EffectiveInput& in)
{
    const double eps = epsilon(in.fy);
    const double h = in.h, b1 = in.b1, b2 = in.b2, t1 = in.t1, t2 = in.t2, tw = in.tw, w = in.w;
    CompressionPlates p;
    p.h = h;
    p.t1 = t1;
    p.t2 = t2;
    p.tw = tw;
    switch (in.type) {
    case sectionSquareTube:
    case sectionRectangularTube: {
        // Both flanges are b1 wide; the side walls are flat over h - 3t.
        const double cf = b1 - 3 * t1;
        const double rhoF = rhoInternal(cf, t1, eps, kSigmaCompression, 1);
        p.b1 = p.b2 = b1;
        p.b1Eff = p.b2Eff = b1 - (1 - rhoF) * cf;
        const double cw = h - 3 * tw;
        const double rhoW = rhoInternal(cw, tw, eps, kSigmaCompression, 1);
        p.webs = 2;
        p.webDepth = h - 2 * tw;
        p.webDepthEff = p.webDepth - (1 - rhoW) * cw;
        p.webLevel = h / 2;
        return p;
    }
    case sectionTwoWeb: {
        const double gap = in.gap;
        auto flangeEff = [&](double b, double t) {
            const double cOut = (b - gap) / 2 - w;
            const double rhoOut = rhoOutstand(cOut, t, eps, kSigmaOutstand);
            const double ci = gap - 2 * tw;
            const double rhoIn = rhoInternal(ci, t, eps, kSigmaCompression, 1);
            return 2 * rhoOut * cOut + 2 * w + gap - (1 - rhoIn) * ci;
        };
        p.b1 = b1;
        p.b2 = b2;
        p.b1Eff = flangeEff(b1, t1);
        p.b2Eff = flangeEff(b2, t2);
        p.webs = 2;
        break;
    }
    default: {
        // I sections lose a strip at both flange tips, a channel at its one tip.
        const FlangeTip f1 = compressedOutstand(in.type, b1, t1, tw, w, eps);
        const FlangeTip f2 = compressedOutstand(in.type, b2, t2, tw, w, eps);
        const int tips = in.type == sectionChannel ? 1 : 2;
        p.b1 = b1;
        p.b2 = b2;
        p.b1Eff = b1 - tips * f1.r;
        p.b2Eff = b2 - tips * f2.r;
        break;
    }
    }
    const double cw = h - 2 * w - t1 - t2;
    const double rhoW = rhoInternal(cw, tw, eps, kSigmaCompression, 1);
    p.webDepth = h - t1 - t2;
    p.webDepthEff = p.webDepth - (1 - rhoW) * cw;
    p.webLevel = t2 + p.webDepth / 2;
    return p;
}

// Effective minus whole; 0 where the sizes make no section to measure.
double shift(double effective, double whole)
{
    const double e = effective - whole;
    return std::isfinite(e) ? e : 0.0;
}

}  // namespace

double effectiveArea(const EffectiveInput& in)
{
    return effectiveCompression(in).Aeff;
}

EffectiveCompression effectiveCompression(const EffectiveInput& in)
{
    EffectiveCompression r;
    if (!hasCompressionPlates(in.type)) {
        // A circular tube shrinks uniformly; its centroid stays.
        r.Aeff = in.type == sectionCircularTube ? in.A * circularTubeFactor(in) : in.A;
        return r;
    }
    const CompressionPlates p = compressionPlates(in);
    r.Aeff = p.area(true);
    if (!(r.Aeff > 0) || !(p.area(false) > 0))
        return r;
    // Equal flanges lose equal parts, so the centroid stays at mid-depth.
    if (!(p.b1 == p.b2 && p.t1 == p.t2))
        r.eNy = shift(p.centroidHeight(true), p.centroidHeight(false));
    // Every other section is symmetric about z-z.
    if (in.type == sectionChannel)
        r.eNz = shift(p.channelCentroidFromBack(true), p.channelCentroidFromBack(false));
    return r;
}

EffectiveIyResult effectiveIy(const EffectiveInput& in)
{
    const double eps = epsilon(in.fy);
    const double h = in.h, b1 = in.b1, b2 = in.b2, t1 = in.t1, t2 = in.t2, tw = in.tw, w = in.w, gap = in.gap;
    const double hw = h - t1 - t2;
    const int type = in.type;

    if (type == sectionCircularTube)
        return {in.Iy * circularTubeFactor(in), h / 2};
    if (type != sectionRolledI && type != sectionChannel && type != sectionSquareTube &&
        type != sectionRectangularTube && type != sectionWeldedI && type != sectionTwoWeb)
        return {in.Iy, in.h / 2};

    const bool tube = isBoxTube(type);

    // 1. Effective width of the compression flange.
    double b1Eff = b1;
    if (tube) {
        const double cf = b1 - 3 * t1;
        b1Eff = b1 - (1 - rhoInternal(cf, t1, eps, kSigmaCompression, 1)) * cf;
    } else if (type == sectionTwoWeb) {
        const double cOut = (b1 - gap) / 2 - w;
        const double rhoOut = rhoOutstand(cOut, t1, eps, kSigmaOutstand);
        const double ci = gap - 2 * tw - 2 * w;
        const double rhoIn = rhoInternal(ci, t1, eps, kSigmaCompression, 1);
        b1Eff = gap - (1 - rhoIn) * ci + 2 * (rhoOut * cOut + w);
    } else {
        const FlangeTip f1 = compressedOutstand(type, b1, t1, tw, w, eps);
        b1Eff = b1 - (type == sectionChannel ? 1 : 2) * f1.r;
    }

    // 2. Preliminary centroid with the effective compression flange and the
    // gross web(s), EN 1993-1-5 4.4(3); each flange with its own thickness.
    const int webs = (tube || type == sectionTwoWeb) ? 2 : 1;
    const double a1Eff = b1Eff * t1;
    const double a2 = b2 * t2;
    const double zc1 =
        (a1Eff * (h - t1 / 2) + hw * webs * tw * (hw / 2 + t2) + a2 * t2 / 2) / (a1Eff + hw * webs * tw + a2);

    // 3.–5. Stress ratio at the ends of c (EN 1993-1-5 Table 4.1), reduction
    // and effective parts of the web. c begins past the weld or root radius,
    // a tube's flat width 1.5·t from its outer face; measured here from the
    // flange's inner face.
    const double cStartTop = tube ? 1.5 * tw - t1 : w;
    const double cStartBottom = tube ? 1.5 * tw - t2 : w;
    const double cTop = h - t1 - cStartTop;  // the ends of c above the bottom fibre
    const double cBottom = t2 + cStartBottom;
    const double psi = -(zc1 - cBottom) / (cTop - zc1);
    const double kSigma = bucklingFactorInternal(psi, (tube || type == sectionTwoWeb) ? 4.0 : 0.43);
    const double cw = cTop - cBottom;
    const double rho = rhoInternal(cw, tw, eps, kSigma, psi);
    const EffectiveWidths be = effectiveWidths(cw, rho, psi);
    // The web kept below the compression flange (top) and above the tension
    // flange (bottom), EN 1993-1-5 Table 4.1: b e1 adjoins the compressed end
    // of c; for ψ < 0 b e2 reaches up from the preliminary neutral axis, the
    // tension zone below it whole; for ψ ≥ 0 b e2 lies at the other end of c.
    double top = cStartTop + be.be1;
    double bottom = psi < 0 ? zc1 - t2 + be.be2 : cStartBottom + be.be2;
    double hole = hw - top - bottom;
    closeHole(hole, top, bottom, hw);

    // 6.–7. Effective centroid; the hole's area acts at its own middle.
    const double holeLevel = t2 + bottom + hole / 2;
    const double zcEff =
        (a1Eff * (h - t1 / 2) + a2 * t2 / 2 + webs * tw * hw * (hw / 2 + t2) - webs * tw * hole * holeLevel) /
        (a1Eff + a2 + webs * tw * (hw - hole));

    // 8. Second moment of what remains.
    const double iyEff = b1Eff * cube(t1) / 12 + b2 * cube(t2) / 12 + a1Eff * square(h - zcEff - t1 / 2) +
                         a2 * square(zcEff - t2 / 2) + webs * tw * cube(top) / 12 + webs * tw * cube(bottom) / 12 +
                         webs * top * tw * square(h - zcEff - t1 - top / 2) +
                         webs * bottom * tw * square(bottom / 2 + t2 - zcEff);
    return {iyEff, zcEff};
}

namespace {

// A channel about its weak axis: the compressed tips lose their strips (as
// under uniform compression, the smallest kσ of an outstand, EN 1993-1-5
// Table 4.2); I z,eff is taken about the centroid of what remains, x from the
// back of the web, and W eff,z,min to the fibre farthest from it (EN 1993-1-5
// 4.3(4)). The gross A, I z and centroid are the table's: the plates alone
// overstate I z of tapered flanges.
EffectiveIzResult channelIz(const EffectiveInput& in)
{
    const double widest = std::max(in.b1, in.b2);
    const double eps = epsilon(in.fy);
    const double h = in.h, b1 = in.b1, b2 = in.b2, t1 = in.t1, t2 = in.t2, tw = in.tw, w = in.w;
    struct Strip {
        double t, r, b;
    };
    auto strip = [&](double b, double t) {
        const double c = outstandWidth(in.type, b, tw, w);
        return Strip{t, (1 - rhoOutstand(c, t, eps, kSigmaOutstand)) * c, b};
    };
    const Strip s1 = strip(b1, t1);
    const Strip s2 = strip(b2, t2);
    double e0 = in.e0;
    if (!(e0 > 0)) {
        // The plates' centroid: the web hw × tw at tw/2, each flange from the back to its tip.
        const double hw = h - t1 - t2;
        e0 = (b1 * t1 * b1 / 2 + b2 * t2 * b2 / 2 + hw * tw * tw / 2) / (b1 * t1 + b2 * t2 + hw * tw);
    }
    double area = in.A;
    double moment = in.A * e0;
    for (const Strip& f : {s1, s2}) {
        area -= f.r * f.t;
        moment -= f.r * f.t * (f.b - f.r / 2);
    }
    const double xEff = moment / area;
    double iz = in.Iz + in.A * square(e0 - xEff);
    for (const Strip& f : {s1, s2})
        iz -= f.t * cube(f.r) / 12 + f.r * f.t * square(f.b - f.r / 2 - xEff);
    return {iz, std::max(xEff, widest - xEff)};
}

// A rolled or welded I section about its weak axis: the tips on one side are
// in compression.
EffectiveIzResult iSectionIz(const EffectiveInput& in)
{
    const double widest = std::max(in.b1, in.b2);
    const double eps = epsilon(in.fy);
    const double h = in.h, b1 = in.b1, b2 = in.b2, t1 = in.t1, t2 = in.t2, tw = in.tw, w = in.w;
    struct Tip {
        double t, r, g;
    };
    auto tip = [&](double b, double t) {
        const double c = outstandWidth(in.type, b, tw, w);
        const double kSigma = bucklingFactorOutstandTipCompressed((tw / 2 + w) / c);
        const double rho = rhoOutstand(c, t, eps, kSigma);
        const double r = (1 - rho) * c;
        const double g = b / 2 - r;
        return Tip{t, r, g};
    };
    const Tip f1 = tip(b1, t1);
    const Tip f2 = tip(b2, t2);
    const double aw = (h - t1 - t2) * tw;
    const double xBar = (f2.g * t2 * (b2 / 2 + f2.g / 2) + f1.g * t1 * (b2 / 2 + f1.g / 2) + aw * b2 / 2 +
                         (b1 / 2) * t1 * (b2 / 2 - b1 / 4) + (b2 / 2) * t2 * (b2 / 4)) /
                        ((b2 / 2 + f2.g) * t2 + (b1 / 2 + f1.g) * t1 + aw);
    const double v = b2 / 2 - xBar;
    double iz = in.Iz + in.A * square(v);
    for (const Tip& f : {f1, f2}) {
        const double d = f.g + f.r / 2 + v;
        iz -= f.t * cube(f.r) / 12 + f.r * f.t * square(d);
    }
    return {iz, widest / 2 + std::fabs(v)};
}

// A square or rectangular tube about its z axis: one side wall in
// compression, the walls across it partly.
EffectiveIzResult rectangularTubeIz(const EffectiveInput& in)
{
    const double eps = epsilon(in.fy);
    const double h = in.h;
    const double t = in.tw;
    const double b = in.b1;
    const double cSide = h - 3 * t;
    const double rhoSide = rhoInternal(cSide, t, eps, kSigmaCompression, 1);
    const double p = (h - (1 - rhoSide) * cSide) * t;
    const double x1 =
        (2 * t * (b - 2 * t) * b / 2 + p * (b - t / 2) + h * t * t / 2) / (2 * t * (b - 2 * t) + h * t + p);
    // The stress ratio at the ends of c, 1.5·t from the outer faces.
    const double psi = -(x1 - 1.5 * t) / (b - 1.5 * t - x1);
    const double kSigma = bucklingFactorInternal(psi, 4.0);
    const double c = b - 3 * t;
    const double rho = rhoInternal(c, t, eps, kSigma, psi);
    const EffectiveWidths be = effectiveWidths(c, rho, psi);
    // The walls across, between the side walls' inner faces: kept next
    // to the compressed side (pu) and next to the other (pl), as in a web
    // (EN 1993-1-5 Table 4.1): c begins 1.5·t from the outer face, b e1
    // adjoins its compressed end; b e2 reaches from the preliminary axis
    // where ψ < 0, lies at the other end of c where ψ ≥ 0.
    const double inner = b - 2 * t;
    double pu = 0.5 * t + be.be1;
    double pl = psi < 0 ? x1 - t + be.be2 : 0.5 * t + be.be2;
    double hole = inner - pu - pl;
    closeHole(hole, pu, pl, inner);
    // The hole's area acts at its own middle.
    const double holeLevel = t + pl + hole / 2;
    const double xE = (2 * t * inner * b / 2 + p * (b - t / 2) + h * t * t / 2 - 2 * t * hole * holeLevel) /
                      (2 * t * (inner - hole) + h * t + p);
    return {p * t * t / 12 + h * cube(t) / 12 + p * square(b - xE - t / 2) + h * t * square(xE - t / 2) +
                2 * t * cube(pu) / 12 + 2 * t * cube(pl) / 12 + 2 * pu * t * square(b - t - pu / 2 - xE) +
                2 * pl * t * square(t + pl / 2 - xE),
            std::max(xE, b - xE)};
}

// A two-web section about its z axis: one web in compression, the flanges'
// outstands beyond it and their parts between the webs reduced.
EffectiveIzResult twoWebIz(const EffectiveInput& in)
{
    const double widest = std::max(in.b1, in.b2);
    const double eps = epsilon(in.fy);
    const double h = in.h, b1 = in.b1, b2 = in.b2, t1 = in.t1, t2 = in.t2, tw = in.tw, w = in.w, gap = in.gap;
    const double hw = h - t1 - t2;
    const double a1 = b1 * t1;
    const double a2 = b2 * t2;
    const double aw = hw * tw;

    // Compressed web.
    const double cw = hw - 2 * w;
    const double sw = (1 - rhoInternal(cw, tw, eps, kSigmaCompression, 1)) * cw;
    const double awEff = (hw - sw) * tw;
    const double x1 = ((a1 + a2) * b2 / 2 + awEff * (b2 / 2 + (gap - tw) / 2) + aw * (b2 / 2 - (gap - tw) / 2)) /
                      (a1 + a2 + aw + awEff);
    const double vP = b2 / 2 - x1;

    struct Flange {
        double t, r, e, be1, s;
    };
    auto flange = [&](double b, double t) {
        Flange f{};
        f.t = t;
        // Outstand beyond the compressed web.
        const double cOut = (b - gap - 2 * w) / 2;
        const double psiOut = (vP + w + gap / 2) / (b / 2 + vP);
        const double rhoOut = rhoOutstand(cOut, t, eps, bucklingFactorOutstandTipCompressed(psiOut));
        f.r = (1 - rhoOut) * cOut;
        f.e = rhoOut * cOut + w;
        // Part between the webs.
        const double cIn = gap - 2 * tw - 2 * w;
        const double psiIn = -(cIn / 2 - vP) / (cIn / 2 + vP);
        const double rhoIn = rhoInternal(cIn, t, eps, bucklingFactorInternalNegativePsi(psiIn), psiIn);
        const EffectiveWidths be = effectiveWidths(cIn, rhoIn, psiIn);
        f.be1 = be.be1;
        f.s = std::max(0.0, cIn - be.be1 - (cIn / 2 - vP + be.be2));
        return f;
    };
    const Flange f1 = flange(b1, t1);
    const Flange f2 = flange(b2, t2);
    const double x1Part = b1 / 2 + gap / 2 - tw - f1.be1 - f1.s;
    const double x2Part = b2 / 2 + gap / 2 - tw - f2.be1 - f2.s;

    const double xBar =
        (f2.e * t2 * (b2 / 2 + gap / 2 + f2.e / 2) + f1.e * t1 * (b2 / 2 + gap / 2 + f1.e / 2) +
         f1.be1 * t1 * (b2 / 2 + gap / 2 - tw - f1.be1 / 2) + f2.be1 * t2 * (b2 / 2 + gap / 2 - tw - f2.be1 / 2) +
         (h - sw) * tw * (b2 / 2 + gap / 2 - tw / 2) + x2Part * t2 * x2Part / 2 + aw * (b2 / 2 - gap / 2 + tw / 2) +
         x1Part * t1 * (b2 / 2 - b1 / 2 + x1Part / 2)) /
        (in.A - t1 * f1.s - t2 * f2.s - tw * sw - t1 * f1.r - t2 * f2.r);
    const double v = b2 / 2 - xBar;

    return {in.Iz + in.A * square(v) -
                (t1 * cube(f1.r) + t2 * cube(f2.r) + sw * cube(tw) + t1 * cube(f1.s) + t2 * cube(f2.s)) / 12 -
                f1.r * t1 * square(gap / 2 + f1.e + f1.r / 2 + v) - f2.r * t2 * square(gap / 2 + f2.e + f2.r / 2 + v) -
                sw * tw * square((gap - tw) / 2 + v) - f1.s * t1 * square(gap / 2 - tw - f1.be1 - f1.s / 2 + v) -
                f2.s * t2 * square(gap / 2 - tw - f2.be1 - f2.s / 2 + v),
            widest / 2 + std::fabs(v)};
}

}  // namespace

EffectiveIzResult effectiveIzWithAxis(const EffectiveInput& in)
{
    switch (in.type) {
    case sectionChannel: return channelIz(in);
    case sectionRolledI:
    case sectionWeldedI: return iSectionIz(in);
    case sectionSquareTube:
    case sectionRectangularTube: return rectangularTubeIz(in);
    case sectionCircularTube: return {in.Iz * circularTubeFactor(in), std::max(in.h, in.b1) / 2};
    case sectionTwoWeb: return twoWebIz(in);
    default: return {in.Iz, std::max(in.b1, in.b2) / 2};
    }
}

double effectiveIz(const EffectiveInput& in)
{
    return effectiveIzWithAxis(in).IzEff;
}

}  // namespace rivo
