#include "project/ProjectFile.h"
#include "project/Combinations.h"
#include "project/InputFields.h"
#include "project/ProfileTypes.h"
#include "project/SteelGrades.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "project/OutputFile.h"
#include "project/TextCodec.h"

namespace rivo {

namespace {

constexpr int fileLineCount = 15;
constexpr int sectionTypeLine = 11;

// Anything bigger is certainly not one of ours; stops us from loading an
// arbitrary large file into memory by mistake.
// Ten thousand load combinations take about 1.5 MiB.
constexpr std::size_t maxProjectFileSize = 8 * 1024 * 1024;

// --- Layout ------------------------------------------------------------------

// The file's lines hold the inputs of the one table of input fields; these
// say where each goes.

struct TextField {
    int line;
    const char* description;  // for save messages: "the job name is ..."
    const char* estonian;     // the same in Estonian: "töö nimi on ..."
    std::string ProjectRecord::*member;
    int trailingBlanks;  // blanks the writer puts after the text
};

TextField textOnLine(int line, const char* name, int trailingBlanks)
{
    const InputField& field = inputField(name);
    return {line, field.description, field.estonian, field.text, trailingBlanks};
}

// Lines 1-4, in file order.
const std::vector<TextField>& jobTexts()
{
    static const std::vector<TextField> texts = {
        textOnLine(1, "calculatedBy", 1),
        textOnLine(2, "jobName", 1),
        textOnLine(3, "client", 1),
        textOnLine(4, "programOwner", 2),
    };
    return texts;
}

const TextField& profileNormText()
{
    static const TextField text = textOnLine(15, "profileNorm", 1);
    return text;
}

// One value on lines 5-14: either a double or an int member.
struct NumberField {
    const char* name = nullptr;      // for save messages
    const char* estonian = nullptr;  // the same in Estonian
    double ProjectRecord::*number = nullptr;
    int ProjectRecord::*integer = nullptr;
    bool magnitude = false;  // moments and shear forces are kept as absolute values
    InputRange range{};
};

struct NumberLine {
    int line;
    std::vector<NumberField> fields;

