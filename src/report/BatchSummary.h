#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profiles/ProfileLibrary.h"

#include "project/ProjectRecord.h"
#include "report/Summary.h"

namespace rivo {

// The summary of many projects as one table: CSV with a header, UTF-8,
// comma-separated, a decimal point, CRLF line ends, fields quoted where they
// hold a comma, a quote or a line end.

// "fail,töö nimi,ristlõige,teras,määrav kontroll,EN punkt,η,otsus,märkus".
std::string summaryCsvHeader();

// "HEA 200", "keevisprofiil 1000×300", "kahe seinaga keevisprofiil 800×400".
std::string sectionName(const ProjectRecord& project);

// "S355" for a grade's nominal yield strength, otherwise "f yk = 345 MPa".
std::string steelGrade(double fyk);

// The summary of a project without laying anything out: its section analysed
// and every check computed.
Summary summaryOf(const ProjectRecord& project);

// One project of the table: its nine columns, the governing η (NaN without
// one) and, when it could be read, the project itself.
struct SummaryTableRow {
    std::vector<std::string> fields;
    double eta = 0;
    bool read = false;
    std::optional<ProjectRecord> project;
};

// Reads, recomputes and judges the project in `file`; a project that cannot
// be read gets the one-line reason the command line gives.
SummaryTableRow summaryTableRow(const std::string& file, const ProfileLibrary& library);

// The header and every row, as the CSV file holds them.
std::string summaryCsv(const std::vector<SummaryTableRow>& rows);

// The *.osl files of a folder, by name byte by byte, each joined to the folder
// as given ("projektid" + "/" + name).
std::vector<std::string> projectFilesIn(const std::string& folder);

}  // namespace rivo
