#pragma once

#include <string>
#include <vector>

#include "project/ProjectRecord.h"
#include "report/Summary.h"

namespace rivo {

// The summary of many projects as one table: CSV with a header, UTF-8,
// comma-separated, a decimal point, CRLF line ends, fields quoted where they
// hold a comma, a quote or a line end.

// "fail,töö nimi,ristlõige,teras,määrav kontroll,EN punkt,η,otsus,märkus".
std::string summaryCsvHeader();

// A project's row: the file as given, its job name, section, steel, governing
// check with its clause and η, and the member's verdict.
std::string summaryCsvRow(const std::string& file, const ProjectRecord& project, const Summary& summary);

// A project that could not be read: its file and why.
std::string summaryCsvFailure(const std::string& file, const std::string& reason);

// "HEA 200", "keevisprofiil 1000×300", "kahe seinaga keevisprofiil 800×400".
std::string sectionName(const ProjectRecord& project);

// "S355" for a grade's nominal yield strength, otherwise "f yk = 345 MPa".
std::string steelGrade(double fyk);

// The summary of a project without laying anything out: its section analysed
// and every check computed.
Summary summaryOf(const ProjectRecord& project);

// The *.osl files of a folder, by name byte by byte, each joined to the folder
// as given ("projektid" + "/" + name).
std::vector<std::string> projectFilesIn(const std::string& folder);

}  // namespace rivo
