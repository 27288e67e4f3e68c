/*
 * Tests the reader for load-combination CSV files and the parser for pasted tab-separated blocks.
 * The tests check rows, faults and the English and Estonian message formatters.
 * parseCombinationCsv is fed bytes held in memory, and readCombinationCsv is fed files made in a
 * temporary folder. Every parse gets the same fallback combination. Its optional-column values are
 * non-zero, so an expectation shows whether psi, psiZ, R and F came from the cells or from the
 * fallback. Faults are compared through their formatted text, which names the file, the line or
 * row, the column number and the header name.
 */
#include "project/CombinationCsv.h"
#include "project/Combinations.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace rivo {

namespace {

// The comma-separated header with six columns; a file with it must use a point as decimal
// separator and take the last four fields from the fallback.
const std::string header6 = "nimi,N,My,Mz,Vy,Vz\n";
// The ten-column header; each row then supplies psi, psiz, R and F itself.
const std::string header10 = "nimi,N,My,Mz,Vy,Vz,psi,psiz,R,F\n";

// What the optional columns fall back on: none of it a default value.
const LoadCombination fallback{"unused", 0, 0, 0, 0, 0, 0.3, -0.2, 5, 7};

// The defaults equal the fallback's last four fields, so an expected six-column row needs only the
// name and five forces.
LoadCombination combination(const std::string& name, double N, double My, double Mz, double Vy, double Vz,
                            double psi = 0.3, double psiZ = -0.2, double R = 5, double F = 7)
{
    return {name, N, My, Mz, Vy, Vz, psi, psiZ, R, F};
}

// Requires that a refused file yields no combinations at all. It returns "accepted" instead of a
// message when nothing failed, so a case that unexpectedly parses shows as a string mismatch.
std::string englishFault(const std::string& bytes)
{
    const CombinationCsvResult result = parseCombinationCsv(bytes, fallback);
    EXPECT_TRUE(result.combinations.empty()) << bytes;
    return result.fault ? combinationCsvMessage("f.csv", *result.fault) : "accepted";
}

}  // namespace

// The expectations keep the sign of N but hold My, Mz and Vy as magnitudes. For example, -30 and
// -2 become 30 and 2, and "-3,75" becomes 3.75. Names are trimmed, so "  KK2  " becomes "KK2".
// Rows that are empty or hold only separators are skipped. 1000000000 is still accepted, "007"
// reads as 7, and a semicolon header brings decimal commas.
TEST(CombinationCsv, ReadsBothDialects)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<LoadCombination> expected;
    };
    const Case cases[] = {
        {"points, BOM, CRLF, quotes, the optional columns",
         "\xEF\xBB\xBF\"nimi\",N,My,Mz,Vy,Vz,psi,psiz,R,F\r\n"
         "\"ULS 1, \"\"max\"\"\",-120.5,-30,4.25,-2,15,0.5,-1,10,0\r\n"
         "\r\n"
         "  KK2  ,0,0,0,0,0,-0.25,1,0,3.5\r\n",
         {combination("ULS 1, \"max\"", -120.5, 30, 4.25, 2, 15, 0.5, -1, 10, 0),
          combination("KK2", 0, 0, 0, 0, 0, -0.25, 1, 0, 3.5)}},
        {"decimal commas, quoted header cells, an empty row, no final line end",
         "nimi;\"N\";My;Mz;Vy;\"Vz\"\n"
         "\n"
         "Põhi;-1,5;2;-3,75;0;007\n"
         ";;;;;\n"
         "\"A;B\";12;0;0;-0;1000000000",
         {combination("Põhi", -1.5, 2, 3.75, 0, 7), combination("A;B", 12, 0, 0, 0, 1e9)}},
        {"a CR that ends the file", header6 + "K,1,2,3,4,5\r", {combination("K", 1, 2, 3, 4, 5)}},
        {"names differing only in case",
         header6 + "kk1,1,0,0,0,0\nKK1,2,0,0,0,0\n",
         {combination("kk1", 1, 0, 0, 0, 0), combination("KK1", 2, 0, 0, 0, 0)}},
    };
    for (const Case& c : cases) {
        const CombinationCsvResult result = parseCombinationCsv(c.bytes, fallback);
        // The streamed message, with its dereference, is only evaluated when the expectation
        // fails, that is, when a fault is present.
        EXPECT_FALSE(result.fault) << c.what << ": " << combinationCsvMessage("f.csv", *result.fault);
        EXPECT_EQ(result.combinations, c.expected) << c.what;
    }
}

