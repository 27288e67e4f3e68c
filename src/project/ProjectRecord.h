#pragma once

#include <string>
#include <vector>

#include "project/SectionType.h"

namespace rivo {

enum MomentDiagram : int {
    diagramConstant = 0,
    diagramEndMoments = 1,
    diagramUniformLoad = 2,
    diagramMidspanPointLoad = 3,
};

enum LoadLevel : int {
    loadTopFlange = 0,
    loadShearCentre = 1,
    loadBottomFlange = 2,
};

// One set of design forces of the member from the frame analysis: N Ed
// signed (compression positive), the moments and shear forces by their size,
// ψ and ψ z of the moment diagrams, the support reaction R Ed and the span
// force F Ed. Units kN and kNm.
struct LoadCombination {
    std::string name = "KK1";
    double NEd = 0;
    double MyEd = 0;
    double MzEd = 0;
    double VyEd = 0;
    double VzEd = 0;
    double psi = 1;
    double psiZ = 1;
    double REd = 0;
    double FEd = 0;

    bool operator==(const LoadCombination&) const = default;
};

// All inputs of one project. Plain data: nothing here computes anything.
// Units: forces kN, moments kNm, stresses MPa, lengths mm, buckling lengths m.
struct ProjectRecord {
    // Job information
    std::string jobName = "....(töö nimi)";
    std::string client = "....(töö teliija)";
    std::string calculatedBy = "....(arvutaja)";
    std::string programOwner = "....(programmi omanik)";

    // Steel
    double fyk = 355;
    double fuk = 510;
    double E = 210000;
    double nu = 0.3;
    double rho = 7850;  // kg/m³
    double gammaM0 = 1.0;
    double gammaM1 = 1.0;
    double gammaM2 = 1.25;
    // The grade of EN 1993-1-1 Table 3.1 that sets fyk and fuk for the
    // section's thickest plate ("S355NH EN 10210-1"); empty: free values.
    std::string steelGrade;

    // Design internal forces; the moments and shear forces are absolute values,
    // NEd is signed (compression positive).
    double MyEd = 350;
    double MzEd = 50;
    double VyEd = 0;
    double VzEd = 1350;
    double NEd = 1200;

    // The first combination's forces are the fields above with ψ, ψ z, stiffR
    // (R Ed) and spanForce (F Ed); its name is this. The others follow in the
    // project's order (combinationsOf() gives them all).
    std::string combinationName = "KK1";
    std::vector<LoadCombination> moreCombinations;

    // Buckling lengths (m)
    double Ly = 6;
    double Lz = 6;

    // Lateral-torsional buckling and bending with compression: the length
    // between lateral restraints of the compression flange (m, a new project
    // takes Lz), the moment diagram about y-y over it, ψ of its end moments,
    // where a transverse load acts, and ψ of the end moments about z-z.
    double LLT = 6;
    int diagram = 0;  // MomentDiagram
    double psi = 1;
    int loadLevel = 1;  // LoadLevel
    double psiZ = 1;

    // Welded I girder (section type 6)
    double h = 1000;
    double b1 = 300;
    double b2 = 300;
    double t1 = 20;
    double t2 = 20;
    double tw = 8;
    double aw = 10;

    // Welded girder with two webs (section type 61)
    double boxH = 100;
    double boxB1 = 100;
    double boxB2 = 100;
    double boxT1 = 2;
    double boxT2 = 2;
    double boxTw = 2;
    double boxGap = 100;
    double boxAw = 2;

    // Bearing and transverse stiffeners; `a` is used by every section type
    double stiffR = 1560;  // kN
    double stiffBs = 120;
    double stiffTs = 12;
    double stiffEp = 240;
    double stiffE = 250;
    double stiffVs = 850;  // kN
    double stiffPs = 0;    // kN
    double stiffBsr = 75;
    double stiffTsr = 8;
    double a = 1200;

    // What the member has: its end post (0 none, 1 non-rigid: one double-sided
    // pair, 2 rigid: two pairs ep apart) and intermediate transverse
    // stiffeners (0 none, 1 double-sided pairs at spacing a). Only what it has
    // is checked. A new project's values follow its section type until the
    // stiffener dialog is confirmed.
    int endPost = 0;
    int intermediateStiffeners = 0;

