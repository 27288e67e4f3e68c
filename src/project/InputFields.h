#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/ProjectRecord.h"

namespace rivo {

// The values an input may take: above or at least `low`, below `high` where
// given. Values outside make the report meaningless (a zero γ M0, a negative
// thickness), so the dialogs and the file refuse them.
struct InputRange {
    enum Low { none, aboveLow, atLeastLow } low = none;
    double lowValue = 0;
    bool belowHigh = false;
    double highValue = 0;

    bool contains(double v) const;
    // "above 0", "at least 0 and below 0.5": for the file's messages.
    std::string english() const;
    // "suurem kui 0", "vähemalt 0 ja väiksem kui 0,5": for the dialogs.
    std::string estonian() const;
};

// One input of a project: the name the JSON export gives it, its unit as the
// dialogs show it, how the file's messages name it in English and in Estonian,
// and where the record keeps it (exactly one of the three members). The
// project file, the JSON export, the dialogs and the drawing pass's copy of
// the inputs all go by this table.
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
    const char* label = "";  // the dialogs' name of it, Estonian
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
