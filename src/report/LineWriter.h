#pragma once

#include <string>
#include <vector>

#include "drawings/DrawingSurface.h"
#include "drawings/Typesetting.h"

namespace rivo {

// A report line as the sequence of its pieces: texts with their styles and
// numbers with their formats, drawn left to right through the typesetting
// routines. The pieces are handed to the routines in groups those routines
// accept, so the line looks the same whatever the grouping.
struct Span {
    std::string text;
    int style = styleNormal;
    const char* format = nullptr;  // set for a number
    double value = 0;
};

inline Span t(std::string text)
{
    return {std::move(text), styleNormal};
}
inline Span sub(std::string text)
{
    return {std::move(text), styleSub};
}
inline Span sup(std::string text)
{
    return {std::move(text), styleSup};
}
inline Span greek(std::string text)
{
    return {std::move(text), styleGreek};
}
inline Span num(double value, const char* format)
{
    return {{}, styleNormal, format, value};
}

using Spans = std::vector<Span>;

// Formula and verdict lines: writeWeightedPieces3 and writeWeightedValue.
int writeWeightedLine(DrawingSurface& s, int x, int y, const Spans& spans, Weight weight);

// Lines of numbers put in: writePieces3Value for numbers in "%3.2lf ",
// writePieces3Format for any other format, writePieces3 for texts between
// them and writeUnitPower for the closing unit.
int writeNumbersLine(DrawingSurface& s, int x, int y, const Spans& spans);

// How wide writeWeightedLine writes `spans` (texts only): Times at the
// report's height, its subscripts smaller, Greek in the Symbol face.
int spansWidth(DrawingSurface& s, const Spans& spans, Weight weight);

}  // namespace rivo