// Each case holds exactly one fault, and the message must name its line, its column number and the
// header cell of that column.
TEST(CombinationCsv, RefusesTheWholeFileNamingLineAndColumn)
{
    // A valid data row, so that in the header cases the header is the only fault.
    const std::string row = "K,1,0,0,0,0\n";
    struct Case {
        std::string bytes;
        std::string message;
    };
    // Numbers allow no leading or trailing separator, no plus sign, no exponent, no spaces and no
    // empty cell. A long value is cut to 40 characters plus "...". For a wrong cell count, the
    // reported column is the first missing or first extra one: "K,1,2" has 3 cells, so column 4
    // (Mz) is reported. Header cells must match exactly, including case and spaces. Line numbers
    // count blank lines, and a duplicate name is matched after trimming but with case kept.
    const Case cases[] = {
        // Numbers
        {header6 + "K,1.,0,0,0,0\n", "f.csv:2: column 2 (N): \"1.\" is not a number"},
        {header6 + "K,0,.5,0,0,0\n", "f.csv:2: column 3 (My): \".5\" is not a number"},
        {header6 + "K,0,0,-,0,0\n", "f.csv:2: column 4 (Mz): \"-\" is not a number"},
        {header6 + "K,0,0,0,+1,0\n", "f.csv:2: column 5 (Vy): \"+1\" is not a number"},
        {header6 + "K,0,0,0,0,1e3\n", "f.csv:2: column 6 (Vz): \"1e3\" is not a number"},
        {header6 + "K, 1,0,0,0,0\n", "f.csv:2: column 2 (N): \" 1\" is not a number"},
        {header6 + "K,1 000,0,0,0,0\n", "f.csv:2: column 2 (N): \"1 000\" is not a number"},
        {header6 + "K,,0,0,0,0\n", "f.csv:2: column 2 (N): \"\" is not a number"},
        {"nimi;N;My;Mz;Vy;Vz\nK;1.5;0;0;0;0\n",
         "f.csv:2: column 2 (N): \"1.5\" is not a number: this file's decimal separator is \",\""},
        {header6 + "K,\"1,5\",0,0,0,0\n",
         "f.csv:2: column 2 (N): \"1,5\" is not a number: this file's decimal separator is \".\""},
        {header6 + "K,1000000000.5,0,0,0,0\n",
         "f.csv:2: column 2 (N): NEd must be from -1000000000 to 1000000000, not \"1000000000.5\""},
        {header6 + "K,0,-2000000000,0,0,0\n",
         "f.csv:2: column 3 (My): MyEd must be from -1000000000 to 1000000000, not \"-2000000000\""},
        {header6 + "K,0,0,1" + std::string(400, '0') + ",0,0\n",
         "f.csv:2: column 4 (Mz): MzEd must be from -1000000000 to 1000000000, not \"1" + std::string(39, '0') +
             "...\""},
        // ψ, R and F
        {header10 + "K,0,0,0,0,0,1.5,0,0,0\n",
         "f.csv:2: column 7 (psi): end-moment ratio psi must be from -1 to 1, not \"1.5\""},
        {header10 + "K,0,0,0,0,0,1,-1.01,0,0\n",
         "f.csv:2: column 8 (psiz): end-moment ratio psiZ must be from -1 to 1, not \"-1.01\""},
        {header10 + "K,0,0,0,0,0,1,1,-1,0\n",
         "f.csv:2: column 9 (R): support reaction R must not be negative, not \"-1\""},
        {header10 + "K,0,0,0,0,0,1,1,0,-0.5\n",
         "f.csv:2: column 10 (F): span force FEd must not be negative, not \"-0.5\""},
        // Cell counts
        {header6 + "K,1,2\n", "f.csv:2: column 4 (Mz): the row has 3 cells, the header 6"},
        {header6 + "K\n", "f.csv:2: column 2 (N): the row has 1 cell, the header 6"},
        {header6 + "K,1,0,0,0,0,\n", "f.csv:2: column 7: the row has 7 cells, the header 6"},
        {header10 + "K,1,0,0,0,0\n", "f.csv:2: column 7 (psi): the row has 6 cells, the header 10"},
        // Headers
        {"nimi,N,My,Mx,Vy,Vz\n" + row, "f.csv:1: column 4 (Mz): expected \"Mz\", found \"Mx\""},
        {"Nimi,N,My,Mz,Vy,Vz\n" + row, "f.csv:1: column 1 (nimi): expected \"nimi\", found \"Nimi\""},
        {"nimi, N,My,Mz,Vy,Vz\n" + row, "f.csv:1: column 2 (N): expected \"N\", found \" N\""},
        {"nimi,N,My,Mz,Vy,Vz,psi,psiZ,R,F\n" + row, "f.csv:1: column 8 (psiz): expected \"psiz\", found \"psiZ\""},
        {"nimi,N,My,Mz,Vy,Vz,psi\n" + row, "f.csv:1: column 8 (psiz): expected \"psiz\", found the end of the header"},
        {"nimi N My Mz Vy Vz\n" + row, "f.csv:1: column 1 (nimi): expected \"nimi\", found \"nimi N My Mz Vy Vz\""},
        {"nimi,N,My,Mz,Vy,Vz,psi,psiz,R,F,x\n" + row, "f.csv:1: column 11: the header has 11 columns, not 6 or 10"},
        {"", "f.csv:1: column 1 (nimi): the file is empty"},
        {"\xEF\xBB\xBF\r\n\r\n", "f.csv:1: column 1 (nimi): the file is empty"},
        // Names
        {header6 + "\"  \",1,0,0,0,0\n", "f.csv:2: column 1 (nimi): the combination has no name"},
        {header6 + std::string(41, 'A') + ",1,0,0,0,0\n",
         "f.csv:2: column 1 (nimi): the combination name is longer than 40 characters: \"" + std::string(40, 'A') +
             "...\""},
        {header6 + "Kõrge 名,1,0,0,0,0\n",
         "f.csv:2: column 1 (nimi): the combination name holds a character Windows-1257 cannot hold: \"Kõrge 名\""},
        {header6 + row + "\"A\nB\",1,0,0,0,0\n",
         "f.csv:3: column 1 (nimi): the combination name holds a tab, a line break or another control character: "
         "\"A?B\""},
        {header6 + "A\tB,1,0,0,0,0\n",
         "f.csv:2: column 1 (nimi): the combination name holds a tab, a line break or another control character: "
         "\"A?B\""},
        {header6 + "KK1,1,0,0,0,0\nkk1,1,0,0,0,0\n\n KK1 ,2,0,0,0,0\n",
         "f.csv:5: column 1 (nimi): the combination name \"KK1\" is given twice (first on line 2)"},
        // The file as a whole
        {header6, "f.csv:1: column 1 (nimi): the file has no data rows, only the header"},
        {header6 + "\n,,,,,\n", "f.csv:1: column 1 (nimi): the file has no data rows, only the header"},
        {header6 + "P\xF5hi,1,0,0,0,0\n", "f.csv:2: column 1 (nimi): the cell is not UTF-8 text"},
        {header6 + "A,\"1,0,0,0,0\n", "f.csv:2: column 2 (N): the quote that opens the cell is never closed"},
        {header6 + "\"A\"B,1,0,0,0,0\n", "f.csv:2: column 1 (nimi): the quoted cell goes on after its closing quote"},
        // Line numbers as the file has them: empty lines counted.
        {"\r\n\r\n" + header6 + "K,x,0,0,0,0\n", "f.csv:4: column 2 (N): \"x\" is not a number"},
        {header6 + "\r\nA,1,0,0,0,0\r\n\r\n\r\nB,1,0,0,y,0\r\n", "f.csv:6: column 5 (Vy): \"y\" is not a number"},
        // The first fault by line, a bad row before the repeat.
        {header6 + "A,1,0,0,0,0\nB,z,0,0,0,0\nA,1,0,0,0,0\n", "f.csv:3: column 2 (N): \"z\" is not a number"},
    };
    // englishFault also checks that none of these inputs returns any combination.
    for (const Case& c : cases)
        EXPECT_EQ(englishFault(c.bytes), c.message) << c.bytes;
}

