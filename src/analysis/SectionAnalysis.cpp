#include "analysis/SectionAnalysis.h"

#include "analysis/Classification.h"
#include "analysis/EffectiveSection.h"
#include "analysis/WeldedSection.h"

namespace {
bool isSectionType(int type)
{
    return (type >= 1 && type <= 5) || type == typeWeldedI || type == typeTwoWeb;
}
}  // namespace

void classifySection(const ProjectRecord& project, WorkingRecord& work)
{
    const EffectiveInput in = effectiveInputOf(work, project.fyk);

    work.classN = classifyCompression(project, work);
    if (work.classN == 4) {
        EffectiveInput compression = in;
        compression.gap = work.geoType == typeTwoWeb ? work.geoGap : 0;
        work.Aeff = effectiveArea(compression);
    }

    work.classMy = classifyBendingY(project, work);
    if (work.classMy == 4) {
        const EffectiveIyResult eff = effectiveIy(in);
        work.IyEff = eff.IyEff;
        work.zcEff = eff.zcEff;
        // The rest of the pass, the sketch included, works about the effective axis.
        work.zc = eff.zcEff;
        work.WyEff2 = work.IyEff / work.zcEff;
        work.WyEff1 = work.IyEff / (work.geoH - work.zcEff);
    }

    work.classMz = classifyBendingZ(project, work);
    if (work.classMz == 4)
        work.IzEff = effectiveIz(in);

    if (project.NEd > 0) {
        work.classNMy = classifyCompressionBendingY(project, work);
        work.classNMz = classifyCompressionBendingZ(project, work);
    } else {
        // Without compression these classes are not recomputed and keep what an
        // earlier pass found; a report that never had compression takes the
        // classes in bending alone, which tension can only improve.
        if (work.classNMy == 0)
            work.classNMy = work.classMy;
        if (work.classNMz == 0)
            work.classNMz = work.classMz;
    }
}

bool analyseSection(const ProjectRecord& project, WorkingRecord& work)
{
    if (!isSectionType(project.sectionType))
        return false;
    loadSectionProperties(project, work);
    classifySection(project, work);
    return true;
}