    // Transverse forces on the web: the stiff bearing length at the support
    // and the distance from the girder's end to that bearing (mm), a force in
    // the span (kN) and its own stiff bearing length (mm).
    double bearingLength = 0;
    double bearingEndDistance = 0;
    double spanForce = 0;
    double spanBearingLength = 0;

    // Rolled profile selection
    int profileTypeIndex = 2;
    int profileNumberIndex = 3;
    double r = 0;
    double profH = 0;
    double profB1 = 0;
    double profB2 = 0;
    double profTf1 = 0;
    double profTf2 = 0;
    double profTw = 0;
    double channelE0 = 0;
    // The profile's identity in the library: its type as profdef.txt lists it
    // (e.g. HEA) and its number-list entry (e.g. HEA 200). The positions above
    // only say where it was when it was picked.
    std::string profileTypeName;
    std::string profileName;
    std::string profileNorm;

    // Properties of the active section, written when its dialog is confirmed
    double secA = 0;
    double secIy = 0;
    double secIz = 0;
    double secIt = 0;
    double secIw = 0;
    double secWely1 = 0;
    double secWely2 = 0;
    double secWply = 0;
    double secWelz1 = 0;
    double secWelz2 = 0;
    double secWplz = 0;
    // The plastic modulus is the elastic one because the profile table gives
    // none; the report says so. Not kept in the project file.
    bool secWplyFromWel = false;
    bool secWplzFromWel = false;
    double secZc = 0;
    double secWeight = 0;   // kN/m
    double secSurface = 0;  // m²/m

    // Section type: 0 none, 1 rolled I/H, 2 channel, 3 square tube,
    // 4 rectangular tube, 5 circular tube, 6 welded I girder, 61 two-web girder
    int sectionType = 0;

    // Report selection
    int showSteelData = 0;
    int showForces = 0;
    int showStrengthParams = 0;
    int showResistances = 0;
    int showCombined = 0;
    int showMemberBuckling = 0;
    int showWebShear = 0;
    int showStiffeners = 0;
    int selectAll = 0;
    // The summary of every check at the report's end: on for a new project,
    // off for a file without its line, so that an older report stays as it was.
    int showSummary = 1;
    // The table of the load combinations, the same way.
    int showCombinations = 1;

    bool operator==(const ProjectRecord&) const = default;
};

// A new project's stiffeners until the user enters them: a welded girder has
// an end post and nothing between, a rolled profile or a tube neither.
inline void stiffenersOfNewSection(ProjectRecord& r)
{
    r.endPost = isWeldedSection(r.sectionType) ? 1 : 0;
    r.intermediateStiffeners = 0;
}

// A file from before the stiffeners line: the girders' webs were checked as
// stiffened at both, and so were rolled I and channel sections whose report
// showed the stiffeners.
inline void stiffenersOfOlderFile(ProjectRecord& r)
{
    const bool stiffened =
        isWeldedSection(r.sectionType) ||
        ((r.sectionType == sectionRolledI || r.sectionType == sectionChannel) && r.showStiffeners == 1);
    r.endPost = stiffened ? 1 : 0;
    r.intermediateStiffeners = stiffened ? 1 : 0;
}

// Where a project's end post and intermediate stiffeners came from, which
// says what they become when its section type changes: the user's (or a
// file's line) stay, a file without the line takes the older files' rule for
// the new type, a new project the new section's.
enum class StiffenerOrigin { entered, olderFile, newProject };

// `next`'s stiffeners for its section type, now that it is no longer
// `previousType`.
inline void stiffenersForSectionType(ProjectRecord& next, int previousType, StiffenerOrigin origin)
{
    if (next.sectionType == previousType)
        return;
    if (origin == StiffenerOrigin::newProject)
        stiffenersOfNewSection(next);
    else if (origin == StiffenerOrigin::olderFile)
        stiffenersOfOlderFile(next);
    else if (next.sectionType == sectionTwoWeb && next.endPost == 0)
        next.endPost = 1;  // a girder with two webs always has an end post
}

}  // namespace rivo
