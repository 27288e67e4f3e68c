#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../checks/ReportFixtures.h"
#include "analysis/OpenedProject.h"
#include "project/ProjectFile.h"
#include "report/RecordingSurface.h"
#include "report/Report.h"
#include "report/ReportJson.h"
#include "report/Transcript.h"

namespace rivo {

// The utilisation η of every check an example project prints, against a value
// worked out by hand from the project's inputs and the bundled profile table
// (fy = 355 MPa, E = 210000 MPa, γM0 = γM1 = 1 in all of them, so
// ε = √(235 / 355) = 0.81362 and π²E = 2072616 MPa). Forces in kN, moments in
// kNm, lengths in mm unless a unit says otherwise.

namespace {

const std::string sourceDir = RIVO_SOURCE_DIR;

// Every section, on a fixed date so that runs compare.
DrawOptions everySection()
{
    DrawOptions options;
    options.allSections = true;
    options.date = [] { return std::string("13.12.2026"); };
    return options;
}

// An example opened as the program opens it and drawn with every section.
struct DrawnExample {
    std::vector<std::string> lines;
    nlohmann::json json;

    explicit DrawnExample(const std::string& name)
    {
        ProjectRecord p;
        const ProfileLibrary bundled(sourceDir + "/Profiilid");
        const std::string file = sourceDir + "/examples/" + name;
        if (!readProjectFile(file, p).ok || !recomputeOpenedSection(p, bundled).ok())
            ADD_FAILURE() << "cannot open " << file;
        RecordingSurface surface;
        Report report;
        report.draw(surface, p, everySection());
        json = nlohmann::json::parse(reportJson(p, report));
        lines = reportLines(surface);
    }