    bool integers() const
    {
        return fields.front().integer != nullptr;
    }
};

NumberField field(const char* name)
{
    const InputField& f = inputField(name);
    return {f.description, f.estonian, f.number, f.integer, f.magnitude, f.range};
}

NumberLine numberLine(int line, std::initializer_list<const char*> names)
{
    NumberLine result{line, {}};
    for (const char* name : names)
        result.fields.push_back(field(name));
    return result;
}

const std::vector<NumberLine>& numberLines()
{
    static const std::vector<NumberLine> lines = {
        numberLine(5, {"fyk", "fuk", "E", "nu", "rho", "gammaM0", "gammaM1", "gammaM2"}),
        numberLine(6, {"MyEd", "MzEd", "VyEd", "VzEd", "NEd"}),
        numberLine(7, {"h", "b1", "b2", "t1", "t2", "tw"}),
        numberLine(8, {"aw", "r"}),
        numberLine(9, {"boxH", "boxB1", "boxB2", "boxT1", "boxT2", "boxTw", "boxGap"}),
        // r once more: the program has always written it twice, and the later one counts.
        numberLine(10, {"boxAw", "r"}),
        numberLine(sectionTypeLine, {"profileTypeIndex", "profileNumberIndex", "sectionType"}),
        numberLine(12, {"Ly", "Lz"}),
        numberLine(13, {"stiffR", "stiffVs", "stiffPs", "stiffBs", "stiffTs", "stiffEp", "stiffE", "stiffBsr",
                        "stiffTsr", "a"}),
        numberLine(14, {"showSteelData", "showForces", "showStrengthParams", "showResistances", "showCombined",
                        "showMemberBuckling", "showWebShear", "showStiffeners", "selectAll"}),
    };
    return lines;
}

// --- Helpers -----------------------------------------------------------------

// Quoted, with bytes that would move a terminal's cursor shown escaped.
std::string inQuotes(const std::string& text)
{
    return shownPath(text);
}

// Why the text `utf8` named `name` cannot be written in Windows-1257, naming
// the first culprit.
Words unconvertibleReason(const Words& name, const std::string& utf8)
{
    std::string ignored;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t length = utf8SequenceLength(utf8, pos);
        if (length == 0)
            return {name.en + " is not valid UTF-8 text", name.et + " ei ole korrektne UTF-8 tekst"};
        const std::string character = utf8.substr(pos, length);
        if (!utf8ToCp1257(character, ignored))
            return {name.en + " contains " + inQuotes(character) + ", which Windows-1257 cannot hold",
                    name.et + " sisaldab märki " + inQuotes(character) + ", mida Windows-1257 kodeeringus ei ole"};
        pos += length;
    }
    return {name.en + " cannot be written in Windows-1257", name.et + " ei ole Windows-1257 kodeeringus kirjutatav"};
}

Words longerThanTheFileHolds(const Words& name)
{
    const std::string most = std::to_string(maxFileTextLength);
    return {name.en + " is longer than " + most + " characters", name.et + " on pikem kui " + most + " märki"};
}

// A number outside its range: "fyk must be from 1 to 2000".
Words outOfRange(const char* name, const char* estonian, const InputRange& range)
{
    return {std::string(name) + " must be " + range.english(),
            std::string(estonian) + " peab olema " + range.estonian()};
}

void appendNumber(std::string& out, double value)
{
    // to_chars ignores the locale. Six decimals, the digits "%lf" prints and
    // the file has always had, where they read back as this very double;
    // otherwise the fewest decimals that do, still in fixed notation, which a
    // reader's "%lf" takes as well. The largest double takes 309 digits.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    double back = 0;
    std::from_chars(buffer, result.ptr, back);
    if (std::bit_cast<std::uint64_t>(back) != std::bit_cast<std::uint64_t>(value))
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    out.append(buffer, result.ptr);
    out += ' ';
}

void appendInteger(std::string& out, int value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
    out += ' ';
}

// A text holding a control character: "the job name contains the control
// character U+0007".
Words holdsControlCharacter(const Words& name, char32_t c)
{
    const std::string code = codePointName(c);
    return {name.en + " contains the control character " + code, name.et + " sisaldab juhtmärki " + code};
}

// The keyword of an extension line that `line` begins with, after blanks. On
// one of the fifteen fixed lines it means a line before it is missing, or a
// line that is not the program's: the file is refused rather than read
// shifted.
std::optional<std::string> extensionKeywordOf(std::string_view line);

Words keywordOnFixedLine(const std::string& keyword)
{
    return {"the extension line " + inQuotes(keyword) + " stands where one of the fifteen fixed lines should be",
            "viieteistkümnest põhireast ühe asemel on lisarida " + inQuotes(keyword)};
}

FileResult saveRefused(const std::string& fileName, const Words& reason)
{
    return Words{"Cannot save " + inQuotes(fileName) + ": " + reason.en + ".",
                 "Faili " + inQuotes(fileName) + " ei saa salvestada: " + reason.et + "."};
}

FileResult appendText(std::string& out, const TextField& field, const ProjectRecord& record,
                      const std::string& fileName)
{
    // A line break would split the text over two lines and shift every later line.
    std::string text = record.*field.member;
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';

    const Words name{field.description, field.estonian};
    if (const std::optional<char32_t> c = firstControlCharacter(text))
        return saveRefused(fileName, holdsControlCharacter(name, *c));
    if (const std::optional<std::string> keyword = extensionKeywordOf(text))
        return saveRefused(fileName, {name.en + " begins with " + inQuotes(*keyword) + ", an extension line's keyword",
                                      name.et + " algab sõnaga " + inQuotes(*keyword) + ", mis on lisarea märksõna"});
    if (utf8Length(text) > static_cast<std::size_t>(maxFileTextLength))
        return saveRefused(fileName, longerThanTheFileHolds(name));
    std::string encoded;
    if (!utf8ToCp1257(text, encoded))
        return saveRefused(fileName, unconvertibleReason(name, text));

    out += encoded;
    out.append(static_cast<std::size_t>(field.trailingBlanks), ' ');
    out += "\r\n";
    return {};
}

// Refused here because the reader refuses it: a saved file must open again.
FileResult appendNumberField(std::string& out, const NumberField& field, const ProjectRecord& record,
                             const std::string& fileName)
{
    if (field.integer) {
        appendInteger(out, record.*field.integer);
        return {};
    }
    const double value = record.*field.number;
    if (!std::isfinite(value))
        return saveRefused(fileName, {std::string(field.name) + " is not a finite number",
                                      std::string(field.estonian) + " ei ole lõplik arv"});
    if (!field.range.contains(value))
        return saveRefused(fileName, outOfRange(field.name, field.estonian, field.range));
    appendNumber(out, field.magnitude ? std::fabs(value) : value);
    return {};
}

Words unknownSectionType(int type)
{
    return {"section type " + std::to_string(type) + " is not one of 0 to 6 or 61",
            "ristlõike tüüp " + std::to_string(type) + " ei ole 0 kuni 6 ega 61"};
}

// --- Extension lines ---------------------------------------------------------
//
// What the fifteen lines cannot hold goes after them, one line each:
// `keyword values…`, every value followed by one blank as on the other lines,
// texts in Windows-1257. A reader of fifteen lines never looks there, so it
// still opens our files; a file without a line gives that line's fields their
// defaults, so ours opens fifteen-line files. A new line is one row of
// extensionLines().

struct ExtensionValue {
    enum Kind {
        word,    // one token without blanks
        text,    // the rest of the line, blanks inside kept: the last value of its line
        number,  // written and read as on lines 5-14
    };
    Kind kind;
    const char* name;      // in messages
    const char* estonian;  // the same in Estonian
    std::string ProjectRecord::*string = nullptr;
    NumberField numberField{};
};

ExtensionValue wordValue(const char* name)
{
    const InputField& f = inputField(name);
    return {ExtensionValue::word, f.description, f.estonian, f.text, {}};
}
ExtensionValue textValue(const char* name)
{
    const InputField& f = inputField(name);
    return {ExtensionValue::text, f.description, f.estonian, f.text, {}};
}
// A number as on lines 5-14: numberValue("psi").
ExtensionValue numberValue(const char* name)
{
    const NumberField number = field(name);
    return {ExtensionValue::number, number.name, number.estonian, nullptr, number};
}

struct ExtensionLine {
    const char* keyword;
    std::vector<ExtensionValue> values;
    bool (*written)(const ProjectRecord&);  // the writer writes the line when this holds
    // Why the line's values do not go with the rest of the file; nothing when
    // they do. Checked after the whole file is read, and before saving.
    std::optional<Words> (*fits)(const ProjectRecord&) = nullptr;
    // A file without the line: after its values took their defaults, those
    // that follow other inputs of the file.
    void (*absent)(ProjectRecord&) = nullptr;
};

// A rolled profile's identity names a type of its own section type.
std::optional<Words> profileFits(const ProjectRecord& r)
{
    const std::string sectionType = std::to_string(r.sectionType);
    if (!isRolledSection(r.sectionType))
        return Words{
            "a profile line belongs to a rolled profile (section type 1 to 5); the section type is " + sectionType,
            "profiilirida kuulub valtsprofiilile (ristlõike tüüp 1 kuni 5), ristlõike tüüp on aga " + sectionType};
    const ProfileType* type = profileTypeNamed(r.profileTypeName);
    if (!type || type->code != r.sectionType)
        return Words{inQuotes(r.profileTypeName) + " is not a profile type of section type " + sectionType,
                     inQuotes(r.profileTypeName) + " ei ole ristlõike tüübi " + sectionType + " profiilitüüp"};
    return std::nullopt;
}

// The member line's choices within their ranges, whatever the diagram; its
// numbers are checked by their inputs' ranges as they are read.
std::optional<Words> memberFits(const ProjectRecord& r)
{
    if (r.diagram < diagramConstant || r.diagram > diagramMidspanPointLoad)
        return Words{"the moment diagram must be 0 to 3, not " + std::to_string(r.diagram),
                     "momendiepüüri tüüp peab olema 0 kuni 3, mitte " + std::to_string(r.diagram)};
    if (r.loadLevel < loadTopFlange || r.loadLevel > loadBottomFlange)
        return Words{"the load level must be 0 to 2, not " + std::to_string(r.loadLevel),
                     "koormuse rakenduskoht peab olema 0 kuni 2, mitte " + std::to_string(r.loadLevel)};
    return std::nullopt;
}

// The stiffeners line's choices, and a two-web girder always has an end post.
std::optional<Words> stiffenersFit(const ProjectRecord& r)
{
    if (r.endPost < 0 || r.endPost > 2)
        return Words{"the end post must be 0, 1 or 2, not " + std::to_string(r.endPost),
                     "toeribi tüüp peab olema 0, 1 või 2, mitte " + std::to_string(r.endPost)};
    if (r.intermediateStiffeners < 0 || r.intermediateStiffeners > 1)
        return Words{"the intermediate stiffeners must be 0 or 1, not " + std::to_string(r.intermediateStiffeners),
                     "vaheribide valik peab olema 0 või 1, mitte " + std::to_string(r.intermediateStiffeners)};
    if (r.sectionType == sectionTwoWeb && r.endPost == 0)
        return Words{"a girder with two webs (section type 61) needs an end post (1 or 2), not 0",
                     "kahe seinaga tala (ristlõike tüüp 61) vajab toeribi (1 või 2), mitte 0"};
    return std::nullopt;
}

// A grade the table lists, and for a welded girder, whose plates the file
// holds, one that covers its thickest plate. A rolled profile's plates are
// known only once the library gave them: opening the project checks those.
std::optional<Words> steelFits(const ProjectRecord& r)
{
    if (!steelGradeNamed(r.steelGrade))
        return gradeProblem(r.steelGrade);
    if (isWeldedSection(r.sectionType))
        return gradeRefusal(r);
    return std::nullopt;
}

const std::vector<ExtensionLine>& extensionLines()
{
    using R = ProjectRecord;
    static const std::vector<ExtensionLine> lines = {
        // The rolled profile by name, `profile HEA HEA 200 `: its type as
        // profdef.txt lists it and its number-list entry.
        {"profile",
         {wordValue("profileTypeName"), textValue("profileName")},
         [](const R& r) { return isRolledSection(r.sectionType); },
         profileFits},
        // Member stability, `member 6.000000 0 1.000000 1 1.000000 `: the
        // length between lateral restraints, the moment diagram, ψ, the load
        // level and ψ z. Older files take L LT = L z.
        {"member",
         {numberValue("LLT"), numberValue("diagram"), numberValue("psi"), numberValue("loadLevel"),
          numberValue("psiZ")},
         [](const R&) { return true; },
         memberFits,
         [](R& r) { r.LLT = r.Lz; }},
        // What the member has, `stiffeners 1 0 `: its end post (0 none, 1
        // non-rigid, 2 rigid) and intermediate stiffeners (0 none, 1 at
        // spacing a). Older files checked a girder's web as stiffened at both.
        {"stiffeners",
         {numberValue("endPost"), numberValue("intermediateStiffeners")},
         [](const R&) { return true; },
         stiffenersFit,
         stiffenersOfOlderFile},
        // Transverse forces on the web, `bearing 100.000000 0.000000 0.000000
        // 0.000000 `: s s and c at the support, F Ed in the span and its s s.
        // Older files have none: no force is checked.
        {"bearing",
         {numberValue("bearingLength"), numberValue("bearingEndDistance"), numberValue("spanForce"),
          numberValue("spanBearingLength")},
         [](const R&) { return true; }},
        // The summary section shown (1) or not (0), `summary 1 `. Older files
        // have none, so that their reports stay as they were.
        {"summary",
         {numberValue("showSummary")},
         [](const R&) { return true; },
         [](const R& r) -> std::optional<Words> {
             if (r.showSummary == 0 || r.showSummary == 1)
                 return std::nullopt;
             return Words{"the summary flag must be 0 or 1, not " + std::to_string(r.showSummary),
                          "kokkuvõtte valik peab olema 0 või 1, mitte " + std::to_string(r.showSummary)};
         },
         [](R& r) { r.showSummary = 0; }},
        // The steel grade, `steel S355NH EN 10210-1 `: its values for the
        // section's thickest plate win over line 5's. Free values have none.
        {"steel",
         {{ExtensionValue::text, "steel grade", "teraseklass", &R::steelGrade, {}}},
         [](const R& r) { return !r.steelGrade.empty(); },
         steelFits},
        // The first load combination's name, `combinationName ULS 1 `, when
        // it is not the default "KK1"; its forces are line 6's, R Ed on line
        // 13, ψ and ψ z on the member line and F Ed on the bearing line.
        {"combinationName",
         {{ExtensionValue::text, "combination name", "kombinatsiooni nimi", &R::combinationName, {}}},
         [](const R& r) { return r.combinationName != defaultCombinationName; },
         [](const R& r) { return combinationNameProblem(r.combinationName); }},
        // The table of the load combinations shown (1) or not (0),
        // `combinationsTable 1 `. Older files have none.
        {"combinationsTable",
         {numberValue("showCombinations")},
         [](const R&) { return true; },
         [](const R& r) -> std::optional<Words> {
             if (r.showCombinations == 0 || r.showCombinations == 1)
                 return std::nullopt;
             return Words{"the combinations table flag must be 0 or 1, not " + std::to_string(r.showCombinations),
                          "kombinatsioonide tabeli valik peab olema 0 või 1, mitte " +
                              std::to_string(r.showCombinations)};
         },
         [](R& r) { r.showCombinations = 0; }},
    };
    return lines;
}

// Each further load combination is one line of its own, in the project's
// order: `combination <NEd> <MyEd> <MzEd> <VyEd> <VzEd> <psi> <psiZ> <REd>
// <FEd> <name> `, the numbers as on line 6 and the name the rest of the line.
constexpr std::string_view combinationKeyword = "combination";

// The numbers of a combination line, in its order, as the record's fields of
// the first combination hold them.
const std::vector<NumberField>& combinationFields()
{
    static const std::vector<NumberField> fields = {field("NEd"),  field("MyEd"),   field("MzEd"),
                                                    field("VyEd"), field("VzEd"),   field("psi"),
                                                    field("psiZ"), field("stiffR"), field("spanForce")};
    return fields;
}

Words tooManyCombinations()
{
    return {"more than 10 000 load combinations (the limit is 10 000)",
            "rohkem kui 10 000 koormuskombinatsiooni (piir on 10 000)"};
}

Words repeatedCombinationName(const std::string& name)
{
    return {"the combination name " + inQuotes(name) + " is given twice",
            "kombinatsiooni nimi " + inQuotes(name) + " on antud kaks korda"};
}

FileResult appendCombinations(std::string& out, const ProjectRecord& record, const std::string& fileName)
{
    if (combinationCount(record) > static_cast<std::size_t>(maxCombinations))
        return saveRefused(fileName, tooManyCombinations());
    const std::vector<LoadCombination> all = combinationsOf(record);
    if (const std::optional<std::size_t> repeat = firstRepeatedName(all))
        return saveRefused(fileName, repeatedCombinationName(all[*repeat].name));
    ProjectRecord scratch;
    for (const LoadCombination& c : record.moreCombinations) {
        out += combinationKeyword;
        out += ' ';
        applyForces(scratch, c);
        for (const NumberField& f : combinationFields())
            if (FileResult result = appendNumberField(out, f, scratch, fileName); !result.ok)
                return result;
        if (c.REd < 0)
            return saveRefused(fileName, {"the support reaction R of " + inQuotes(c.name) + " is negative",
                                          "kombinatsiooni " + inQuotes(c.name) + " toereaktsioon R on negatiivne"});
        if (const std::optional<Words> why = combinationNameProblem(c.name))
            return saveRefused(fileName, {why->en + ": " + inQuotes(c.name), why->et + ": " + inQuotes(c.name)});
        if (c.name != trimmedName(c.name))
            return saveRefused(fileName, {"the combination name " + inQuotes(c.name) + " begins or ends with a blank",
                                          "kombinatsiooni nimi " + inQuotes(c.name) + " algab või lõpeb tühikuga"});
        std::string encoded;
        utf8ToCp1257(c.name, encoded);
        out += encoded;
        out += " \r\n";
    }
    return {};
}

std::optional<std::string> extensionKeywordOf(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
    const std::string_view word = line.substr(start, end - start);
    if (word == combinationKeyword)
        return std::string(word);
    for (const ExtensionLine& row : extensionLines())
        if (word == row.keyword)
            return std::string(word);
    return std::nullopt;
}

FileResult appendExtensionLine(std::string& out, const ExtensionLine& line, const ProjectRecord& record,
                               const std::string& fileName)
{
    out += line.keyword;
    out += ' ';
    for (const ExtensionValue& value : line.values) {
        if (value.kind == ExtensionValue::number) {
            if (FileResult result = appendNumberField(out, value.numberField, record, fileName); !result.ok)
                return result;
            continue;
        }
        const std::string& text = record.*value.string;
        const Words the{std::string("the ") + value.name, value.estonian};
        // The reader skips the blanks before a value, ends a word at a blank
        // and a text at the line's end; anything else would not read back.
        if (text.empty())
            return saveRefused(fileName, {the.en + " is empty", the.et + " on tühi"});
        if (text.front() == ' ' || text.front() == '\t')
            return saveRefused(fileName, {the.en + " begins with a blank", the.et + " algab tühikuga"});
        if (text.find_first_of("\r\n") != std::string::npos)
            return saveRefused(fileName, {the.en + " contains a line break", the.et + " sisaldab reavahetust"});
        if (const std::optional<char32_t> c = firstControlCharacter(text))
            return saveRefused(fileName, holdsControlCharacter(the, *c));
        if (value.kind == ExtensionValue::word && text.find_first_of(" \t") != std::string::npos)
            return saveRefused(fileName, {the.en + " contains a blank", the.et + " sisaldab tühikut"});
        if (utf8Length(text) > static_cast<std::size_t>(maxFileTextLength))
            return saveRefused(fileName, longerThanTheFileHolds(the));
        std::string encoded;
        if (!utf8ToCp1257(text, encoded))
            return saveRefused(fileName, unconvertibleReason(the, text));
        out += encoded;
        out += ' ';
    }
    out += "\r\n";
    if (line.fits)
        if (const std::optional<Words> why = line.fits(record))
            return saveRefused(fileName, *why);
    return {};
}

// --- Reading -----------------------------------------------------------------

class Parser {
public:
    Parser(const std::string& bytes, const std::string& fileName)
        : fileName_(fileName)
    {
        std::string_view rest(bytes);
        // Texts are Windows-1257 unless the file says it is UTF-8 by its mark,
        // or shows it by being UTF-8 with a character beyond ASCII (a
        // Windows-1257 text with one such character is hardly ever UTF-8).
        if (rest.starts_with("\xEF\xBB\xBF")) {
            rest.remove_prefix(3);
            utf8_ = true;
            notUtf8AfterMark_ = !isUtf8(rest);
        } else {
            utf8_ =
                std::any_of(rest.begin(), rest.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; }) &&
                isUtf8(rest);
        }
        while (!rest.empty()) {
            const std::size_t lf = rest.find('\n');
            std::string_view line = rest.substr(0, lf);
            rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            lines_.push_back(line);
        }
    }