// The limit counts data rows only.
TEST(CombinationCsv, TakesTenThousandRowsButNotOneMore)
{
    std::string bytes = header6;
    for (int i = 1; i <= maxCombinations; ++i)
        bytes += "KK" + std::to_string(i) + ",1,0,0,0,0\n";
    EXPECT_EQ(parseCombinationCsv(bytes, fallback).combinations.size(), static_cast<std::size_t>(maxCombinations));
    bytes += "KK0,1,0,0,0,0\n";
    EXPECT_EQ(englishFault(bytes), "f.csv:10002: column 1 (nimi): more than 10 000 data rows");
}

// Each input is parsed once, and the same fault is then formatted by the Estonian formatter. The
// messages keep the English structure: file, line, column, header name, then the reason.
TEST(CombinationCsv, EstonianMessagesSayTheSame)
{
    struct Case {
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"nimi;N;My;Mz;Vy;Vz\nK;1.5;0;0;0;0\n",
         "f.csv:2: veerg 2 (N): \"1.5\" ei ole arv: selle faili kümnenderaldaja on \",\""},
        {header6 + "K,1,0,0,0,0,\n", "f.csv:2: veerg 7: real on 7 lahtrit, päises 6"},
        {header10 + "K,0,0,0,0,0,1.5,0,0,0\n",
         "f.csv:2: veerg 7 (psi): otsamomentide suhe ψ peab olema vahemikus -1 kuni 1, mitte \"1.5\""},
        {header6 + "A,1,0,0,0,0\nA,1,0,0,0,0\n",
         "f.csv:3: veerg 1 (nimi): kombinatsiooni nimi \"A\" on antud kaks korda (esimest korda real 2)"},
        {"nimi,N,My\n", "f.csv:1: veerg 4 (Mz): oodati \"Mz\", kuid päis lõppes"},
    };
    for (const Case& c : cases) {
        const CombinationCsvResult result = parseCombinationCsv(c.bytes, fallback);
        ASSERT_TRUE(result.fault) << c.bytes;
        // ASSERT above stops the case before a missing fault could be dereferenced here.
        EXPECT_EQ(combinationCsvMessageEt("f.csv", *result.fault), c.message);
    }
}

