#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "project/ProjectFile.h"
#include "report/BatchSummary.h"

namespace rivo {

// The summary of many projects as an Excel workbook (.xlsx), for a checker who
// sorts and filters it. Sheet "Kokkuvõte": the CSV's columns with η and the
// verdict first (shownSummaryColumns), η a number shown with two decimals (a
// project without a finite η keeps the CSV's text), every other cell text, a
// failing member's η and verdict in red, a remark that warns of the steel
// too, the header row frozen and filtered.
// Sheet "Andmed": each project that could be read with its design forces as
// numbers, then the program's name and version and the date of writing.

// One project of the workbook; what the batch keeps of a row until the end,
// without the project itself.
struct SummarySheetRow {
    struct Forces {
        double MyEd = 0;  // kNm
        double MzEd = 0;  // kNm
        double VzEd = 0;  // kN
        double NEd = 0;   // kN
    };
    std::vector<std::string> fields;  // the nine of summaryTableRow, in the CSV's order
    double eta = std::numeric_limits<double>::quiet_NaN();
    bool failing = false;
    bool warned = false;           // the remark holds a steel warning: in red
    std::optional<Forces> forces;  // when the project could be read
};

SummarySheetRow sheetRowOf(const SummaryTableRow& row);

// Who wrote the workbook and when: "RIVOVUVOVO <version>" and the local date.
struct WorkbookStamp {
    std::string version;
    int year = 1900;
    int month = 1;
    int day = 1;
};

// The stamp with today's local date.
WorkbookStamp stampOfToday(const std::string& version);

// The workbook's bytes. `target` only names the file in the failure's
// message; nothing is written there.
FileResult summaryWorkbook(const std::vector<SummarySheetRow>& rows, const WorkbookStamp& stamp,
                           const std::string& target, std::string& bytes);

// The workbook through the program's one writer (writeFileAtomically): a
// failure leaves an earlier file whole.
FileResult writeSummaryWorkbook(const std::string& path, const std::vector<SummarySheetRow>& rows,
                                const WorkbookStamp& stamp);

}  // namespace rivo