    // A file that begins with the UTF-8 mark must be UTF-8 throughout.
    FileResult checkEncoding() const
    {
        if (notUtf8AfterMark_)
            return lineError(1, {"the file begins with a UTF-8 byte-order mark but is not UTF-8 text",
                                 "fail algab UTF-8 märgiga (BOM), kuid ei ole UTF-8 tekst"});
        return {};
    }

    FileResult readText(const TextField& field, ProjectRecord& record) const
    {
        std::string_view text;
        if (FileResult missing = line(field.line, text); !missing.ok)
            return missing;
        if (const std::optional<std::string> keyword = extensionKeywordOf(text))
            return lineError(field.line, keywordOnFixedLine(*keyword));

        const std::size_t start = text.find_first_not_of(" \t");
        text.remove_prefix(start == std::string_view::npos ? text.size() : start);
        for (int i = 0; i < field.trailingBlanks && !text.empty() && text.back() == ' '; ++i)
            text.remove_suffix(1);

        const Words the{"the text", "tekst"};
        if (characters(text) > static_cast<std::size_t>(maxFileTextLength))
            return lineError(field.line, longerThanTheFileHolds(the));
        std::string utf8;
        if (!decode(text, utf8))
            return lineError(field.line, notWindows1257(the));
        if (const std::optional<char32_t> c = firstControlCharacter(utf8))
            return lineError(field.line, holdsControlCharacter(the, *c));
        record.*field.member = std::move(utf8);
        return {};
    }

