#include "project/CombinationCsv.h"
#include "project/Combinations.h"
#include "project/OutputFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "project/InputFields.h"
#include "project/TextCodec.h"

namespace rivo {

namespace {

// A frame analysis of ten thousand combinations writes well under 2 MiB: a
// larger file is something else, and is not read into memory whole.
constexpr std::size_t maxCsvFileSize = 16u << 20;

constexpr std::size_t shortColumns = 6;
constexpr std::size_t fullColumns = 10;
constexpr std::array<const char*, fullColumns> columnNames = {"nimi", "N",   "My",   "Mz", "Vy",
                                                              "Vz",   "psi", "psiz", "R",  "F"};

// The numbers of a row after its name, with the input whose range and words
// they take.
struct NumberColumn {
    double LoadCombination::*member;
    const char* input;
};
constexpr std::array<NumberColumn, fullColumns - 1> numberColumns = {{{&LoadCombination::NEd, "NEd"},
                                                                      {&LoadCombination::MyEd, "MyEd"},
                                                                      {&LoadCombination::MzEd, "MzEd"},
                                                                      {&LoadCombination::VyEd, "VyEd"},
                                                                      {&LoadCombination::VzEd, "VzEd"},
                                                                      {&LoadCombination::psi, "psi"},
                                                                      {&LoadCombination::psiZ, "psiZ"},
                                                                      {&LoadCombination::REd, "stiffR"},
                                                                      {&LoadCombination::FEd, "spanForce"}}};

CombinationCsvFault faultAt(int line, std::size_t column, Words what)
{
    const std::string header = column >= 1 && column <= fullColumns ? columnNames[column - 1] : "";
    return {line, static_cast<int>(column), header, std::move(what)};
}

// A cell as a message shows it, in quotes: control characters and bytes that
// are not UTF-8 as "?", a long cell cut short.
std::string shown(std::string_view cell)
{
    constexpr std::size_t shownLength = 40;
    std::string text = "\"";
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < cell.size() && characters < shownLength; ++characters) {
        const std::size_t length = utf8SequenceLength(cell, pos);
        const std::string_view character = cell.substr(pos, length == 0 ? 1 : length);
        const bool hidden = length == 0 || character == "\t" || firstControlCharacter(character);
        text += hidden ? std::string_view("?") : character;
        pos += character.size();
        if (characters + 1 == shownLength && pos < cell.size())
            text += "...";
    }
    return text + "\"";
}

std::string cellCount(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The name and numbers of one row, whose cell count is already checked;
// columns past the row's take `fallback`'s values.
std::optional<CombinationCsvFault> readRow(const std::vector<std::string>& cells, int line, NumberStyle style,
                                           const LoadCombination& fallback, LoadCombination& out)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (!isUtf8(cells[i]))
            return faultAt(line, i + 1, {"the cell is not UTF-8 text", "lahter ei ole UTF-8 tekst"});
    out = fallback;
    out.name = trimmedName(cells[0]);
    if (const std::optional<Words> why = combinationNameProblem(out.name))
        return faultAt(line, 1,
                       out.name.empty() ? *why
                                        : Words{why->en + ": " + shown(out.name), why->et + ": " + shown(out.name)});
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const NumberColumn& column = numberColumns[i - 1];
        const std::string& cell = cells[i];
        const std::optional<double> number = readNumber(cell, style);
        if (!number) {
            Words what{shown(cell) + " is not a number", shown(cell) + " ei ole arv"};
            // A point in a file of decimal commas, or the other way round.
            if (style.decimal && readNumber(cell, {style.decimal == ',' ? '.' : ',', false})) {
                const std::string separator = std::string("\"") + style.decimal + "\"";
                what.en += ": this file's decimal separator is " + separator;
                what.et += ": selle faili kümnenderaldaja on " + separator;
            }
            return faultAt(line, i + 1, std::move(what));
        }
        const InputField& input = inputField(column.input);
        const double value = input.magnitude ? std::fabs(*number) : *number;
        const bool pushes = column.member == &LoadCombination::REd || column.member == &LoadCombination::FEd;
        if (pushes && value < 0)
            return faultAt(line, i + 1,
                           {std::string(input.description) + " must not be negative, not " + shown(cell),
                            std::string(input.estonian) + " ei tohi olla negatiivne, mitte " + shown(cell)});
        if (!input.range.contains(value))
            return faultAt(
                line, i + 1,
                {std::string(input.description) + " must be " + input.range.english() + ", not " + shown(cell),
                 std::string(input.estonian) + " peab olema " + input.range.estonian() + ", mitte " + shown(cell)});
        out.*column.member = value;
    }
    return std::nullopt;
}

