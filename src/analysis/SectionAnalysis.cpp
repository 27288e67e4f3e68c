#include "analysis/SectionAnalysis.h"

#include <algorithm>

#include "analysis/Classification.h"
#include "analysis/EffectiveSection.h"
#include "analysis/WeldedSection.h"

namespace rivo {

namespace {
// A section the analysis knows: a rolled profile or a welded girder.
bool isAnalysedSection(int type)
{
    return isRolledSection(type) || isWeldedSection(type);
}
}  // namespace

void classifySection(const ProjectRecord& project, WorkingRecord& work)
{
    const EffectiveInput in = effectiveInputOf(work, project.fyk);

    work.classN = classifyCompression(project, work);
    if (work.classN == 4) {
        EffectiveInput compression = in;
        compression.gap = work.geoType == sectionTwoWeb ? work.geoGap : 0;
        const EffectiveCompression eff = effectiveCompression(compression);
        // EN 1993-1-5 4.3: an effective property never exceeds the gross one.
        work.Aeff = std::min(eff.Aeff, work.A);
        work.eNy = eff.eNy;
        work.eNz = eff.eNz;
    } else {
        // Nothing is lost in compression, so the centroid does not move.
        work.eNy = work.eNz = 0;
    }

    work.classMy = classifyBendingY(project, work);
    if (work.classMy == 4) {
        const EffectiveIyResult eff = effectiveIy(in);
        work.IyEff = std::min(eff.IyEff, work.Iy);
        work.zcEff = eff.zcEff;
        // The rest of the pass, the sketch included, works about the effective axis.
        work.zc = eff.zcEff;
        work.WyEff2 = std::min(work.IyEff / work.zcEff, work.Wely2);
        work.WyEff1 = std::min(work.IyEff / (work.geoH - work.zcEff), work.Wely1);
    }

    work.classMz = classifyBendingZ(project, work);
    if (work.classMz == 4) {
        const EffectiveIzResult eff = effectiveIzWithAxis(in);
        work.IzEff = std::min(eff.IzEff, work.Iz);
        // The effective centroid moves away from the lost parts, so the
        // farthest fibre is farther than half the width.
        work.WzEffMin = std::min(work.IzEff / eff.extreme, std::min(work.Welz1, work.Welz2));
    }

    if (project.NEd > 0) {
        work.classNMy = classifyCompressionBendingY(project, work);
        work.classNMz = classifyCompressionBendingZ(project, work);
    } else {
        // Without compression the classes in bending alone hold: tension does
        // not make a part more slender.
        work.classNMy = work.classMy;
        work.classNMz = work.classMz;
    }
}

bool loadAnalysedSection(const ProjectRecord& project, WorkingRecord& work)
{
    if (!isAnalysedSection(project.sectionType))
        return false;
    // A rolled profile that could not be loaded (the library does not list it)
    // has no values: the report shows the inputs without a section.
    const bool rolled = isRolledSection(project.sectionType);
    if (rolled && !(project.secA > 0))
        return false;
    loadSectionProperties(project, work);
    return true;
}

bool analyseSection(const ProjectRecord& project, WorkingRecord& work)
{
    if (!loadAnalysedSection(project, work))
        return false;
    classifySection(project, work);
    return true;
}

}  // namespace rivo
