#include "report/SummaryXlsx.h"

#include <unistd.h>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "project/OutputFile.h"
#include "project/Words.h"

namespace rivo {

namespace {

constexpr lxw_color_t red = 0xFF0000;  // the report's red for a failing verdict
constexpr double widestColumn = 80;    // a long remark wraps no further than this

// Characters, not bytes: a column as wide as its longest text.
std::size_t shownLength(const std::string& text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A file libxlsxwriter writes the workbook to, removed when done: the library
// writes only to a named file, and the target itself is written only by the
// program's one writer.
struct ScratchFile {
    std::string path;
    std::string folder;
    int error = 0;

    ScratchFile()
    {
        std::error_code failed;
        folder = std::filesystem::temp_directory_path(failed).string();
        if (failed)
            folder = "/tmp";
        std::string name = folder + "/rivovuvovo-summary-XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd < 0) {
            error = errno;
            return;
        }
        ::close(fd);
        path = name;
    }
    ~ScratchFile()
    {
        if (!path.empty())
            ::unlink(path.c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
};

FileResult cannotMake(const std::string& target, const std::string& why, int error)
{
    Words reason{why, "töövihikut ei õnnestunud koostada"};
    if (error != 0) {
        const Words system = systemReason(error);
        reason.en += " (" + system.en + ")";
        reason.et += " (" + system.et + ")";
    }
    return {Words{"Cannot write summary " + shownPath(target) + ": " + reason.en + ".",
                  "Faili " + shownPath(target) + " ei õnnestunud salvestada: " + reason.et + "."},
            error};
}

// The sheets are filled through this, which keeps the first error the
// library reports.
class SheetWriter {
public:
    explicit SheetWriter(lxw_worksheet* sheet)
        : sheet_(sheet)
    {
    }
    void text(lxw_row_t row, lxw_col_t col, const std::string& value, lxw_format* format = nullptr)
    {
        keep(worksheet_write_string(sheet_, row, col, value.c_str(), format));
        widths_.resize(std::max<std::size_t>(widths_.size(), col + 1u), 0);
        widths_[col] = std::max(widths_[col], shownLength(value));
    }
    void number(lxw_row_t row, lxw_col_t col, double value, lxw_format* format = nullptr)
    {
        keep(worksheet_write_number(sheet_, row, col, value, format));
    }
    void date(lxw_row_t row, lxw_col_t col, const WorkbookStamp& stamp, lxw_format* format)
    {
        lxw_datetime day{stamp.year, stamp.month, stamp.day, 0, 0, 0};
        keep(worksheet_write_datetime(sheet_, row, col, &day, format));
    }
    // Every column as wide as its longest text and a little more, at least `least`.
    void fitColumns(double least)
    {
        for (std::size_t col = 0; col < widths_.size(); ++col) {
            const double width = std::min(widestColumn, std::max(least, static_cast<double>(widths_[col]) + 2));
            keep(
                worksheet_set_column(sheet_, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), width, nullptr));
        }
    }
    void keep(lxw_error error)
    {
        if (first_ == LXW_NO_ERROR)
            first_ = error;
    }
    lxw_error error() const
    {
        return first_;
    }

private:
    lxw_worksheet* sheet_;
    std::vector<std::size_t> widths_;
    lxw_error first_ = LXW_NO_ERROR;
};

}  // namespace

SummarySheetRow sheetRowOf(const SummaryTableRow& row)
{
    SummarySheetRow sheet;
    sheet.fields = row.fields;
    sheet.eta = row.eta;
    sheet.failing = row.failing;
    sheet.warned = row.warned;
    if (row.read && row.project)
        sheet.forces =
            SummarySheetRow::Forces{row.project->MyEd, row.project->MzEd, row.project->VzEd, row.project->NEd};
    return sheet;
}

WorkbookStamp stampOfToday(const std::string& version)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {version, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

FileResult summaryWorkbook(const std::vector<SummarySheetRow>& rows, const WorkbookStamp& stamp,
                           const std::string& target, std::string& bytes)
{
    const ScratchFile scratch;
    if (scratch.path.empty())
        return cannotMake(target, "no scratch file for the workbook", scratch.error);
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(scratch.folder.c_str());
    lxw_workbook* book = workbook_new_opt(scratch.path.c_str(), &options);
    if (!book)
        return cannotMake(target, "the workbook could not be made", ENOMEM);

    lxw_format* header = workbook_add_format(book);
    format_set_bold(header);
    lxw_format* eta = workbook_add_format(book);
    format_set_num_format(eta, "0.00");
    lxw_format* etaFailing = workbook_add_format(book);
    format_set_num_format(etaFailing, "0.00");
    format_set_font_color(etaFailing, red);
    lxw_format* failing = workbook_add_format(book);
    format_set_font_color(failing, red);
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "dd.mm.yyyy");

    lxw_worksheet* summarySheet = workbook_add_worksheet(book, "Kokkuvõte");
    lxw_worksheet* dataSheet = workbook_add_worksheet(book, "Andmed");
    SheetWriter summary(summarySheet);
    SheetWriter data(dataSheet);
    if (!summarySheet || !dataSheet)
        summary.keep(LXW_ERROR_MEMORY_MALLOC_FAILED);

    if (summarySheet) {
        const std::vector<std::string> names = summaryColumnNames();
        for (std::size_t col = 0; col < shownSummaryColumns.size(); ++col)
            summary.text(0, static_cast<lxw_col_t>(col), names[shownSummaryColumns[col]], header);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const SummarySheetRow& row = rows[r];
            const auto line = static_cast<lxw_row_t>(r + 1);
            for (std::size_t col = 0; col < shownSummaryColumns.size(); ++col) {
                const std::size_t field = shownSummaryColumns[col];
                if (field >= row.fields.size())
                    continue;
                const auto c = static_cast<lxw_col_t>(col);
                const bool inRed = (row.failing && (field == summaryEtaField || field == summaryVerdictField)) ||
                                   (row.warned && field == summaryRemarkField);
                if (field == summaryEtaField && std::isfinite(row.eta)) {
                    summary.number(line, c, row.eta, inRed ? etaFailing : eta);
                    continue;
                }
                // The file's name as the CSV shows it: valid UTF-8 that cannot
                // move a cursor.
                const std::string& text = field == 0 ? escapedName(row.fields[field]) : row.fields[field];
                if (!text.empty())
                    summary.text(line, c, text, inRed ? failing : nullptr);
            }
        }
        summary.fitColumns(6);
        worksheet_freeze_panes(summarySheet, 1, 0);
        summary.keep(worksheet_autofilter(summarySheet, 0, 0, static_cast<lxw_row_t>(rows.size()),
                                          static_cast<lxw_col_t>(shownSummaryColumns.size() - 1)));
    }