bool allEmpty(const std::vector<std::string>& cells)
{
    for (const std::string& cell : cells)
        if (!cell.empty())
            return false;
    return true;
}

// A row of `n` cells where `expected` are due, refused at its first missing
// column or at its first extra one, which has no header.
CombinationCsvFault cellCountFault(int line, std::size_t n, std::size_t expected, Words what)
{
    if (n < expected)
        return faultAt(line, n + 1, std::move(what));
    return {line, static_cast<int>(expected + 1), "", std::move(what)};
}

// --- The CSV's records ---------------------------------------------------------

struct Record {
    int line = 0;  // where the record begins
    std::vector<std::string> cells;
};

// Reads the records of a CSV one by one, as RFC 4180 has them, with the
// separator its first line uses; empty lines are passed over.
class CsvReader {
public:
    explicit CsvReader(std::string_view bytes)
        : bytes_(bytes)
    {
        if (bytes_.starts_with("\xEF\xBB\xBF"))
            bytes_.remove_prefix(3);
        separator_ = separatorOfFirstLine();
    }

    char separator() const
    {
        return separator_;
    }

    // The next record; false at the end or at a fault.
    bool next(Record& record)
    {
        while (pos_ < bytes_.size() && lineEndAt(pos_) > 0) {
            pos_ += lineEndAt(pos_);
            ++line_;
        }
        if (pos_ >= bytes_.size())
            return false;
        record.line = line_;
        record.cells.clear();
        for (;;) {
            std::string cell;
            if (!readCell(record, cell))
                return false;
            record.cells.push_back(std::move(cell));
            if (pos_ < bytes_.size() && bytes_[pos_] == separator_) {
                ++pos_;
                continue;
            }
            if (pos_ < bytes_.size()) {
                pos_ += lineEndAt(pos_);
                ++line_;
            }
            return true;
        }
    }

    const std::optional<CombinationCsvFault>& fault() const
    {
        return fault_;
    }

private:
    // The length of the line end at `pos`: LF, CR LF, or a CR that ends the
    // file; 0 for anything else.
    std::size_t lineEndAt(std::size_t pos) const
    {
        if (bytes_[pos] == '\n')
            return 1;
        if (bytes_[pos] == '\r' && pos + 1 == bytes_.size())
            return 1;
        return bytes_[pos] == '\r' && bytes_[pos + 1] == '\n' ? 2 : 0;
    }

    bool atCellEnd(std::size_t pos) const
    {
        return pos >= bytes_.size() || bytes_[pos] == separator_ || lineEndAt(pos) > 0;
    }

    bool readCell(const Record& record, std::string& cell)
    {
        const std::size_t column = record.cells.size() + 1;
        if (pos_ >= bytes_.size() || bytes_[pos_] != '"') {
            const std::size_t start = pos_;
            while (!atCellEnd(pos_))
                ++pos_;
            cell.assign(bytes_.substr(start, pos_ - start));
            return true;
        }
        for (++pos_;; ++pos_) {
            if (pos_ >= bytes_.size()) {
                fault_ = faultAt(
                    record.line, column,
                    {"the quote that opens the cell is never closed", "lahtrit alustav jutumärk jääb sulgemata"});
                return false;
            }
            if (bytes_[pos_] == '"' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '"') {
                cell += '"';
                ++pos_;
            } else if (bytes_[pos_] == '"') {
                break;
            } else {
                line_ += bytes_[pos_] == '\n';
                cell += bytes_[pos_];
            }
        }
        if (!atCellEnd(++pos_)) {
            fault_ = faultAt(
                record.line, column,
                {"the quoted cell goes on after its closing quote", "jutumärkides lahtrile järgneb veel teksti"});
            return false;
        }
        return true;
    }

