/*
 * Builds the many-project summary table. projectFilesIn lists a folder's project files in byte
 * order, and summaryTableRow turns each one into ten text fields plus η, failure and warning
 * flags. To do so it reads the project, recomputes its section against the profile library,
 * optionally swaps in given combinations and takes the summary's governing check. A project that
 * cannot be read or computed still gets a row: the file name, seven blanks and the reason in the
 * remark column. summaryCsv writes the header and then each row through summaryCsvLine, which
 * escapes the file name and hands the fields to csvLine.
 */
#include "report/BatchSummary.h"
#include "project/Combinations.h"
#include "report/MemberOutcome.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "analysis/OpenedProject.h"
#include "drawings/Typesetting.h"
#include "project/OutputFile.h"
#include "project/ProjectFile.h"
#include "project/SectionType.h"
#include "project/SteelGrades.h"
#include "report/Report.h"

namespace rivo {

namespace {

std::string csvField(const std::string& given)
{
    // A spreadsheet takes a cell that begins with one of these for a formula
    // (or the start of one); an apostrophe keeps it text.
    const bool formulaLike =
        !given.empty() && std::string_view("=+-@\t\r").find(given.front()) != std::string_view::npos;
    // The apostrophe goes on before the quoting test, so a formula-like cell that also holds a
    // comma ends up with the apostrophe inside the quotes: "=a,b" becomes "'=a,b" and is then
    // quoted.
    const std::string text = formulaLike ? "'" + given : given;
    // Only a comma, a quote, CR or LF forces quoting; a leading tab is handled by the apostrophe
    // alone.
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        // Each quote is doubled inside the quoted cell: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

std::string csvLine(const std::vector<std::string>& fields, const char* lineEnd)
{
    std::string line;
    // No fields give just the line end; each field is separated by one comma and escaped by
    // csvField.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += csvField(fields[i]);
    }
    return line + lineEnd;
}

namespace {

// Blanks inside a library entry ("T   200x100x6") as one.
std::string singleBlanks(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t';
        // Leading blanks are dropped because out is still empty, and a run of spaces or tabs after
        // text leaves one space: "T \t 200x100x6" becomes "T 200x100x6".
        if (blank && (out.empty() || out.back() == ' '))
            continue;
        out += blank ? ' ' : c;
    }
    // Runs are already collapsed, so at most one trailing space is left here to remove.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string millimetres(double v)
{
    return formatValue("%g", v);
}

}  // namespace

std::vector<std::string> summaryColumnNames()
{
    return {"fail",     "töö nimi", "ristlõige", "teras", "kombinatsioon", "määrav kontroll",
            "EN punkt", "η",        "otsus",     "märkus"};
}

std::string summaryCsvHeader()
{
    return csvLine(summaryColumnNames());
}

std::string sectionName(const ProjectRecord& p)
{
    if (isRolledSection(p.sectionType))
        return singleBlanks(p.profileName);
    // Appended piece by piece: GCC 12 warns falsely about "literal" + string.
    auto plates = [](std::string name, double h, double b1, double b2) {
        name += millimetres(h);
        name += "×";
        name += millimetres(b1);
        if (b1 != b2) {
            name += "/";
            name += millimetres(b2);
        }
        return name;
    };
    if (p.sectionType == sectionWeldedI)
        return plates("keevisprofiil ", p.h, p.b1, p.b2);
    if (p.sectionType == sectionTwoWeb)
        return plates("kahe seinaga keevisprofiil ", p.boxH, p.boxB1, p.boxB2);
    // Any other section type gets an empty name.
    return {};
}

std::string steelGrade(double fyk)
{
    std::string grade = "S";
    // The match must be exact: 355 gives "S355", while 345 or 355.5 fall through to the f yk text.
    for (const int nominal : {235, 275, 355, 420, 460})
        if (fyk == nominal)
            return grade += std::to_string(nominal);
    std::string strength = "f yk = ";
    strength += formatValue("%g", fyk);
    return strength += " MPa";
}

std::string steelColumn(const ProjectRecord& project)
{
    // A grade the steel table knows by name comes before the free f yk.
    if (const SteelGrade* grade = steelGradeNamed(project.steelGrade))
        return gradeText(*grade);
    return steelGrade(project.fyk);
}

std::string steelRemark(const Summary& summary)
{
    std::string remark;
    for (const std::string& warning : summary.warnings)
        (remark += remark.empty() ? "" : " ") += warning;
    return remark;
}

Summary summaryOf(const ProjectRecord& project)
{
    return computeMember(project).summary;
}

std::string sectionRefusal(const std::string& file, const LibraryResult& section)
{
    // These name the project's file and line themselves.
    if (section.error == LibraryError::profileMissing || section.error == LibraryError::outsideLibrary ||
        section.error == LibraryError::gradeRefused)
        return section.message;
    return shownPath(file) + ": the section cannot be computed. " + section.message;
}

SummaryTableRow summaryTableRow(const std::string& file, const ProfileLibrary& library,
                                const CombinationCsvResult* combinations)
{
    SummaryTableRow row;
    // η starts as NaN, so every row without a governing check, including unread ones, keeps NaN.
    row.eta = std::numeric_limits<double>::quiet_NaN();
    ProjectRecord project;
    ProjectSource source{file, {}};
    const FileResult read = readProjectFile(file, project, &source.places);
    if (!read.ok) {
        // read stays false and project stays empty, so a caller can tell an unread file from one
        // without a governing check.
        row.fields = {file, "", "", "", "", "", "", "", "", read.message};
        return row;
    }
    const LibraryResult section = recomputeOpenedSection(project, library, &source);
    if (!section.ok()) {
        row.fields = {file, "", "", "", "", "", "", "", "", sectionRefusal(file, section)};
        return row;
    }
    // The project's own combinations are replaced only when a combinations file was given.
    if (combinations)
        setCombinations(project, combinationsFor(*combinations, firstCombination(project)));
    const Summary s = summaryOf(project);
    row.read = true;
    const std::string remark = steelRemark(s);
    if (!s.governing) {
        std::string why = noSectionNote;
        if (!remark.empty())
            why += "; " + remark;
        row.fields = {file, project.jobName, sectionName(project), steelColumn(project), "", "", "", "", "", why};
    } else {
        // The governing index selects the row, and the verdict dereferences s.ok, which this
        // branch takes to be set whenever a governing check exists.
        const SummaryRow& g = s.rows[static_cast<std::size_t>(*s.governing)];
        row.eta = g.eta;
        row.failing = !*s.ok;
        row.fields = {file,    project.jobName, sectionName(project), steelColumn(project), g.combination,
                      g.check, g.clause,        etaText(g.eta),       verdictText(*s.ok),   remark};
    }
    row.warned = !s.warnings.empty();
    // The project is moved only after every field that reads it has been built.
    row.project = std::move(project);
    return row;
}

std::string summaryCsvLine(const SummaryTableRow& row)
{
    // The fields are copied so the row keeps the unescaped name; only the first field, the file
    // name, is escaped, and csvLine then applies its apostrophe and quoting on top.
    std::vector<std::string> fields = row.fields;
    // The file's name as the system keeps it may hold anything but '/' and
    // NUL; the table shows it as valid UTF-8 that cannot move a cursor.
    if (!fields.empty())
        fields.front() = escapedName(fields.front());
    return csvLine(fields);
}

std::string summaryCsv(const std::vector<SummaryTableRow>& rows)
{
    std::string csv = summaryCsvHeader();
    for (const SummaryTableRow& row : rows)
        csv += summaryCsvLine(row);
    return csv;
}

std::optional<std::string> projectFilesIn(const std::string& folder, std::vector<std::string>& files)
{
    std::vector<std::string> names;
    std::error_code error;
    // The error_code forms never throw; a folder that cannot be opened sets error, and the loop is
    // skipped.
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        std::error_code kind;
        // The size test shuts out a bare ".osl". An entry whose kind cannot be read gets false
        // from is_directory and is kept.
        if (name.size() > 4 && isProjectFileName(name) && !entries->is_directory(kind))
            names.push_back(name);
    }
    // Any listing error, even one midway, returns the reason and leaves files as it was.
    if (error)
        return systemReason(error.value()).en;
    std::sort(names.begin(), names.end());  // byte by byte
    // A folder that already ends in '/' gets no second slash: "projektid/" + "a.osl".
    const std::string joint = !folder.empty() && folder.back() == '/' ? "" : "/";
    for (std::string& name : names)
        files.push_back(folder + joint + name);
    return std::nullopt;
}

std::vector<std::string> projectFilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    // The listing error's reason is dropped, so an unreadable folder yields an empty list.
    projectFilesIn(folder, files);
    return files;
}

bool isProjectFileName(const std::string& name)
{
    if (name.size() < 4)
        return false;
    // Only ASCII capitals are lowered, so "Sild.OSL" matches. A four-byte ".osl" passes here, but
    // projectFilesIn rejects it.
    std::string suffix = name.substr(name.size() - 4);
    for (char& c : suffix)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return suffix == ".osl";
}

}  // namespace rivo