    FileResult readNumbers(const NumberLine& numberLine, ProjectRecord& record) const
    {
        std::string_view text;
        if (FileResult missing = line(numberLine.line, text); !missing.ok)
            return missing;
        if (const std::optional<std::string> keyword = extensionKeywordOf(text))
            return lineError(numberLine.line, keywordOnFixedLine(*keyword));

        std::vector<std::string_view> tokens;
        for (std::size_t pos = 0;;) {
            pos = text.find_first_not_of(" \t", pos);
            if (pos == std::string_view::npos)
                break;
            const std::size_t end = std::min(text.find_first_of(" \t", pos), text.size());
            tokens.push_back(text.substr(pos, end - pos));
            pos = end;
        }

        std::vector<double> numbers;
        std::vector<int> integers;
        for (const std::string_view token : tokens) {
            FileResult parsed = numberLine.integers() ? parseInteger(numberLine.line, token, integers)
                                                      : parseNumber(numberLine.line, token, numbers);
            if (!parsed.ok)
                return parsed;
        }
        if (tokens.size() != numberLine.fields.size()) {
            const std::string expected = std::to_string(numberLine.fields.size());
            const std::string found = std::to_string(tokens.size());
            return lineError(
                numberLine.line,
                {"expected " + expected + (numberLine.integers() ? " whole numbers" : " numbers") + ", found " + found,
                 "oodati " + expected + (numberLine.integers() ? " täisarvu" : " arvu") + ", leiti " + found});
        }

        // Nothing is written before every value of the line is known to fit.
        for (std::size_t i = 0; i < numberLine.fields.size(); ++i) {
            const NumberField& field = numberLine.fields[i];
            if (field.number && !field.range.contains(numbers[i])) {
                const Words range = outOfRange(field.name, field.estonian, field.range);
                return lineError(numberLine.line, {range.en + ", not " + shownToken(tokens[i]),
                                                   range.et + ", mitte " + shownToken(tokens[i])});
            }
        }
        for (std::size_t i = 0; i < numberLine.fields.size(); ++i) {
            const NumberField& field = numberLine.fields[i];
            if (field.integer)
                record.*field.integer = integers[i];
            else
                record.*field.number = field.magnitude ? std::fabs(numbers[i]) : numbers[i];
        }
        return {};
    }

