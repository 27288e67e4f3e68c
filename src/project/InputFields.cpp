#include "project/InputFields.h"

#include <cstdio>
#include <stdexcept>

namespace rivo {

namespace {

using R = ProjectRecord;

InputField real(const char* name, const char* unit, const char* description, const char* estonian, double R::*member)
{
    return {name, unit, description, estonian, member, nullptr, nullptr, false};
}

constexpr InputRange positive{InputRange::aboveLow, 0, false, 0};
constexpr InputRange nonNegative{InputRange::atLeastLow, 0, false, 0};
// Poisson's ratio of an isotropic material: 0 ≤ ν < 0.5.
constexpr InputRange poisson{InputRange::atLeastLow, 0, true, 0.5};

InputField limited(InputField field, InputRange range, const char* label)
{
    field.range = range;
    field.label = label;
    return field;
}

// Numbers as the dialogs write them: a decimal comma.
std::string estonianNumber(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    std::string s = text;
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

std::string englishNumber(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}
InputField magnitude(const char* name, const char* unit, const char* description, const char* estonian,
                     double R::*member)
{
    return {name, unit, description, estonian, member, nullptr, nullptr, true};
}
InputField whole(const char* name, const char* description, const char* estonian, int R::*member)
{
    return {name, "", description, estonian, nullptr, member, nullptr, false};
}
InputField text(const char* name, const char* description, const char* estonian, std::string R::*member)
{
    return {name, "", description, estonian, nullptr, nullptr, member, false};
}

}  // namespace

const std::vector<InputField>& inputFields()
{
    static const std::vector<InputField> fields = {
        text("jobName", "the job name", "töö nimi", &R::jobName),
        text("client", "the client", "tellija", &R::client),
        text("calculatedBy", "the \"calculated by\" text", "arvutaja", &R::calculatedBy),
        text("programOwner", "the program owner", "programmi omanik", &R::programOwner),
        limited(real("fyk", "MPa", "fyk", "voolavuspiir fyk", &R::fyk), positive, "Voolavuspiir f yk"),
        limited(real("fuk", "MPa", "fuk", "tõmbetugevus fuk", &R::fuk), positive, "Tõmbetugevus f uk"),
        limited(real("E", "MPa", "E", "elastsusmoodul E", &R::E), positive, "Elastsusmoodul E"),
        limited(real("nu", "", "Poisson's ratio", "Poissoni tegur", &R::nu), poisson, "Poissoni tegur µ"),
        limited(real("rho", "kg/m³", "density", "mahumass", &R::rho), positive, "Mahumass"),
        limited(real("gammaM0", "", "gammaM0", "osavarutegur γM0", &R::gammaM0), positive, "Osavarutegur γ M0"),
        limited(real("gammaM1", "", "gammaM1", "osavarutegur γM1", &R::gammaM1), positive, "Osavarutegur γ M1"),
        limited(real("gammaM2", "", "gammaM2", "osavarutegur γM2", &R::gammaM2), positive, "Osavarutegur γ M2"),
        magnitude("MyEd", "kNm", "MyEd", "paindemoment MyEd", &R::MyEd),
        magnitude("MzEd", "kNm", "MzEd", "paindemoment MzEd", &R::MzEd),
        magnitude("VyEd", "kN", "VyEd", "põikjõud VyEd", &R::VyEd),
        magnitude("VzEd", "kN", "VzEd", "põikjõud VzEd", &R::VzEd),
        real("NEd", "kN", "NEd", "normaaljõud NEd", &R::NEd),
        real("Ly", "m", "buckling length Ly", "nõtkepikkus Ly", &R::Ly),
        real("Lz", "m", "buckling length Lz", "nõtkepikkus Lz", &R::Lz),
        real("LLT", "m", "lateral-torsional buckling length LLT", "külgtugede vahekaugus LLT", &R::LLT),
        whole("diagram", "moment diagram", "momendiepüüri tüüp", &R::diagram),
        real("psi", "", "end-moment ratio psi", "otsamomentide suhe ψ", &R::psi),
        whole("loadLevel", "load level", "koormuse rakenduskoht", &R::loadLevel),
        real("psiZ", "", "end-moment ratio psiZ", "otsamomentide suhe ψz", &R::psiZ),
        limited(real("h", "mm", "girder height h", "tala kõrgus h", &R::h), positive, "Tala kõrgus h"),
        limited(real("b1", "mm", "girder flange width b1", "ülemise vöö laius b1", &R::b1), positive,
                "Ülemise vöö laius b f1"),
        limited(real("b2", "mm", "girder flange width b2", "alumise vöö laius b2", &R::b2), positive,
                "Alumise vöö laius b f2"),
        limited(real("t1", "mm", "girder flange thickness t1", "ülemise vöö paksus t1", &R::t1), positive,
                "Ülemise vöö paksus t f1"),
        limited(real("t2", "mm", "girder flange thickness t2", "alumise vöö paksus t2", &R::t2), positive,
                "Alumise vöö paksus t f2"),
        limited(real("tw", "mm", "girder web thickness tw", "seina paksus tw", &R::tw), positive, "Seina paksus t w"),
        limited(real("aw", "mm", "girder weld aw", "keevise kaatet aw", &R::aw), nonNegative, "Keevise kaatet"),
        limited(real("boxH", "mm", "two-web girder height h", "kahe seinaga tala kõrgus h", &R::boxH), positive,
                "Tala kõrgus h"),
        limited(
            real("boxB1", "mm", "two-web girder flange width b1", "kahe seinaga tala ülemise vöö laius b1", &R::boxB1),
            positive, "Ülemise vöö laius b f1"),
        limited(
            real("boxB2", "mm", "two-web girder flange width b2", "kahe seinaga tala alumise vöö laius b2", &R::boxB2),
            positive, "Alumise vöö laius b f2"),
        limited(real("boxT1", "mm", "two-web girder flange thickness t1", "kahe seinaga tala ülemise vöö paksus t1",
                     &R::boxT1),
                positive, "Ülemise vöö paksus t f1"),
        limited(real("boxT2", "mm", "two-web girder flange thickness t2", "kahe seinaga tala alumise vöö paksus t2",
                     &R::boxT2),
                positive, "Alumise vöö paksus t f2"),
        limited(real("boxTw", "mm", "two-web girder web thickness tw", "kahe seinaga tala seina paksus tw", &R::boxTw),
                positive, "Seina paksus t w"),
        limited(
            real("boxGap", "mm", "two-web girder web gap", "kahe seinaga tala seinte välisservade vahe", &R::boxGap),
            positive, "Seinte välisservade vahe"),
        limited(real("boxAw", "mm", "two-web girder weld aw", "kahe seinaga tala keevise kaatet aw", &R::boxAw),
                nonNegative, "Keevise kaatet"),
        real("stiffR", "kN", "support reaction R", "toereaktsioon R", &R::stiffR),
        limited(real("stiffBs", "mm", "stiffener width bs", "toeribi laius bs", &R::stiffBs), positive,
                "Toeribi laius b s"),
        limited(real("stiffTs", "mm", "stiffener thickness ts", "toeribi paksus ts", &R::stiffTs), positive,
                "Toeribi paksus t s"),
        real("stiffEp", "mm", "stiffener ep", "toeribide telgede vahe ep", &R::stiffEp),
        real("stiffE", "mm", "stiffener e", "toeribi kaugus tala otsast e", &R::stiffE),
        real("stiffVs", "kN", "stiffener force Vs", "põikribile mõjuv põikjõud Vs", &R::stiffVs),
        real("stiffPs", "kN", "stiffener force Ps", "põikribile mõjuv koondatud jõud Ps", &R::stiffPs),
        limited(real("stiffBsr", "mm", "stiffener width bsr", "põikribi laius bsr", &R::stiffBsr), positive,
                "Põikribi laius b sr"),
        limited(real("stiffTsr", "mm", "stiffener thickness tsr", "põikribi paksus tsr", &R::stiffTsr), positive,
                "Põikribi paksus t sr"),
        limited(real("a", "mm", "stiffener spacing a", "põikribide vahekaugus a", &R::a), positive,
                "Põikribide vahekaugus a"),
        whole("profileTypeIndex", "profile type", "profiilitüübi järjekorranumber", &R::profileTypeIndex),
        whole("profileNumberIndex", "profile number", "profiili järjekorranumber", &R::profileNumberIndex),
        real("r", "mm", "profile radius r", "profiili ümardusraadius r", &R::r),
        text("profileTypeName", "profile type name", "profiilitüübi nimi", &R::profileTypeName),
        text("profileName", "profile number-list entry", "profiili tähis", &R::profileName),
        text("profileNorm", "the profile standard", "profiili standard", &R::profileNorm),
        whole("sectionType", "section type", "ristlõike tüüp", &R::sectionType),
        whole("showSteelData", "steel data shown", "terase andmed aruandes", &R::showSteelData),
        whole("showForces", "forces shown", "sisejõud aruandes", &R::showForces),
        whole("showStrengthParams", "strength parameters shown", "tugevusnäitajad aruandes", &R::showStrengthParams),
        whole("showResistances", "resistances shown", "kandevõimed aruandes", &R::showResistances),
        whole("showCombined", "combined check shown", "koosmõju kontroll aruandes", &R::showCombined),
        whole("showMemberBuckling", "member buckling shown", "varda nõtke aruandes", &R::showMemberBuckling),
        whole("showWebShear", "web shear shown", "seina nihe aruandes", &R::showWebShear),
        whole("showStiffeners", "stiffeners shown", "ribid aruandes", &R::showStiffeners),
        whole("selectAll", "everything selected", "kõik valitud", &R::selectAll),
        whole("showSummary", "summary shown", "kokkuvõte aruandes", &R::showSummary),
    };
    return fields;
}

bool InputRange::contains(double v) const
{
    if (low == aboveLow && !(v > lowValue))
        return false;
    if (low == atLeastLow && !(v >= lowValue))
        return false;
    return !belowHigh || v < highValue;
}

std::string InputRange::english() const
{
    std::string text = low == aboveLow     ? "above " + englishNumber(lowValue)
                       : low == atLeastLow ? "at least " + englishNumber(lowValue)
                                           : std::string();
    if (belowHigh)
        text += (text.empty() ? "below " : " and below ") + englishNumber(highValue);
    return text;
}

std::string InputRange::estonian() const
{
    std::string text = low == aboveLow     ? "suurem kui " + estonianNumber(lowValue)
                       : low == atLeastLow ? "vähemalt " + estonianNumber(lowValue)
                                           : std::string();
    if (belowHigh)
        text += (text.empty() ? "väiksem kui " : " ja väiksem kui ") + estonianNumber(highValue);
    return text;
}

const InputField& inputField(std::string_view name)
{
    for (const InputField& field : inputFields())
        if (name == field.name)
            return field;
    throw std::logic_error("no input field named " + std::string(name));
}

}  // namespace rivo
