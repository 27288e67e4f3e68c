/*
 * Tests of the project file. formatProjectFile turns a ProjectRecord into fifteen fixed CRLF lines
 * followed by keyword lines such as member, stiffeners, bearing, summary, profile, steel and the
 * combination lines. parseProjectFile reads such bytes back into a record, and readProjectFile and
 * writeProjectFile do the same on disk. Most cases take the new-project bytes with a line or two
 * replaced, parse them into alteredRecord() and compare the result with withoutSummary() plus the
 * expected change. A refusal is checked three ways: its English message names the file and line,
 * its Estonian shown text says the same for the window, and the record is left as it was. The
 * InputFields table drives the tests that walk each number input's range edges.
 */
#include "project/ProjectFile.h"
#include "project/Combinations.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "TempFolder.h"
#include "project/InputFields.h"
#include "project/OutputFile.h"
#include "project/ProjectRecord.h"

namespace rivo {

namespace fs = std::filesystem;

namespace {

// The fifteen lines of a new project, all a file held before the extension
// lines; "töö" is t F6 F6 in Windows-1257.
const std::string defaultFileBytes =
    "....(arvutaja) \r\n"
    "....(t\xF6\xF6 nimi) \r\n"
    "....(t\xF6\xF6 teliija) \r\n"
    "....(programmi omanik)  \r\n"
    "355.000000 510.000000 210000.000000 0.300000 7850.000000 1.000000 1.000000 1.250000 \r\n"
    "350.000000 50.000000 0.000000 1350.000000 1200.000000 \r\n"
    "1000.000000 300.000000 300.000000 20.000000 20.000000 8.000000 \r\n"
    "10.000000 0.000000 \r\n"
    "100.000000 100.000000 100.000000 2.000000 2.000000 2.000000 100.000000 \r\n"
    "2.000000 0.000000 \r\n"
    "2 3 0 \r\n"
    "6.000000 6.000000 \r\n"
    "1560.000000 850.000000 0.000000 120.000000 12.000000 240.000000 250.000000 75.000000 8.000000 1200.000000 \r\n"
    "0 0 0 0 0 0 0 0 0 \r\n"
    " \r\n";

// The member stability line of a new project, always written.
const std::string defaultMemberLine = "member 6.000000 0 1.000000 1 1.000000 ";
// Both flag lines are written with 1 for a new project. A file that lacks them reads both flags as
// 0, which is why withoutSummary exists.
const std::string defaultSummaryLine = "summary 1 ";
// A new project without a section has no stiffeners and no transverse force.
const std::string defaultStiffenerLines = "stiffeners 0 0 \r\nbearing 0.000000 0.000000 0.000000 0.000000 \r\n";
// The order in which a record with no profile, steel or extra combination lines writes its
// extension lines: member, stiffeners, bearing, summary, combinationsTable. Each line ends in the
// writer's blank and CRLF. So formatted(ProjectRecord{}) is exactly defaultFileBytes followed by
// these five lines, twenty lines in all.
const std::string defaultExtensionLines =
    defaultMemberLine + "\r\n" + defaultStiffenerLines + defaultSummaryLine + "\r\ncombinationsTable 1 \r\n";

// What a file without the summary and combinations-table lines reads as:
// older reports had neither.
ProjectRecord withoutSummary(ProjectRecord r = {})
{
    // Starts from the caller's record, or from a default one, so an expected value for a
    // fifteen-line file is the default with only these two flags changed.
    r.showSummary = 0;
    r.showCombinations = 0;
    return r;
}

// Every field the file holds differs from the default, so reading into one
// and comparing with the other shows that each field is really read.
ProjectRecord alteredRecord()
{
    // Begins from the default record, so any field left unset here keeps its default value. The
    // values below are all in range and allowed together, so a save of this record succeeds.
    ProjectRecord r;
    r.showSummary = 0;
    r.showCombinations = 0;
    // A trailing blank of the text's own, which must survive the extra blank the writer appends
    // and the one blank the reader removes.
    r.calculatedBy = "Jüri Õunapuu ";  // ends in a blank
    r.jobName = "Šahti ümberehitus, Pärnu mnt 12";
    // An empty text, written as just the writer's blank.
    r.client = "";
    r.programOwner = "ÕÄÖÜ õäöü Šš Žž";
    r.profileNorm = "EN 10365";
    r.fyk = 235;
    r.fuk = 360;
    r.E = 205000;
    r.nu = 0.25;
    r.rho = 7800.5;
    r.gammaM0 = 1.05;
    r.gammaM1 = 1.1;
    r.gammaM2 = 1.3;
    r.MyEd = 12.5;
    r.MzEd = 3.25;
    r.VyEd = 4;
    r.VzEd = 80;
    r.NEd = -450.125;
    r.h = 800;
    r.b1 = 250;
    r.b2 = 260;
    r.t1 = 16;
    r.t2 = 18;
    r.tw = 10;
    r.aw = 6;
    r.boxH = 500;
    r.boxB1 = 400;
    r.boxB2 = 410;
    r.boxT1 = 12;
    r.boxT2 = 14;
    r.boxTw = 6;
    r.boxGap = 300;
    r.boxAw = 4;
    r.r = 21;
    r.profileTypeIndex = 0;
    r.profileNumberIndex = 17;
    // Section type 61, the girder with two webs. Its box plates boxT1, boxT2 and boxTw (12, 14 and
    // 6) are the plates the steel test relies on, and endPost 2 satisfies the rule that this type
    // needs an end post.
    r.sectionType = 61;
    r.endPost = 2;
    r.intermediateStiffeners = 1;
    r.bearingLength = 120;
    r.bearingEndDistance = 15.5;
    r.spanForce = 250;
    r.spanBearingLength = 80;
    r.Ly = 4.5;
    r.Lz = 2.25;
    r.LLT = 3.5;
    // The diagram and load level set here are written as 2 and 0 on the member line, as the
    // profile-line test expects.
    r.diagram = diagramUniformLoad;
    r.psi = -0.25;
    r.loadLevel = loadTopFlange;
    r.psiZ = 0.5;
    r.stiffR = 900;
    r.stiffVs = 400;
    r.stiffPs = 12.5;
    r.stiffBs = 100;
    r.stiffTs = 10;
    r.stiffEp = 200;
    r.stiffE = 150;
    r.stiffBsr = 60;
    r.stiffTsr = 6;
    r.a = 1500;
    r.showSteelData = 1;
    r.showForces = 1;
    r.showStrengthParams = 0;
    r.showResistances = 1;
    r.showCombined = 0;
    r.showMemberBuckling = 1;
    r.showWebShear = 1;
    r.showStiffeners = 0;
    r.selectAll = 1;
    return r;
}

// Splits on CRLF only, so a bare CR or LF stays inside a line. No empty element is added after the
// final CRLF: "a \r\nb \r\n" gives {"a ", "b "}. Every caller passes bytes whose lines all end in
// CRLF, as formatted output and defaultFileBytes do.
std::vector<std::string> splitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The default file with some lines (1-based) replaced; line ends stay CRLF.
std::string defaultFileWith(const std::vector<std::pair<int, std::string>>& replacements)
{
    // lines.at throws for a number outside 1 to 15, so a mistyped case fails loudly instead of
    // writing past the fifteen lines. A replacement text may itself hold a CR, which is how the
    // control-character cases plant one.
    std::vector<std::string> lines = splitLines(defaultFileBytes);
    for (const auto& [number, text] : replacements)
        lines.at(static_cast<std::size_t>(number - 1)) = text;
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

std::string firstLinesOfDefaultFile(int count)
{
    std::string bytes;
    for (const std::string& line : splitLines(defaultFileBytes))
        if (count-- > 0)
            bytes += line + "\r\n";
    return bytes;
}

// Every format in these tests names the file "x.osl", so expected messages can be written out
// literally. A refused format raises a test failure here, and the bytes stay empty because a
// refused format leaves its output untouched.
std::string formatted(const ProjectRecord& record)
{
    std::string bytes;
    const FileResult result = formatProjectFile(record, "x.osl", bytes);
    EXPECT_TRUE(result.ok) << result.message;
    return bytes;
}

// Each search starts after the text just inserted, so a replacement that contains `from` is not
// scanned again. For example, CRLF to LF shortens every line by one byte without looping.
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

// repeated("õ", n) is n characters but 2n UTF-8 bytes, so a length limit counted in characters is
// tested with text whose byte count is twice the limit.
std::string repeated(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// A rolled profile with its name, as the profile dialog stores it.
ProjectRecord withProfile(ProjectRecord r, int sectionType, const std::string& typeName, const std::string& entry)
{
    // Sets the section type together with both names. The save checks the profile type name
    // against that section type, so the three have to be changed together.
    r.sectionType = sectionType;
    r.profileTypeName = typeName;
    r.profileName = entry;
    return r;
}

// --- Format ------------------------------------------------------------------

TEST(ProjectFileFormat, DefaultRecordIsWrittenAndReadBack)
{
    // The default record must give these exact bytes: the fifteen legacy lines followed by the
    // five extension lines, with no profile line because section type 0 is not a rolled profile.
    EXPECT_EQ(formatted(ProjectRecord{}), defaultFileBytes + defaultExtensionLines);

    // A fifteen-line file gives a new project's values, L LT its L z.
    ProjectRecord record = alteredRecord();
    // Parsing into alteredRecord, rather than into a fresh record, shows that every field the file
    // holds is overwritten. Fields the fifteen lines lack, such as the summary flags and the
    // profile names, are reset, not kept.
    const FileResult result = parseProjectFile(defaultFileBytes, "x.osl", record);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(record, withoutSummary());
}

TEST(ProjectFileFormat, FieldsAreWrittenAsTheseBytes)
{
    // One saving case: a change applied to a default record, the 1-based line of the file that
    // should show it, and that line's exact text, including the writer's trailing blank.
    struct Case {
        std::function<void(ProjectRecord&)> change;
        int line;
        std::string expected;
    };
    const Case cases[] = {
        {[](ProjectRecord& r) { r.jobName = "õäöüšž ÕÄÖÜŠŽ"; }, 2,
         "\xF5\xE4\xF6\xFC\xF0\xFE \xD5\xC4\xD6\xDC\xD0\xDE "},
        {[](ProjectRecord& r) { r.jobName = "a\r\nb\nc\rd"; }, 2, "a  b c d "},
        {[](ProjectRecord& r) { r.client = "end "; }, 3, "end  "},
        {[](ProjectRecord& r) { r.programOwner = "OÜ Teras"; }, 4, "O\xDC Teras  "},
        // Six decimals where they read back as the same double, else the
        // fewest that do; never the exponent form a "%lf" reader would stop at.
        {[](ProjectRecord& r) { r.Ly = 0.5; }, 12, "0.500000"},
        {[](ProjectRecord& r) { r.Ly = 234.567895; }, 12, "234.567895"},
        {[](ProjectRecord& r) { r.Ly = 0.1 + 0.2; }, 12, "0.30000000000000004"},
        {[](ProjectRecord& r) { r.Ly = 2.0 / 3.0; }, 12, "0.6666666666666666"},
        {[](ProjectRecord& r) { r.Ly = 234.5678949; }, 12, "234.5678949"},
        {[](ProjectRecord& r) { r.Ly = 1e-7; }, 12, "0.0000001"},
        {[](ProjectRecord& r) { r.Ly = 4.9e-324; }, 12, "0." + std::string(323, '0') + "5"},
        {[](ProjectRecord& r) {
             // The axial force keeps the sign of -0.0 as "-0.000000", and a shear force of 1e9 is
             // written in fixed notation with six decimals. The line's order is MyEd, MzEd, VyEd,
             // VzEd, NEd.
             r.NEd = -0.0;
             r.VzEd = 1e9;
         },
         6, "350.000000 50.000000 0.000000 1000000000.000000 -0.000000 "},
        {[](ProjectRecord& r) {
             // Moments and shear forces are written as magnitudes: -350 becomes 350.000000 and the
             // -0.0 shear loses its sign. Only NEd, last on the line, is written as -1200.000000.
             r.MyEd = -350;
             r.MzEd = -50;
             r.VyEd = -0.0;
             r.VzEd = -1350;
             r.NEd = -1200;
         },
         6, "350.000000 50.000000 0.000000 1350.000000 -1200.000000 "},
        {[](ProjectRecord& r) {
             r.profileTypeIndex = -1;
             r.sectionType = 61;
             r.endPost = 1;  // a girder with two webs has an end post
         },
         11, "-1 3 61 "},
        {[](ProjectRecord& r) {
             r.showSteelData = 1;
             r.selectAll = 1;
         },
         14, "1 0 0 0 0 0 0 0 1 "},
        {[](ProjectRecord& r) { r.profileNorm = "EN 10365"; }, 15, "EN 10365 "},
        {[](ProjectRecord& r) {
             // The member line holds LLT, diagram, psi, load level and psiZ, in that order. The
             // end-moments diagram and the top-flange load level appear as 1 and 0.
             r.LLT = 3.75;
             r.diagram = diagramEndMoments;
             r.psi = -0.5;
             r.loadLevel = loadTopFlange;
             r.psiZ = 0.25;
         },
         16, "member 3.750000 1 -0.500000 0 0.250000 "},
        {[](ProjectRecord& r) {
             // The stiffeners line holds the end post, then whether there are intermediate
             // stiffeners.
             r.sectionType = 6;
             r.endPost = 2;
             r.intermediateStiffeners = 1;
         },
         17, "stiffeners 2 1 "},
        {[](ProjectRecord& r) {
             // The bearing line holds the support bearing length, its end distance, the span force
             // and the span force's bearing length. A value of 0.25 needs no more than the six
             // decimals.
             r.bearingLength = 100;
             r.bearingEndDistance = 12.5;
             r.spanForce = 300;
             r.spanBearingLength = 0.25;
         },
         18, "bearing 100.000000 12.500000 300.000000 0.250000 "},
        {[](ProjectRecord& r) { r.showSummary = 0; }, 19, "summary 0 "},
        {[](ProjectRecord& r) { r.showCombinations = 0; }, 20, "combinationsTable 0 "},
    };
    // Each case starts from a default record, so every output has exactly twenty lines. None of
    // the changes adds a profile, steel or combination line.
    for (const Case& c : cases) {
        ProjectRecord record;
        c.change(record);
        const std::vector<std::string> lines = splitLines(formatted(record));
        ASSERT_EQ(lines.size(), 20u);
        // Line 12 cases check only the first number, Ly.
        const std::string& line = lines[static_cast<std::size_t>(c.line - 1)];
        EXPECT_EQ(c.line == 12 ? line.substr(0, line.find(' ')) : line, c.expected) << "line " << c.line;
    }
}

// The file must not depend on the user's locale, which in Estonia has a decimal comma.
TEST(ProjectFileFormat, CommaDecimalLocaleChangesNothing)
{
    // The locale's name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the next setlocale call, and this name is needed later to restore the locale.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // Tried in order; the first name the system has installed is the one used. These locales write
    // a decimal comma, which a locale-dependent printf or strtod would use.
    const char* commaLocales[] = {"et_EE.UTF-8", "et_EE.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
    bool switched = false;
    for (const char* name : commaLocales)
        if (std::setlocale(LC_ALL, name)) {
            switched = true;
            break;
        }
    // Without such a locale the test would prove nothing, so it is skipped instead of passing on
    // the C locale.
    if (!switched)
        GTEST_SKIP() << "no decimal-comma locale installed";

    std::string bytes;
    // Both the write and the read run while the comma locale is active. The locale is restored
    // before any assertion, so neither a failing EXPECT nor an early return can leave later tests
    // in a foreign locale.
    const FileResult written = formatProjectFile(ProjectRecord{}, "x.osl", bytes);
    ProjectRecord record = alteredRecord();
    // The member line is written by hand with decimal points. A locale-bound reader would stop at
    // the '.' in "6.5" and refuse the line, or misread it.
    const FileResult read = parseProjectFile(defaultFileBytes + "member 6.5 1 -0.25 0 0.5\r\n", "x.osl", record);
    std::setlocale(LC_ALL, previous.c_str());

    EXPECT_TRUE(written.ok) << written.message;
    EXPECT_EQ(bytes, defaultFileBytes + defaultExtensionLines);
    EXPECT_TRUE(read.ok) << read.message;
    // The expected record is the fifteen-line default with the member line's five values applied.
    // It is compared after the locale has been restored.
    ProjectRecord expected = withoutSummary();
    expected.LLT = 6.5;
    expected.diagram = diagramEndMoments;
    expected.psi = -0.25;
    expected.loadLevel = loadTopFlange;
    expected.psiZ = 0.5;
    EXPECT_EQ(record, expected);
}

TEST(ProjectFileFormat, AlteredRecordRoundTripsAndOtherFieldsStay)
{
    // secA, profH, profTw and channelE0 are not in the file, so parsing has to leave them as the
    // target held them. The expected record copies them over for that reason.
    ProjectRecord target;
    target.secA = 12.5;
    target.profH = 190;
    target.profTw = 6.5;
    target.channelE0 = 2.1;
    // The profile's name is on a line of its own, which a two-web girder's
    // file does not have: the name becomes the default, empty.
    target.profileTypeName = "HEA";
    target.profileName = "HEA 200";

    ProjectRecord expected = alteredRecord();
    expected.secA = target.secA;
    expected.profH = target.profH;
    expected.profTw = target.profTw;
    expected.channelE0 = target.channelE0;

    // alteredRecord has section type 61, so its file has no profile line and the target's "HEA"
    // names are cleared.
    const FileResult result = parseProjectFile(formatted(alteredRecord()), "x.osl", target);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(target, expected);
}

TEST(ProjectFileFormat, TextsAfterSavingAndOpening)
{
    // A text as stored in a record, and what the same field holds after a save followed by an
    // open.
    struct Case {
        std::string saved;
        std::string opened;
    };
    // The reader drops leading blanks and tabs and the one trailing blank the writer added. So "
    // " is saved as four blanks and reads back as "", while " \tMaja" reads back as "Maja". A line
    // break inside a text becomes a blank, so CRLF becomes two blanks.
    const Case cases[] = {
        {"Mõõtja ", "Mõõtja "},  // the text's own blank is not taken for the writer's
        {"two  ", "two  "},
        {"", ""},
        {"   ", ""},
        {"a\nb", "a b"},
        {"a\r\nb", "a  b"},
        {" \tMaja", "Maja"},
        {repeated("õ", maxFileTextLength), repeated("õ", maxFileTextLength)},
    };
    std::string ProjectRecord::*const texts[] = {&ProjectRecord::calculatedBy, &ProjectRecord::jobName,
                                                 &ProjectRecord::client, &ProjectRecord::programOwner,
                                                 &ProjectRecord::profileNorm};
    for (std::string ProjectRecord::*text : texts)
        for (const Case& c : cases) {
            ProjectRecord saved;
            saved.*text = c.saved;
            // The text is saved from an otherwise default record and opened into alteredRecord.
            // The result must equal the default with only this text changed, which shows that
            // every other field was read as well.
            ProjectRecord opened = alteredRecord();
            const FileResult result = parseProjectFile(formatted(saved), "x.osl", opened);
            ASSERT_TRUE(result.ok) << result.message;
            ProjectRecord expected;
            expected.*text = c.opened;
            // Only the first twenty characters are printed, so the maximum-length cases do not
            // flood the failure output.
            EXPECT_EQ(opened, expected) << "saved \"" << c.saved.substr(0, 20) << "\"";
        }
}

TEST(ProjectFileFormat, SaveRefusesWhatCannotBeReadBack)
{
    struct Case {
        std::function<void(ProjectRecord&)> change;
        std::string message;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The limit is counted in characters: 999 "õ" is refused although 998 would pass, and 999 line
    // breaks count as 999 characters although each is written as one blank. Valid section types
    // are 0 to 6 and 61.
    const Case cases[] = {
        {[](ProjectRecord& r) { r.jobName = repeated("õ", maxFileTextLength + 1); },
         "Cannot save \"x.osl\": the job name is longer than 998 characters."},
        {[](ProjectRecord& r) { r.calculatedBy = repeated("a", maxFileTextLength + 1); },
         "Cannot save \"x.osl\": the \"calculated by\" text is longer than 998 characters."},
        {[](ProjectRecord& r) { r.profileNorm = repeated("\n", maxFileTextLength + 1); },
         "Cannot save \"x.osl\": the profile standard is longer than 998 characters."},
        {[](ProjectRecord& r) { r.client = "Tehas 中国"; },
         "Cannot save \"x.osl\": the client contains \"中\", which Windows-1257 cannot hold."},
        {[](ProjectRecord& r) { r.programOwner = "bad \xC3"; },
         "Cannot save \"x.osl\": the program owner is not valid UTF-8 text."},
        {[nan](ProjectRecord& r) { r.fyk = nan; }, "Cannot save \"x.osl\": fyk is not a finite number."},
        {[inf](ProjectRecord& r) { r.NEd = -inf; }, "Cannot save \"x.osl\": NEd is not a finite number."},
        {[inf](ProjectRecord& r) { r.a = inf; }, "Cannot save \"x.osl\": stiffener spacing a is not a finite number."},
        {[](ProjectRecord& r) { r.sectionType = 7; },
         "Cannot save \"x.osl\": section type 7 is not one of 0 to 6 or 61."},
        {[](ProjectRecord& r) { r = withProfile(r, 1, "HEA", "HEA 中"); },
         "Cannot save \"x.osl\": the profile number-list entry contains \"中\", which Windows-1257 cannot hold."},
        {[](ProjectRecord& r) { r = withProfile(r, 1, "HEA", repeated("õ", maxFileTextLength + 1)); },
         "Cannot save \"x.osl\": the profile number-list entry is longer than 998 characters."},
        {[](ProjectRecord& r) { r = withProfile(r, 1, "", "HEA 200"); },
         "Cannot save \"x.osl\": the profile type name is empty."},
        {[](ProjectRecord& r) { r = withProfile(r, 1, "HEA", ""); },
         "Cannot save \"x.osl\": the profile number-list entry is empty."},
        {[](ProjectRecord& r) { r = withProfile(r, 1, "HEA", "HEA 200\nHEB"); },
         "Cannot save \"x.osl\": the profile number-list entry contains a line break."},
        {[](ProjectRecord& r) { r = withProfile(r, 2, "HEA", "HEA 200"); },
         "Cannot save \"x.osl\": \"HEA\" is not a profile type of section type 2."},
    };
    for (const Case& c : cases) {
        ProjectRecord record;
        c.change(record);
        // A refused save must not leave partial output in the caller's string, so the string
        // starts with a marker that has to survive.
        std::string bytes = "untouched";
        const FileResult result = formatProjectFile(record, "x.osl", bytes);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(bytes, "untouched");
    }
}

// --- Reading what others wrote -------------------------------------------------

TEST(ProjectFileRead, HandWrittenLines)
{
    // One hand-written file: line replacements on the default bytes, and the change from
    // withoutSummary() that reading them should give.
    struct Case {
        std::vector<std::pair<int, std::string>> lines;
        std::function<void(ProjectRecord&)> expectedChange;
    };
    const Case cases[] = {
        // Moments and shear forces count as magnitudes, the axial force keeps its sign.
        {{{6, "-350\t+50  -0 -1350 -1200 "}},
         [](ProjectRecord& r) {
             // "-350" reads as 350 and "+50" as 50, a tab separates values like a blank, and "-0"
             // reads as 0. Only NEd keeps its sign.
             r.MyEd = 350;
             r.MzEd = 50;
             r.VyEd = 0;
             r.VzEd = 1350;
             r.NEd = -1200;
         }},
        {{{8, "10 5"}, {10, "2 7"}}, [](ProjectRecord& r) { r.r = 7; }},
        {{{5, "3.55e2 +510 2.1E5 .3 7850 1 1 1.25"}}, [](ProjectRecord&) {}},
        {{{11, "+4 -1 6"}},
         [](ProjectRecord& r) {
             // A sign is accepted on whole numbers, and a profile number index of -1 is kept as it
             // stands.
             r.profileTypeIndex = 4;
             r.profileNumberIndex = -1;
             r.sectionType = 6;
             // A file without the stiffeners line: a girder's web was stiffened.
             r.endPost = 1;
             r.intermediateStiffeners = 1;
         }},
        {{{2, " \t Job"}}, [](ProjectRecord& r) { r.jobName = "Job"; }},
        {{{1, ""}, {3, "   "}, {15, ""}},
         [](ProjectRecord& r) {
             r.calculatedBy = "";
             r.client = "";
         }},
        {{{4, "Owner   "}}, [](ProjectRecord& r) { r.programOwner = "Owner "; }},
    };
    for (const Case& c : cases) {
        ProjectRecord record = alteredRecord();
        const FileResult result = parseProjectFile(defaultFileWith(c.lines), "x.osl", record);
        ASSERT_TRUE(result.ok) << result.message;
        ProjectRecord expected = withoutSummary();
        c.expectedChange(expected);
        EXPECT_EQ(record, expected) << "line " << c.lines.front().first << ": " << c.lines.front().second;
    }
}

TEST(ProjectFileRead, LineEndVariantsReadTheSame)
{
    // The altered record's file: twenty CRLF lines, since section type 61 writes no profile line.
    const std::string crlf = formatted(alteredRecord());
    // The same file with LF endings, without its final line end, and with blank or whitespace-only
    // lines appended. Each variant must read back as the altered record.
    const std::string variants[] = {
        replaceAll(crlf, "\r\n", "\n"), crlf.substr(0, crlf.size() - 2),
        replaceAll(crlf, "\r\n", "\n").substr(0, crlf.size() - 16),
        crlf + "\r\n \t\r\n\n",  // blank lines after the fifteenth say nothing
    };
    for (const std::string& bytes : variants) {
        ProjectRecord record;
        const FileResult result = parseProjectFile(bytes, "x.osl", record);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(record, alteredRecord());
    }
}

// --- The rolled profile's name, on a line after the fifteen --------------------

TEST(ProjectFileExtension, ProfileLineIsWrittenAsTheseBytesAndReadBack)
{
    // A rolled profile's names and the exact line sixteen they should produce.
    struct Case {
        int sectionType;
        std::string typeName;
        std::string entry;
        std::string line16;
    };
    const Case cases[] = {
        {1, "HEA", "HEA 200", "profile HEA HEA 200 "},
        // Ü is DC in Windows-1257; the three blanks inside the entry stay.
        {5, "YMARTORU", "ÜT   168.3x5", "profile YMARTORU \xDCT   168.3x5 "},
        {2, "USP_(VENE)", "U 12", "profile USP_(VENE) U 12 "},
        {4, "RISTTORU", "T   200x100x6", "profile RISTTORU T   200x100x6 "},
        // The entry's own last blank is kept: only the one after it is the writer's.
        {1, "I_(VENE)", "I 20 ", "profile I_(VENE) I 20  "},
    };
    // Each case applies withProfile to the altered record, so the file has 21 lines: the profile
    // line comes straight after the fifteen and before member, and the other extension lines keep
    // the altered values.
    for (const Case& c : cases) {
        const ProjectRecord saved = withProfile(alteredRecord(), c.sectionType, c.typeName, c.entry);
        const std::string bytes = formatted(saved);
        const std::vector<std::string> lines = splitLines(bytes);
        ASSERT_EQ(lines.size(), 21u) << c.entry;
        EXPECT_EQ(lines[15], c.line16);
        // The altered record's member values: LLT 3.5, the uniform-load diagram as 2, psi -0.25,
        // the top flange as 0 and psiZ 0.5.
        EXPECT_EQ(lines[16], "member 3.500000 2 -0.250000 0 0.500000 ");
        EXPECT_EQ(lines[17], "stiffeners 2 1 ");
        EXPECT_EQ(lines[18], "bearing 120.000000 15.500000 250.000000 80.000000 ");
        EXPECT_EQ(lines[19], "summary 0 ");
        EXPECT_EQ(lines[20], "combinationsTable 0 ");
        // The last six lines are compared with the end of the bytes, so each of them ends in CRLF
        // and nothing follows the last one.
        const std::string tail = "\r\n" + c.line16 + "\r\n" + lines[16] + "\r\n" + lines[17] + "\r\n" + lines[18] +
                                 "\r\n" + lines[19] + "\r\n" + lines[20] + "\r\n";
        EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);

        ProjectRecord opened;
        const FileResult result = parseProjectFile(bytes, "x.osl", opened);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(opened, saved) << c.entry;
    }

    // Nothing but a rolled profile has the line: a girder has the member line only.
    const std::vector<std::string> girder = splitLines(formatted(withProfile(ProjectRecord{}, 6, "HEA", "HEA 200")));
    ASSERT_EQ(girder.size(), 20u);
    EXPECT_EQ(girder[15], defaultMemberLine);
}

TEST(ProjectFileExtension, HandWrittenProfileLines)
{
    // Text appended after the fifteen lines, and the names it should read as.
    struct Case {
        std::string after15;
        std::string typeName;
        std::string entry;
    };
    // Blanks or tabs before the keyword and between the words are skipped, and only one trailing
    // blank is taken as the writer's. So "HEA 200  " reads as "HEA 200 ", and a line without its
    // blank, or at the very end of the file without a line end, still reads.
    const Case cases[] = {
        {"profile HEA HEA 200\r\n", "HEA", "HEA 200"},              // without the writer's blank
        {"  profile\tHEA \t HEA 200  \r\n", "HEA", "HEA 200 "},     // only one blank is the writer's
        {"\r\n   \r\nprofile HEB HEB 300 \n\n", "HEB", "HEB 300"},  // blank lines; LF
        {"profile HEM HEM 160 ", "HEM", "HEM 160"},                 // no line end at the end of the file
    };
    for (const Case& c : cases) {
        ProjectRecord record = alteredRecord();
        const FileResult result = parseProjectFile(defaultFileWith({{11, "2 3 1"}}) + c.after15, "x.osl", record);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(record, withProfile(withoutSummary(), 1, c.typeName, c.entry)) << c.after15;
    }
}

TEST(ProjectFileExtension, FifteenLineFileOpensWithoutAName)
{
    // A rolled profile saved before its name was kept: the name the document
    // held before goes, so that the stored positions decide, as they always did.
    ProjectRecord record = withProfile(alteredRecord(), 1, "HEB", "HEB 300");
    const FileResult result = parseProjectFile(defaultFileWith({{11, "0 10 1"}}), "x.osl", record);
    ASSERT_TRUE(result.ok) << result.message;
    ProjectRecord expected = withoutSummary();
    expected.profileTypeIndex = 0;
    expected.profileNumberIndex = 10;
    expected.sectionType = 1;
    EXPECT_EQ(record, expected);
    EXPECT_EQ(record.profileTypeName, "");
    EXPECT_EQ(record.profileName, "");
}

TEST(ProjectFileExtension, RefusedNamingFileAndLine)
{
    // Section type 1, so a profile line is allowed and each refusal below comes from the line's
    // own content.
    const std::string rolled = defaultFileWith({{11, "0 0 1"}});
    struct Case {
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {rolled + "membr 1 2 0.5 \r\n", "Project file \"x.osl\", line 16: unknown keyword \"membr\"."},
        {rolled + "summary 2 \r\n", "Project file \"x.osl\", line 16: the summary flag must be 0 or 1, not 2."},
        // Keywords are case-sensitive; the blank line counts as line 16.
        {rolled + "\r\nProfile HEA HEA 200 \r\n", "Project file \"x.osl\", line 17: unknown keyword \"Profile\"."},
        {rolled + "profile HEA HEA 200 \r\nprofile HEA HEA 220 \r\n",
         "Project file \"x.osl\", line 17: \"profile\" is given twice (first on line 16)."},
        {rolled + "profile HEA \r\n",
         "Project file \"x.osl\", line 16: the profile line has no profile number-list entry."},
        {rolled + "profile\r\n", "Project file \"x.osl\", line 16: the profile line has no profile type name."},
        {defaultFileWith({{11, "0 0 6"}}) + "profile HEA HEA 200 \r\n",
         "Project file \"x.osl\", line 16: a profile line belongs to a rolled profile (section type 1 to 5); "
         "the section type is 6."},
        {defaultFileWith({{11, "0 0 0"}}) + "profile HEA HEA 200 \r\n",
         "Project file \"x.osl\", line 16: a profile line belongs to a rolled profile (section type 1 to 5); "
         "the section type is 0."},
        {defaultFileWith({{11, "0 0 2"}}) + "profile HEA HEA 200 \r\n",
         "Project file \"x.osl\", line 16: \"HEA\" is not a profile type of section type 2."},
        {rolled + "profile KAHETAVROD K 1 \r\n",  // a type without a table file
         "Project file \"x.osl\", line 16: \"KAHETAVROD\" is not a profile type of section type 1."},
        {rolled + "profile HEA HEA \x81 \r\n",
         "Project file \"x.osl\", line 16: the profile number-list entry is not Windows-1257 text."},
        {rolled + "profile HEA " + repeated("a", maxFileTextLength + 1) + " \r\n",
         "Project file \"x.osl\", line 16: the profile number-list entry is longer than 998 characters."},
        {defaultFileWith({{11, "0 0 7"}}),
         "Project file \"x.osl\", line 11: section type 7 is not one of 0 to 6 or 61."},
        {defaultFileWith({{11, "0 0 -1"}}) + "profile HEA HEA 200 \r\n",
         "Project file \"x.osl\", line 11: section type -1 is not one of 0 to 6 or 61."},
    };
    // Each case is parsed into alteredRecord and must leave it equal. A refused file changes no
    // field, not even the fields read before the faulty line. A blank line still counts toward the
    // line number given.
    for (const Case& c : cases) {
        ProjectRecord record = alteredRecord();
        const FileResult result = parseProjectFile(c.bytes, "x.osl", record);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(record, alteredRecord()) << c.message;
    }
}

// Defined with the window's words below.
void expectSaidInEstonian(const FileResult& result, const std::string& file);

// What the member has at its support and in its span, and the forces on its web.
TEST(ProjectFileExtension, StiffenerAndBearingLinesRefusedNamingTheLine)
{
    // Section type 6, a welded girder, so stiffeners and bearing lines are allowed. The bearing
    // line is a valid one, used to place a duplicate stiffeners line two lines down.
    const std::string girder = defaultFileWith({{11, "0 0 6"}});
    const std::string bearing = "bearing 100 0 0 0 \r\n";
    struct Case {
        std::string bytes;
        std::string message;
    };
    // The stiffeners line needs exactly two whole numbers: an end post of 0 to 2 and an
    // intermediate flag of 0 or 1. The bearing line needs four finite numbers within their ranges,
    // and each keyword may appear once.
    const std::string at16 = "Project file \"x.osl\", line 16: ";
    const Case cases[] = {
        {girder + "stiffeners 1 \r\n", at16 + "the stiffeners line has no intermediate stiffeners."},
        {girder + "stiffeners 1 0 0 \r\n", at16 + "the stiffeners line has more than its 2 values."},
        {girder + "stiffeners 1.0 0 \r\n", at16 + "expected a whole number, found \"1.0\"."},
        {girder + "stiffeners 1 x \r\n", at16 + "expected a whole number, found \"x\"."},
        {girder + "stiffeners 3 0 \r\n", at16 + "the end post must be 0, 1 or 2, not 3."},
        {girder + "stiffeners -1 0 \r\n", at16 + "the end post must be 0, 1 or 2, not -1."},
        {girder + "stiffeners 1 2 \r\n", at16 + "the intermediate stiffeners must be 0 or 1, not 2."},
        {defaultFileWith({{11, "0 0 61"}}) + "stiffeners 0 1 \r\n",
         at16 + "a girder with two webs (section type 61) needs an end post (1 or 2), not 0."},
        {girder + "stiffeners 1 1 \r\n" + bearing + "stiffeners 2 1 \r\n",
         "Project file \"x.osl\", line 18: \"stiffeners\" is given twice (first on line 16)."},
        {girder + "bearing 100 0 0 \r\n", at16 + "the bearing line has no span force bearing length ss."},
        {girder + "bearing 100 0 0 0 1 \r\n", at16 + "the bearing line has more than its 4 values."},
        {girder + "bearing -1 0 0 0 \r\n", at16 + "support bearing length ss must be from 0 to 100000, not \"-1\"."},
        {girder + "bearing 100 0 -5 0 \r\n", at16 + "span force FEd must be from 0 to 1000000000, not \"-5\"."},
        {girder + "bearing 100 nan 0 0 \r\n", at16 + "\"nan\" is not a finite number."},
        {girder + "bearing 100 0 inf 0 \r\n", at16 + "\"inf\" is not a finite number."},
        {girder + bearing + bearing, "Project file \"x.osl\", line 17: \"bearing\" is given twice (first on line 16)."},
    };
    // Parsed into alteredRecord, which must survive each refusal unchanged. The last thirty bytes
    // are printed with the failure, to show which appended lines were tried.
    for (const Case& c : cases) {
        ProjectRecord record = alteredRecord();
        const FileResult result = parseProjectFile(c.bytes, "x.osl", record);
        EXPECT_FALSE(result.ok) << c.bytes.substr(c.bytes.size() - 30);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(record, alteredRecord()) << c.message;
        // Each of these refusals must also be stated in Estonian, one line long, naming the same
        // file and line.
        expectSaidInEstonian(result, "x.osl");
    }
}

TEST(ProjectFileExtension, StiffenersOfAFileWithoutTheLine)
{
    // Before the line the web check took a girder's web as stiffened at the
    // support and in the span, a rolled I or channel where its stiffeners were
    // printed (line 14's eighth flag).
    struct Case {
        const char* line11;
        const char* line14;
        int endPost, intermediate;
    } cases[] = {
        {"0 0 6", "0 0 0 0 0 0 0 0 0", 1, 1}, {"0 0 61", "0 0 0 0 0 0 0 0 0", 1, 1},
        {"0 0 1", "0 0 0 0 0 0 0 1 0", 1, 1}, {"0 0 2", "0 0 0 0 0 0 0 1 0", 1, 1},
        {"0 0 1", "0 0 0 0 0 0 1 0 0", 0, 0}, {"0 0 2", "0 0 0 0 0 0 0 0 0", 0, 0},
        {"0 0 3", "0 0 0 0 0 0 0 1 0", 0, 0}, {"0 0 5", "0 0 0 0 0 0 0 1 0", 0, 0},
        {"0 0 0", "0 0 0 0 0 0 0 1 0", 0, 0},
    };
    // Only the stiffener values and the four bearing values are checked. Without a bearing line,
    // each of the four bearing values reads as 0.
    for (const Case& c : cases) {
        ProjectRecord record = alteredRecord();
        const std::string bytes = defaultFileWith({{11, c.line11}, {14, c.line14}});
        ASSERT_TRUE(parseProjectFile(bytes, "x.osl", record).ok) << c.line11;
        EXPECT_EQ(record.endPost, c.endPost) << c.line11 << " / " << c.line14;
        EXPECT_EQ(record.intermediateStiffeners, c.intermediate) << c.line11 << " / " << c.line14;
        // No forces on the web.
        EXPECT_EQ(record.bearingLength, 0);
        EXPECT_EQ(record.bearingEndDistance, 0);
        EXPECT_EQ(record.spanForce, 0);
        EXPECT_EQ(record.spanBearingLength, 0);
    }
    // Written by hand: blanks, LF, a sign; the line's values override the rule.
    ProjectRecord record;
    // "+2" is accepted, a tab separates values, an LF ends the line, and "1e2" reads as 100. The
    // stiffeners line overrides the girder rule, which would give 1 and 1, and a support bearing
    // length of 0 is inside its range.
    ASSERT_TRUE(parseProjectFile(defaultFileWith({{11, "0 0 6"}}) + "  stiffeners\t+2  0\nbearing 0 12.5 300 1e2\n",
                                 "x.osl", record)
                    .ok);
    EXPECT_EQ(record.endPost, 2);
    EXPECT_EQ(record.intermediateStiffeners, 0);
    EXPECT_EQ(record.bearingEndDistance, 12.5);
    EXPECT_EQ(record.spanForce, 300);
    EXPECT_EQ(record.spanBearingLength, 100);
}

TEST(ProjectFileExtension, MemberLineReadAndItsDefaults)
{
    // A fifteen-line file with Lz 2.25: L LT takes it, the rest the defaults.
    ProjectRecord old = alteredRecord();
    ASSERT_TRUE(parseProjectFile(defaultFileWith({{12, "4.5 2.25"}}), "x.osl", old).ok);
    EXPECT_DOUBLE_EQ(old.LLT, 2.25);
    EXPECT_EQ(old.diagram, diagramConstant);
    EXPECT_EQ(old.loadLevel, loadShearCentre);
    EXPECT_DOUBLE_EQ(old.psi, 1);
    EXPECT_DOUBLE_EQ(old.psiZ, 1);

    // Written by hand: any blanks, LF, a sign, the limits of the ranges.
    ProjectRecord record;
    // Diagram 3 is the midspan point load and load level 2 the bottom flange. A psi of -1 and a
    // psiZ of +1 sit at the ends of their range and are accepted.
    ASSERT_TRUE(parseProjectFile(defaultFileBytes + "\tmember  7.5 3 -1 2 +1\n", "x.osl", record).ok);
    EXPECT_DOUBLE_EQ(record.LLT, 7.5);
    EXPECT_EQ(record.diagram, diagramMidspanPointLoad);
    EXPECT_DOUBLE_EQ(record.psi, -1);
    EXPECT_EQ(record.loadLevel, loadBottomFlange);
    EXPECT_DOUBLE_EQ(record.psiZ, 1);
    // L LT is stored: it does not follow L z.
    EXPECT_DOUBLE_EQ(record.Lz, 6);
}

TEST(ProjectFileExtension, MemberLineRefusedNamingFileAndLine)
{
    // Section type 0, so the only thing on the appended member line that can be refused is the
    // member line itself.
    const std::string file = defaultFileBytes;
    const std::string at16 = "Project file \"x.osl\", line 16: ";
    struct Case {
        std::string line;
        std::string message;
    };
    // LLT must be above 0, the diagram 0 to 3, the load level 0 to 2 and both ratios -1 to 1. The
    // line takes exactly five values, and the duplicate is reported on its second line.
    const Case cases[] = {
        {"member 0 0 1 1 1",
         at16 + "lateral-torsional buckling length LLT must be above 0 and at most 1000, not \"0\"."},
        {"member -3 0 1 1 1",
         at16 + "lateral-torsional buckling length LLT must be above 0 and at most 1000, not \"-3\"."},
        {"member 6 4 1 1 1", at16 + "the moment diagram must be 0 to 3, not 4."},
        {"member 6 -1 1 1 1", at16 + "the moment diagram must be 0 to 3, not -1."},
        {"member 6 1 1 3 1", at16 + "the load level must be 0 to 2, not 3."},
        {"member 6 1 1.01 1 1", at16 + "end-moment ratio psi must be from -1 to 1, not \"1.01\"."},
        {"member 6 1 1 1 -1.5", at16 + "end-moment ratio psiZ must be from -1 to 1, not \"-1.5\"."},
        {"member 6 0.5 1 1 1", at16 + "expected a whole number, found \"0.5\"."},
        {"member 6 0 1 1", at16 + "the member line has no end-moment ratio psiZ."},
        {"member 6 0 1 1 1 1", at16 + "the member line has more than its 5 values."},
        {"member 6 0 x 1 1", at16 + "\"x\" is not a number."},
        {"member 6 0 1 1 1\r\nmember 6 0 1 1 1",
         "Project file \"x.osl\", line 17: \"member\" is given twice (first on line 16)."},
    };
    for (const Case& c : cases) {
        ProjectRecord record = alteredRecord();
        const FileResult result = parseProjectFile(file + c.line + "\r\n", "x.osl", record);
        EXPECT_FALSE(result.ok) << c.line;
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(record, alteredRecord()) << c.line;
    }

    // Saving refuses what the reader would refuse.
    ProjectRecord bad;
    // A psi of 2 is outside -1 to 1. The save refuses it, so no file is written that the reader
    // would then reject.
    bad.psi = 2;
    std::string bytes;
    EXPECT_FALSE(formatProjectFile(bad, "x.osl", bytes).ok);
}

TEST(ProjectFileRead, ValuesThatMakeTheReportMeaninglessAreRefused)
{
    const std::string at = "Project file \"x.osl\", line ";
    struct Case {
        int line;
        std::string text;
        std::string message;
    };
    // The checks count from 1: fyk must be at least 1, so 0 is refused. Poisson's ratio includes 0
    // but not 0.5. gammaM0 and gammaM1 exclude 0 and negatives. Plate thicknesses must be above 0.
    const Case cases[] = {
        {5, "0 510 210000 0.3 7850 1 1 1.25", at + "5: fyk must be from 1 to 2000, not \"0\"."},
        {5, "355 510 -210000 0.3 7850 1 1 1.25", at + "5: E must be from 1000 to 10000000, not \"-210000\"."},
        {5, "355 510 210000 0.5 7850 1 1 1.25",
         at + "5: Poisson's ratio must be at least 0 and below 0.5, not \"0.5\"."},
        {5, "355 510 210000 -0.1 7850 1 1 1.25",
         at + "5: Poisson's ratio must be at least 0 and below 0.5, not \"-0.1\"."},
        {5, "355 510 210000 0.3 0 1 1 1.25", at + "5: density must be from 1 to 100000, not \"0\"."},
        {5, "355 510 210000 0.3 7850 0 1 1.25", at + "5: gammaM0 must be above 0 and at most 10, not \"0\"."},
        {5, "355 510 210000 0.3 7850 1 -1 1.25", at + "5: gammaM1 must be above 0 and at most 10, not \"-1\"."},
        {7, "1000 300 300 0 20 8", at + "7: girder flange thickness t1 must be above 0 and at most 1000, not \"0\"."},
        {9, "100 100 100 2 2 -2 100",
         at + "9: two-web girder web thickness tw must be above 0 and at most 1000, not \"-2\"."},
        {13, "1560 850 0 120 0 240 250 75 8 1200",
         at + "13: stiffener thickness ts must be above 0 and at most 1000, not \"0\"."},
    };
    // Only the named line is replaced. The message must name that line and quote the value exactly
    // as the file wrote it.
    for (const Case& c : cases) {
        ProjectRecord record = alteredRecord();
        const FileResult result = parseProjectFile(defaultFileWith({{c.line, c.text}}), "x.osl", record);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(record, alteredRecord()) << c.text;
    }
    // Saving refuses them too: the file must open again.
    ProjectRecord zero;
    // gammaM0 is 0 at its open end. The save message names the rule but not the value.
    zero.gammaM0 = 0;
    std::string bytes;
    const FileResult saved = formatProjectFile(zero, "x.osl", bytes);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.message, "Cannot save \"x.osl\": gammaM0 must be above 0 and at most 10.");
}

// --- Files on disk -------------------------------------------------------------

using ProjectFileOnDisk = TempFolderTest;

TEST_F(ProjectFileOnDisk, MalformedFilesAreRefusedAndRecordStays)
{
    struct Case {
        // A case with no content is never written, so reading its path fails at open.
        std::optional<std::string> content;  // no content: no file at all
        std::string message;                 // {file} stands for the path
    };
    const std::string line5Tail = " 510 210000 0.3 7850 1 1 1.25";
    // Refusals at each stage: the file cannot be opened; it is empty or too short; a token is not
    // a number, or is not a whole number where one is needed; a value is infinite or beyond the
    // range of int or double; a text is undecodable or too long; the file is over 8 MiB.
    const Case cases[] = {
        {std::nullopt, "Cannot open project file \"{file}\": No such file or directory."},
        {"", "Project file \"{file}\" is empty."},
        {firstLinesOfDefaultFile(9), "Project file \"{file}\" ends at line 9; line 10 is missing."},
        {firstLinesOfDefaultFile(14), "Project file \"{file}\" ends at line 14; line 15 is missing."},
        {defaultFileWith({{6, "350 abc 0 1350 1200"}}), "Project file \"{file}\", line 6: \"abc\" is not a number."},
        {defaultFileWith({{5, "355,0" + line5Tail}}), "Project file \"{file}\", line 5: \"355,0\" is not a number."},
        {defaultFileWith({{6, "350 50 0"}}), "Project file \"{file}\", line 6: expected 5 numbers, found 3."},
        {defaultFileWith({{12, "6 6 6"}}), "Project file \"{file}\", line 12: expected 2 numbers, found 3."},
        {defaultFileWith({{14, "0 0 0 0 0 0 0 0"}}),
         "Project file \"{file}\", line 14: expected 9 whole numbers, found 8."},
        {defaultFileWith({{11, "2.5 3 0"}}),
         "Project file \"{file}\", line 11: expected a whole number, found \"2.5\"."},
        {defaultFileWith({{11, "abc 3 0"}}),
         "Project file \"{file}\", line 11: expected a whole number, found \"abc\"."},
        {defaultFileWith({{11, "2 3 99999999999"}}),
         "Project file \"{file}\", line 11: \"99999999999\" is out of range."},
        {defaultFileWith({{5, "nan" + line5Tail}}), "Project file \"{file}\", line 5: \"nan\" is not a finite number."},
        {defaultFileWith({{7, "1000 inf 300 20 20 8"}}),
         "Project file \"{file}\", line 7: \"inf\" is not a finite number."},
        {defaultFileWith({{13, "1560 850 0 120 12 240 250 75 8 1e999"}}),
         "Project file \"{file}\", line 13: \"1e999\" is out of range."},
        {defaultFileWith({{1, "Arvutaja \x81"}}),
         "Project file \"{file}\", line 1: the text is not Windows-1257 text."},
        {defaultFileWith({{15, "EN\xA1"}}), "Project file \"{file}\", line 15: the text is not Windows-1257 text."},
        {defaultFileWith({{2, repeated("a", maxFileTextLength + 1)}}),
         "Project file \"{file}\", line 2: the text is longer than 998 characters."},
        {std::string(8 * 1024 * 1024 + 1, ' '),
         "Project file \"{file}\" is larger than 8 MiB, so it is not a project file."},
    };
    // Each case has its own file name, bad0.osl and so on, so bytes written for one case are never
    // read by the next. The first case's file is never created.
    int index = 0;
    for (const Case& c : cases) {
        const std::string file = path("bad" + std::to_string(index++) + ".osl");
        if (c.content)
            writeBytes(file, *c.content);
        ProjectRecord record = alteredRecord();
        const FileResult result = readProjectFile(file, record);
        EXPECT_FALSE(result.ok);
        // {file} in the expected text is replaced by the real path, which includes the temporary
        // folder.
        EXPECT_EQ(result.message, replaceAll(c.message, "{file}", file));
        EXPECT_EQ(record, alteredRecord()) << c.message;
    }
}

TEST_F(ProjectFileOnDisk, SaveReplacesExistingFileWhole)
{
    const std::string file = path("p.osl");
    // The old contents are longer than the new file, so a save that wrote over the file in place
    // would leave a tail of 'x' behind.
    writeBytes(file, std::string(5000, 'x'));

    const FileResult saved = writeProjectFile(file, alteredRecord());
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(readBytes(file), formatted(alteredRecord()));
    // The folder holds only the project file, so no temporary is left after the save.
    EXPECT_EQ(entries(), std::set<std::string>{"p.osl"});

    ProjectRecord record;
    const FileResult opened = readProjectFile(file, record);
    ASSERT_TRUE(opened.ok) << opened.message;
    EXPECT_EQ(record, alteredRecord());
}

TEST_F(ProjectFileOnDisk, FailedSaveLeavesEverythingAsItWas)
{
    const std::string file = path("p.osl");
    const std::string previous = formatted(ProjectRecord{});
    writeBytes(file, previous);
    fs::create_directory(path("folder"));

    ProjectRecord tooLong;
    tooLong.jobName = repeated("a", maxFileTextLength + 1);

    struct Case {
        std::string target;
        ProjectRecord record;
        std::string message;
    };
    // A record the format refuses, a folder that does not exist, and a target that is itself a
    // folder. Each save must fail before it touches anything.
    const Case cases[] = {
        {file, tooLong, "Cannot save \"{file}\": the job name is longer than 998 characters."},
        {path("missing/p.osl"), alteredRecord(), "Cannot write project file \"{file}\": No such file or directory."},
        {path("folder"), alteredRecord(), "Cannot write project file \"{file}\": it is a folder."},
    };
    for (const Case& c : cases) {
        const FileResult result = writeProjectFile(c.target, c.record);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, replaceAll(c.message, "{file}", c.target));
        // After every failed save, p.osl keeps its earlier bytes, no file is created or left
        // behind in the folder, and the subfolder stays empty.
        EXPECT_EQ(readBytes(file), previous);
        EXPECT_EQ(entries(), (std::set<std::string>{"folder", "p.osl"}));
        EXPECT_TRUE(fs::is_empty(path("folder")));
    }
}

TEST_F(ProjectFileOnDisk, SavedFileMode)
{
    // The umask is fixed at 022 so the new file's expected 0644 does not depend on the umask the
    // tests were started with. The old mask is returned so it can be restored.
    const mode_t mask = ::umask(022);
    const std::string existing = path("existing.osl");
    writeBytes(existing, "old");
    ::chmod(existing.c_str(), 0640);
    const std::string fresh = path("new.osl");

    // Both saves run under the fixed umask, which is restored before any assertion can return
    // early.
    const FileResult overwritten = writeProjectFile(existing, ProjectRecord{});
    const FileResult created = writeProjectFile(fresh, ProjectRecord{});
    ::umask(mask);

    ASSERT_TRUE(overwritten.ok) << overwritten.message;
    ASSERT_TRUE(created.ok) << created.message;
    struct stat info { };
    ASSERT_EQ(::stat(existing.c_str(), &info), 0);
    // Masking with 07777 keeps the permission bits and drops the file-type bits of st_mode.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// --- The window's words ----------------------------------------------------------

// A refusal as the window shows it: Estonian, one line, naming the same file
// and, where the English names a line, the same line.
void expectSaidInEstonian(const FileResult& result, const std::string& file)
{
    // On failure, this ASSERT returns only from this helper, and the calling test goes on.
    ASSERT_FALSE(result.ok);
    EXPECT_FALSE(result.shown.empty()) << result.message;
    // The shown text has to be a text of its own, not the English message copied across.
    EXPECT_NE(result.shown, result.message);
    // The path appears in the shown text exactly as shownPath quotes and escapes it.
    EXPECT_NE(result.shown.find(shownPath(file)), std::string::npos) << result.shown;
    const std::size_t at = result.message.find(", line ");
    if (at != std::string::npos) {
        const std::size_t colon = result.message.find(':', at);
        const std::string number = result.message.substr(at + 7, colon - at - 7);
        EXPECT_NE(result.shown.find(", rida " + number + ": "), std::string::npos) << result.message << "\n"
                                                                                   << result.shown;
    }
    // No byte of the shown text may be below a blank, so it holds no line break or other control
    // and stays on one line. UTF-8 letters are bytes from 0x80 up and pass.
    for (const char c : result.shown)
        EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << result.shown;
}

// Splits on single blanks only, so a tab stays inside a token, and runs of blanks give no empty
// tokens. For example, "1.000000  2.000000 " gives {"1.000000", "2.000000"}. std::min turns npos
// for the last token into the line's end.
std::vector<std::string> tokensOf(const std::string& line)
{
    std::vector<std::string> tokens;
    std::size_t pos = 0;
    while ((pos = line.find_first_not_of(' ', pos)) != std::string::npos) {
        const std::size_t end = std::min(line.find(' ', pos), line.size());
        tokens.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return tokens;
}

// Puts a blank after every token, the writer's style, so joined(tokensOf(line)) gives back a
// formatted number line.
std::string joined(const std::vector<std::string>& tokens)
{
    std::string line;
    for (const std::string& token : tokens)
        line += token + ' ';
    return line;
}

TEST_F(ProjectFileOnDisk, RefusalsAreSaidInEstonianNamingFileAndLine)
{
    struct Case {
        std::optional<std::string> content;  // no content: no file at all
        std::string shown;                   // {file} stands for the path
    };
    const std::string line5Tail = " 510 210000 0.3 7850 1 1 1.25";
    const std::string rolled = defaultFileWith({{11, "0 0 1"}});
    // Cases covering the open error, emptiness, truncation, number and range errors, text
    // encoding, and the extension lines, each with the exact Estonian text expected.
    const Case cases[] = {
        {std::nullopt, "Projektifaili \"{file}\" ei saa avada: sellist kausta või faili ei ole."},
        {"", "Projektifail \"{file}\" on tühi."},
        {firstLinesOfDefaultFile(12), "Projektifail \"{file}\" lõpeb real 12; rida 13 puudub."},
        {defaultFileWith({{6, "350 abc 0 1350 1200"}}), "Projektifail \"{file}\", rida 6: \"abc\" ei ole arv."},
        {defaultFileWith({{6, "350 50 0"}}), "Projektifail \"{file}\", rida 6: oodati 5 arvu, leiti 3."},
        {defaultFileWith({{14, "0 0 0 0 0 0 0 0"}}), "Projektifail \"{file}\", rida 14: oodati 9 täisarvu, leiti 8."},
        {defaultFileWith({{11, "2.5 3 0"}}), "Projektifail \"{file}\", rida 11: oodati täisarvu, leiti \"2.5\"."},
        {defaultFileWith({{13, "1560 850 0 120 12 240 250 75 8 1e999"}}),
         "Projektifail \"{file}\", rida 13: \"1e999\" on lubatud piiridest väljas."},
        {defaultFileWith({{5, "nan" + line5Tail}}), "Projektifail \"{file}\", rida 5: \"nan\" ei ole lõplik arv."},
        // The range as the dialogs write it: a decimal comma.
        {defaultFileWith({{5, "355 510 210000 0.5 7850 1 1 1.25"}}),
         "Projektifail \"{file}\", rida 5: Poissoni tegur peab olema vähemalt 0 ja väiksem kui 0,5, mitte \"0.5\"."},
        {defaultFileWith({{7, "1000 300 300 0 20 8"}}),
         "Projektifail \"{file}\", rida 7: ülemise vöö paksus t1 peab olema suurem kui 0 ja kõige rohkem 1000, mitte "
         "\"0\"."},
        {defaultFileWith({{1, "Arvutaja \x81"}}),
         "Projektifail \"{file}\", rida 1: tekst ei ole Windows-1257 kodeeringus."},
        {defaultFileWith({{11, "0 0 7"}}),
         "Projektifail \"{file}\", rida 11: ristlõike tüüp 7 ei ole 0 kuni 6 ega 61."},
        {rolled + "membr 1 2 0.5 \r\n", "Projektifail \"{file}\", rida 16: tundmatu märksõna \"membr\"."},
        {rolled + "profile HEA HEA 200 \r\nprofile HEA HEA 220 \r\n",
         "Projektifail \"{file}\", rida 17: \"profile\" on antud kaks korda (esimest korda real 16)."},
        {rolled + "profile HEA \r\n", "Projektifail \"{file}\", rida 16: real puudub profiili tähis."},
        {defaultFileWith({{11, "0 0 2"}}) + "profile HEA HEA 200 \r\n",
         "Projektifail \"{file}\", rida 16: \"HEA\" ei ole ristlõike tüübi 2 profiilitüüp."},
        {defaultFileBytes + "member 6 1 1.01 1 1\r\n",
         "Projektifail \"{file}\", rida 16: otsamomentide suhe ψ peab olema vahemikus -1 kuni 1, mitte \"1.01\"."},
        {defaultFileBytes + "member 6 0 1 1 1 1\r\n",
         "Projektifail \"{file}\", rida 16: real on rohkem kui 5 väärtust."},
        {std::string(8 * 1024 * 1024 + 1, ' '),
         "Projektifail \"{file}\" on suurem kui 8 MiB, seega ei ole see projektifail."},
    };
    // Each case has its own file name, as in the English test above, so no case reads another's
    // file.
    int index = 0;
    for (const Case& c : cases) {
        const std::string file = path("bad" + std::to_string(index++) + ".osl");
        if (c.content)
            writeBytes(file, *c.content);
        ProjectRecord record = alteredRecord();
        const FileResult result = readProjectFile(file, record);
        // The exact Estonian text is compared first. The shared helper then also checks the file,
        // the line and that the text is one line.
        EXPECT_EQ(result.shown, replaceAll(c.shown, "{file}", file));
        expectSaidInEstonian(result, file);
        EXPECT_EQ(record, alteredRecord()) << c.shown;
    }

    // A folder where the file should be.
    fs::create_directory(path("folder.osl"));
    ProjectRecord record;
    // Opening a folder fails at open, before anything is read, and the refusal is given in
    // Estonian as well.
    const FileResult folder = readProjectFile(path("folder.osl"), record);
    EXPECT_EQ(folder.shown, "Projektifaili \"" + path("folder.osl") + "\" ei saa avada: see on kaust, mitte fail.");
    expectSaidInEstonian(folder, path("folder.osl"));
}

// Whatever the reader refuses, anywhere in the file, the window gets it in
// Estonian: every value of every number line spoiled in turn, every line
// missing, texts it cannot hold and the extension lines' faults.
TEST(ProjectFileRead, EveryRefusalIsSaidInEstonianToo)
{
    // Collected first, so that every spoiled file is then parsed in one loop.
    std::vector<std::string> files;
    const std::vector<std::string> lines = splitLines(defaultFileBytes);
    // Every truncation from an empty file up to fourteen lines.
    for (int count = 0; count < 15; ++count)
        files.push_back(firstLinesOfDefaultFile(count));
    for (int number = 1; number <= 15; ++number) {
        const std::string& line = lines[static_cast<std::size_t>(number - 1)];
        // Every line, text or number, replaced with bytes that are not Windows-1257 text and with
        // a text one character too long.
        for (const std::string& text : {std::string("T\x81\x81"), repeated("a", maxFileTextLength + 1)})
            files.push_back(defaultFileWith({{number, text}}));
        const std::vector<std::string> tokens = tokensOf(line);
        if (tokens.empty() || number < 5 || number > 14)
            continue;
        for (std::size_t i = 0; i < tokens.size(); ++i)
            for (const char* bad : {"abc", "nan", "-inf", "1e999", "99999999999", "2.5", "0", "-1", "7"}) {
                std::vector<std::string> spoiled = tokens;
                spoiled[i] = bad;
                files.push_back(defaultFileWith({{number, joined(spoiled)}}));
            }
        // The line with its last token dropped, and with its last token repeated once more.
        std::vector<std::string> fewer(tokens.begin(), tokens.end() - 1);
        std::vector<std::string> more = tokens;
        more.push_back(tokens.back());
        files.push_back(defaultFileWith({{number, joined(fewer)}}));
        files.push_back(defaultFileWith({{number, joined(more)}}));
    }
    const std::string rolled = defaultFileWith({{11, "0 0 1"}});
    // Faulty extension lines appended both to a rolled profile and to the default welded girder,
    // where a profile line does not belong.
    for (const std::string& after :
         {std::string("membr 1\r\n"), std::string("profile\r\n"), std::string("profile HEA\r\n"),
          std::string("profile HEA HEA \x81\r\n"), "profile HEA " + repeated("a", maxFileTextLength + 1) + "\r\n",
          std::string("profile HEB HEA 200\r\nprofile HEA HEA 200\r\n"), std::string("profile U U 12\r\n"),
          std::string("member 0 0 1 1 1\r\n"), std::string("member 6 4 1 1 1\r\n"), std::string("member 6 1 1 3 1\r\n"),
          std::string("member 6 1 1 1 -1.5\r\n"), std::string("member 6 0.5 1 1 1\r\n"),
          std::string("member 6 0 1 1\r\n"), std::string("member 6 0 1 1 1 1\r\n"), std::string("member 6 0 x 1 1\r\n"),
          std::string("member 6 0 1 1 1\r\nmember 6 0 1 1 1\r\n")}) {
        files.push_back(rolled + after);
        files.push_back(defaultFileBytes + after);  // a welded girder: no profile line belongs to it
    }
    for (const std::string& bytes : files) {
        ProjectRecord record;
        const FileResult result = parseProjectFile(bytes, "x.osl", record);
        // A spoiled file that still reads, such as 7 for a field whose range holds 7, is skipped.
        // Only refusals must have Estonian text.
        if (!result.ok)
            expectSaidInEstonian(result, "x.osl");
    }
}

TEST(ProjectFileFormat, SaveRefusalsAreSaidInEstonianToo)
{
    struct Case {
        std::function<void(ProjectRecord&)> change;
        std::string shown;
    };
    // The Estonian text for each kind of save refusal, from the ranges and texts to the profile
    // names and the member line.
    const Case cases[] = {
        {[](ProjectRecord& r) { r.jobName = repeated("õ", maxFileTextLength + 1); },
         "Faili \"x.osl\" ei saa salvestada: töö nimi on pikem kui 998 märki."},
        {[](ProjectRecord& r) { r.client = "Tehas 中国"; },
         "Faili \"x.osl\" ei saa salvestada: tellija sisaldab märki \"中\", mida Windows-1257 kodeeringus ei ole."},
        {[](ProjectRecord& r) { r.NEd = -std::numeric_limits<double>::infinity(); },
         "Faili \"x.osl\" ei saa salvestada: normaaljõud NEd ei ole lõplik arv."},
        {[](ProjectRecord& r) { r.gammaM0 = 0; },
         "Faili \"x.osl\" ei saa salvestada: osavarutegur γM0 peab olema suurem kui 0 ja kõige rohkem 10."},
        {[](ProjectRecord& r) { r = withProfile(r, 1, "HEA", ""); },
         "Faili \"x.osl\" ei saa salvestada: profiili tähis on tühi."},
        {[](ProjectRecord& r) { r = withProfile(r, 1, "H EA", "HEA 200"); },
         "Faili \"x.osl\" ei saa salvestada: profiilitüübi nimi sisaldab tühikut."},
        {[](ProjectRecord& r) { r.diagram = 4; },
         "Faili \"x.osl\" ei saa salvestada: momendiepüüri tüüp peab olema 0 kuni 3, mitte 4."},
    };
    for (const Case& c : cases) {
        ProjectRecord record;
        c.change(record);
        std::string bytes;
        const FileResult result = formatProjectFile(record, "x.osl", bytes);
        EXPECT_EQ(result.shown, c.shown);
        expectSaidInEstonian(result, "x.osl");
    }

    // Every input the file holds, spoiled as the reader would refuse it.
    for (const InputField& f : inputFields()) {
        SCOPED_TRACE(f.name);
        ProjectRecord record = withProfile(ProjectRecord{}, 1, "HEA", "HEA 200");
        if (f.number)
            record.*f.number = std::numeric_limits<double>::quiet_NaN();
        else if (f.text)
            record.*f.text = "\t中\n";
        else
            continue;
        std::string bytes;
        const FileResult result = formatProjectFile(record, "x.osl", bytes);
        expectSaidInEstonian(result, "x.osl");
    }
}

// --- Every value in range, and read back as saved -------------------------------

// A number as a hand-written file might give it: the shortest text that reads
// back as `v` ("1e-07", "1000.0000000000001").
std::string shortest(double v)
{
    // std::to_chars with no format argument writes the shortest text that reads back as the same
    // double, in fixed or exponent form. 64 bytes is more than any double needs.
    char text[64];
    return {text, std::to_chars(text, text + sizeof text, v).ptr};
}

bool sameBits(double a, double b)
{
    // Compares the bit patterns, so -0.0 and 0.0 count as different, where == would call them
    // equal.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The values at the ends of a range, both ends and just inside an open one.
std::vector<double> edgesOf(const InputRange& r)
{
    // Ranges with no bound add nothing for that end. For Ly, "above 0 and at most 1000", it gives
    // {nextafter(0, inf), 1000}: the smallest positive double, 4.9e-324, which the saving test
    // writes with 323 zeros.
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values;
    if (r.low == InputRange::atLeastLow)
        values.push_back(r.lowValue);
    if (r.low == InputRange::aboveLow)
        values.push_back(std::nextafter(r.lowValue, inf));
    if (r.high == InputRange::atMostHigh)
        values.push_back(r.highValue);
    if (r.high == InputRange::belowHigh)
        values.push_back(std::nextafter(r.highValue, -inf));
    return values;
}

// One step past each end: the end itself where it is open.
std::vector<double> pastTheEdgesOf(const InputRange& r)
{
    // The first value each end refuses. For nu, "at least 0 and below 0.5", it gives {-4.9e-324,
    // 0.5}: one step below the closed end, and the open end itself.
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values;
    if (r.low == InputRange::atLeastLow)
        values.push_back(std::nextafter(r.lowValue, -inf));
    if (r.low == InputRange::aboveLow)
        values.push_back(r.lowValue);
    if (r.high == InputRange::atMostHigh)
        values.push_back(std::nextafter(r.highValue, inf));
    if (r.high == InputRange::belowHigh)
        values.push_back(r.highValue);
    return values;
}

// The edges and values that need more than six decimals, or a sign of zero.
std::vector<double> roundTripValuesOf(const InputRange& r)
{
    // Extra values are used only where the range contains them. 1e-7 needs seven decimals, 0.1 +
    // 0.2 and 1/3 need seventeen significant digits, and -0.0 tests that the sign of zero
    // survives.
    std::vector<double> values = edgesOf(r);
    for (const double v : {1e-7, 0.4999996, 123.4567891, -0.0, 0.1 + 0.2, 1.0 / 3.0, 355.00000000000006})
        if (r.contains(v))
            values.push_back(v);
    return values;
}

// Every number input at its range's edges and at values six decimals do not
// hold is saved and read back as the very same double.
TEST(ProjectFileFormat, EveryNumberReadsBackAsTheSameDouble)
{
    // Only number inputs are walked. Each must have both a low and a high bound, so that edgesOf
    // always yields values.
    for (const InputField& f : inputFields()) {
        if (!f.number)
            continue;
        SCOPED_TRACE(f.name);
        EXPECT_NE(f.range.low, InputRange::none) << "every number has a range";
        EXPECT_NE(f.range.high, InputRange::noHigh) << "every number has a range";
        for (const double v : roundTripValuesOf(f.range)) {
            SCOPED_TRACE(shortest(v));
            ProjectRecord saved;
            // A magnitude input is written as a magnitude and would read back positive, so only
            // the absolute value is saved and compared.
            saved.*f.number = f.magnitude ? std::fabs(v) : v;
            std::string bytes;
            const FileResult written = formatProjectFile(saved, "x.osl", bytes);
            ASSERT_TRUE(written.ok) << written.message;
            // Opening into alteredRecord and then comparing the whole record shows that the other
            // fields were read too, not just the one input.
            ProjectRecord opened = alteredRecord();
            const FileResult read = parseProjectFile(bytes, "x.osl", opened);
            ASSERT_TRUE(read.ok) << read.message;
            EXPECT_TRUE(sameBits(opened.*f.number, saved.*f.number)) << shortest(opened.*f.number);
            EXPECT_EQ(opened, saved);
        }
    }
}

// Where the file keeps an input: the lines and the blank-separated tokens that
// change with it (r is written twice, on lines 8 and 10).
struct Place {
    // Index of the line, counting the first line of the formatted file as 0.
    std::size_t line;  // from 0
    // Index of the token on that line, as tokensOf splits it.
    std::size_t token;
};

std::vector<Place> placesOf(const InputField& f)
{
    // The first edge that differs from the default is set. Ly's default of 6 moves to 4.9e-324, so
    // only token 0 of line index 11 differs, while r differs on both of its lines.
    ProjectRecord changed;
    for (const double v : edgesOf(f.range))
        if (const double kept = f.magnitude ? std::fabs(v) : v; kept != changed.*f.number) {
            changed.*f.number = kept;
            break;
        }
    const std::vector<std::string> before = splitLines(formatted(ProjectRecord{}));
    const std::vector<std::string> after = splitLines(formatted(changed));
    std::vector<Place> places;
    // Changing a number adds or removes no line, so the two files line up and are compared token
    // by token.
    for (std::size_t line = 0; line < before.size(); ++line) {
        const std::vector<std::string> a = tokensOf(before[line]);
        const std::vector<std::string> b = tokensOf(after[line]);
        for (std::size_t token = 0; token < a.size(); ++token)
            if (a[token] != b[token])
                places.push_back({line, token});
    }
    return places;
}

// A new project's file with the input at `places` written as `text`.
std::string fileWithValue(const std::vector<Place>& places, const std::string& text)
{
    // Every place gets the same text, so an input kept twice, like r, is given one consistent
    // value, and neither copy contradicts the other.
    std::vector<std::string> lines = splitLines(formatted(ProjectRecord{}));
    for (const Place& place : places) {
        std::vector<std::string> tokens = tokensOf(lines[place.line]);
        tokens[place.token] = text;
        lines[place.line] = joined(tokens);
    }
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Each range is inclusive where it says so: its edges are read, one step past
// is refused naming the line, for a hand-written file as for a saved one.
TEST(ProjectFileRead, EveryRangeEdgeIsReadAndOneStepPastIsRefused)
{
    for (const InputField& f : inputFields()) {
        if (!f.number)
            continue;
        SCOPED_TRACE(f.name);
        const std::vector<Place> places = placesOf(f);
        ASSERT_FALSE(places.empty());
        // The refusal names the input's first place, turned into a 1-based line number.
        const std::string at = "Project file \"x.osl\", line " + std::to_string(places.front().line + 1) + ": ";
        for (const double v : edgesOf(f.range)) {
            ProjectRecord record;
            // The value is written as its shortest text, which may use an exponent, as a
            // hand-written file might.
            const FileResult read = parseProjectFile(fileWithValue(places, shortest(v)), "x.osl", record);
            ASSERT_TRUE(read.ok) << read.message;
            EXPECT_TRUE(sameBits(record.*f.number, f.magnitude ? std::fabs(v) : v)) << shortest(v);
        }
        for (const double v : pastTheEdgesOf(f.range)) {
            ProjectRecord record = alteredRecord();
            const FileResult read = parseProjectFile(fileWithValue(places, shortest(v)), "x.osl", record);
            EXPECT_FALSE(read.ok) << shortest(v);
            // The message is built from the table: the input's description, its English range, and
            // the very text the file held.
            EXPECT_EQ(read.message,
                      at + f.description + " must be " + f.range.english() + ", not \"" + shortest(v) + "\".");
            expectSaidInEstonian(read, "x.osl");
            EXPECT_EQ(record, alteredRecord());

            ProjectRecord saved;
            // The raw value is saved, without taking the magnitude, and the save must refuse it
            // just as the reader did.
            saved.*f.number = v;
            std::string bytes;
            EXPECT_FALSE(formatProjectFile(saved, "x.osl", bytes).ok) << "the save refuses it too: " << shortest(v);
        }
    }
}

TEST(ProjectFileRead, RangesAsTheMessagesSayThem)
{
    struct Case {
        const char* name;
        std::string english;
        std::string estonian;
    };
    // The Estonian range is written with a decimal comma ("0,5") because the dialogs show it that
    // way. Ranges come in four forms: from–to, above–at most, at least–below, and symmetric from a
    // negative bound.
    const Case cases[] = {
        {"Ly", "above 0 and at most 1000", "suurem kui 0 ja kõige rohkem 1000"},
        {"fyk", "from 1 to 2000", "vahemikus 1 kuni 2000"},
        {"E", "from 1000 to 10000000", "vahemikus 1000 kuni 10000000"},
        {"NEd", "from -1000000000 to 1000000000", "vahemikus -1000000000 kuni 1000000000"},
        {"nu", "at least 0 and below 0.5", "vähemalt 0 ja väiksem kui 0,5"},
        {"gammaM0", "above 0 and at most 10", "suurem kui 0 ja kõige rohkem 10"},
        {"aw", "from 0 to 1000", "vahemikus 0 kuni 1000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inputField(c.name).range.english(), c.english);
        EXPECT_EQ(inputField(c.name).range.estonian(), c.estonian);
    }
}

// A file without a member line takes L LT = L z: an L z out of its range is
// refused on its own line, 12, not taken over.
TEST(ProjectFileRead, LzOutOfRangeWithoutAMemberLineIsRefusedOnLine12)
{
    const std::string at12 = "Project file \"x.osl\", line 12: buckling length Lz must be above 0 and at most 1000, ";
    struct Case {
        std::string line12;
        std::string message;
    };
    // Zero and negatives fall below the open lower end; 1000.0000000000001 and 1e9 lie above the
    // closed upper end.
    const Case cases[] = {
        {"6 0", at12 + "not \"0\"."},
        {"6 -2.5", at12 + "not \"-2.5\"."},
        {"6 1000.0000000000001", at12 + "not \"1000.0000000000001\"."},
        {"6 1e9", at12 + "not \"1e9\"."},
    };
    for (const Case& c : cases) {
        ProjectRecord record = alteredRecord();
        const FileResult read = parseProjectFile(defaultFileWith({{12, c.line12}}), "x.osl", record);
        EXPECT_FALSE(read.ok) << c.line12;
        EXPECT_EQ(read.message, c.message);
        EXPECT_EQ(record, alteredRecord());
    }
    ProjectRecord record;
    // Lz exactly 1000 is at the closed end and is accepted, and LLT takes it because the file has
    // no member line.
    ASSERT_TRUE(parseProjectFile(defaultFileWith({{12, "6 1000"}}), "x.osl", record).ok);
    EXPECT_EQ(record.LLT, 1000);
}

// --- Texts the file cannot hold ---------------------------------------------------

TEST(ProjectFileRead, ControlCharactersInTextsAreRefusedNamingTheLine)
{
    const std::string rolled = defaultFileWith({{11, "0 0 1"}});
    struct Case {
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {defaultFileWith({{1, "Arvutaja\x01"}}), "line 1: the text contains the control character U+0001."},
        {defaultFileWith({{2, std::string("T\0o", 3)}}), "line 2: the text contains the control character U+0000."},
        {defaultFileWith({{3, "Tellija \x1B[2J"}}), "line 3: the text contains the control character U+001B."},
        {defaultFileWith({{3, "a\rb"}}), "line 3: the text contains the control character U+000D."},
        {defaultFileWith({{4, "Omanik\x7F"}}), "line 4: the text contains the control character U+007F."},
        {defaultFileWith({{15, "EN\x1F"}}), "line 15: the text contains the control character U+001F."},
        // A UTF-8 file: U+0085 (C2 85) is a C1 control.
        {defaultFileWith({{2, "Töö \xC2\x85"}, {3, "Tellija"}}),
         "line 2: the text contains the control character U+0085."},
        {rolled + "profile HEA HEA\x07 200\r\n",
         "line 16: the profile number-list entry contains the control character U+0007."},
        {rolled + "profile HE\x08 HEA 200\r\n",
         "line 16: the profile type name contains the control character U+0008."},
    };
    // Each refusal must name its line, be given in Estonian, and leave the record as it was.
    for (const Case& c : cases) {
        ProjectRecord record = alteredRecord();
        const FileResult read = parseProjectFile(c.bytes, "x.osl", record);
        EXPECT_FALSE(read.ok) << c.message;
        EXPECT_EQ(read.message, "Project file \"x.osl\", " + c.message);
        expectSaidInEstonian(read, "x.osl");
        EXPECT_EQ(record, alteredRecord());
    }

    // A tab is text; Windows-1257's 80, 82 and 84 are €, ‚ and „, not controls.
    ProjectRecord record;
    ASSERT_TRUE(parseProjectFile(defaultFileWith({{2, "a\tb"}, {3, "\x80 \x82 \x84"}}), "x.osl", record).ok);
    EXPECT_EQ(record.jobName, "a\tb");
    EXPECT_EQ(record.client, "€ ‚ „");
}

TEST(ProjectFileFormat, SaveRefusesControlCharactersAndKeywordsAsTheReaderDoes)
{
    struct Case {
        std::function<void(ProjectRecord&)> change;
        std::string message;
    };
    // A text may not contain a control character, in either C0 or C1 form, and may not begin with
    // an extension keyword once its leading blanks and tabs are set aside. Otherwise the text,
    // once read back, would be taken for an extension line.
    const Case cases[] = {
        {[](ProjectRecord& r) { r.jobName = "a\x07z"; }, "the job name contains the control character U+0007."},
        {[](ProjectRecord& r) { r.client = "\x1B[31mpunane"; }, "the client contains the control character U+001B."},
        {[](ProjectRecord& r) { r.calculatedBy = "DEL\x7F"; },
         "the \"calculated by\" text contains the control character U+007F."},
        {[](ProjectRecord& r) { r.programOwner = "C1 \xC2\x9B"; },
         "the program owner contains the control character U+009B."},
        {[](ProjectRecord& r) { r.profileNorm = std::string("EN\0", 3); },
         "the profile standard contains the control character U+0000."},
        {[](ProjectRecord& r) { r = withProfile(r, 1, "HEA", "HEA\x1B 200"); },
         "the profile number-list entry contains the control character U+001B."},
        {[](ProjectRecord& r) { r.jobName = "member of staff"; },
         "the job name begins with \"member\", an extension line's keyword."},
        {[](ProjectRecord& r) { r.profileNorm = " \tprofile"; },
         "the profile standard begins with \"profile\", an extension line's keyword."},
        {[](ProjectRecord& r) { r.client = "summary"; },
         "the client begins with \"summary\", an extension line's keyword."},
    };
    for (const Case& c : cases) {
        ProjectRecord record;
        c.change(record);
        std::string bytes = "untouched";
        const FileResult result = formatProjectFile(record, "x.osl", bytes);
        EXPECT_EQ(result.message, "Cannot save \"x.osl\": " + c.message);
        expectSaidInEstonian(result, "x.osl");
        EXPECT_EQ(bytes, "untouched");
    }

    // A keyword inside a text, or a longer word, is text.
    ProjectRecord record;
    // A keyword inside a text, a longer word such as "summary1", and a capitalised "Profile" are
    // all texts, since keywords are matched whole and case-sensitively.
    record.jobName = "Members' hall, profile 2";
    record.client = "summary1";
    record.calculatedBy = "Profile";
    const std::string bytes = formatted(record);
    ProjectRecord opened;
    ASSERT_TRUE(parseProjectFile(bytes, "x.osl", opened).ok);
    EXPECT_EQ(opened, record);
}

// A line missing, or one put in the wrong place: an extension line where one
// of the fifteen should be is refused on that line, not read shifted.
TEST(ProjectFileRead, ExtensionKeywordOnAFixedLineIsRefusedNamingThatLine)
{
    // A rolled profile's line sixteen followed by the usual extension lines.
    const std::string rolledLines = "profile HEA HEA 200 \r\n" + defaultExtensionLines;
    struct Case {
        std::string bytes;
        int line;
        std::string keyword;
    };
    // In the first two cases a fixed line is removed, so the extension lines move up into the
    // fifteen. The others put a keyword line straight into a fixed line, even after blanks or a
    // tab.
    const Case cases[] = {
        // Line 15, the profile standard, missing: the profile line moves up.
        {firstLinesOfDefaultFile(14) + rolledLines, 15, "profile"},
        {firstLinesOfDefaultFile(13) + defaultExtensionLines, 14, "member"},
        {defaultFileWith({{12, defaultMemberLine}}), 12, "member"},
        {defaultFileWith({{5, "summary 1"}}), 5, "summary"},
        {defaultFileWith({{2, "summary 1"}}), 2, "summary"},
        {defaultFileWith({{4, " \tmember"}}), 4, "member"},
    };
    // The message names the line where the keyword stands, not a later line that fails to parse
    // because everything was read shifted.
    for (const Case& c : cases) {
        ProjectRecord record = alteredRecord();
        const FileResult read = parseProjectFile(c.bytes, "x.osl", record);
        EXPECT_FALSE(read.ok) << c.line;
        EXPECT_EQ(read.message, "Project file \"x.osl\", line " + std::to_string(c.line) + ": the extension line \"" +
                                    c.keyword + "\" stands where one of the fifteen fixed lines should be.");
        expectSaidInEstonian(read, "x.osl");
        EXPECT_EQ(record, alteredRecord());
    }
}

// A file that is UTF-8 (by its mark, or by being UTF-8 beyond ASCII) is read
// as such; a mark before bytes that are not UTF-8 is refused at line 1.
TEST(ProjectFileRead, Utf8FilesAndTheByteOrderMark)
{
    const std::string mark = "\xEF\xBB\xBF";
    const std::string utf8Lines = defaultFileWith({{2, "Tööd õhtuti"}, {3, "Šahti OÜ"}});
    struct Case {
        std::string bytes;
        std::string jobName;
    };
    // The file is read as UTF-8 with the mark, without the mark when its letters are UTF-8, and
    // with the mark when its text is plain ASCII. Without either, the file is read as
    // Windows-1257.
    const Case cases[] = {
        {mark + utf8Lines, "Tööd õhtuti"},
        {utf8Lines, "Tööd õhtuti"},
        {mark + defaultFileWith({{2, "Job"}, {3, "Client"}}), "Job"},
        // Windows-1257 as ever: F6 alone is not UTF-8.
        {defaultFileWith({{2, "T\xF6\xF6"
                              "d"}}),
         "Tööd"},
    };
    for (const Case& c : cases) {
        ProjectRecord record;
        const FileResult read = parseProjectFile(c.bytes, "x.osl", record);
        ASSERT_TRUE(read.ok) << read.message;
        EXPECT_EQ(record.jobName, c.jobName);
        EXPECT_EQ(record.calculatedBy, "....(arvutaja)");  // the mark is not part of line 1
    }

    // The profile line in UTF-8: Ü is C3 9C, where Windows-1257 has no 9C.
    ProjectRecord tube;
    // Section type 5 with a UTF-8 file, so the profile name is decoded as UTF-8 too.
    const std::string tubeFile = defaultFileWith({{2, "Job"}, {3, "Client"}, {11, "9 0 5"}});
    ASSERT_TRUE(parseProjectFile(tubeFile + "profile YMARTORU ÜT   168.3x5 \r\n", "x.osl", tube).ok);
    EXPECT_EQ(tube.profileName, "ÜT   168.3x5");

    for (const std::string& bytes : {mark + defaultFileBytes, mark + "\xF6\r\n"}) {
        ProjectRecord record = alteredRecord();
        const FileResult read = parseProjectFile(bytes, "x.osl", record);
        EXPECT_EQ(
            read.message,
            "Project file \"x.osl\", line 1: the file begins with a UTF-8 byte-order mark but is not UTF-8 text.");
        expectSaidInEstonian(read, "x.osl");
        EXPECT_EQ(record, alteredRecord());
    }
}

TEST(ProjectFileRead, WhereEachExtensionLineStood)
{
    ExtensionLinePlaces places;
    places.lines.push_back({"stale", 3});
    ProjectRecord record;
    const std::string bytes = defaultFileWith({{11, "0 0 1"}}) + "\r\nsummary 1\r\n \r\nprofile HEA HEA 200\r\n";
    ASSERT_TRUE(parseProjectFile(bytes, "x.osl", record, &places).ok);
    EXPECT_EQ(places.lineOf("summary"), 17);
    EXPECT_EQ(places.lineOf("profile"), 19);
    EXPECT_EQ(places.lineOf("member"), 0);
    EXPECT_EQ(places.lineOf("stale"), 0);
}

// The steel grade: its line only where there is one, read back as written,
// and its values for the thickest plate win over line 5's.
TEST(ProjectFileExtension, SteelLineReadBackAndItsValuesWin)
{
    ProjectRecord saved = alteredRecord();  // a girder with two webs, its plates 12, 14 and 6 mm
    saved.steelGrade = "S355NH EN 10210-1";
    saved.fyk = 355;
    saved.fuk = 490;
    // The grade is written as its own line, between summary and combinationsTable, and reads back
    // exactly.
    const std::string bytes = formatted(saved);
    const std::vector<std::string> lines = splitLines(bytes);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[19], "steel S355NH EN 10210-1 ");
    ProjectRecord opened;
    const FileResult read = parseProjectFile(bytes, "x.osl", opened);
    ASSERT_TRUE(read.ok) << read.message;
    EXPECT_EQ(opened, saved);
    EXPECT_EQ(splitLines(formatted(alteredRecord())).size(), 20u);  // free values: no line

    // Line 5 says 400 and 600; the girder's thickest plate is t1 = 50 mm, for
    // which S355 gives f y = 335 and f u = 470.
    const std::string girder =
        defaultFileWith({{5, "400 600 210000 0.3 7850 1 1 1.25 "}, {7, "1000 300 300 50 20 8 "}, {11, "2 3 6"}});
    // The grade alone, or with its standard and extra blanks. Each line is copied into a
    // std::string for the loop.
    for (const std::string line : {"steel S355 \r\n", "steel   S355   EN 10025-2\r\n"}) {
        ProjectRecord record = alteredRecord();
        const FileResult result = parseProjectFile(girder + line, "x.osl", record);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(record.fyk, 335) << line;
        EXPECT_EQ(record.fuk, 470) << line;
    }
}

TEST(ProjectFileExtension, SteelLineRefusedNamingFileAndLine)
{
    const std::string thick = defaultFileWith({{7, "1000 300 300 20 90 8 "}, {11, "2 3 6"}});  // t2 = 90 mm
    struct Case {
        std::string bytes;
        std::string message;
    };
    const std::string at16 = "Project file \"x.osl\", line 16: ";
    // An unknown grade, an empty grade, a grade found in more than one standard without its
    // standard named, a second steel line, and a plate thicker than the table allows.
    const Case cases[] = {
        {defaultFileBytes + "steel S999 \r\n", at16 + "unknown steel grade \"S999\"."},
        {defaultFileBytes + "steel \r\n", at16 + "the steel line has no steel grade."},
        {defaultFileBytes + "steel S355NH \r\n",
         at16 + "the steel grade \"S355NH\" is in EN 10210-1, EN 10219-1; name the standard after it."},
        {defaultFileBytes + "steel S355 \r\nsteel S235 \r\n",
         "Project file \"x.osl\", line 17: \"steel\" is given twice (first on line 16)."},
        {thick + "steel S355 \r\n", at16 + "EN 1993-1-1 Table 3.1 gives S355 EN 10025-2 for plates up to 80 mm; the "
                                           "bottom flange thickness t2 is 90 mm."},
    };
    for (const Case& c : cases) {
        ProjectRecord record = alteredRecord();
        const FileResult result = parseProjectFile(c.bytes, "x.osl", record);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(record, alteredRecord()) << c.message;
    }
    // The thickness refusal in Estonian, naming the same line, the table and the plate.
    ProjectRecord record;
    EXPECT_EQ(parseProjectFile(thick + "steel S355 \r\n", "x.osl", record).shown,
              "Projektifail \"x.osl\", rida 16: EN 1993-1-1 tabel 3.1 annab S355 EN 10025-2 väärtused paksuseni 80 "
              "mm, alumise vöö paksus t2 on aga 90 mm.");

    // What the reader refuses is not saved.
    ProjectRecord unknown = alteredRecord();
    // The save checks the grade against the same table as the reader and refuses with the same
    // reason.
    unknown.steelGrade = "S999";
    std::string bytes;
    EXPECT_EQ(formatProjectFile(unknown, "x.osl", bytes).message,
              "Cannot save \"x.osl\": unknown steel grade \"S999\".");
}

TEST_F(ProjectFileOnDisk, OnlyARegularFileIsAProject)
{
    // Three kinds of path that are not regular files: a pipe, a link to itself, and a link to a
    // pipe.
    ASSERT_EQ(::mkfifo(path("pipe.osl").c_str(), 0644), 0);
    // The link's relative target is its own name, so following it never ends and opening fails
    // with ELOOP.
    fs::create_symlink("loop.osl", path("loop.osl"));
    fs::create_symlink(path("pipe.osl"), path("to-pipe.osl"));
    struct Case {
        std::string file;
        std::string reason;
    };
    const Case cases[] = {
        {path("pipe.osl"), "it is not a regular file but a device or a pipe"},
        {path("to-pipe.osl"), "it is not a regular file but a device or a pipe"},
        {"/dev/null", "it is not a regular file but a device or a pipe"},
        {path("loop.osl"), std::generic_category().message(ELOOP)},
    };
    // The pipe is refused both directly and through a link, so the link is followed before the
    // file type is checked.
    for (const Case& c : cases) {
        ProjectRecord record = alteredRecord();
        const FileResult read = readProjectFile(c.file, record);
        EXPECT_EQ(read.message, "Cannot open project file \"" + c.file + "\": " + c.reason + ".");
        expectSaidInEstonian(read, c.file);
        EXPECT_EQ(record, alteredRecord());
    }
}

}  // namespace

// --- Load combinations -------------------------------------------------------

namespace {

// Builds `count` combinations whose values move with the index k, so each differs from the others.
// With k = 1, for example, the values are -99, 11.5 and 300.333…, the last needing more than six
// decimals. For more than two combinations, the second gets Estonian letters and the third a name
// of 40 characters.
ProjectRecord withCombinations(std::size_t count)
{
    ProjectRecord r;
    std::vector<LoadCombination> all;
    for (std::size_t i = 0; i < count; ++i) {
        const double k = static_cast<double>(i);
        all.push_back(
            {"KK " + std::to_string(i + 1), -100 + k, 10.5 + k, 2, 0.25, 300 + k / 3, -0.5, 0.75, 400 + k, k});
    }
    all[0].name = "ULS 1";
    if (count > 2) {
        all[1].name = "Põhikomb. ÕÄÖÜ šž 2";  // Estonian letters and blanks inside
        all[2].name = std::string(40, 'x');   // the longest name
    }
    // setCombinations puts the first combination into the record's own force fields, where the
    // fifteen lines hold it, and the rest into moreCombinations.
    setCombinations(r, all);
    return r;
}

}  // namespace

TEST(ProjectFileCombinations, ManyCombinationsRoundTripAfterTheFifteenLines)
{
    // 500 combinations: the first lives in the fixed lines, and each of the other 499 takes a line
    // of its own.
    const ProjectRecord saved = withCombinations(500);
    const std::string bytes = formatted(saved);
    const std::vector<std::string> lines = splitLines(bytes);
    // Line 6 and the others hold the first; its name has a line, the rest one line each.
    EXPECT_EQ(lines[5], "10.500000 2.000000 0.250000 300.000000 -100.000000 ");
    EXPECT_EQ(lines[19], "combinationName ULS 1 ");
    EXPECT_EQ(lines[21],
              "combination -99.000000 11.500000 2.000000 0.250000 300.3333333333333 -0.500000 0.750000 401.000000 "
              "1.000000 P\xF5hikomb. \xD5\xC4\xD6\xDC \xF0\xFE 2 ");
    // 21 lines before the extra combinations, and one line for each of the 499 others.
    ASSERT_EQ(lines.size(), 22u + 498u);

    ProjectRecord opened;
    const FileResult read = parseProjectFile(bytes, "x.osl", opened);
    ASSERT_TRUE(read.ok) << read.message;
    EXPECT_EQ(opened, saved);
    EXPECT_EQ(combinationsOf(opened), combinationsOf(saved));

    // A fifteen-line reader's view: the file's first combination is the project's forces.
    ProjectRecord fifteen;
    ASSERT_TRUE(parseProjectFile(defaultFileBytes, "x.osl", fifteen).ok);
    ASSERT_EQ(combinationCount(fifteen), 1u);
    EXPECT_EQ(firstCombination(fifteen).name, "KK1");
    EXPECT_EQ(firstCombination(fifteen).MyEd, 350);
}

TEST(ProjectFileCombinations, HandWrittenLinesTrimNamesAndTakeMagnitudes)
{
    // combinationName is trimmed at both ends. The combination's name keeps its inner double blank
    // but loses its outer blanks. The second and fifth values are taken as magnitudes, -20 and -6
    // becoming 20 and 6, while the seventh value, -1, keeps its sign.
    ProjectRecord r;
    const std::string bytes =
        defaultFileBytes + "combinationName   Alus  \r\ncombination 5 -20 3 4 -6 0.5 -1 7 8   Tuul  x  \r\n";
    ASSERT_TRUE(parseProjectFile(bytes, "x.osl", r).ok);
    ASSERT_EQ(combinationCount(r), 2u);
    EXPECT_EQ(r.combinationName, "Alus");
    const LoadCombination expected{"Tuul  x", 5, 20, 3, 4, 6, 0.5, -1, 7, 8};
    EXPECT_EQ(r.moreCombinations[0], expected);
}

TEST(ProjectFileCombinations, DamagedRepeatedAndTooManyAreRefusedNamingTheLine)
{
    // A valid combination line missing only its name; each case appends one.
    const std::string c = "combination 1 2 3 4 5 0 0 0 0 ";
    struct Case {
        std::string after15;
        std::string message;
    };
    // A duplicate name is reported on the line of its second use, and the first combination's
    // default name, KK1, counts as taken. Names may have at most 40 characters.
    const Case cases[] = {
        {c + "A\r\n" + c + "B\r\n" + c + "A\r\n",
         "Project file \"x.osl\", line 18: the combination name \"A\" is given twice."},
        {"combinationName A\r\n" + c + "A\r\n",
         "Project file \"x.osl\", line 17: the combination name \"A\" is given twice."},
        {c + "KK1\r\n", "Project file \"x.osl\", line 16: the combination name \"KK1\" is given twice."},
        {"combination 1 2 x 4 5 0 0 0 0 A\r\n", "Project file \"x.osl\", line 16: \"x\" is not a number."},
        {"combination 1 2 3 4 5 0 0 0 0\r\n", "Project file \"x.osl\", line 16: the combination has no name."},
        {"combination 1 2 3 4 5 0 0 0\r\n",
         "Project file \"x.osl\", line 16: the combination line has no span force FEd."},
        {"combination 1 2 3 4 5 2 0 0 0 A\r\n", "Project file \"x.osl\", line 16: end-moment ratio psi must be "},
        {"combination 1 2 3 4 5 0 0 -1 0 A\r\n",
         "Project file \"x.osl\", line 16: the support reaction R must not be negative, not \"-1\"."},
        {c + std::string(41, 'n') + "\r\n",
         "Project file \"x.osl\", line 16: the combination name is longer than 40 characters."},
        {"combinationName " + std::string(41, 'n') + "\r\n",
         "Project file \"x.osl\", line 16: the combination name is longer than 40 characters."},
    };
    // Only the start of each message is compared, so a case can give just the beginning of a range
    // message.
    for (const Case& k : cases) {
        ProjectRecord r = alteredRecord();
        const FileResult result = parseProjectFile(defaultFileBytes + k.after15, "x.osl", r);
        EXPECT_FALSE(result.ok) << k.after15;
        EXPECT_EQ(result.message.substr(0, k.message.size()), k.message) << result.message;
        EXPECT_EQ(r, alteredRecord());
    }

    // Ten thousand in all open; one more is refused with the limit, on the line of the one too many.
    std::string many = defaultFileBytes;
    for (int i = 2; i <= maxCombinations; ++i)
        many += c + "K" + std::to_string(i) + "\r\n";
    ProjectRecord r;
    const FileResult tenThousand = parseProjectFile(many, "x.osl", r);
    ASSERT_TRUE(tenThousand.ok) << tenThousand.message;
    EXPECT_EQ(combinationCount(r), 10000u);
    std::string bytes;
    // Ten thousand combinations are at the limit, and saving them succeeds.
    ASSERT_TRUE(formatProjectFile(r, "x.osl", bytes).ok);
    many += c + "K10001\r\n";
    const FileResult over = parseProjectFile(many, "x.osl", r);
    EXPECT_EQ(over.message, "Project file \"x.osl\", line 10015: more than 10 000 load combinations (the limit is "
                            "10 000).");
    // One combination past the limit added in memory: the save refuses it as the reader does.
    r.moreCombinations.push_back({"K10001", 1, 2, 3, 4, 5, 0, 0, 0, 0});
    EXPECT_FALSE(formatProjectFile(r, "x.osl", bytes).ok);
}

}  // namespace rivo