    // Every line after the fifteenth: one row of extensionLines(), each at
    // most once; blank lines say nothing. Rows not given get their defaults.
    FileResult readExtensions(ProjectRecord& record, ExtensionLinePlaces& places) const
    {
        const std::vector<ExtensionLine>& rows = extensionLines();
        std::vector<int> givenOn(rows.size(), 0);
        std::vector<LoadCombination> more;
        std::vector<int> moreOn;
        for (std::size_t index = fileLineCount; index < lines_.size(); ++index) {
            const int number = static_cast<int>(index + 1);
            const std::string_view text = lines_[index];
            const std::size_t start = text.find_first_not_of(" \t");
            if (start == std::string_view::npos)
                continue;
            const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
            const std::string_view keyword = text.substr(start, end - start);
            if (keyword == combinationKeyword) {
                if (more.size() + 1 >= static_cast<std::size_t>(maxCombinations))
                    return lineError(number, tooManyCombinations());
                if (FileResult result = readCombination(number, text.substr(end), more); !result.ok)
                    return result;
                moreOn.push_back(number);
                continue;
            }
            const auto row = std::find_if(rows.begin(), rows.end(),
                                          [&](const ExtensionLine& line) { return keyword == line.keyword; });
            if (row == rows.end())
                return lineError(
                    number, {"unknown keyword " + shownToken(keyword), "tundmatu märksõna " + shownToken(keyword)});
            int& given = givenOn[static_cast<std::size_t>(row - rows.begin())];
            if (given != 0)
                return lineError(
                    number, {inQuotes(row->keyword) + " is given twice (first on line " + std::to_string(given) + ")",
                             inQuotes(row->keyword) + " on antud kaks korda (esimest korda real " +
                                 std::to_string(given) + ")"});
            given = number;
            places.lines.emplace_back(row->keyword, number);
            if (FileResult result = readExtensionValues(number, *row, text.substr(end), record); !result.ok)
                return result;
        }

        const ProjectRecord defaults;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (givenOn[i] != 0)
                continue;
            for (const ExtensionValue& value : rows[i].values) {
                if (value.string)
                    record.*value.string = defaults.*value.string;
                else if (value.numberField.integer)
                    record.*value.numberField.integer = defaults.*value.numberField.integer;
                else
                    record.*value.numberField.number = defaults.*value.numberField.number;
            }
            if (rows[i].absent)
                rows[i].absent(record);
        }
        // Blanks at either end of a name say nothing.
        record.combinationName = trimmedName(record.combinationName);
        record.moreCombinations = std::move(more);
        const std::vector<LoadCombination> all = combinationsOf(record);
        if (const std::optional<std::size_t> repeat = firstRepeatedName(all))
            return lineError(moreOn[*repeat - 1], repeatedCombinationName(all[*repeat].name));
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (givenOn[i] != 0 && rows[i].fits)
                if (const std::optional<Words> why = rows[i].fits(record))
                    return lineError(givenOn[i], *why);
        return {};
    }

    FileResult checkSectionType(const ProjectRecord& record) const
    {
        if (!isKnownSectionType(record.sectionType))
            return lineError(sectionTypeLine, unknownSectionType(record.sectionType));
        return {};
    }