    // The first separator of the first line that is not in quotes; a comma
    // when it has none (and then the header is refused).
    char separatorOfFirstLine() const
    {
        bool quoted = false;
        for (std::size_t pos = bytes_.find_first_not_of("\r\n"); pos < bytes_.size(); ++pos) {
            const char c = bytes_[pos];
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && (c == ',' || c == ';'))
                return c;
            else if (!quoted && c == '\n')
                break;
        }
        return ',';
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
    int line_ = 1;
    char separator_ = ',';
    std::optional<CombinationCsvFault> fault_;
};

// Why `header` is not one of the two headers, at its first differing column.
std::optional<CombinationCsvFault> headerFault(const Record& header)
{
    const std::vector<std::string>& cells = header.cells;
    for (std::size_t i = 0; i < cells.size() && i < fullColumns; ++i)
        if (cells[i] != columnNames[i])
            return faultAt(header.line, i + 1,
                           {std::string("expected \"") + columnNames[i] + "\", found " + shown(cells[i]),
                            std::string("oodati \"") + columnNames[i] + "\", leiti " + shown(cells[i])});
    if (cells.size() == shortColumns || cells.size() == fullColumns)
        return std::nullopt;
    if (cells.size() > fullColumns)
        return faultAt(header.line, fullColumns + 1,
                       {"the header has " + std::to_string(cells.size()) + " columns, not 6 or 10",
                        "päises on " + std::to_string(cells.size()) + " veergu, mitte 6 või 10"});
    const char* missing = columnNames[cells.size()];
    return faultAt(header.line, cells.size() + 1,
                   {std::string("expected \"") + missing + "\", found the end of the header",
                    std::string("oodati \"") + missing + "\", kuid päis lõppes"});
}

CombinationCsvResult refused(CombinationCsvFault fault)
{
    return {{}, std::move(fault)};
}

// --- The pasted block ----------------------------------------------------------

