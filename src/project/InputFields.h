#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/ProjectRecord.h"

namespace rivo {

// The values an input may take, both ends inclusive unless said otherwise:
// above or at least `low`, below or at most `high`. Values outside are not
// physical or make the report meaningless (a zero γ M0, a negative thickness,
// a beam a kilometre long), so the dialogs, the file and the save refuse them.
struct InputRange {
    enum Low { none, aboveLow, atLeastLow } low = none;
    double lowValue = 0;
    enum High { noHigh, belowHigh, atMostHigh } high = noHigh;
    double highValue = 0;

    bool contains(double v) const;
    // "above 0 and at most 1000", "from 1 to 2000": for the file's messages.
    std::string english() const;
    // "suurem kui 0 ja kõige rohkem 1000", "vahemikus 1 kuni 2000": for the
    // dialogs and the window's messages.
    std::string estonian() const;
};

// How numbers are written: the decimal separator ('.' or ','; 0 takes
// either) and whether the whole part may be cut into groups of three digits
// by blanks ("2 500,5"): a space, a no-break space or a narrow one.
struct NumberStyle {
    char decimal = '.';
    bool groups = false;
};

// The number `text` spells: an optional minus, digits, and optionally the
// decimal separator and digits; nothing else ("1.", ".5", "-", "+1", "1e3",
// "1.000,5", "25 00"). Too big for a double gives an infinity of its sign.
std::optional<double> readNumber(std::string_view text, NumberStyle style);

// A number as Estonian messages write it: up to fifteen significant digits, a
// decimal comma ("0,5", "1000000000").
std::string estonianNumber(double v);

// One input of a project: the name the JSON export gives it, its unit as the
// dialogs show it, how the file's messages name it in English and in Estonian,
// and where the record keeps it (exactly one of the three members). The
// project file, the JSON export, the dialogs and the drawing pass's copy of
// the inputs all go by this table; a dialog names a field by its label.
struct InputField {
    const char* name;
    const char* unit;         // "" for a pure number
    const char* description;  // "girder height h"
    const char* estonian;     // "tala kõrgus h", for the window's messages
    double ProjectRecord::*number = nullptr;
    int ProjectRecord::*integer = nullptr;
    std::string ProjectRecord::*text = nullptr;
    bool magnitude = false;  // kept as an absolute value: moments and shear forces
    InputRange range{};
};

// Every input, in the order of the JSON export.
const std::vector<InputField>& inputFields();

// The input of that name; an unknown name is a programming error and throws
// std::logic_error.
const InputField& inputField(std::string_view name);

// The flags that choose the printed report sections, in report order.
inline constexpr int ProjectRecord::*reportSectionFlags[] = {
    &ProjectRecord::showSteelData,   &ProjectRecord::showForces,     &ProjectRecord::showStrengthParams,
    &ProjectRecord::showResistances, &ProjectRecord::showCombined,   &ProjectRecord::showMemberBuckling,
    &ProjectRecord::showWebShear,    &ProjectRecord::showStiffeners,
};

}  // namespace rivo
