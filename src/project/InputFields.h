#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/ProjectRecord.h"

namespace rivo {

// One input of a project: the name the JSON export gives it, its unit as the
// dialogs show it, how the file's messages name it, and where the record keeps
// it (exactly one of the three members). The project file, the JSON export, the
// dialogs and the drawing pass's copy of the inputs all go by this table.
struct InputField {
    const char* name;
    const char* unit;         // "" for a pure number
    const char* description;  // "girder height h"
    double ProjectRecord::*number = nullptr;
    int ProjectRecord::*integer = nullptr;
    std::string ProjectRecord::*text = nullptr;
    bool magnitude = false;  // kept as an absolute value: moments and shear forces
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
