#pragma once

#include "analysis/WorkingRecord.h"
#include "project/ProjectRecord.h"
#include "project/SectionType.h"

namespace rivo {

// The plates of a section, mm. Flange 1 is the top flange (b1 × t1), flange 2
// the bottom one; heights are measured up from the underside of flange 2. `tw`
// is one web's thickness, `gap` the distance between the outer faces of two
// webs (0 for one web), `w` the weld throat of a girder or the root/corner
// radius of a rolled profile. Rolled profiles have equal flanges.
struct Plates {
    int type = sectionNone;
    double h = 0, b1 = 0, b2 = 0, t1 = 0, t2 = 0, tw = 0, w = 0, gap = 0;

    double webDepth() const
    {
        return h - t1 - t2;
    }
    // The two-web girder has two webs; every other section one.
    int webCount() const
    {
        return type == sectionTwoWeb ? 2 : 1;
    }
};

// The project's plates of the section of `type`, from the fields its dialog
// edits (the girders' own, or the rolled profile's), gap 0 for a rolled one.
Plates platesOf(const ProjectRecord& project, int type);

// The active section's plates as the pass copied them: a box tube's side
// walls stand `b` apart, like the webs of a box.
Plates platesOf(const WorkingRecord& work);

}  // namespace rivo