    bool has(const std::string& line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

struct Eta {
    const char* path;  // JSON pointer under /checks
    double hand;
};

void expectEtas(const std::string& example, const std::vector<Eta>& table, const std::vector<std::string>& printed)
{
    const DrawnExample d(example);
    for (const Eta& e : table) {
        const nlohmann::json::json_pointer at(std::string("/checks") + e.path);
        if (!d.json.contains(at) || !d.json.at(at).is_number()) {
            ADD_FAILURE() << example << ": no number at " << e.path;
            continue;
        }
        EXPECT_NEAR(d.json.at(at).get<double>(), e.hand, 0.0005) << example << " " << e.path;
    }
    for (const std::string& line : printed)
        EXPECT_TRUE(d.has(line)) << example << ": no line \"" << line << "\"";
}

}  // namespace

// HEB 300 (A 14908, Wpl,y 1868.7e3, Wel,y 1677.7e3, Wpl,z 870.14e3,
// Wel,z 570.86e3, Iy 25166e4, Iz 8562.8e4, It 185.05e4, Iw 1690326e6;
// h = b = 300, tf 19, tw 11, hw 262). NEd 1000 (compression), My 260, Mz 15,
// Vz 80; Ly 6 m, Lz 3 m, LLT 6 m; end moments ψ = ψz = 0.5; stiffener panel
// a = 1200.
TEST(Utilisation, RolledIBeamColumn)
{
    expectEtas("heb-beam-column.osl",
               {
                   // 1000 / (14908 × 0.355 = 5292.34) = 0.18895
                   {"/separateResistances/axialEta", 0.18895},
                   // 260 / (1868.7 × 0.355 = 663.39) = 0.39193
                   {"/separateResistances/MplyRd/eta", 0.39193},
                   // 260 / (1677.7 × 0.355 = 595.58) = 0.43655
                   {"/separateResistances/MelyRd/eta", 0.43655},
                   // 15 / (870.14 × 0.355 = 308.90) = 0.04856
                   {"/separateResistances/MplzRd/eta", 0.04856},
                   // 15 / (570.86 × 0.355 = 202.66) = 0.07402
                   {"/separateResistances/MelzRd/eta", 0.07402},
                   // Av = 1.2 × 262 × 11 = 3458.4 (the table's A − 2btf + (tw + 2r)tf
                   // = 4743 would give more); Vpl = 3458.4 × 355 / √3 = 708.83;
                   // 80 / 708.83 = 0.11286
                   {"/separateResistances/shearEta", 0.11286},
                   // n = 1000 / 5292.34 = 0.18895; a = (14908 − 2 × 300 × 19) / 14908
                   // = 0.23531; MN,y = 663.39 × (1 − 0.18895) / (1 − 0.5 × 0.23531)
                   // = 609.78; 260 / 609.78 = 0.42638
                   {"/combinedResistance/bendingWithAxialForce/MNyEta", 0.42638},
                   // n <= a: MN,z = Mpl,z = 308.90; 15 / 308.90 = 0.04856
                   {"/combinedResistance/bendingWithAxialForce/MNzEta", 0.04856},
                   // (6.41) with both exponents 1: 0.42638 + 0.04856 = 0.47494
                   {"/combinedResistance/bendingWithAxialForce/biaxialEta", 0.47494},
                   // π²E Iz / LLT² = 2072616 × 8562.8e4 / 6000² = 4929.83 kN;
                   // C1 = 1.31 (ψ 0.5, published table for k = kw = 1);
                   // Mcr = 1.31 × 4929.83 × √(19740.3 + 30318.1) = 1444.91 kNm;
                   // λLT = √(663.39 / 1444.91) = 0.67758; curve b (h / b = 1):
                   // ΦLT = 0.5 (1 + 0.34 (0.67758 − 0.4) + 0.75 × 0.67758²) = 0.71936,
                   // χLT = 1 / (0.71936 + √(0.71936² − 0.75 × 0.67758²)) = 0.88070;
                   // kc = 1 / (1.33 − 0.33 × 0.5) = 0.85837,
                   // f = 1 − 0.5 × 0.14163 × (1 − 2 (0.67758 − 0.8)²) = 0.93131,
                   // χLT,mod = 0.94566; Mb,Rd = 0.94566 × 663.39 = 627.34;
                   // 260 / 627.34 = 0.41445
                   {"/lateralTorsionalBuckling/eta", 0.41445},
                   // λy = √(5292.34 / 14488.8) = 0.60438, curve b: χy = 0.83486;
                   // λz = √(5292.34 / 19719.3) = 0.51806, curve c: χz = 0.83284;
                   // ny = 1000 / (0.83486 × 5292.34) = 0.22633, nz = 0.22688;
                   // Cmy = Cmz = CmLT = 0.6 + 0.4 × 0.5 = 0.8; table B.2, class 1:
                   // kyy = 0.8 (1 + 0.40438 × 0.22633) = 0.87322,
                   // kzz = 0.8 (1 + (2 × 0.51806 − 0.6) × 0.22688) = 0.87916,
                   // kyz = 0.6 kzz = 0.52749,
                   // kzy = 1 − 0.1 × 0.51806 × 0.22688 / (0.8 − 0.25) = 0.97863.
                   // (6.61) 0.22633 + 0.87322 × 260 / 627.34 + 0.52749 × 15 / 308.90
                   // = 0.61385
                   {"/memberInteraction/eta661", 0.61385},
                   // (6.62) 0.22688 + 0.97863 × 260 / 627.34 + 0.87916 × 15 / 308.90
                   // = 0.67516
                   {"/memberInteraction/eta662", 0.67516},
                   {"/memberInteraction/eta", 0.67516},
                   // A column without stiffeners: kτ = 5.34; λw = 262 / (37.4 × 11 × ε
                   // × √5.34) = 0.339 < 0.83 / 1.2: χw = 1.2, and the web alone
                   // reaches the limit 1.2 × 355 × 262 × 11 / √3 = 708.83;
                   // 80 / 708.83 = 0.11286
                   {"/webShearBuckling/eta", 0.11286},
                   // No end post: 262 / 11 = 23.818 against 72ε / 1.2 = 48.817: 0.48791
                   {"/webShearBuckling/supportStiffeners/eta", 0.48791},
                   // Class 1: 0.4 × (210000 / 355) × √(262 × 11 / (300 × 19)) = 168.252;
                   // 23.818 / 168.252 = 0.14156
                   {"/flangeInducedBuckling/eta", 0.14156},
               },
               {"M b,Rd = 627.3 kNm  >=  M y,Ed = 260.0 kNm   Korras!   η = 0.41",
                "260.0 / 609.8 + 15.0 / 308.9 = 0.475   <= 1   Korras!   η = 0.47"});
}

// IPE 400 (A 8446.5, Wpl,y 1307.2e3, Wel,y 1156.4e3, Iz 1317.8e4, It 51.075e4,
// Iw 492150e6; h 400, b 180, tw 8.6, hw 373). My 190, Vz 120, no N, no Mz;
// LLT 5 m, uniform load on the top flange (C1 1.127, C2 0.454, zg = 200).
// A beam without stiffeners on a support of R Ed 120 with s s 100.
TEST(Utilisation, RolledIBeamLateralTorsionalBuckling)
{
    expectEtas("ipe-beam.osl",
               {
                   // No axial force, no Mz: 0.
                   {"/separateResistances/axialEta", 0},
                   {"/separateResistances/MplzRd/eta", 0},
                   {"/separateResistances/MelzRd/eta", 0},
                   // 190 / (1307.2 × 0.355 = 464.06) = 0.40943
                   {"/separateResistances/MplyRd/eta", 0.40943},
                   // Without an axial force the web's class in compression (4) does not count:
                   // the plastic pair, M N = M pl, 190 / 464.06 + 0 = 0.40943 (6.41)
                   {"/combinedResistance/bendingWithAxialForce/biaxialEta", 0.40943},
                   // 190 / (1156.4 × 0.355 = 410.52) = 0.46283
                   {"/separateResistances/MelyRd/eta", 0.46283},
                   // Av = 1.2 × 373 × 8.6 = 3849.4; Vpl = 3849.4 × 355 / √3 = 788.96;
                   // 120 / 788.96 = 0.15210
                   {"/separateResistances/shearEta", 0.15210},
                   // π²E Iz / LLT² = 2072616 × 1317.8e4 / 5000² = 1092.52 kN;
                   // B = C2 zg = 0.454 × 200 = 90.8;
                   // Mcr = 1.127 × 1092.52 × (√(37346.3 + 37759.5 + 90.8²) − 90.8)
                   // = 243.67 kNm;
                   // λLT = √(464.06 / 243.67) = 1.38001; curve c (h / b = 2.22):
                   // ΦLT = 0.5 (1 + 0.49 × 0.98001 + 0.75 × 1.38001²) = 1.45427,
                   // χLT = 1 / (1.45427 + √(1.45427² − 0.75 × 1.38001²)) = 0.43805;
                   // kc = 0.94, f = 1 − 0.5 × 0.06 × (1 − 2 × 0.58001²) = 0.99018,
                   // χLT,mod = 0.44239; Mb,Rd = 0.44239 × 464.06 = 205.30;
                   // 190 / 205.30 = 0.92550
                   {"/lateralTorsionalBuckling/eta", 0.92550},
                   // No intermediate stiffeners: λw = 373 / (37.4 × 8.6 × ε × √5.34) = 0.617
                   // < 0.83 / 1.2: Vb,Rd = 1.2 × 355 × 373 × 8.6 / √3 = 788.96;
                   // 120 / 788.96 = 0.15210
                   {"/webShearBuckling/eta", 0.15210},
                   // No end post: 373 / 8.6 = 43.372 against 48.817: 0.88846
                   {"/webShearBuckling/supportStiffeners/eta", 0.88846},
                   // The support's reaction through the bottom flange, type (c), s s 100, c 0:
                   // kF = 2 + 6 × 100 / 373 = 3.60858; Fcr = 0.9 kF E 8.6³ / 373 = 1163.01 kN;
                   // m1 = 180 / 8.6 = 20.930, m2 = 0.02 (373 / 13.5)² = 15.268;
                   // ℓe = kF E 8.6² / (2 × 355 × 373) = 211.6 > s s + c: 100;
                   // ℓy = min(100 + 13.5 √(10.465 + 54.870 + 15.268), 100 + 13.5 √36.198)
                   // = 181.223; λF = √(181.223 × 8.6 × 355 / 1163013) = 0.68973;
                   // χF = 0.72492; F Rd = 355 × 131.372 × 8.6 = 401.08 kN; 120 / 401.08 = 0.29919
                   {"/transverseForce/support/eta", 0.29919},
                   // Class 1: 0.4 × (210000 / 355) × √(373 × 8.6 / (180 × 13.5)) = 271.864;
                   // 43.372 / 271.864 = 0.15954
                   {"/flangeInducedBuckling/eta", 0.15954},
               },
               {"M b,Rd = 205.3 kNm  >=  M y,Ed = 190.0 kNm   Korras!   η = 0.93",
                "R Ed = 120.0 kN  <=  F Rd = 401.1 kN        Korras!   η = 0.30"});
}

// U 200 (A 3218.5, Wpl,y 227.75e3, Wel,y 191.09e3, Wpl,z 51.889e3,
// Wel,z 26.936e3, Iz 147.75e4, It 12.085e4, Iw 9559.6e6; b 75, tf 11.5,
// tw 8.5, r 11.5, hw 177). My 40, Mz 2, Vz 60, no N; LLT 2 m, constant moment;
// a = 1000.
TEST(Utilisation, Channel)
{
    expectEtas("channel-beam.osl",
               {
                   {"/separateResistances/axialEta", 0},
                   // 40 / (227.75 × 0.355 = 80.851) = 0.49474
                   {"/separateResistances/MplyRd/eta", 0.49474},
                   // 40 / (191.09 × 0.355 = 67.837) = 0.58965
                   {"/separateResistances/MelyRd/eta", 0.58965},
                   // 2 / (51.889 × 0.355 = 18.421) = 0.10857
                   {"/separateResistances/MplzRd/eta", 0.10857},
                   // 2 / (26.936 × 0.355 = 9.5623) = 0.20916
                   {"/separateResistances/MelzRd/eta", 0.20916},
                   // Av = min(1.2 × 177 × 8.5 = 1805.4,
                   //          3218.5 − 2 × 75 × 11.5 + (8.5 + 11.5) × 11.5 = 1723.5);
                   // Vpl = 1723.5 × 355 / √3 = 353.25; 60 / 353.25 = 0.16985
                   {"/separateResistances/shearEta", 0.16985},
                   // π²E Iz / LLT² = 2072616 × 147.75e4 / 2000² = 765.57 kN;
                   // Mcr = 765.57 × √(6470.1 + 12749.9) = 106.14 kNm;
                   // λLT = √(80.851 / 106.14) = 0.87279; general case, curve d:
                   // ΦLT = 0.5 (1 + 0.76 (0.87279 − 0.2) + 0.87279²) = 1.13655,
                   // χLT = 0.53633; Mb,Rd = 0.53633 × 80.851 = 43.363;
                   // 40 / 43.363 = 0.92245
                   {"/lateralTorsionalBuckling/eta", 0.92245},
                   // λw = 0.293: Vb,Rd = 1.2 × 355 × 177 × 8.5 / √3 = 370.03;
                   // 60 / 370.03 = 0.16215
                   {"/webShearBuckling/eta", 0.16215},
                   // a / hw = 5.65: Ist,min = 0.75 × 177 × 8.5³ = 81525.1;
                   // Ist = 108.5³ × 6 / 12 + 30ε × 8.5 × 8.5³ / 12 = 638644.6 + 10617.8;
                   // 81525.1 / 649262.4 = 0.12557
                   {"/stiffeners/intermediate/stiffnessEta", 0.12557},
                   // 4 × 177 × 8.5² / 100 = 511.53; / 960 = 0.53284
                   {"/stiffeners/nonRigidEndPost/areaEta", 0.53284},
                   {"/stiffeners/nonRigidEndPost/reactionEta", 0.35211},
                   // web beside the post min(100 + 15ε × 8.5, 30ε × 8.5) = 203.74;
                   // Ist = 128.5³ × 8 / 12 + 203.74 × 8.5³ / 12 = 1414549.4 + 10426.6;
                   // 81525.1 / 1424976.0 = 0.05721
                   {"/stiffeners/endPost/stiffnessEta", 0.05721},
               },
               {"M b,Rd = 43.4 kNm  >=  M y,Ed = 40.0 kNm   Korras!   η = 0.92",
                "V pl,Rd = 353.2 kN  >  V z,Ed = 60.0 kN        Korras!   η = 0.17"});
}

// Circular tube 219.1 × 8 (A 5305.6, Wpl 356.677e3, Wel 270.163e3,
// I 2959.633e4). NEd 600 (compression), My 15, Mz 5, Vz 20; L 4.5 m both ways.
TEST(Utilisation, CircularTube)
{
    expectEtas("circular-tube.osl",
               {
                   // 600 / (5305.6 × 0.355 = 1883.49) = 0.31856
                   {"/separateResistances/axialEta", 0.31856},
                   // 15 / (356.677 × 0.355 = 126.62) = 0.11846
                   {"/separateResistances/MplyRd/eta", 0.11846},
                   // 15 / (270.163 × 0.355 = 95.908) = 0.15640
                   {"/separateResistances/MelyRd/eta", 0.15640},
                   // 5 / 126.62 = 0.03949
                   {"/separateResistances/MplzRd/eta", 0.03949},
                   // 5 / 95.908 = 0.05213
                   {"/separateResistances/MelzRd/eta", 0.05213},
                   // Av = 2A / π = 3377.6; Vpl = 3377.6 × 355 / √3 = 692.28;
                   // 20 / 692.28 = 0.02889
                   {"/separateResistances/shearEta", 0.02889},
                   // σ = 600e3 / 5305.6 + 15e6 / 270163 + 5e6 / 270163
                   // = 113.09 + 55.52 + 18.51 = 187.12; / 355 = 0.52709
                   {"/combinedResistance/bendingWithAxialForce/elasticEta", 0.52709},
                   // λ = √(1883.49 / (2072616 × 2959.633e4 / 4500² = 3029.24)) = 0.78853,
                   // curve c: χ = 0.66936; n = 600 / (0.66936 × 1883.49) = 0.47591;
                   // table B.1, class 1, hollow section: kyy = kzz
                   // = 1 + (0.78853 − 0.2) × 0.47591 = 1.28009, kyz = kzy = 0.76805.
                   // (6.61) 0.47591 + 1.28009 × 15 / 126.62 + 0.76805 × 5 / 126.62
                   // = 0.65789
                   {"/memberInteraction/eta661", 0.65789},
                   // (6.62) 0.47591 + 0.76805 × 15 / 126.62 + 1.28009 × 5 / 126.62
                   // = 0.61745
                   {"/memberInteraction/eta662", 0.61745},
                   {"/memberInteraction/eta", 0.65789},
               },
               {"max σ = 187.1  <=  355.0 / 1.000      Korras!   η = 0.53"});
}

// Rectangular tube 200 × 100 × 8 (A 4324.2, Wpl,y 267.25e3, Wel,y 209.08e3,
// Wpl,z 164.65e3, Wel,z 141.07e3, Iy 2090.8e4, Iz 705.34e4). NEd 150
// (compression), My 45, Mz 8, Vz 80; Ly 6 m, Lz 3 m.
TEST(Utilisation, RectangularTube)
{
    expectEtas("rectangular-tube.osl",
               {
                   // 150 / (4324.2 × 0.355 = 1535.09) = 0.09771
                   {"/separateResistances/axialEta", 0.09771},
                   // 45 / (267.25 × 0.355 = 94.874) = 0.47431
                   {"/separateResistances/MplyRd/eta", 0.47431},
                   // 45 / (209.08 × 0.355 = 74.223) = 0.60628
                   {"/separateResistances/MelyRd/eta", 0.60628},
                   // 8 / (164.65 × 0.355 = 58.451) = 0.13687
                   {"/separateResistances/MplzRd/eta", 0.13687},
                   // 8 / (141.07 × 0.355 = 50.080) = 0.15974
                   {"/separateResistances/MelzRd/eta", 0.15974},
                   // Av = A h / (b + h) = 4324.2 × 200 / 300 = 2882.8;
                   // Vpl = 2882.8 × 355 / √3 = 590.86; 80 / 590.86 = 0.13540
                   {"/separateResistances/shearEta", 0.13540},
                   // λy = √(1535.09 / 1203.74) = 1.12928, curve c: χy = 0.46890;
                   // λz = √(1535.09 / 1624.34) = 0.97214: χz = 0.55626;
                   // ny = 150 / (0.46890 × 1535.09) = 0.20839, nz = 0.17566;
                   // table B.1, class 1, RHS:
                   // kyy = min(1 + 0.92928 × 0.20839 = 1.19365, 1 + 0.8 × 0.20839)
                   // = 1.16671, kzz = min(1 + 0.77214 × 0.17566, 1.14053) = 1.13564,
                   // kyz = 0.6 kzz = 0.68138, kzy = 0.6 kyy = 0.70003.
                   // (6.61) 0.20839 + 1.16671 × 45 / 94.874 + 0.68138 × 8 / 58.451
                   // = 0.85504
                   {"/memberInteraction/eta661", 0.85504},
                   // (6.62) 0.17566 + 0.70003 × 45 / 94.874 + 1.13564 × 8 / 58.451
                   // = 0.66313
                   {"/memberInteraction/eta662", 0.66313},
                   {"/memberInteraction/eta", 0.85504},
               },
               {"Valem (6.61): 0.855  <=  1   Korras!   η = 0.86"});
}

// Welded I girder: h 1000, flanges 300 × 20, web 8, weld leg 10, hw 960:
// A = 2 × 300 × 20 + 960 × 8 = 19680, Iy = 347142.4 cm⁴, Iz = 9004.1 cm⁴.
// NEd 1200 (compression), My 350, Mz 50, Vz 1350; L 6 m both ways, LLT 6 m,
// constant moment; a = 1200, λw = 960 / (37.4 × 8 × ε × √7.9) = 1.40306.
TEST(Utilisation, WeldedGirder)
{
    expectEtas("welded-girder.osl",
               {
                   // Class 4 in compression (EN 1993-1-1 6.2.4): web c = 940, λp = 117.5 / (28.4ε × 2)
                   // = 2.54254, ρ = (2.54254 − 0.22) / 2.54254² = 0.35928, lost 0.64072 × 940 × 8
                   // = 4818.2: A eff = 14861.8; 1200 / (14861.8 × 0.355 = 5275.94) = 0.22745
                   {"/separateResistances/axialEta", 0.22745},
                   // N is small (1200 ≤ 0.25 × 6986.4 and ≤ 0.5 × 960 × 8 × 355 = 1363.2), yet both
                   // moments are checked together, (6.44): 1200 / 5275.94 + 350 / 2403.18
                   // + 50 / (600.27e3 × 0.355 = 213.10) = 0.22745 + 0.14564 + 0.23463 = 0.60772
                   {"/combinedResistance/class4/eta", 0.60772},
                   // Web c = 960 − 2 × 10 = 940 in bending, ψ = −1,
                   // kσ = 7.81 + 6.29 + 9.78 = 23.88: λp = 117.5 / (28.4ε √23.88)
                   // = 1.04060, ρ = (1.04060 − 0.11) / 1.04060² = 0.85940,
                   // beff = 0.85940 × 470 = 403.92; the 66.08 mm gap starts
                   // 10 + 0.4 × 403.92 = 171.57 below the top flange; what is left
                   // has its centroid 492.40 above the bottom and
                   // Ieff = 343003.2 cm⁴, so Weff = Ieff / 507.60 = 6757.3 cm³;
                   // 350 / (6757.3 × 0.355 = 2398.85) = 0.14590
                   {"/separateResistances/MeffyRd/eta", 0.14590},
                   // Wpl,z = 2 × 20 × 300² / 4 + 960 × 8² / 4 = 915360;
                   // 50 / 324.95 = 0.15387
                   {"/separateResistances/MplzRd/eta", 0.15387},
                   // Wel,z = 9004.1e4 / 150 = 600273; 50 / 213.10 = 0.23463
                   {"/separateResistances/MelzRd/eta", 0.23463},
                   // Av = 960 × 8 = 7680; Vpl = 7680 × 355 / √3 = 1574.09;
                   // 1350 / 1574.09 = 0.85764
                   {"/separateResistances/shearEta", 0.85764},
                   // Web in compression: λp = 117.5 / (28.4ε × 2) = 2.54255,
                   // ρ = (2.54255 − 0.22) / 2.54255² = 0.35927,
                   // Aeff = 19680 − 0.64073 × 940 × 8 = 14861.7, NRk = 5275.92;
                   // λy = √(5275.92 / (π²E Iy / 6²)) = 0.16248: χy = 1;
                   // λz = √(5275.92 / (π²E Iz / 6²)) = 1.00884, curve c: χz = 0.53483;
                   // ny = 1200 / 5275.92 = 0.22745, nz = 0.42527; table B.2, class 4:
                   // kyy = 1 + 0.6 × 0.16248 × 0.22745 = 1.02217,
                   // kzz = min(1 + 0.6 × 1.00884 × 0.42527, 1 + 0.6 × 0.42527)
                   // = 1.25516 = kyz, kzy = max(1 − 0.05 × 1.00884 × 0.42527 / 0.75,
                   // 1 − 0.05 × 0.42527 / 0.75) = 0.97165; My,Rk = 2398.85 (above),
                   // Mz,Rk = 213.10.
                   // (6.61) 0.22745 + 1.02217 × 350 / 2398.85 + 1.25516 × 50 / 213.10
                   // = 0.67109
                   {"/memberInteraction/eta661", 0.67109},
                   // (6.62) 0.42527 + 0.97165 × 350 / 2398.85 + 1.25516 × 50 / 213.10
                   // = 0.86155
                   {"/memberInteraction/eta662", 0.86155},
                   {"/memberInteraction/eta", 0.86155},
                   // a / hw = 1.25 < √2: Ist,min = 1.5 × 960³ × 8³ / 1200² = 471859.2;
                   // Ist = 158³ × 8 / 12 + 30ε × 8 × 8³ / 12 = 2629541.3 + 8331.4;
                   // 471859.2 / 2637872.7 = 0.17888
                   {"/stiffeners/intermediate/stiffnessEta", 0.17888},
                   // Ns,Ed = 850 − 355 × 960 × 8 / (1.40306² × √3) = 850 − 799.61 = 50.39;
                   // Ast = 158 × 8 + 30ε × 8² = 2826.14, i = √(2637872.7 / 2826.14)
                   // = 30.551, λ = 0.75 × 960 / (30.551 × 76.41) = 0.30843, curve c:
                   // Φ = 0.57413, χ = 0.94484; Nb,Rd = 0.94484 × 2826.14 × 0.355
                   // = 947.94; 50.39 / 947.94 = 0.05316
                   {"/stiffeners/intermediate/eta", 0.05316},
                   // 4 × 960 × 8² / 250 = 983.04; / 2880 = 0.34133
                   {"/stiffeners/nonRigidEndPost/areaEta", 0.34133},
                   {"/stiffeners/nonRigidEndPost/reactionEta", 1.52582},
                   // web beside the post min(250 + 97.63, 30ε × 8 = 195.27);
                   // Ist = 248³ × 12 / 12 + 195.27 × 8³ / 12 = 15252992 + 8331.4;
                   // 471859.2 / 15261323.4 = 0.03092
                   {"/stiffeners/endPost/stiffnessEta", 0.03092},
               },
               {"N bs,Rd = 947.9 kN  >  N s,Ed = 50.4 kN        Korras!   η = 0.05",
                "Toereaktsioon R Ed  = 1560.0 kN  >  N ribi,Rd = 1022.4 kN       Ei rahulda!   η = 1.53"});
}

// Welded girder with two webs: h 800, flanges 400 × 20, webs 10 whose outer
// faces are 300 apart (centres at ±145), weld leg 6, hw 760:
// A = 2 × 400 × 20 + 2 × 760 × 10 = 31200, Iy = 316576 cm⁴. NEd 250
// (compression), My 420, Mz 35, Vz 380; a = 1600.
TEST(Utilisation, TwoWebGirder)
{
    expectEtas("two-web-girder.osl",
               {
                   // Class 4 in compression: each web c = 760 − 12 = 748, λp = 74.8 / 46.2136 = 1.61857,
                   // ρ = 1.39857 / 2.61977 = 0.53385, lost 2 × 0.46615 × 748 × 10 = 6973.6:
                   // A eff = 24226.4; 250 / (24226.4 × 0.355 = 8600.4) = 0.02907
                   {"/separateResistances/axialEta", 0.02907},
                   // Wel,y = 316576e4 / 400 = 7914.4e3; 420 / 2809.61 = 0.14949
                   {"/separateResistances/MelyRd/eta", 0.14949},
                   // Av = 2 × 760 × 10 = 15200; Vpl = 15200 × 355 / √3 = 3115.38;
                   // 380 / 3115.38 = 0.12198
                   {"/separateResistances/shearEta", 0.12198},
                   // One web counted (both would give twice as much):
                   // kτ = 5.34 + 4 (760 / 1600)² = 6.2425,
                   // λw = 760 / (37.4 × 10 × ε × √6.2425) = 0.99964, χw = 0.83 / λw
                   // = 0.83030; Vbw = 0.83030 × 355 × 760 × 10 / √3 = 1293.35.
                   // Flanges: c = 1600 (0.25 + 1.6 × 400 × 20² / (10 × 760²)) = 470.91;
                   // Mf,Rd = 2160.29 (their elastic modulus 6085.3e3) ×
                   // (1 − 250 / (16000 × 0.355)) = 2065.20 (EN 1993-1-5 (5.9));
                   // Vbf = 400 × 20² × 355 / 470.91 × (1 − (420 / 2065.20)²) = 115.63;
                   // Vb,Rd = 1408.98 (< 1.2 × 355 × 760 × 10 / √3 = 1869.23);
                   // 380 / 1408.98 = 0.26970
                   {"/webShearBuckling/eta", 0.26970},
                   // a / hw = 2.1: Ist,min = 0.75 × 760 × 10³ = 570000;
                   // Ist = 190³ × 10 / 12 + 30ε × 10 × 10³ / 12 = 5715833.3 + 20340.4;
                   // 570000 / 5736173.7 = 0.09937
                   {"/stiffeners/intermediate/stiffnessEta", 0.09937},
                   // 4 × 760 × 10² / 250 = 1216; / 4500 = 0.27022
                   {"/stiffeners/nonRigidEndPost/areaEta", 0.27022},
                   {"/stiffeners/nonRigidEndPost/reactionEta", 0.56338},
                   // web beside the post min(250 + 122.04, 30ε × 10 = 244.08);
                   // Ist = 310³ × 15 / 12 + 244.08 × 10³ / 12 = 37238750 + 20340.4;
                   // 570000 / 37259090.4 = 0.01530
                   {"/stiffeners/endPost/stiffnessEta", 0.01530},
               },
               {"V pl,Rd = 3115.4 kN  >  V z,Ed = 380.0 kN        Korras!   η = 0.12"});
}

// The checks below disagree with the hand value on the unsafe side.

// EN 1993-1-5 5.4(2) (5.9): an axial force lowers the flanges' moment
// resistance before it enters the flanges' share of the shear resistance.
TEST(Utilisation, FlangeShareOfShearResistanceFallsWithAxialForce)
{
    expectEtas("welded-girder.osl",
               {
                   // λw = 1.40306; the non-rigid end post's χw = 0.83 / λw = 0.59156:
                   // Vbw = 0.59156 × 355 × 960 × 8 / √3 = 931.17.
                   // c = 1200 (0.25 + 1.6 × 300 × 20² / (8 × 960²)) = 331.25;
                   // Mf,Rd = 2045.94 (the flanges' elastic modulus 5763.2e3) ×
                   // (1 − 1200 / (2 × 300 × 20 × 0.355 = 4260)) = 1469.62;
                   // Vbf = 300 × 20² × 355 / 331.25 × (1 − (350 / 1469.62)²)
                   // = 128.60 × 0.94328 = 121.31; Vb,Rd = 931.17 + 121.31 = 1052.48;
                   // 1350 / 1052.48 = 1.28268 (without (5.9): 1.27839)
                   {"/webShearBuckling/eta", 1.28268},
                   // hw / tw = 120 > 31ε √kτ / η: VRd = Vb,Rd, and Vz,Ed alone exceeds
                   // it: 1350 / 1052.48 = 1.28268
                   {"/combinedResistance/withShear/eta", 1.28268},
               },
               {});
}

// EN 1993-1-5 9.3.1, 9.4: the end post is a bearing stiffener for the whole
// support reaction; taking off the tension field term of 9.3.3(3) is for
// intermediate stiffeners only.
TEST(Utilisation, EndPostBucklesUnderTheWholeReaction)
{
    expectEtas("welded-girder.osl",
               {
                   // Web beside the post 195.27: Ast = 248 × 12 + 195.27 × 8 = 4538.14,
                   // Ist = 15261323.4, i = 57.99, λ = 720 / (57.99 × 76.41) = 0.1625:
                   // χ = 1, Nb,Rd = 4538.14 × 0.355 = 1611.04;
                   // 1560 / 1611.04 = 0.96832 (with the term: 760.39 / 1611.04 = 0.47199)
                   {"/stiffeners/endPost/eta", 0.96832},
               },
               {});
}

// EN 1993-1-5 4.3(4): Weff,z,min is Iz,eff over the distance from the
// effective centroid, which moves away from the compressed web.
TEST(Utilisation, WeakAxisEffectiveModulusFromTheShiftedCentroid)
{
    expectEtas("two-web-girder.osl",
               {
                   // Mz compresses one web: c = 760 − 2 × 6 = 748,
                   // λp = 74.8 / (28.4ε × 2) = 1.61858, ρ = 0.53385, so 348.68 of it
                   // (3486.8 mm²) at 145 from the middle drops out; the centroid
                   // moves 3486.8 × 145 / (31200 − 3486.8) = 18.24 away;
                   // Iz,eff = 45047.73 cm⁴; Weff,z,min = 45047.73e4 / (200 + 18.24)
                   // = 2064.10e3, Mz,Rk = 732.76 (Iz,eff / 200 would give 799.60).
                   // Both webs are lost in pure compression (Aeff 24226.4), but under its
                   // own N + My the section is class 3 (EN 1993-1-1 Table 6.7): NRk = A fy
                   // = 31200 × 0.355 = 11076 kN, My,Rk = Wel,y,min fy = 2809.61, no ΔM;
                   // λy = 0.32868, curve b: χy = 0.95349; λz = 0.40051: χz = 0.92587;
                   // ny = 250 / (0.95349 × 11076) = 0.023672, nz = 0.024379;
                   // table B.1, class 3: kyy = 1 + 0.6 × 0.32868 × 0.023672 = 1.004668,
                   // kzz = kyz = 1 + 0.6 × 0.40051 × 0.024379 = 1.005858,
                   // kzy = 0.8 kyy = 0.803735.
                   // (6.61) 0.023672 + 1.004668 × 420 / 2809.61 + 1.005858 × 35 / 732.76
                   // = 0.22190
                   {"/memberInteraction/eta661", 0.22190},
                   // (6.62) 0.024379 + 0.803735 × 420 / 2809.61 + 1.005858 × 35 / 732.76
                   // = 0.19257
                   {"/memberInteraction/eta662", 0.19257},
                   {"/memberInteraction/eta", 0.22190},
               },
               {"Valem (6.61): 0.222  <=  1   Korras!   η = 0.22"});
}

// EN 1993-1-5 5.4(1): the flanges' share of the shear resistance falls with
// the moment's size, whichever its sign, and is nothing once the moment (or
// an axial force that leaves no M f,Rd) uses the flanges up; never below
// nothing, never minus infinity.
TEST(Utilisation, FlangeShareOfShearResistanceUnderAHoggingMoment)
{
    struct Case {
        double MyEd, NEd;  // kNm, kN
        double VbfRd;      // kN
        const char* line;
    } cases[] = {
        {350, 1200, 121.31, "V bf,Rd = 121.31 kN"},  // the example as it is
        {-350, 1200, 121.31, "V bf,Rd = 121.31 kN"},
        {-5000, 1200, 0, "V bf,Rd = 0.00 kN"},  // |M y,Ed| > M f,Rd = 1469.62
        {-30, 5000, 0, "V bf,Rd = 0.00 kN"},    // N Ed > 4260 kN: M f,Rd = 0
    };
    const ProfileLibrary bundled(sourceDir + "/Profiilid");
    for (const Case& c : cases) {
        SCOPED_TRACE("M y,Ed " + std::to_string(c.MyEd) + ", N Ed " + std::to_string(c.NEd));
        ProjectRecord p;
        ASSERT_TRUE(readProjectFile(sourceDir + "/examples/welded-girder.osl", p).ok);
        ASSERT_TRUE(recomputeOpenedSection(p, bundled).ok());
        p.MyEd = c.MyEd;
        p.NEd = c.NEd;
        RecordingSurface surface;
        Report report;
        report.draw(surface, p, everySection());
        const nlohmann::json json = nlohmann::json::parse(reportJson(p, report));
        const nlohmann::json& vbf = json.at("/checks/webShearBuckling/VbfRd"_json_pointer);
        ASSERT_TRUE(vbf.is_number()) << vbf;
        EXPECT_NEAR(vbf.get<double>(), c.VbfRd, 0.005);
        EXPECT_NE(transcriptOf(surface, reportPageHeight).find(c.line), std::string::npos) << c.line;
    }
}

}  // namespace rivo
