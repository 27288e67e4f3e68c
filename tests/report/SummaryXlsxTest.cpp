#include <gtest/gtest.h>

#include <stdlib.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <regex>
#include <set>

#include "../project/TempFolder.h"
#include "XlsxReader.h"
#include "project/OutputFile.h"
#include "report/BatchSummary.h"
#include "report/SummaryXlsx.h"

namespace rivo {

namespace {

using testing::cellAt;
using testing::sharedString;
using testing::styleOf;

class SummaryXlsx : public TempFolderTest {
protected:
    void TearDown() override
    {
        injectWriteFault(std::nullopt);
        TempFolderTest::TearDown();
    }
};

// The examples folder, one row per project by name, as --summary makes them.
std::vector<SummaryTableRow> examplesRows()
{
    const ProfileLibrary library(RIVO_SOURCE_DIR "/Profiilid");
    std::vector<SummaryTableRow> rows;
    for (const std::string& file : projectFilesIn(RIVO_SOURCE_DIR "/examples"))
        rows.push_back(summaryTableRow(file, library));
    return rows;
}

std::vector<SummarySheetRow> sheetRows(const std::vector<SummaryTableRow>& rows)
{
    std::vector<SummarySheetRow> sheet;
    for (const SummaryTableRow& row : rows)
        sheet.push_back(sheetRowOf(row));
    return sheet;
}

const WorkbookStamp stamp{"0.1", 2024, 3, 5};

// A cell's text, whether shared or written in place.
std::string textAt(const std::map<std::string, std::string>& parts, const std::string& sheet, const std::string& ref)
{
    const testing::XlsxCell cell = cellAt(parts.at(sheet), ref);
    return cell.type == "s" ? sharedString(parts, cell.value) : cell.value;
}

}  // namespace

// The examples as a workbook: η a number shown with two decimals, the failing
// welded girder's η and verdict in red, the header frozen and filtered, and
// "Andmed" with each project's forces and the stamp.
TEST_F(SummaryXlsx, TheExamplesAsAWorkbook)
{
    const std::vector<SummaryTableRow> rows = examplesRows();
    ASSERT_EQ(rows.size(), 9u);
    std::string bytes;
    ASSERT_TRUE(summaryWorkbook(sheetRows(rows), stamp, "k.xlsx", bytes).ok);
    const std::map<std::string, std::string> parts = testing::unzip(bytes);
    ASSERT_TRUE(parts.count("xl/worksheets/sheet1.xml") && parts.count("xl/worksheets/sheet2.xml"));
    const std::string& workbook = parts.at("xl/workbook.xml");
    EXPECT_LT(workbook.find("<sheet name=\"Kokkuvõte\" sheetId=\"1\""), workbook.find("<sheet name=\"Andmed\""));

    const std::string sheet1 = "xl/worksheets/sheet1.xml";
    const char* header[] = {"η",     "otsus",           "fail",          "töö nimi", "ristlõige",
                            "teras", "määrav kontroll", "kombinatsioon", "EN punkt", "märkus"};
    for (int col = 0; col < 10; ++col)
        EXPECT_EQ(textAt(parts, sheet1, std::string(1, char('A' + col)) + "1"), header[col]);

    // Row 2 is channel-beam.osl (0.92, Korras!), row 10 welded-girder.osl
    // (1.53, Ei rahulda!), as in the CSV kept with the command-line tests.
    struct Case {
        const char* row;
        const char* file;
        double eta;
        const char* verdict;
        bool red;
    } cases[] = {{"2", "/examples/channel-beam.osl", 0.92, "Korras!", false},
                 {"10", "/examples/welded-girder.osl", 1.53, "Ei rahulda!", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const testing::XlsxCell eta = cellAt(parts.at(sheet1), std::string("A") + c.row);
        ASSERT_TRUE(eta.exists);
        EXPECT_EQ(eta.type, "");  // a number, not a string
        EXPECT_NEAR(std::stod(eta.value), c.eta, 0.005);
        EXPECT_EQ(styleOf(parts, eta.style).numberFormat, "0.00");
        const testing::XlsxCell verdict = cellAt(parts.at(sheet1), std::string("B") + c.row);
        EXPECT_EQ(textAt(parts, sheet1, std::string("B") + c.row), c.verdict);
        for (const testing::XlsxCell& cell : {eta, verdict})
            EXPECT_EQ(styleOf(parts, cell.style).fontColour, c.red ? "FFFF0000" : "");
        EXPECT_TRUE(textAt(parts, sheet1, std::string("C") + c.row).ends_with(c.file));
    }
    EXPECT_TRUE(std::regex_search(parts.at(sheet1), std::regex("<pane [^>]*ySplit=\"1\"[^>]*state=\"frozen\"")));
    EXPECT_NE(parts.at(sheet1).find("<autoFilter ref=\"A1:J10\""), std::string::npos);

    // "Andmed": the forces as numbers, row by row as the projects came.
    const std::string sheet2 = "xl/worksheets/sheet2.xml";
    EXPECT_EQ(textAt(parts, sheet2, "B1"), "M y,Ed [kNm]");
    EXPECT_EQ(textAt(parts, sheet2, "E1"), "N Ed [kN]");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string line = std::to_string(i + 2);
        const ProjectRecord& p = *rows[i].project;
        const double forces[] = {p.MyEd, p.MzEd, p.VzEd, p.NEd};
        for (int col = 0; col < 4; ++col) {
            const testing::XlsxCell cell = cellAt(parts.at(sheet2), std::string(1, char('B' + col)) + line);
            EXPECT_EQ(cell.type, "") << line;
            EXPECT_DOUBLE_EQ(std::stod(cell.value), forces[col]) << line;
        }
    }
    // Row 11 blank, then the stamp. 5 March 2024 is Excel's day 45356:
    // 1 January 2024 is 45292, then 31 days of January, 29 of February and 4.
    EXPECT_FALSE(cellAt(parts.at(sheet2), "A11").exists);
    EXPECT_EQ(textAt(parts, sheet2, "A12"), "RIVOVUVOVO 0.1");
    const testing::XlsxCell date = cellAt(parts.at(sheet2), "B12");
    EXPECT_EQ(date.type, "");
    EXPECT_EQ(date.value, "45356");
    EXPECT_EQ(styleOf(parts, date.style).numberFormat, "dd.mm.yyyy");
}

// Rows that are not a plain verdict: η without a finite value keeps the CSV's
// "∞" as text (red when failing), a project that could not be read has its
// reason and no line in "Andmed", and a text a spreadsheet would take for a
// formula stays text without the CSV's apostrophe.
TEST_F(SummaryXlsx, RowsWithoutANumber)
{
    std::vector<SummarySheetRow> rows(2);
    rows[0].fields = {"a.osl", "=1+1", "HEA 200", "S355", "KK1", "M y,Ed ≤ M c,Rd", "6.2.5", "∞", "Ei rahulda!", ""};
    rows[0].eta = std::numeric_limits<double>::infinity();
    rows[0].failing = true;
    rows[0].forces = SummarySheetRow::Forces{10, 0, 5, -2};
    rows[1].fields = {"b.osl", "", "", "", "", "", "", "", "", "b.osl: line 2 is missing."};
    std::string bytes;
    ASSERT_TRUE(summaryWorkbook(rows, stamp, "k.xlsx", bytes).ok);
    const std::map<std::string, std::string> parts = testing::unzip(bytes);
    const std::string sheet1 = "xl/worksheets/sheet1.xml";
    const testing::XlsxCell infinite = cellAt(parts.at(sheet1), "A2");
    EXPECT_EQ(infinite.type, "s");
    EXPECT_EQ(sharedString(parts, infinite.value), "∞");
    EXPECT_EQ(styleOf(parts, infinite.style).fontColour, "FFFF0000");
    EXPECT_EQ(textAt(parts, sheet1, "D2"), "=1+1");
    EXPECT_EQ(cellAt(parts.at(sheet1), "D2").type, "s");
    EXPECT_FALSE(cellAt(parts.at(sheet1), "A3").exists);
    EXPECT_EQ(textAt(parts, sheet1, "J3"), "b.osl: line 2 is missing.");

    const std::string sheet2 = "xl/worksheets/sheet2.xml";
    EXPECT_EQ(textAt(parts, sheet2, "A2"), "a.osl");
    EXPECT_EQ(cellAt(parts.at(sheet2), "E2").value, "-2");
    EXPECT_FALSE(cellAt(parts.at(sheet2), "A3").exists);  // b.osl could not be read
    EXPECT_EQ(textAt(parts, sheet2, "A4"), "RIVOVUVOVO 0.1");
}

// A workbook that cannot be written keeps the earlier one whole and says why,
// naming the file; nothing is left behind, the library's scratch file either.
TEST_F(SummaryXlsx, AFailedWriteKeepsTheEarlierFile)
{
    const char* systemTemp = ::getenv("TMPDIR");
    const std::string keptTemp = systemTemp ? systemTemp : "";
    ::setenv("TMPDIR", dir_.c_str(), 1);
    const std::string target = path("k.xlsx");
    const std::vector<SummarySheetRow> rows = sheetRows(examplesRows());
    ASSERT_TRUE(writeSummaryWorkbook(target, {rows.front()}, stamp).ok);
    const std::string earlier = readBytes(target);
    EXPECT_EQ(testing::unzip(earlier).count("xl/worksheets/sheet2.xml"), 1u);

    injectWriteFault(WriteFault{ENOSPC, 1000});
    const FileResult full = writeSummaryWorkbook(target, rows, stamp);
    injectWriteFault(std::nullopt);
    const FileResult missing = writeSummaryWorkbook(path("no/such/folder/k.xlsx"), rows, stamp);
    if (systemTemp)
        ::setenv("TMPDIR", keptTemp.c_str(), 1);
    else
        ::unsetenv("TMPDIR");

    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.error, ENOSPC);
    EXPECT_EQ(full.message, "Cannot write summary \"" + target + "\": No space left on device.");
    EXPECT_EQ(readBytes(target), earlier);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("no/such/folder/k.xlsx"), std::string::npos) << missing.message;
    EXPECT_EQ(entries(), std::set<std::string>{"k.xlsx"});
}

}  // namespace rivo