class CombinationCsvFile : public TempFolderTest { };

TEST_F(CombinationCsvFile, ReadsARegularFileAndGivesTheReasonOtherwise)
{
    writeBytes(path("ok.csv"), header6 + "K,1,2,3,4,5\n");
    const CombinationCsvResult ok = readCombinationCsv(path("ok.csv"), fallback);
    EXPECT_EQ(ok.combinations, std::vector<LoadCombination>{combination("K", 1, 2, 3, 4, 5)});

    // A named pipe gives the reader a path that exists but is not a regular file.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    // Sixteen MiB of line breaks plus the header is just over the limit of 16u << 20 = 16777216
    // bytes. The size check must therefore refuse the file even though, as the earlier empty-line
    // cases show, its content would parse as a file with no data rows.
    writeBytes(path("big.csv"), header6 + std::string(16u << 20, '\n'));
    struct Case {
        std::string name;
        std::string english;
        std::string estonian;
    };
    const Case cases[] = {
        {"missing.csv", "No such file or directory", "sellist kausta või faili ei ole"},
        {".", "Is a directory", "see on kaust, mitte fail"},
        {"pipe", "it is not a regular file but a device or a pipe", "see ei ole tavaline fail, vaid seade või toru"},
        {"big.csv", "the file is larger than 16 MiB", "fail on suurem kui 16 MiB"},
    };
    for (const Case& c : cases) {
        const CombinationCsvResult result = readCombinationCsv(path(c.name), fallback);
        ASSERT_TRUE(result.fault) << c.name;
        EXPECT_EQ(result.fault->line, 0);
        EXPECT_EQ(combinationCsvMessage("x.csv", *result.fault), "x.csv: " + c.english);
        EXPECT_EQ(combinationCsvMessageEt("x.csv", *result.fault), "x.csv: " + c.estonian);
    }
}

// The block's header row is recognised although it starts with "Nimi", which the CSV reader
// refuses. Each cell may use either decimal separator: "-12,5" and "3.25" sit in one row. A space
// groups thousands, so "2 500,5" gives 2500.5. Blank and whitespace-only rows are skipped, and
// names are trimmed.
TEST(CombinationCsv, PastedBlockTakesEitherDecimalSeparatorAndSkipsItsHeader)
{
    const PastedCombinations pasted = parsePastedCombinations("Nimi\tN\tMy\tMz\tVy\tVz\r\n"
                                                              "ULS 1\t-12,5\t3.25\t-4\t0\t2 500,5\r\n"
                                                              "\r\n"
                                                              "\t \t\t\t\t\r\n"
                                                              " KK2 \t1\xC2\xA0"
                                                              "234\xC2\xA0"
                                                              "567.5\t0\t0\t0\t-0\r\n",
                                                              fallback);
    EXPECT_FALSE(pasted.fault);
    EXPECT_EQ(pasted.rows, (std::vector<LoadCombination>{combination("ULS 1", -12.5, 3.25, 4, 0, 2500.5),
                                                         combination("KK2", 1234567.5, 0, 0, 0, 0)}));

    // A ten-cell row without a header takes psi, psiZ, R and F from its cells. "-0,5" and "2,5"
    // read as -0.5 and 2.5.
    const PastedCombinations full = parsePastedCombinations("K\t1\t0\t0\t0\t0\t-0,5\t1\t2,5\t0\n", fallback);
    EXPECT_EQ(full.rows, std::vector<LoadCombination>{combination("K", 1, 0, 0, 0, 0, -0.5, 1, 2.5, 0)});
}

