#pragma once

#include <string>

#include "drawings/DrawingSurface.h"

namespace rivo {

// Formula-line typesetting: each routine draws a fixed pattern of pieces from
// left to right, each piece styled by a code that picks its font and vertical
// shift. Which styles a piece honours differs by routine and is part of how the
// report looks; a style a piece does not honour draws it in the normal font.

enum PieceStyle : int {
    styleNormal = 1,      // Times New Roman 19 at y
    styleSub = 2,         // Times New Roman 13 at y + 7
    styleGreek = 3,       // Symbol 23 at y - 5
    styleSup = 4,         // Times New Roman 13 at y - 5
    styleGreekSmall = 31  // Symbol 19 at y - 1 or y, by routine
};

enum class Weight { Normal, Bold };

struct Piece {
    std::string text;
    int style = styleNormal;
};

// Latin stand-ins of Greek letters ("l" for lambda) to Greek code points.
std::string toGreek(const std::string& latin);

// What a report prints where a number was not computed (a NaN or an
// infinity): a dash, so that nothing reads as a value.
inline constexpr const char* notComputed = "\u2013";

// printf formatting of one floating-point conversion with a full stop as
// decimal point, at most 199 bytes. A value that is not finite prints as
// notComputed within the format's text; one that rounds to zero at the
// format's precision prints without a minus sign.
std::string formatValue(const char* format, double value);

// Where a line's second column begins: at `x`, or clear of the first
// column's end when that reaches it (very large numbers).
inline int columnAfter(int x, int firstEnd)
{
    constexpr int minGap = 8;
    return firstEnd + minGap > x ? firstEnd + minGap : x;
}

int writeQuantity(DrawingSurface& s, int x, int y, const Piece& symbol, const Piece& sub, const Piece& spacer,
                  const std::string& unit, const Piece& power, double value);

int writeGreekQuantity(DrawingSurface& s, int x, int y, const std::string& label, const std::string& greek,
                       double value);

int writePieces10(DrawingSurface& s, int x, int y, const Piece& p1, const Piece& p2 = {}, const Piece& p3 = {},
                  const Piece& p4 = {}, const Piece& p5 = {}, const Piece& p6 = {}, const Piece& p7 = {},
                  const Piece& p8 = {}, const Piece& p9 = {}, const Piece& p10 = {});

int writePieces3(DrawingSurface& s, int x, int y, const Piece& p1, const Piece& p2, const Piece& p3);

int writePieces3Value(DrawingSurface& s, int x, int y, const std::string& text1, const std::string& text2, int style2,
                      const std::string& text3, double value);

int writePieces3Format(DrawingSurface& s, int x, int y, const Piece& p1, const Piece& p2, const Piece& p3, double value,
                       const char* format);

int writeUnitPower(DrawingSurface& s, int x, int y, const std::string& text, const std::string& power, int powerStyle);

int writeWeightedValue(DrawingSurface& s, int x, int y, const Piece& p1, const Piece& p2, const std::string& text3,
                       const char* format, Weight weight, double value);

int writeWeightedPieces3(DrawingSurface& s, int x, int y, const Piece& p1, const Piece& p2, const Piece& p3,
                         Weight weight);

}  // namespace rivo
