#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "profiles/ProfileLibrary.h"

#include "project/CombinationCsv.h"
#include "project/ProjectRecord.h"
#include "report/Summary.h"

namespace rivo {

// The summary of many projects as one table: CSV with a header, UTF-8,
// comma-separated, a decimal point, CRLF line ends, fields quoted where they
// hold a comma, a quote or a line end.

// Fields as one CSV line: quoted where they hold a comma, a quote or a line
// end; a cell a spreadsheet would take for a formula (=, +, -, @, a tab or a
// carriage return first) gets a leading apostrophe.
std::string csvLine(const std::vector<std::string>& fields, const char* lineEnd = "\r\n");

// "fail,töö nimi,ristlõige,teras,kombinatsioon,määrav kontroll,EN punkt,η,otsus,märkus":
// the load combination is the governing check's.
std::string summaryCsvHeader();

// The ten column names of that header, in the CSV's order.
std::vector<std::string> summaryColumnNames();

// Where η and the verdict stand among a row's fields.
inline constexpr std::size_t summaryEtaField = 7;
inline constexpr std::size_t summaryVerdictField = 8;
inline constexpr std::size_t summaryRemarkField = 9;

// The columns as the window and the spreadsheet show them, by their place in
// the CSV: η and the verdict first, what a checker reads before anything else.
inline constexpr std::array<std::size_t, 10> shownSummaryColumns = {7, 8, 0, 1, 2, 3, 5, 4, 6, 9};

// "HEA 200", "keevisprofiil 1000×300", "kahe seinaga keevisprofiil 800×400".
std::string sectionName(const ProjectRecord& project);

// "S355" for a grade's nominal yield strength, otherwise "f yk = 345 MPa".
std::string steelGrade(double fyk);

// The steel column: the project's grade ("S355NH EN 10210-1"), or its free
// f yk as steelGrade() names it.
std::string steelColumn(const ProjectRecord& project);

// The remark column of a computed project: its steel warnings, one after
// the other; empty without any.
std::string steelRemark(const Summary& summary);

// The summary of a project without laying anything out: its section analysed,
// every check computed, and the steel's warnings.
Summary summaryOf(const ProjectRecord& project);

// One project of the table: its nine columns, the governing η (NaN without
// one), whether the member fails ("Ei rahulda!") and, when it could be read,
// the project itself.
struct SummaryTableRow {
    std::vector<std::string> fields;
    double eta = 0;
    bool failing = false;
    bool warned = false;  // the remark holds a steel warning
    bool read = false;
    std::optional<ProjectRecord> project;
};

// Why the section of the project in `file` cannot be computed, as one line
// naming the file (and, where the file is at fault, the line).
std::string sectionRefusal(const std::string& file, const LibraryResult& section);

// Reads, recomputes and judges the project in `file`; a project that cannot
// be read gets the one-line reason the command line gives.
// With `combinations`, those replace the project's own.
SummaryTableRow summaryTableRow(const std::string& file, const ProfileLibrary& library,
                                const CombinationCsvResult* combinations = nullptr);

// One row as the CSV file holds it, with its line end. A cell that a
// spreadsheet would take for a formula (it begins with =, +, -, @, a tab or a
// carriage return) gets a leading apostrophe; the file's name shows its
// control characters, non-UTF-8 bytes and direction marks escaped.
std::string summaryCsvLine(const SummaryTableRow& row);

// The header and every row, as the CSV file holds them.
std::string summaryCsv(const std::vector<SummaryTableRow>& rows);

// Whether a file name is a project's: it ends in ".osl" in any letter case.
bool isProjectFileName(const std::string& name);

// The project files of a folder, by name byte by byte, each joined to the
// folder as given ("projektid" + "/" + name), appended to `files`; the
// system's reason when the folder cannot be listed.
std::optional<std::string> projectFilesIn(const std::string& folder, std::vector<std::string>& files);
// The same, a folder that cannot be listed giving none.
std::vector<std::string> projectFilesIn(const std::string& folder);

}  // namespace rivo