// The rows of a pasted block with their row numbers, cells trimmed; rows of
// blank cells left out.
std::vector<Record> pastedRows(std::string_view block)
{
    std::vector<Record> rows;
    int number = 0;
    for (std::size_t start = 0; start < block.size();) {
        const std::size_t end = std::min(block.find('\n', start), block.size());
        std::string_view line = block.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        start = end + 1;
        Record row{++number, {}};
        for (std::size_t cellStart = 0;;) {
            const std::size_t tab = std::min(line.find('\t', cellStart), line.size());
            row.cells.push_back(trimmedName(std::string(line.substr(cellStart, tab - cellStart))));
            if (tab == line.size())
                break;
            cellStart = tab + 1;
        }
        if (!allEmpty(row.cells))
            rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

CombinationCsvResult parseCombinationCsv(const std::string& bytes, const LoadCombination& fallback)
{
    CsvReader reader(bytes);
    Record header;
    if (!reader.next(header))
        return refused(reader.fault() ? *reader.fault() : faultAt(1, 1, {"the file is empty", "fail on tühi"}));
    if (std::optional<CombinationCsvFault> fault = headerFault(header))
        return refused(std::move(*fault));
    const NumberStyle style{reader.separator() == ';' ? ',' : '.', false};

    std::vector<LoadCombination> combinations;
    std::unordered_map<std::string, int> lineOfName;
    for (Record row; reader.next(row);) {
        if (allEmpty(row.cells))
            continue;  // a spreadsheet's empty row: separators only
        if (combinations.size() == static_cast<std::size_t>(maxCombinations))
            return refused(faultAt(row.line, 1, {"more than 10 000 data rows", "rohkem kui 10 000 andmerida"}));
        const std::size_t n = row.cells.size();
        const std::size_t expected = header.cells.size();
        if (n != expected)
            return refused(cellCountFault(
                row.line, n, expected,
                {"the row has " + cellCount(n, "cell", "cells") + ", the header " + std::to_string(expected),
                 "real on " + cellCount(n, "lahter", "lahtrit") + ", päises " + std::to_string(expected)}));
        LoadCombination c;
        if (std::optional<CombinationCsvFault> fault = readRow(row.cells, row.line, style, fallback, c))
            return refused(std::move(*fault));
        const auto [first, isNew] = lineOfName.emplace(c.name, row.line);
        if (!isNew)
            return refused(
                faultAt(row.line, 1,
                        {"the combination name " + shown(c.name) + " is given twice (first on line " +
                             std::to_string(first->second) + ")",
                         "kombinatsiooni nimi " + shown(c.name) + " on antud kaks korda (esimest korda real " +
                             std::to_string(first->second) + ")"}));
        combinations.push_back(std::move(c));
    }
    if (reader.fault())
        return refused(*reader.fault());
    if (combinations.empty())
        return refused(faultAt(
            header.line, 1, {"the file has no data rows, only the header", "failis on ainult päis, andmeridu pole"}));
    return {std::move(combinations), std::nullopt, header.cells.size() > 6};
}

std::vector<LoadCombination> combinationsFor(const CombinationCsvResult& csv, const LoadCombination& first)
{
    std::vector<LoadCombination> all = csv.combinations;
    if (!csv.optionalColumns)
        for (LoadCombination& c : all) {
            c.psi = first.psi;
            c.psiZ = first.psiZ;
            c.REd = first.REd;
            c.FEd = first.FEd;
        }
    return all;
}

CombinationCsvResult readCombinationCsv(const std::string& path, const LoadCombination& fallback)
{
    std::string bytes;
    switch (const FileRead read = readRegularFile(path, maxCsvFileSize, bytes); read.failure) {
    case FileRead::none: return parseCombinationCsv(bytes, fallback);
    case FileRead::notRegular:
        return refused({0, 0, "", {"it is not a regular file but a device or a pipe", systemReason(ENODEV).et}});
    case FileRead::tooLarge:
        return refused({0, 0, "", {"the file is larger than 16 MiB", "fail on suurem kui 16 MiB"}});
    case FileRead::cannotOpen:
    case FileRead::cannotRead: return refused({0, 0, "", systemReason(read.error)});
    }
    return {};
}

std::string combinationCsvMessage(const std::string& file, const CombinationCsvFault& fault)
{
    if (fault.line == 0)
        return file + ": " + fault.what.en;
    const std::string header = fault.header.empty() ? "" : " (" + fault.header + ")";
    return file + ":" + std::to_string(fault.line) + ": column " + std::to_string(fault.column) + header + ": " +
           fault.what.en;
}

std::string combinationCsvMessageEt(const std::string& file, const CombinationCsvFault& fault)
{
    if (fault.line == 0)
        return file + ": " + fault.what.et;
    const std::string header = fault.header.empty() ? "" : " (" + fault.header + ")";
    return file + ":" + std::to_string(fault.line) + ": veerg " + std::to_string(fault.column) + header + ": " +
           fault.what.et;
}

std::string pastedCombinationsMessageEt(const CombinationCsvFault& fault)
{
    const std::string header = fault.header.empty() ? "" : " (" + fault.header + ")";
    return "Rida " + std::to_string(fault.line) + ", veerg " + std::to_string(fault.column) + header + ": " +
           fault.what.et;
}

PastedCombinations parsePastedCombinations(const std::string& utf8Block, const LoadCombination& fallback)
{
    std::vector<Record> rows = pastedRows(utf8Block);
    const NumberStyle style{0, true};
    if (!rows.empty() && (rows.front().cells.size() < 2 || !readNumber(rows.front().cells[1], style)))
        rows.erase(rows.begin());  // the header row
    PastedCombinations pasted;
    for (const Record& row : rows) {
        const std::size_t n = row.cells.size();
        const std::size_t expected =
            pasted.rows.empty() ? (n <= shortColumns ? shortColumns : fullColumns) : rows.front().cells.size();
        if (n != expected && pasted.rows.empty()) {
            pasted.fault = cellCountFault(row.line, n, expected,
                                          {"the row has " + cellCount(n, "cell", "cells") + ", not 6 or 10",
                                           "real on " + cellCount(n, "lahter", "lahtrit") + ", mitte 6 või 10"});
            break;
        }
        if (n != expected) {
            pasted.fault = cellCountFault(
                row.line, n, expected,
                {"the row has " + cellCount(n, "cell", "cells") + ", the first data row " + std::to_string(expected),
                 "real on " + cellCount(n, "lahter", "lahtrit") + ", esimesel andmereal " + std::to_string(expected)});
            break;
        }
        LoadCombination c;
        if ((pasted.fault = readRow(row.cells, row.line, style, fallback, c)))
            break;
        pasted.rows.push_back(std::move(c));
    }
    if (pasted.fault)
        pasted.rows.clear();
    return pasted;
}

}  // namespace rivo