    if (dataSheet) {
        const char* columns[] = {"fail", "M y,Ed [kNm]", "M z,Ed [kNm]", "V z,Ed [kN]", "N Ed [kN]"};
        for (lxw_col_t col = 0; col < std::size(columns); ++col)
            data.text(0, col, columns[col], header);
        lxw_row_t line = 1;
        for (const SummarySheetRow& row : rows) {
            if (!row.forces || row.fields.empty())
                continue;
            data.text(line, 0, escapedName(row.fields.front()));
            const SummarySheetRow::Forces& f = *row.forces;
            const double values[] = {f.MyEd, f.MzEd, f.VzEd, f.NEd};
            for (lxw_col_t col = 0; col < std::size(values); ++col)
                data.number(line, col + 1, values[col]);
            ++line;
        }
        // A blank row, then who wrote the workbook and when.
        ++line;
        data.text(line, 0, "RIVOVUVOVO " + stamp.version);
        data.date(line, 1, stamp, date);
        data.fitColumns(12);
        worksheet_freeze_panes(dataSheet, 1, 0);
    }

    const lxw_error built = summary.error() != LXW_NO_ERROR ? summary.error() : data.error();
    errno = 0;
    const lxw_error closed = workbook_close(book);  // frees the workbook whatever happens
    const int closeErrno = errno;
    if (built != LXW_NO_ERROR)
        return cannotMake(target, std::string("the workbook could not be made: ") + lxw_strerror(built), 0);
    if (closed != LXW_NO_ERROR)
        return cannotMake(target, std::string("the workbook could not be made: ") + lxw_strerror(closed),
                          closed == LXW_ERROR_MEMORY_MALLOC_FAILED ? ENOMEM : closeErrno);

    std::ifstream in(scratch.path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in || !content)
        return cannotMake(target, "the workbook could not be read back", errno);
    bytes = std::move(content).str();
    return {};
}

FileResult writeSummaryWorkbook(const std::string& path, const std::vector<SummarySheetRow>& rows,
                                const WorkbookStamp& stamp)
{
    std::string bytes;
    if (FileResult made = summaryWorkbook(rows, stamp, path, bytes); !made.ok)
        return made;
    return writeFileAtomically(path, bytes, "summary");
}

}  // namespace rivo
