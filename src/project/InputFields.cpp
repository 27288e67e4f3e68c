/*
 * Builds the table of a project's named input fields. Each field ties a name, a unit and English
 * and Estonian descriptions to a pointer to one ProjectRecord member of type double, int or
 * string; numeric fields also get a permitted range. The table is built once, and inputField finds
 * an entry by name. InputRange tests a value against its two ends and spells the range out in
 * English or Estonian. readNumber turns typed text into a double under a NumberStyle that chooses
 * the decimal separator and whether digit groups may be split by blanks.
 */
#include "project/InputFields.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace rivo {

namespace {

using R = ProjectRecord;

// Only the double member pointer is set; the int and string pointers stay null and the last flag
// is false. magnitude differs only in that flag being true and is used for MyEd, MzEd, VyEd and
// VzEd.
InputField real(const char* name, const char* unit, const char* description, const char* estonian, double R::*member)
{
    return {name, unit, description, estonian, member, nullptr, nullptr, false};
}

// Both ends are inclusive. aboveUpTo leaves out its low end, so partialFactor refuses 0 but
// accepts 10.
constexpr InputRange fromTo(double low, double high)
{
    return {InputRange::atLeastLow, low, InputRange::atMostHigh, high};
}
constexpr InputRange aboveUpTo(double low, double high)
{
    return {InputRange::aboveLow, low, InputRange::atMostHigh, high};
}

// Physical ranges, both ends inclusive unless said: wide enough for any
// member the program is meant for, narrow enough that every value the report
// derives stays a finite number.
constexpr InputRange strength = fromTo(1, 2000);          // MPa
constexpr InputRange modulus = fromTo(1000, 10'000'000);  // MPa
// Poisson's ratio of an isotropic material: 0 ≤ ν < 0.5.
constexpr InputRange poisson{InputRange::atLeastLow, 0, InputRange::belowHigh, 0.5};
constexpr InputRange density = fromTo(1, 100'000);       // kg/m³
constexpr InputRange partialFactor = aboveUpTo(0, 10);   // γ M
// The same ±1e9 bound also covers stiffR, stiffVs and stiffPs, all built with this range.
constexpr InputRange force = fromTo(-1e9, 1e9);          // kN, kNm
constexpr InputRange memberLength = aboveUpTo(0, 1000);  // m
constexpr InputRange momentRatio = fromTo(-1, 1);        // ψ
constexpr InputRange plateSize = aboveUpTo(0, 100'000);  // mm: depths, widths, spacings
constexpr InputRange thickness = aboveUpTo(0, 1000);     // mm
// A weld may be 0, unlike thickness, whose low end is excluded.
constexpr InputRange weld = fromTo(0, 1000);             // mm, 0: no weld counted
constexpr InputRange distance = fromTo(0, 100'000);      // mm
constexpr InputRange rootRadius = fromTo(0, 1000);       // mm
// The low end of 0 refuses a negative span force, while force above lets R and the other forces go
// negative.
constexpr InputRange spanLoad = fromTo(0, 1e9);          // kN, a force pressing on the web

// field is taken by value, and the changed copy is returned. Fields not wrapped here keep the
// range that InputField gives them by default.
InputField limited(InputField field, InputRange range)
{
    field.range = range;
    return field;
}

// "%.15g" writes at most 15 significant digits and no trailing zeros. 1e9 prints "1000000000" and
// 0.5 prints "0.5"; exponent form appears only for magnitudes of 1e15 or more, or below 1e-4.
std::string englishNumber(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", v);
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

// The same text with each '.' turned into ',', so 0.5 gives "0,5". The exponent form, such as
// "1e-05", has no '.' to change.
std::string estonianNumber(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", v);
    std::string s = text;
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

const std::vector<InputField>& inputFields()
{
    // A function-local static is built once, on the first call, so the references returned here
    // and by inputField stay valid for the whole run. The entries keep this order.
    static const std::vector<InputField> fields = {
        text("jobName", "the job name", "töö nimi", &R::jobName),
        text("client", "the client", "tellija", &R::client),
        text("calculatedBy", "the \"calculated by\" text", "arvutaja", &R::calculatedBy),
        text("programOwner", "the program owner", "programmi omanik", &R::programOwner),
        limited(real("fyk", "MPa", "fyk", "voolavuspiir fyk", &R::fyk), strength),
        limited(real("fuk", "MPa", "fuk", "tõmbetugevus fuk", &R::fuk), strength),
        limited(real("E", "MPa", "E", "elastsusmoodul E", &R::E), modulus),
        limited(real("nu", "", "Poisson's ratio", "Poissoni tegur", &R::nu), poisson),
        limited(real("rho", "kg/m³", "density", "mahumass", &R::rho), density),
        limited(real("gammaM0", "", "gammaM0", "osavarutegur γM0", &R::gammaM0), partialFactor),
        limited(real("gammaM1", "", "gammaM1", "osavarutegur γM1", &R::gammaM1), partialFactor),
        limited(real("gammaM2", "", "gammaM2", "osavarutegur γM2", &R::gammaM2), partialFactor),
        limited(magnitude("MyEd", "kNm", "MyEd", "paindemoment MyEd", &R::MyEd), force),
        limited(magnitude("MzEd", "kNm", "MzEd", "paindemoment MzEd", &R::MzEd), force),
        limited(magnitude("VyEd", "kN", "VyEd", "põikjõud VyEd", &R::VyEd), force),
        limited(magnitude("VzEd", "kN", "VzEd", "põikjõud VzEd", &R::VzEd), force),
        limited(real("NEd", "kN", "NEd", "normaaljõud NEd", &R::NEd), force),
        limited(real("Ly", "m", "buckling length Ly", "nõtkepikkus Ly", &R::Ly), memberLength),
        limited(real("Lz", "m", "buckling length Lz", "nõtkepikkus Lz", &R::Lz), memberLength),
        limited(real("LLT", "m", "lateral-torsional buckling length LLT", "külgtugede vahekaugus LLT", &R::LLT),
                memberLength),
        whole("diagram", "moment diagram", "momendiepüüri tüüp", &R::diagram),
        limited(real("psi", "", "end-moment ratio psi", "otsamomentide suhe ψ", &R::psi), momentRatio),
        whole("loadLevel", "load level", "koormuse rakenduskoht", &R::loadLevel),
        limited(real("psiZ", "", "end-moment ratio psiZ", "otsamomentide suhe ψz", &R::psiZ), momentRatio),
        limited(real("h", "mm", "girder height h", "tala kõrgus h", &R::h), plateSize),
        limited(real("b1", "mm", "girder flange width b1", "ülemise vöö laius b1", &R::b1), plateSize),
        limited(real("b2", "mm", "girder flange width b2", "alumise vöö laius b2", &R::b2), plateSize),
        limited(real("t1", "mm", "girder flange thickness t1", "ülemise vöö paksus t1", &R::t1), thickness),
        limited(real("t2", "mm", "girder flange thickness t2", "alumise vöö paksus t2", &R::t2), thickness),
        limited(real("tw", "mm", "girder web thickness tw", "seina paksus tw", &R::tw), thickness),
        limited(real("aw", "mm", "girder weld aw", "keevise kaatet aw", &R::aw), weld),
        limited(real("boxH", "mm", "two-web girder height h", "kahe seinaga tala kõrgus h", &R::boxH), plateSize),
        limited(
            real("boxB1", "mm", "two-web girder flange width b1", "kahe seinaga tala ülemise vöö laius b1", &R::boxB1),
            plateSize),
        limited(
            real("boxB2", "mm", "two-web girder flange width b2", "kahe seinaga tala alumise vöö laius b2", &R::boxB2),
            plateSize),
        limited(real("boxT1", "mm", "two-web girder flange thickness t1", "kahe seinaga tala ülemise vöö paksus t1",
                     &R::boxT1),
                thickness),
        limited(real("boxT2", "mm", "two-web girder flange thickness t2", "kahe seinaga tala alumise vöö paksus t2",
                     &R::boxT2),
                thickness),
        limited(real("boxTw", "mm", "two-web girder web thickness tw", "kahe seinaga tala seina paksus tw", &R::boxTw),
                thickness),
        limited(
            real("boxGap", "mm", "two-web girder web gap", "kahe seinaga tala seinte välisservade vahe", &R::boxGap),
            plateSize),
        limited(real("boxAw", "mm", "two-web girder weld aw", "kahe seinaga tala keevise kaatet aw", &R::boxAw), weld),
        limited(real("stiffR", "kN", "support reaction R", "toereaktsioon R", &R::stiffR), force),
        limited(real("stiffBs", "mm", "stiffener width bs", "toeribi laius bs", &R::stiffBs), plateSize),
        limited(real("stiffTs", "mm", "stiffener thickness ts", "toeribi paksus ts", &R::stiffTs), thickness),
        limited(real("stiffEp", "mm", "stiffener ep", "toeribide telgede vahe ep", &R::stiffEp), distance),
        limited(real("stiffE", "mm", "stiffener e", "toeribi kaugus tala otsast e", &R::stiffE), distance),
        limited(real("stiffVs", "kN", "stiffener force Vs", "põikribile mõjuv põikjõud Vs", &R::stiffVs), force),
        limited(real("stiffPs", "kN", "stiffener force Ps", "põikribile mõjuv koondatud jõud Ps", &R::stiffPs), force),
        limited(real("stiffBsr", "mm", "stiffener width bsr", "põikribi laius bsr", &R::stiffBsr), plateSize),
        limited(real("stiffTsr", "mm", "stiffener thickness tsr", "põikribi paksus tsr", &R::stiffTsr), thickness),
        limited(real("a", "mm", "stiffener spacing a", "põikribide vahekaugus a", &R::a), plateSize),
        whole("endPost", "end post", "toeribi tüüp", &R::endPost),
        whole("intermediateStiffeners", "intermediate stiffeners", "vaheribid", &R::intermediateStiffeners),
        limited(real("bearingLength", "mm", "support bearing length ss", "toe jäik pikkus ss", &R::bearingLength),
                distance),
        limited(real("bearingEndDistance", "mm", "bearing distance from the end c", "toe kaugus tala otsast c",
                     &R::bearingEndDistance),
                distance),
        limited(real("spanForce", "kN", "span force FEd", "koondatud jõud avas FEd", &R::spanForce), spanLoad),
        limited(real("spanBearingLength", "mm", "span force bearing length ss", "jõu jäik pikkus avas ss",
                     &R::spanBearingLength),
                distance),
        whole("profileTypeIndex", "profile type", "profiilitüübi järjekorranumber", &R::profileTypeIndex),
        whole("profileNumberIndex", "profile number", "profiili järjekorranumber", &R::profileNumberIndex),
        limited(real("r", "mm", "profile radius r", "profiili ümardusraadius r", &R::r), rootRadius),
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
        whole("showCombinations", "combinations table shown", "koormuskombinatsioonide tabel aruandes",
              &R::showCombinations),
    };
    return fields;
}

// An end is tested only for its own kind, so noLow or noHigh skips that test. A comparison with
// NaN is false, so NaN already fails a bounded end; the final v == v catches it when neither end
// is bounded. poisson contains 0 but not 0.5.
bool InputRange::contains(double v) const
{
    if (low == aboveLow && !(v > lowValue))
        return false;
    if (low == atLeastLow && !(v >= lowValue))
        return false;
    if (high == belowHigh && !(v < highValue))
        return false;
    if (high == atMostHigh && !(v <= highValue))
        return false;
    return v == v;  // NaN is in no range
}

std::string InputRange::english() const
{
    // A closed range reads "from 1 to 2000". Otherwise the two phrases are joined with " and ":
    // poisson gives "at least 0 and below 0.5" and partialFactor gives "above 0 and at most 10".
    // With no end at all the text is "".
    if (low == atLeastLow && high == atMostHigh)
        return "from " + englishNumber(lowValue) + " to " + englishNumber(highValue);
    std::string text = low == aboveLow     ? "above " + englishNumber(lowValue)
                       : low == atLeastLow ? "at least " + englishNumber(lowValue)
                                           : std::string();
    if (high != noHigh)
        text += (text.empty() ? "" : " and ") + std::string(high == belowHigh ? "below " : "at most ") +
                englishNumber(highValue);
    return text;
}

std::string InputRange::estonian() const
{
    if (low == atLeastLow && high == atMostHigh)
        return "vahemikus " + estonianNumber(lowValue) + " kuni " + estonianNumber(highValue);
    // The Estonian text follows the same three cases with its own words and a decimal comma:
    // poisson gives "vähemalt 0 ja väiksem kui 0,5".
    std::string text = low == aboveLow     ? "suurem kui " + estonianNumber(lowValue)
                       : low == atLeastLow ? "vähemalt " + estonianNumber(lowValue)
                                           : std::string();
    if (high != noHigh)
        text += (text.empty() ? "" : " ja ") + std::string(high == belowHigh ? "väiksem kui " : "kõige rohkem ") +
                estonianNumber(highValue);
    return text;
}

// The search is linear over the table. An unknown name throws std::logic_error instead of
// returning a fault, so callers pass only names that are in the table.
const InputField& inputField(std::string_view name)
{
    for (const InputField& field : inputFields())
        if (name == field.name)
            return field;
    throw std::logic_error("no input field named " + std::string(name));
}

// The length of the blank at `text[pos]` that a spreadsheet puts between
// groups of digits (a space, a no-break space or a narrow one), or 0.
namespace {

// The result is the blank's length in bytes (1, 2 or 3), so the caller can step over a blank that
// takes several bytes.
std::size_t groupBlankAt(std::string_view text, std::size_t pos)
{
    for (const std::string_view blank :
         {std::string_view(" "), std::string_view("\xC2\xA0"), std::string_view("\xE2\x80\xAF")})
        if (text.substr(pos, blank.size()) == blank)
            return blank.size();
    return 0;
}

}  // namespace

// The number `text` spells: an optional minus, digits, and optionally the
// decimal separator and digits; nothing else ("1.", ".5", "-", "+1", "1e3").
std::optional<double> readNumber(std::string_view text, NumberStyle style)
{
    // plain collects a normalized copy for std::from_chars: the minus sign, digits without group
    // blanks and '.' as the decimal point.
    std::string plain;
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-')
        plain += text[pos++];
    // groupDigits counts the digits since the last group blank, and grouped turns true at the
    // first blank. The first group may have 1 to 3 digits, each later one exactly 3. For "2
    // 500,5": '2' gives 1, the blank is accepted, "500" gives 3, and ',' ends the loop.
    std::size_t groupDigits = 0;
    bool grouped = false;
    for (; pos < text.size(); ++pos) {
        // Group blanks are looked for only when style.groups allows them; otherwise a blank ends
        // the whole part and is refused below.
        const std::size_t blank = style.groups ? groupBlankAt(text, pos) : 0;
        if (text[pos] >= '0' && text[pos] <= '9') {
            plain += text[pos];
            ++groupDigits;
        } else if (blank > 0 && groupDigits > 0 && (grouped ? groupDigits == 3 : groupDigits <= 3)) {
            grouped = true;
            groupDigits = 0;
            // The loop adds 1 itself, so this skips the rest of a blank that takes several bytes.
            pos += blank - 1;
        } else {
            break;
        }
    }
    // Refused here: text with no whole digits ("", "-", ".5"), a doubled blank (the count is 0
    // again) and a last group short of three, as in "25 00".
    if (groupDigits == 0 || (grouped && groupDigits != 3))
        return std::nullopt;
    // wholeEnd marks where the whole digits end, for the overflow branch below.
    const std::size_t wholeEnd = plain.size();
    // A style.decimal of 0 accepts either '.' or ','. A separator with no digits after it, as in
    // "1.", is refused just below.
    if (pos < text.size() && (style.decimal ? text[pos] == style.decimal : text[pos] == '.' || text[pos] == ',')) {
        plain += '.';
        const std::size_t fraction = ++pos;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
            plain += text[pos];
        if (pos == fraction)
            return std::nullopt;
    }
    // Anything still left is refused: an exponent, a plus sign, a trailing blank or a second
    // separator.
    if (pos != text.size())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // std::from_chars reports both overflow and underflow this way. A nonzero digit in the whole
    // part means overflow, so "1" followed by 400 zeros gives HUGE_VAL, which every bounded range
    // then refuses. Otherwise the value underflowed and becomes 0, keeping its sign.
    if (error == std::errc::result_out_of_range) {
        // Too big for a double, or so close to 0 that it is 0.
        const bool big = plain.find_first_of("123456789") < wholeEnd;
        const double size = big ? HUGE_VAL : 0.0;
        return plain[0] == '-' ? -size : size;
    }
    // After this, plain holds only digits, an optional leading minus and at most one '.', so only
    // a full parse is accepted.
    if (error != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

}  // namespace rivo
