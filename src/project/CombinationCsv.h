#pragma once

#include <optional>
#include <string>
#include <vector>

#include "project/ProjectRecord.h"
#include "project/Words.h"

namespace rivo {

// Load combinations from a frame analysis, as CSV: UTF-8 (a leading byte-order
// mark skipped), LF or CRLF, empty lines skipped. The header's separator sets
// the dialect: `,` with a decimal point, or `;` with a decimal comma. The
// header is exactly `nimi,N,My,Mz,Vy,Vz` or `nimi,N,My,Mz,Vy,Vz,psi,psiz,R,F`
// (`;` in the other dialect); cells may be quoted as RFC 4180 has it. A number
// is an optional minus, digits, and optionally the dialect's decimal
// separator and digits: no blanks, plus sign, thousands separator or exponent
// ("1.", ".5" and "-" are none either). A row of separators only, as a
// spreadsheet writes for an empty row, is passed over like an empty line.

// Where and why a CSV is refused: its line (as the file numbers it, so 1 at
// the header), its column (from 1 at `nimi`) and that column's header as the
// file should have it. A record that spans lines (a quoted line break) is
// refused at the line where it begins. A row with too few cells is refused at
// its first missing column; one with too many at the first column past the
// header's, whose header is "" (and the messages then leave out its
// parentheses); so is a header of more than ten columns.
struct CombinationCsvFault {
    int line = 0;
    int column = 0;
    std::string header;
    Words what{"", ""};
};

struct CombinationCsvResult {
    std::vector<LoadCombination> combinations;  // in the file's order; empty on a fault
    std::optional<CombinationCsvFault> fault;
    bool optionalColumns = false;  // ψ, ψ z, R and F came from the file, not from the fallback
};

// The combinations of `csv` for a project whose first combination is
// `first`: without the optional columns each takes its ψ, ψ z, R Ed and F Ed.
std::vector<LoadCombination> combinationsFor(const CombinationCsvResult& csv, const LoadCombination& first);

// The combinations of a CSV's bytes. Without the optional four columns every
// combination takes ψ, ψ z, R Ed and F Ed of `fallback`. M and V are kept by
// their size. Refused, at the first fault: a cell that is not a number, a row
// with another number of cells than the header, any other header, an empty
// name or one over 40 characters (or one Windows-1257 cannot hold), a
// repeated name (the line of the repeat), ψ or ψ z outside −1…1, a negative
// R or F, a number beyond its input's range (a force or moment over 10⁹, as
// the project file holds them), no data row, more than 10 000 data rows.
CombinationCsvResult parseCombinationCsv(const std::string& bytes, const LoadCombination& fallback);

// The same from the file at `path`; a file that cannot be read is a fault of
// line 0 whose `what` gives the system's reason.
CombinationCsvResult readCombinationCsv(const std::string& path, const LoadCombination& fallback);

// The command line's one-line refusal: "<file>:<line>: column <n>
// (<header>): <what>" (English), or "<file>: <what>" for a file that could
// not be read.
std::string combinationCsvMessage(const std::string& file, const CombinationCsvFault& fault);
// The same in Estonian for the window.
std::string combinationCsvMessageEt(const std::string& file, const CombinationCsvFault& fault);

// A block pasted from a spreadsheet into the combinations table: rows of
// tab-separated cells in the CSV's column order (name first; the optional
// four all or none), a decimal comma or point, blanks around a cell and empty
// rows ignored. A first row whose second cell is not a number is a header and
// is skipped. `row` of a fault counts the block's rows from 1 (a skipped
// header and empty rows included); `column` from 1 at the name. A number's
// whole part may be cut into groups of three digits by a blank, as a
// spreadsheet shows it ("2 500,5"; a space, no-break space or narrow
// no-break space); no other thousands separator. Names repeated within the
// block or against the table are the caller's to refuse.
struct PastedCombinations {
    std::vector<LoadCombination> rows;
    std::optional<CombinationCsvFault> fault;  // `line` is the block's row
};
PastedCombinations parsePastedCombinations(const std::string& utf8Block, const LoadCombination& fallback);

// The window's message of a pasted block's fault: "Rida <n>, veerg <m>
// (<päis>): <mis>".
std::string pastedCombinationsMessageEt(const CombinationCsvFault& fault);

}  // namespace rivo
