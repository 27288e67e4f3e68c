#include "project/InputFields.h"

#include <stdexcept>

namespace rivo {

namespace {

using R = ProjectRecord;

InputField real(const char* name, const char* unit, const char* description, double R::*member)
{
    return {name, unit, description, member, nullptr, nullptr, false};
}
InputField magnitude(const char* name, const char* unit, const char* description, double R::*member)
{
    return {name, unit, description, member, nullptr, nullptr, true};
}
InputField whole(const char* name, const char* description, int R::*member)
{
    return {name, "", description, nullptr, member, nullptr, false};
}
InputField text(const char* name, const char* description, std::string R::*member)
{
    return {name, "", description, nullptr, nullptr, member, false};
}

}  // namespace

const std::vector<InputField>& inputFields()
{
    static const std::vector<InputField> fields = {
        text("jobName", "the job name", &R::jobName),
        text("client", "the client", &R::client),
        text("calculatedBy", "the \"calculated by\" text", &R::calculatedBy),
        text("programOwner", "the program owner", &R::programOwner),
        real("fyk", "MPa", "fyk", &R::fyk),
        real("fuk", "MPa", "fuk", &R::fuk),
        real("E", "MPa", "E", &R::E),
        real("nu", "", "Poisson's ratio", &R::nu),
        real("rho", "kg/m³", "density", &R::rho),
        real("gammaM0", "", "gammaM0", &R::gammaM0),
        real("gammaM1", "", "gammaM1", &R::gammaM1),
        real("gammaM2", "", "gammaM2", &R::gammaM2),
        magnitude("MyEd", "kNm", "MyEd", &R::MyEd),
        magnitude("MzEd", "kNm", "MzEd", &R::MzEd),
        magnitude("VyEd", "kN", "VyEd", &R::VyEd),
        magnitude("VzEd", "kN", "VzEd", &R::VzEd),
        real("NEd", "kN", "NEd", &R::NEd),
        real("Ly", "m", "buckling length Ly", &R::Ly),
        real("Lz", "m", "buckling length Lz", &R::Lz),
        real("LLT", "m", "lateral-torsional buckling length LLT", &R::LLT),
        whole("diagram", "moment diagram", &R::diagram),
        real("psi", "", "end-moment ratio psi", &R::psi),
        whole("loadLevel", "load level", &R::loadLevel),
        real("psiZ", "", "end-moment ratio psiZ", &R::psiZ),
        real("h", "mm", "girder height h", &R::h),
        real("b1", "mm", "girder flange width b1", &R::b1),
        real("b2", "mm", "girder flange width b2", &R::b2),
        real("t1", "mm", "girder flange thickness t1", &R::t1),
        real("t2", "mm", "girder flange thickness t2", &R::t2),
        real("tw", "mm", "girder web thickness tw", &R::tw),
        real("aw", "mm", "girder weld aw", &R::aw),
        real("boxH", "mm", "two-web girder height h", &R::boxH),
        real("boxB1", "mm", "two-web girder flange width b1", &R::boxB1),
        real("boxB2", "mm", "two-web girder flange width b2", &R::boxB2),
        real("boxT1", "mm", "two-web girder flange thickness t1", &R::boxT1),
        real("boxT2", "mm", "two-web girder flange thickness t2", &R::boxT2),
        real("boxTw", "mm", "two-web girder web thickness tw", &R::boxTw),
        real("boxGap", "mm", "two-web girder web gap", &R::boxGap),
        real("boxAw", "mm", "two-web girder weld aw", &R::boxAw),
        real("stiffR", "kN", "support reaction R", &R::stiffR),
        real("stiffBs", "mm", "stiffener width bs", &R::stiffBs),
        real("stiffTs", "mm", "stiffener thickness ts", &R::stiffTs),
        real("stiffEp", "mm", "stiffener ep", &R::stiffEp),
        real("stiffE", "mm", "stiffener e", &R::stiffE),
        real("stiffVs", "kN", "stiffener force Vs", &R::stiffVs),
        real("stiffPs", "kN", "stiffener force Ps", &R::stiffPs),
        real("stiffBsr", "mm", "stiffener width bsr", &R::stiffBsr),
        real("stiffTsr", "mm", "stiffener thickness tsr", &R::stiffTsr),
        real("a", "mm", "stiffener spacing a", &R::a),
        whole("profileTypeIndex", "profile type", &R::profileTypeIndex),
        whole("profileNumberIndex", "profile number", &R::profileNumberIndex),
        real("r", "mm", "profile radius r", &R::r),
        text("profileTypeName", "profile type name", &R::profileTypeName),
        text("profileName", "profile number-list entry", &R::profileName),
        text("profileNorm", "the profile standard", &R::profileNorm),
        whole("sectionType", "section type", &R::sectionType),
        whole("showSteelData", "steel data shown", &R::showSteelData),
        whole("showForces", "forces shown", &R::showForces),
        whole("showStrengthParams", "strength parameters shown", &R::showStrengthParams),
        whole("showResistances", "resistances shown", &R::showResistances),
        whole("showCombined", "combined check shown", &R::showCombined),
        whole("showMemberBuckling", "member buckling shown", &R::showMemberBuckling),
        whole("showWebShear", "web shear shown", &R::showWebShear),
        whole("showStiffeners", "stiffeners shown", &R::showStiffeners),
        whole("selectAll", "everything selected", &R::selectAll),
    };
    return fields;
}

const InputField& inputField(std::string_view name)
{
    for (const InputField& field : inputFields())
        if (name == field.name)
            return field;
    throw std::logic_error("no input field named " + std::string(name));
}

}  // namespace rivo
