#include "analysis/WeldedSection.h"

#include <algorithm>
#include <cmath>

#include "analysis/EnFormulas.h"

namespace rivo {

namespace {

int webCount(int type)
{
    return type == sectionTwoWeb ? 2 : 1;
}

double square(double x)
{
    return x * x;
}

double cube(double x)
{
    return x * x * x;
}

}  // namespace

double weldedCentroid(double h, double b1, double b2, double t1, double t2, double tw, double gap)
{
    const double hw = h - t1 - t2;
    const int n = gap > 0 ? 2 : 1;
    const double a1 = b1 * t1;
    const double a2 = b2 * t2;
    const double aw = n * hw * tw;
    return (a2 * t2 / 2 + a1 * (h - t1 / 2) + aw * (t2 + hw / 2)) / (a1 + a2 + aw);
}

double weldedIy(int type, double h, double b1, double b2, double t1, double t2, double tw, double zc)
{
    const double hw = h - t1 - t2;
    const int n = webCount(type);
    const double a1 = b1 * t1;
    const double a2 = b2 * t2;
    const double aw = n * hw * tw;
    return b1 * cube(t1) / 12 + b2 * cube(t2) / 12 + n * tw * cube(hw) / 12 + a1 * square(h - zc - t1 / 2) +
           a2 * square(zc - t2 / 2) + aw * square(t2 + hw / 2 - zc);
}

double weldedIz(int type, double h, double b1, double b2, double t1, double t2, double tw, double gap)
{
    const double hw = h - t1 - t2;
    double iz = t1 * cube(b1) / 12 + t2 * cube(b2) / 12 + webCount(type) * hw * cube(tw) / 12;
    if (type == sectionTwoWeb)
        iz += 2 * hw * tw * square((gap - tw) / 2);
    return iz;
}

double weldedIt(int type, double h, double b1, double b2, double t1, double t2, double tw, double gap)
{
    const double hw = h - t1 - t2;
    // Open section: the sum of b·t³/3 over the plates. No factor above 1: the
    // plain sum is already a few per cent above a finite-element solution.
    if (type != sectionTwoWeb)
        return (b1 * cube(t1) + b2 * cube(t2) + hw * cube(tw)) / 3;
    // Closed cell between the webs plus the flange parts projecting outside it.
    const double hm = h - t1 / 2 - t2 / 2;
    const double bm = gap - tw;
    return 4 * square(hm * bm) / (bm / t1 + bm / t2 + 2 * hm / tw) +
           1.1 * ((b1 - gap) * cube(t1) + (b2 - gap) * cube(t2)) / 3;
}

double weldedIw(int type, double h, double b1, double b2, double t1, double t2, double tw, double zc, double gap)
{
    // A closed cell does not fail by lateral-torsional buckling, so no check
    // needs its warping constant; the report prints it as not needed.
    if (type == sectionTwoWeb)
        return 0;
    const double iz1 = t1 * cube(b1) / 12;
    const double iz2 = t2 * cube(b2) / 12;
    const double izT = weldedIz(type, h, b1, b2, t1, t2, tw, gap);
    const double d1 = h - zc - t1 / 2;
    const double d2 = zc - t2 / 2;
    const double e = (iz1 * d1 - iz2 * d2) / izT;  // shear centre above the centroid
    const double h1 = d1 - e;
    const double h2 = d2 + e;
    return iz1 * square(h1) + iz2 * square(h2);
}

double weldedPlasticAxis(int type, double h, double b1, double b2, double t1, double t2, double tw)
{
    const double n = webCount(type);
    const double hw = h - t1 - t2;
    const double a1 = b1 * t1;
    const double a2 = b2 * t2;
    const double aw = n * hw * tw;
    const double half = (a1 + a2 + aw) / 2;
    if (!(half > 0))
        return h / 2;
    // Equal areas above and below, wherever the axis falls.
    if (a2 >= half)
        return half / b2;
    if (a2 + aw >= half)
        return t2 + (half - a2) / (n * tw);
    return h - half / b1;
}

double weldedWply(int type, double h, double b1, double b2, double t1, double t2, double tw)
{
    // EN 1993-1-1 6.2.5: W pl = sum of |z - z pl|·dA over the plates.
    const double zpl = weldedPlasticAxis(type, h, b1, b2, t1, t2, tw);
    // First moment of the band [z0, z1] of width b about the plastic axis.
    auto moment = [zpl](double b, double z0, double z1) {
        if (zpl <= z0)
            return b * (z1 - z0) * ((z0 + z1) / 2 - zpl);
        if (zpl >= z1)
            return b * (z1 - z0) * (zpl - (z0 + z1) / 2);
        return b * (square(z1 - zpl) + square(zpl - z0)) / 2;
    };
    return moment(b2, 0, t2) + moment(webCount(type) * tw, t2, h - t1) + moment(b1, h - t1, h);
}

double channelShearArea(double A, double hw, double b, double tf, double tw, double r)
{
    // EN 1993-1-1 6.2.6(3)(b), never more than the 1.2·hw·tw taken so far.
    return std::min(1.2 * hw * tw, A - 2 * b * tf + (tw + r) * tf);
}

void computeWeldedProperties(ProjectRecord& p, int type)
{
    const bool twoWebs = type == sectionTwoWeb;
    const double h = twoWebs ? p.boxH : p.h;
    const double b1 = twoWebs ? p.boxB1 : p.b1;
    const double b2 = twoWebs ? p.boxB2 : p.b2;
    const double t1 = twoWebs ? p.boxT1 : p.t1;
    const double t2 = twoWebs ? p.boxT2 : p.t2;
    const double tw = twoWebs ? p.boxTw : p.tw;
    const double gap = twoWebs ? p.boxGap : 0;
    const double hw = h - t1 - t2;

    const double zc = weldedCentroid(h, b1, b2, t1, t2, tw, gap);
    const double area = b1 * t1 + b2 * t2 + webCount(type) * hw * tw;
    const double iy = weldedIy(type, h, b1, b2, t1, t2, tw, zc);
    const double iz = weldedIz(type, h, b1, b2, t1, t2, tw, gap);

    p.secA = area;
    p.secZc = zc;
    p.secIy = iy;
    p.secIz = iz;
    p.secIt = weldedIt(type, h, b1, b2, t1, t2, tw, gap);
    p.secIw = weldedIw(type, h, b1, b2, t1, t2, tw, zc, gap);
    p.secWeight = p.rho * area / 1e8;  // kg/m³ · mm² → kN/m
    p.secSurface = (2 * b1 + 2 * b2 + 2 * h - 2 * (twoWebs ? gap : tw)) / 1000;
    p.secWely1 = iy / (h - zc);
    p.secWely2 = iy / zc;
    p.secWelz1 = 2 * iz / b1;
    p.secWelz2 = 2 * iz / b2;
    p.secWplz = twoWebs ? 2 * (square(b1) * t1 / 8 + square(b2) * t2 / 8 + hw * tw * (gap - tw) / 2)
                        : 2 * (square(b1) * t1 / 8 + square(b2) * t2 / 8 + square(tw) * hw / 8);
    p.secWply = weldedWply(type, h, b1, b2, t1, t2, tw);
    p.sectionType = type;
}

void loadSectionProperties(const ProjectRecord& p, WorkingRecord& w)
{
    const int type = p.sectionType;
    w.geoType = type;
    const bool rolled = isRolledSection(type);
    if (!rolled && type != sectionWeldedI && type != sectionTwoWeb)
        return;

    if (type == sectionWeldedI) {
        w.geoH = p.h;
        w.geoB1 = p.b1;
        w.geoB2 = p.b2;
        w.geoT1 = p.t1;
        w.geoT2 = p.t2;
        w.geoTw = p.tw;
        w.geoAw = p.aw;
        w.geoGap = 0;
        w.geoR = 0;
    } else if (type == sectionTwoWeb) {
        w.geoH = p.boxH;
        w.geoB1 = p.boxB1;
        w.geoB2 = p.boxB2;
        w.geoT1 = p.boxT1;
        w.geoT2 = p.boxT2;
        w.geoTw = p.boxTw;
        w.geoAw = p.boxAw;
        w.geoGap = p.boxGap;
        w.geoR = 0;
    } else {
        w.geoH = p.profH;
        w.geoB1 = p.profB1;
        w.geoB2 = p.profB1;
        w.geoT1 = p.profTf1;
        w.geoT2 = p.profTf1;
        w.geoTw = p.profTw;
        w.geoR = p.r;
        w.geoAw = p.r;
        // The two side walls of a box tube are treated like the two webs of a box.
        w.geoGap = isBoxTube(type) ? p.profB1 : 0;
    }
    w.geoStiffA = p.a;

    w.A = p.secA;
    w.Iy = p.secIy;
    w.Iz = p.secIz;
    w.It = p.secIt;
    w.Iw = p.secIw;
    w.Wely1 = p.secWely1;
    w.Wely2 = p.secWely2;
    w.Wply = p.secWply;
    w.Welz1 = p.secWelz1;
    w.Wplz = p.secWplz;
    w.weight = p.secWeight;
    w.surface = p.secSurface;
    w.WplyFromWel = rolled && p.secWplyFromWel;
    w.WplzFromWel = rolled && p.secWplzFromWel;
    if (rolled) {
        w.Welz2 = p.secWelz1;  // the library gives one z-z modulus
        w.zc = w.geoH / 2;
    } else {
        w.Welz2 = p.secWelz2;
        w.zc = p.secZc;
    }

    const double fy = p.fyk;
    const double g0 = p.gammaM0;
    w.NplRd = w.A * fy / g0;
    w.MplyRd = w.Wply * fy / g0;
    w.MplzRd = w.Wplz * fy / g0;
    w.MelyRd = std::min(w.Wely1, w.Wely2) * fy / g0;
    w.MelzRd = std::min(w.Welz1, w.Welz2) * fy / g0;
    const double hw = w.geoH - w.geoT1 - w.geoT2;
    if (type == sectionWeldedI)
        w.Av = hw * w.geoTw;
    else if (type == sectionTwoWeb)
        w.Av = hw * 2 * w.geoTw;
    else if (type == sectionRolledI)
        w.Av = 1.2 * hw * w.geoTw;  // at most A - 2·b·tf + (tw + 2r)·tf, less than it for rolled I and H
    else if (type == sectionChannel)
        w.Av = channelShearArea(w.A, hw, w.geoB1, w.geoT1, w.geoTw, w.geoR);
    else if (type == sectionCircularTube)
        w.Av = 2 * w.A / pi;  // EN 1993-1-1 6.2.6(3)(g)
    else
        w.Av = w.A * w.geoH / (w.geoB1 + w.geoH);  // EN 1993-1-1 6.2.6(3)(f), load parallel to the depth
    w.VplRd = w.Av * fy / (std::sqrt(3.0) * g0 * 1000);
}

}  // namespace rivo
