#pragma once

#include <vector>

namespace rivo {

// Where the labels of a dimensioned preview go so that none covers another,
// none covers a plate it does not name and none leaves the frame. Pure: the
// caller measures the texts and draws the result.

// A rectangle in the drawing's units, x to the right and y downwards.
struct LabelRect {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const LabelRect&) const = default;
};

// One label and where it would like to be.
struct LabelBox {
    LabelRect box;  // its natural place
    // The dimension line it names (horizontal or vertical): the label may
    // slide along it, and a leader from a label moved away starts at its
    // middle. A label without one (an axis letter) stays where it is.
    bool hasLine = false;
    bool vertical = false;  // the line runs down rather than across
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    unsigned ownPlates = 0;  // bit i: may lie on plate i of the scene
};

// A stroke a label should rather not hide. A label lies on its own dimension
// line, so that line is no obstacle to it; its ticks are.
struct LabelStroke {
    enum Kind { Axis, Line, Ticks };
    LabelRect extent;
    Kind kind = Axis;
    int label = -1;  // the label of a dimension's line or ticks
};

struct LabelScene {
    LabelRect frame;
    std::vector<LabelRect> plates;
    // The section's extent: a label that leaves its dimension line goes
    // outside it, into the free margin.
    LabelRect drawing;
    std::vector<LabelStroke> strokes;
};

struct LabelPlacement {
    LabelRect box;
    bool shown = true;  // false: no room anywhere
    // A label moved away from its dimension line: a leader from the line's
    // middle (from) to the nearest point of the label's box (to).
    bool leader = false;
    double fromX = 0, fromY = 0, toX = 0, toY = 0;
};

// Labels without a line stay. Each other label keeps its natural place when
// that is free; else it goes to the nearest free place beside its line, along
// it or past one of its ends, that hides no other dimension; else to the free
// place outside the section nearest its line, with a leader; else it is not
// shown. A free place lies inside the frame, clear of the other labels, of
// the plates the label does not name and of the edges of those it does.
// Earlier labels have the first pick.
std::vector<LabelPlacement> placeLabels(const std::vector<LabelBox>& wanted, const LabelScene& scene);

}  // namespace rivo
