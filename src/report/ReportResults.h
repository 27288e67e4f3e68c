#pragma once

#include <optional>

#include "analysis/WorkingRecord.h"
#include "checks/CombinedResistance.h"
#include "checks/FlangeInducedBuckling.h"
#include "checks/LateralTorsionalBuckling.h"
#include "checks/MemberBuckling.h"
#include "checks/MemberInteraction.h"
#include "checks/SeparateResistances.h"
#include "checks/Stiffeners.h"
#include "checks/TransverseForce.h"
#include "checks/WebShearBuckling.h"
#include "project/ProjectRecord.h"
#include "report/Summary.h"

namespace rivo {

// What the verification sections of the last pass found, for the exports;
// a section not printed in the pass has no result.
struct ReportResults {
    bool classAndProperties = false;
    std::optional<SeparateResistances> separate;
    std::optional<CombinedResistance> combined;
    std::optional<MemberBucklingResult> memberBuckling;
    std::optional<LateralTorsionalBucklingResult> lateralTorsional;
    std::optional<MemberInteractionResult> memberInteraction;
    std::optional<WebShearBucklingResult> webShear;
    // Printed at the end of the web section, with its flag; for every section
    // type (the results say where they do not apply).
    std::optional<TransverseForceResult> transverseForce;
    std::optional<FlangeInducedBucklingResult> flangeInducedBuckling;
    std::optional<StiffenersResult> stiffeners;
};

// The result of every report section whose flag `w` sets, in report order,
// with what later sections and the exports read written back into `w`.
ReportResults computeSections(WorkingRecord& w);

// What the sections that `flags` prints take from one combination's results.
ReportResults printedResults(const ReportResults& every, const WorkingRecord& flags);

// The working record a pass starts from: the project's inputs, nothing computed.
WorkingRecord workingRecordOf(const ProjectRecord& project);

}  // namespace rivo