private:
    // One `combination` line, `rest` being what follows its keyword.
    FileResult readCombination(int number, std::string_view rest, std::vector<LoadCombination>& into) const
    {
        ProjectRecord scratch;
        std::size_t pos = 0;
        for (const NumberField& field : combinationFields()) {
            pos = rest.find_first_not_of(" \t", pos);
            if (pos == std::string_view::npos)
                return lineError(number, {std::string("the combination line has no ") + field.name,
                                          std::string("real puudub ") + field.estonian});
            const std::size_t end = std::min(rest.find_first_of(" \t", pos), rest.size());
            const std::string_view token = rest.substr(pos, end - pos);
            pos = end;
            std::vector<double> numbers;
            if (FileResult parsed = parseNumber(number, token, numbers); !parsed.ok)
                return parsed;
            if (!field.range.contains(numbers.front())) {
                const Words range = outOfRange(field.name, field.estonian, field.range);
                return lineError(number,
                                 {range.en + ", not " + shownToken(token), range.et + ", mitte " + shownToken(token)});
            }
            // A support reaction pushes on the web: a combination's is not negative.
            if (field.number == &ProjectRecord::stiffR && numbers.front() < 0)
                return lineError(number, {"the support reaction R must not be negative, not " + shownToken(token),
                                          "toereaktsioon R ei tohi olla negatiivne, mitte " + shownToken(token)});
            scratch.*field.number = field.magnitude ? std::fabs(numbers.front()) : numbers.front();
        }
        std::string_view name = rest.substr(std::min(pos, rest.size()));
        if (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);  // the blank the writer puts after every value
        if (characters(name) > static_cast<std::size_t>(maxFileTextLength))
            return lineError(number, longerThanTheFileHolds({"the combination name", "kombinatsiooni nimi"}));
        std::string utf8;
        if (!decode(name, utf8))
            return lineError(number, notWindows1257({"the combination name", "kombinatsiooni nimi"}));
        LoadCombination c = firstCombination(scratch);
        c.name = trimmedName(utf8);
        if (const std::optional<Words> why = combinationNameProblem(c.name))
            return lineError(number, *why);
        into.push_back(std::move(c));
        return {};
    }

    // The values of one extension line, `rest` being what follows its keyword.
    FileResult readExtensionValues(int number, const ExtensionLine& row, std::string_view rest,
                                   ProjectRecord& record) const
    {
        std::size_t pos = 0;
        for (const ExtensionValue& value : row.values) {
            pos = rest.find_first_not_of(" \t", pos);
            if (pos == std::string_view::npos)
                return lineError(number, {std::string("the ") + row.keyword + " line has no " + value.name,
                                          std::string("real puudub ") + value.estonian});
            const std::size_t end = value.kind == ExtensionValue::text
                                        ? rest.size()
                                        : std::min(rest.find_first_of(" \t", pos), rest.size());
            std::string_view token = rest.substr(pos, end - pos);
            pos = end;

            if (value.kind == ExtensionValue::number) {
                const NumberField& field = value.numberField;
                std::vector<double> numbers;
                std::vector<int> integers;
                FileResult parsed =
                    field.integer ? parseInteger(number, token, integers) : parseNumber(number, token, numbers);
                if (!parsed.ok)
                    return parsed;
                if (field.number && !field.range.contains(numbers.front())) {
                    const Words range = outOfRange(field.name, field.estonian, field.range);
                    return lineError(
                        number, {range.en + ", not " + shownToken(token), range.et + ", mitte " + shownToken(token)});
                }
                if (field.integer)
                    record.*field.integer = integers.front();
                else
                    record.*field.number = field.magnitude ? std::fabs(numbers.front()) : numbers.front();
                continue;
            }

            if (value.kind == ExtensionValue::text && token.back() == ' ')
                token.remove_suffix(1);  // the blank the writer puts after every value
            const Words the{std::string("the ") + value.name, value.estonian};
            if (characters(token) > static_cast<std::size_t>(maxFileTextLength))
                return lineError(number, longerThanTheFileHolds(the));
            std::string utf8;
            if (!decode(token, utf8))
                return lineError(number, notWindows1257(the));
            if (const std::optional<char32_t> c = firstControlCharacter(utf8))
                return lineError(number, holdsControlCharacter(the, *c));
            record.*value.string = std::move(utf8);
        }
        if (rest.find_first_not_of(" \t", pos) != std::string_view::npos) {
            const std::string count = std::to_string(row.values.size());
            return lineError(number,
                             {std::string("the ") + row.keyword + " line has more than its " + count + " values",
                              "real on rohkem kui " + count + " väärtust"});
        }
        return {};
    }

    FileResult line(int number, std::string_view& text) const
    {
        const auto index = static_cast<std::size_t>(number - 1);
        if (index < lines_.size()) {
            text = lines_[index];
            return {};
        }
        const std::string file = inQuotes(fileName_);
        if (lines_.empty())
            return Words{"Project file " + file + " is empty.", "Projektifail " + file + " on tühi."};
        const std::string last = std::to_string(lines_.size());
        const std::string next = std::to_string(lines_.size() + 1);
        return Words{"Project file " + file + " ends at line " + last + "; line " + next + " is missing.",
                     "Projektifail " + file + " lõpeb real " + last + "; rida " + next + " puudub."};
    }

    FileResult lineError(int number, const Words& what) const
    {
        const std::string file = inQuotes(fileName_);
        const std::string line = std::to_string(number);
        return Words{"Project file " + file + ", line " + line + ": " + what.en + ".",
                     "Projektifail " + file + ", rida " + line + ": " + what.et + "."};
    }

    // A text of the file in UTF-8, or false when it is not text of the
    // file's encoding. A UTF-8 file was found whole before.
    bool decode(std::string_view text, std::string& utf8) const
    {
        if (utf8_) {
            utf8.assign(text);
            return true;
        }
        return cp1257ToUtf8(std::string(text), utf8);
    }

    // Characters of a text of the file: Windows-1257 has one byte each.
    std::size_t characters(std::string_view text) const
    {
        return utf8_ ? utf8Length(text) : text.size();
    }

    static Words notWindows1257(const Words& name)
    {
        return {name.en + " is not Windows-1257 text", name.et + " ei ole Windows-1257 kodeeringus"};
    }

    // A number too big (or too close to 0) for its type.
    static Words outOfItsRange(std::string_view token)
    {
        return {shownToken(token) + " is out of range", shownToken(token) + " on lubatud piiridest väljas"};
    }

    // The sign may be written out as '+'; from_chars itself accepts only '-'.
    static std::string_view withoutPlus(std::string_view token)
    {
        if (token.size() > 1 && token[0] == '+' && token[1] != '-' && token[1] != '+')
            token.remove_prefix(1);
        return token;
    }

    FileResult parseNumber(int lineNumber, std::string_view token, std::vector<double>& out) const
    {
        const std::string_view digits = withoutPlus(token);
        double value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error == std::errc::result_out_of_range && end == digits.data() + digits.size())
            return lineError(lineNumber, outOfItsRange(token));
        if (error != std::errc() || end != digits.data() + digits.size())
            return lineError(lineNumber, {shownToken(token) + " is not a number", shownToken(token) + " ei ole arv"});
        if (!std::isfinite(value))
            return lineError(lineNumber,
                             {shownToken(token) + " is not a finite number", shownToken(token) + " ei ole lõplik arv"});
        out.push_back(value);
        return {};
    }

    FileResult parseInteger(int lineNumber, std::string_view token, std::vector<int>& out) const
    {
        const std::string_view digits = withoutPlus(token);
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error == std::errc::result_out_of_range && end == digits.data() + digits.size())
            return lineError(lineNumber, outOfItsRange(token));
        if (error != std::errc() || end != digits.data() + digits.size())
            return lineError(lineNumber, {"expected a whole number, found " + shownToken(token),
                                          "oodati täisarvu, leiti " + shownToken(token)});
        out.push_back(value);
        return {};
    }

    const std::string& fileName_;
    std::vector<std::string_view> lines_;
    bool utf8_ = false;
    bool notUtf8AfterMark_ = false;
};

