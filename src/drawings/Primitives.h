#pragma once

#include <string>

#include "report/DrawingSurface.h"

// Shared by every drawing: report sketches, page header, dialog previews.
// Coordinates are doubles truncated towards zero on the way to the surface,
// unless a routine rounds them. The caller's pen is used; nothing is selected.

// A dimension line with 5 units of overshoot, ticks of half-length 10 across it
// and a slash at each end; (dx, dy) is (1, 0) horizontal or (0, 1) vertical.
void drawDimensionLine(DrawingSurface& s, double x1, double y1, double x2, double y2, int dx, int dy);

// The arc about (cx, cy) through the start point, from start to end, as 100
// chords with evenly spaced x; the half above the centre when the centre lies
// below either end point.
void drawArc(DrawingSurface& s, double x1, double y1, double x2, double y2, double cx, double cy);

// Half up: 2.5 -> 3, -2.5 -> -2.
double roundToWhole(double x);

// printf formatting of one value for a dimension label, at most 59 characters.
std::string formatNumber(const char* format, double value);