TEST(CombinationCsv, PastedNumbersGroupOnlyByThrees)
{
    struct Case {
        const char* cell;
        std::optional<double> value;
    };
    // Grouping needs single separators and groups of exactly three digits after the first, which
    // may be shorter. "2 50" and "1  000" fail for this reason, and so does "2500 000", whose
    // leading group is too long. Mixed separators, a separator at either end and an apostrophe are
    // all refused.
    const Case cases[] = {
        {"-1 000", -1000},         {"12 345 678.25", 12345678.25}, {"007,5", 7.5},
        {"2 50", std::nullopt},    {"2500 000", std::nullopt},     {"1  000", std::nullopt},
        {"1.234,5", std::nullopt}, {"1,", std::nullopt},           {",5", std::nullopt},
        {"1'000", std::nullopt},
    };
    for (const Case& c : cases) {
        const PastedCombinations pasted =
            parsePastedCombinations(std::string("nimi\tN\tMy\tMz\tVy\tVz\nK\t") + c.cell + "\t0\t0\t0\t0\n", fallback);
        if (c.value) {
            ASSERT_EQ(pasted.rows.size(), 1u) << c.cell;
            EXPECT_EQ(pasted.rows[0].NEd, *c.value) << c.cell;
        } else {
            ASSERT_TRUE(pasted.fault) << c.cell;
            // Rows are counted from the block's first line, so the header row makes the data row
            // Rida 2.
            EXPECT_EQ(pastedCombinationsMessageEt(*pasted.fault),
                      "Rida 2, veerg 2 (N): \"" + std::string(c.cell) + "\" ei ole arv");
        }
    }
}

TEST(CombinationCsv, PastedBlockRefusedNamingRowAndColumn)
{
    struct Case {
        const char* block;
        const char* message;
    };
    // The first data row must have 6 or 10 cells, and each later row must match it. The reported
    // column is the next expected one (column 8 for 7 cells) or the first surplus one. A header of
    // only two cells is still skipped, and blank lines count in the row numbers.
    const Case cases[] = {
        {"nimi\tN\nK\t1\t0\t0\t0\t0\t0\n", "Rida 2, veerg 8 (psiz): real on 7 lahtrit, mitte 6 või 10"},
        {"K\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\n", "Rida 1, veerg 11: real on 11 lahtrit, mitte 6 või 10"},
        {"K\t1\t0\t0\t0\t0\nL\t1\t0\t0\t0\n", "Rida 2, veerg 6 (Vz): real on 5 lahtrit, esimesel andmereal 6"},
        {"K\t1\t0\t0\t0\t0\n\nL\t1\t0\t0\t0\t0\t0\n", "Rida 3, veerg 7: real on 7 lahtrit, esimesel andmereal 6"},
        {"K\t1\tx\t0\t0\t0\n", "Rida 1, veerg 3 (My): \"x\" ei ole arv"},
        {"K\t1\t0\t0\t0\t0\t1,5\t0\t0\t0\n",
         "Rida 1, veerg 7 (psi): otsamomentide suhe ψ peab olema vahemikus -1 kuni 1, mitte \"1,5\""},
        {"K\t1\t0\t0\t0\t0\t1\t1\t-1\t0\n",
         "Rida 1, veerg 9 (R): toereaktsioon R ei tohi olla negatiivne, mitte \"-1\""},
        {"K\t1\t0\t0\t0\t0\t1\t1\t0\t-2\n",
         "Rida 1, veerg 10 (F): koondatud jõud avas FEd ei tohi olla negatiivne, mitte \"-2\""},
        {"nimi\tN\n \t1\t0\t0\t0\t0\n", "Rida 2, veerg 1 (nimi): kombinatsioonil puudub nimi"},
    };
    for (const Case& c : cases) {
        const PastedCombinations pasted = parsePastedCombinations(c.block, fallback);
        ASSERT_TRUE(pasted.fault) << c.block;
        // A refused block returns no rows, even those parsed before the fault.
        EXPECT_TRUE(pasted.rows.empty());
        EXPECT_EQ(pastedCombinationsMessageEt(*pasted.fault), c.message);
    }
}

}  // namespace rivo