// --- Writing -----------------------------------------------------------------

}  // namespace

FileResult formatProjectFile(const ProjectRecord& record, const std::string& fileName, std::string& bytes)
{
    // Refused here because the reader refuses it: a saved file must open again.
    if (!isKnownSectionType(record.sectionType))
        return saveRefused(fileName, unknownSectionType(record.sectionType));

    std::string out;
    for (const TextField& field : jobTexts())
        if (FileResult result = appendText(out, field, record, fileName); !result.ok)
            return result;

    for (const NumberLine& line : numberLines()) {
        for (const NumberField& field : line.fields)
            if (FileResult result = appendNumberField(out, field, record, fileName); !result.ok)
                return result;
        out += "\r\n";
    }

    if (FileResult result = appendText(out, profileNormText(), record, fileName); !result.ok)
        return result;

    for (const ExtensionLine& line : extensionLines())
        if (line.written(record))
            if (FileResult result = appendExtensionLine(out, line, record, fileName); !result.ok)
                return result;
    if (FileResult result = appendCombinations(out, record, fileName); !result.ok)
        return result;

    bytes = std::move(out);
    return {};
}

std::optional<std::string> leadingExtensionKeyword(std::string_view text)
{
    return extensionKeywordOf(text);
}

int ExtensionLinePlaces::lineOf(std::string_view keyword) const
{
    for (const auto& [word, line] : lines)
        if (word == keyword)
            return line;
    return 0;
}

FileResult parseProjectFile(const std::string& bytes, const std::string& fileName, ProjectRecord& record,
                            ExtensionLinePlaces* places)
{
    const Parser parser(bytes, fileName);
    ProjectRecord parsed = record;
    ExtensionLinePlaces found;

    if (FileResult result = parser.checkEncoding(); !result.ok)
        return result;
    for (const TextField& field : jobTexts())
        if (FileResult result = parser.readText(field, parsed); !result.ok)
            return result;
    for (const NumberLine& line : numberLines())
        if (FileResult result = parser.readNumbers(line, parsed); !result.ok)
            return result;
    if (FileResult result = parser.readText(profileNormText(), parsed); !result.ok)
        return result;
    if (FileResult result = parser.checkSectionType(parsed); !result.ok)
        return result;
    if (FileResult result = parser.readExtensions(parsed, found); !result.ok)
        return result;
    // A rolled profile's plates come from the library: opening sets its values.
    if (!isRolledSection(parsed.sectionType))
        applySteelGrade(parsed);

    record = std::move(parsed);
    if (places)
        *places = std::move(found);
    return {};
}

FileResult readProjectFile(const std::string& path, ProjectRecord& record, ExtensionLinePlaces* places)
{
    std::string bytes;
    const FileRead read = readRegularFile(path, maxProjectFileSize, bytes);
    const std::string file = inQuotes(path);
    switch (read.failure) {
    case FileRead::none: break;
    case FileRead::cannotOpen:
        return FileResult{Words{"Cannot open project file " + file + ": " + systemReason(read.error).en + ".",
                                "Projektifaili " + file + " ei saa avada: " + systemReason(read.error).et + "."},
                          read.error};
    case FileRead::notRegular:
        // Only a regular file is a project.
        return FileResult{
            Words{"Cannot open project file " + file + ": it is not a regular file but a device or a pipe.",
                  "Projektifaili " + file + " ei saa avada: " + systemReason(ENODEV).et + "."},
            ENODEV};
    case FileRead::cannotRead: {
        const Words reason = systemReason(read.error);
        return {Words{"Cannot read project file " + file + ": " + reason.en + ".",
                      "Projektifaili " + file + " ei saa lugeda: " + reason.et + "."},
                read.error};
    }
    case FileRead::tooLarge:
        return Words{"Project file " + file + " is larger than 8 MiB, so it is not a project file.",
                     "Projektifail " + file + " on suurem kui 8 MiB, seega ei ole see projektifail."};
    }
    return parseProjectFile(bytes, path, record, places);
}

FileResult writeProjectFile(const std::string& path, const ProjectRecord& record)
{
    std::string bytes;
    if (FileResult formatted = formatProjectFile(record, path, bytes); !formatted.ok)
        return formatted;
    return writeFileAtomically(path, bytes, "project file");
}

}  // namespace rivo
