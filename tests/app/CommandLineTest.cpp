#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../report/XlsxReader.h"
#include "ProgramRun.h"

namespace rivo {

namespace {

using Outcome = testing::ProgramOutcome;
using testing::contentsOf;
using testing::runProgram;

const QString example = QStringLiteral(RIVO_SOURCE_DIR "/examples/welded-girder.osl");

}  // namespace

TEST(CommandLine, UnreadableProjectsExitTwoNamingTheFileAndWriteNothing)
{
    QTemporaryDir dir;
    // A project cut off after its ninth line.
    QFile source(example);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = source.readAll().split('\n');
    QFile truncated(dir.filePath("cut.osl"));
    ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
    for (int i = 0; i < 9; ++i)
        truncated.write(lines[i] + '\n');
    truncated.close();

    struct Case {
        QString file;
        QString mustSay;
    } cases[] = {{"missing.osl", "missing.osl"}, {"cut.osl", "line 10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Outcome r = runProgram({"--export", "bad.json", "--export", "bad.pdf", c.file}, dir.path());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(c.file)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.mustSay)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains('\n')) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath("bad.json")));
        EXPECT_FALSE(QFile::exists(dir.filePath("bad.pdf")));
    }

    const Outcome unknown = runProgram({"--export", "r.pdf", "--export", "r.doc", example}, dir.path());
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("r.doc"));
    EXPECT_FALSE(QFile::exists(dir.filePath("r.pdf")));
}

TEST(CommandLine, SeveralExportsAtOnce)
{
    QTemporaryDir dir;
    const Outcome r = runProgram({"--export", "out.json", "--export", "out.txt", "--export", "out.pdf", "--export",
                                  "out.png", "--all-sections", example},
                                 dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const char* name : {"out.json", "out.txt", "out.pdf", "out-1.png"})
        EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name;

    QFile json(dir.filePath("out.json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QByteArray values = json.readAll();
    EXPECT_TRUE(values.contains("\"sectionType\": 6"));
    EXPECT_TRUE(values.contains("\"pageCount\": "));
    // The girder's section is recomputed from its plates on opening.
    EXPECT_TRUE(values.contains("\"Iy\": 3471424000.0,"));  // integral doubles print with ".0"
    EXPECT_TRUE(values.contains("\"classN\": 4,"));
    EXPECT_TRUE(values.contains("\"zcEff\": 492.398"));  // the hole between the effective parts

    QFile txt(dir.filePath("out.txt"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(txt.readAll());
    EXPECT_TRUE(text.contains("ARVUTUSLIKUD SISEJÕUD"));
    EXPECT_TRUE(text.contains("γ M0"));
}

TEST(CommandLine, RolledProjectsLoadTheirProfileFromTheLibrary)
{
    QTemporaryDir dir;
    const QString hea = QStringLiteral(RIVO_SOURCE_DIR "/examples/hea-column.osl");
    const Outcome r = runProgram({"--export", "hea.json", hea}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile json(dir.filePath("hea.json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QByteArray values = json.readAll();
    EXPECT_TRUE(values.contains("\"profileName\": \"HEA 300\""));
    EXPECT_TRUE(values.contains("\"geoType\": 1"));
    EXPECT_TRUE(values.contains("\"webShearBuckling\""));  // rolled I sections get 4.5 and 4.6
    EXPECT_TRUE(values.contains("\"stiffeners\""));

    // A library that is not there: refused, naming the project, nothing written.
    const Outcome missing = runProgram({"--profiles", dir.filePath("nowhere"), "--export", "x.json", hea}, dir.path());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains("hea-column.osl")) << missing.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("x.json")));
}

TEST(CommandLine, RolledProjectsFindTheirProfileByName)
{
    // The HEA column (HEA 300 at positions 0, 10) with the profile's name, and
    // a library where HEB comes first: by the positions alone it would be HEB 300.
    QTemporaryDir dir;
    QFile source(QStringLiteral(RIVO_SOURCE_DIR "/examples/hea-column.osl"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // The example's fifteen lines, without the profile line it carries.
    const QByteArray all = source.readAll();
    const QByteArray fifteen = all.left(all.indexOf("profile "));
    const auto writeProject = [&](const QString& name, const QByteArray& profileLine) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fifteen + profileLine);
    };
    writeProject("hea.osl", "profile HEA HEA 300 \r\n");
    writeProject("gone.osl", "profile HEA HEA 999 \r\n");
    const QString library = dir.filePath("Teek");
    ASSERT_TRUE(QDir().mkpath(library));
    QFile index(library + "/profdef.txt");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("PROFIILID 2\r\nHEB heb.prf\r\nHEA hea.prf\r\n");
    index.close();
    for (const char* table : {"hea.prf", "heb.prf"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(RIVO_SOURCE_DIR "/Profiilid/") + table, library + '/' + table));

    const Outcome found = runProgram({"--profiles", library, "--export", "hea.json", "hea.osl"}, dir.path());
    ASSERT_EQ(found.exitCode, 0) << found.err.toStdString();
    QFile json(dir.filePath("hea.json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QByteArray values = json.readAll();
    EXPECT_TRUE(values.contains("\"profileName\": \"HEA 300\"")) << values.left(2000).toStdString();
    EXPECT_TRUE(values.contains("\"profileTypeIndex\": 1,"));  // HEA is the second type there

    // Not in the library: refused, naming the profile and the library, nothing written.
    const Outcome missing =
        runProgram({"--profiles", library, "--export", "x.json", "--export", "x.pdf", "gone.osl"}, dir.path());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains("gone.osl")) << missing.err.toStdString();
    EXPECT_TRUE(missing.err.contains("\"HEA 999\"")) << missing.err.toStdString();
    EXPECT_TRUE(missing.err.contains("line 16")) << missing.err.toStdString();  // where the profile line stands
    EXPECT_TRUE(missing.err.contains("\"" + library + "\"")) << missing.err.toStdString();
    EXPECT_FALSE(missing.err.contains('\n')) << missing.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("x.json")));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));
}

}  // namespace rivo

namespace rivo {

// The examples folder as a table: one row per project by name, against the
// table kept with the tests. Its numbers are those of each report's printed
// verdicts (checked by hand in the check tests): e.g. the rectangular tube's
// (6.61) at 0.86, the two-web girder's end post reaction at 0.56.
TEST(CommandLine, SummaryOfTheExamplesFolder)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("summary.csv");
    const Outcome r = runProgram({"--summary", csv, "examples"}, QStringLiteral(RIVO_SOURCE_DIR));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(contentsOf(csv), contentsOf(QStringLiteral(RIVO_SOURCE_DIR "/tests/app/expected/examples-summary.csv")));
}

// The examples folder as a workbook: the window's columns, the rows in file
// order as the CSV has them, η a number, the forces and the date of writing
// on "Andmed". A workbook that cannot be written is said, exit status 1.
TEST(CommandLine, SummaryAsAWorkbook)
{
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("summary.xlsx");
    const Outcome r = runProgram({"--summary", xlsx, "examples"}, QStringLiteral(RIVO_SOURCE_DIR));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const std::map<std::string, std::string> parts = testing::unzip(contentsOf(xlsx).toStdString());
    ASSERT_TRUE(parts.count("xl/worksheets/sheet1.xml") && parts.count("xl/worksheets/sheet2.xml"));
    const std::string& sheet = parts.at("xl/worksheets/sheet1.xml");
    auto text = [&](const std::string& in, const std::string& ref) {
        return testing::sharedString(parts, testing::cellAt(in, ref).value);
    };
    EXPECT_EQ(text(sheet, "A1"), "η");
    EXPECT_EQ(text(sheet, "B1"), "otsus");
    EXPECT_EQ(text(sheet, "C1"), "fail");
    // The CSV's first and last rows: channel-beam 0.92, welded-girder 1.53.
    EXPECT_EQ(text(sheet, "C2"), "examples/channel-beam.osl");
    EXPECT_EQ(text(sheet, "C10"), "examples/welded-girder.osl");
    EXPECT_EQ(text(sheet, "B10"), "Ei rahulda!");
    const testing::XlsxCell eta = testing::cellAt(sheet, "A10");
    EXPECT_EQ(eta.type, "");
    EXPECT_NEAR(std::stod(eta.value), 1.53, 0.005);
    EXPECT_EQ(testing::styleOf(parts, eta.style).numberFormat, "0.00");
    EXPECT_EQ(testing::styleOf(parts, eta.style).fontColour, "FFFF0000");
    EXPECT_NE(sheet.find("<autoFilter ref=\"A1:J10\""), std::string::npos);

    // The welded girder's forces as its file gives them (M y,Ed 350 kNm, N Ed 1200 kN).
    const std::string& data = parts.at("xl/worksheets/sheet2.xml");
    EXPECT_EQ(text(data, "A10"), "examples/welded-girder.osl");
    EXPECT_EQ(testing::cellAt(data, "B10").value, "350");
    EXPECT_EQ(testing::cellAt(data, "E10").value, "1200");
    EXPECT_TRUE(text(data, "A12").starts_with("RIVOVUVOVO "));
    // Excel counts days from 30 December 1899; the run may have crossed midnight.
    const testing::XlsxCell date = testing::cellAt(data, "B12");
    const qint64 today = QDate(1899, 12, 30).daysTo(QDate::currentDate());
    EXPECT_TRUE(date.value == std::to_string(today) || date.value == std::to_string(today - 1)) << date.value;
    EXPECT_EQ(testing::styleOf(parts, date.style).numberFormat, "dd.mm.yyyy");

    const Outcome missing =
        runProgram({"--summary", "no/such/folder/s.xlsx", "examples"}, QStringLiteral(RIVO_SOURCE_DIR));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("\"no/such/folder/s.xlsx\"")) << missing.err.toStdString();
    EXPECT_FALSE(missing.err.contains('\n')) << missing.err.toStdString();
}

// A damaged project gets its row with the reason --export gives, the others
// are written all the same, and the run ends with status 2. Reports go beside
// the projects for every --export format.
TEST(CommandLine, SummaryWithADamagedProjectAndReportsBeside)
{
    QTemporaryDir dir;
    for (const char* name : {"welded-girder.osl", "two-web-girder.osl"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(RIVO_SOURCE_DIR "/examples/") + name, dir.filePath(name)));
    QFile broken(dir.filePath("a-broken.osl"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("only a line\r\n");
    broken.close();

    const Outcome r = runProgram({"--summary", "out.csv", "--export", "json", "--export", ".txt", "."}, dir.path());
    EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
    const QList<QByteArray> rows = contentsOf(dir.filePath("out.csv")).split('\n');
    ASSERT_EQ(rows.size(), 5);  // header, three projects, the empty rest after the last line end
    EXPECT_EQ(rows[0], "fail,töö nimi,ristlõige,teras,kombinatsioon,määrav kontroll,EN punkt,η,otsus,märkus\r");
    // The folder's files by name, joined to it as given.
    EXPECT_TRUE(rows[1].startsWith("./a-broken.osl,,,,,,,,,")) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].contains("line 2")) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].startsWith("./two-web-girder.osl,Laohoone katuse kandur K-2,kahe seinaga keevisprofiil "
                                   "800×400,S355,KK1,"));
    EXPECT_TRUE(rows[3].startsWith("./welded-girder.osl,....(töö nimi),keevisprofiil 1000×300,S355,"));
    for (const char* report : {"welded-girder.json", "welded-girder.txt", "two-web-girder.json", "two-web-girder.txt"})
        EXPECT_TRUE(QFile::exists(dir.filePath(report))) << report;
    EXPECT_FALSE(QFile::exists(dir.filePath("a-broken.json")));

    // Files given one by one keep their order and names; an unknown format
    // is refused before anything is written.
    const Outcome two = runProgram({"--summary", "two.csv", "welded-girder.osl", "two-web-girder.osl"}, dir.path());
    EXPECT_EQ(two.exitCode, 0);
    const QList<QByteArray> twoRows = contentsOf(dir.filePath("two.csv")).split('\n');
    ASSERT_EQ(twoRows.size(), 4);
    EXPECT_TRUE(twoRows[1].startsWith("welded-girder.osl,"));
    EXPECT_TRUE(twoRows[2].startsWith("two-web-girder.osl,"));
    const Outcome bad = runProgram({"--summary", "bad.csv", "--export", "doc", "welded-girder.osl"}, dir.path());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_FALSE(QFile::exists(dir.filePath("bad.csv")));
}

// --combinations: a frame analysis's combinations replace the project's own
// in the report, the JSON and the summary; --save writes them into the
// project; a faulty CSV refuses the run before anything is written.
TEST(CommandLine, CombinationsFromACsvReplaceTheProjectsOwn)
{
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // The semicolon dialect with decimal commas; ψ, ψ z, R and F from the project.
    write("c.csv", "nimi;N;My;Mz;Vy;Vz\r\nALK 1;1200;350;50;0;1350\r\n\"Tuul; vasak\";-80,5;120;0;0;400,25\r\n"
                   "Lumi;900;500,5;10;0;1700\r\n");
    const QString girder = QStringLiteral(RIVO_SOURCE_DIR "/examples/welded-girder.osl");
    const Outcome r =
        runProgram({"--combinations", "c.csv", "--export", "a.json", "--save", "b.osl", girder}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray json = contentsOf(dir.filePath("a.json"));
    EXPECT_TRUE(json.contains("\"name\": \"Tuul; vasak\",\n        \"NEd\": -80.5,")) << json.toStdString();
    EXPECT_TRUE(json.contains("\"combination\": \"Lumi\"")) << "the largest moment governs something";
    // The saved project holds them after its fifteen lines, the first where it always stood.
    const QByteArray saved = contentsOf(dir.filePath("b.osl"));
    EXPECT_TRUE(saved.contains("\r\n350.000000 50.000000 0.000000 1350.000000 1200.000000 \r\n"));
    EXPECT_TRUE(saved.contains("combinationName ALK 1 \r\n"));
    EXPECT_TRUE(saved.contains("combination 900.000000 500.500000 10.000000 0.000000 1700.000000 1.000000 "
                               "1.000000 1560.000000 0.000000 Lumi \r\n"));
    // The summary names the governing check's combination.
    const Outcome sum = runProgram({"--combinations", "c.csv", "--summary", "s.csv", girder}, dir.path());
    EXPECT_EQ(sum.exitCode, 0) << sum.err.toStdString();
    EXPECT_TRUE(contentsOf(dir.filePath("s.csv")).contains(",S355,Lumi,"))
        << contentsOf(dir.filePath("s.csv")).toStdString();

    struct Refusal {
        QByteArray csv;
        const char* message;
    };
    const Refusal refusals[] = {
        {"nimi,N,My,Mz,Vy,Vz\nA,1,2,3,4,x\n", "d.csv:2: column 6 (Vz): \"x\" is not a number"},
        {"nimi,N,My,Mz,Vy,Vz\nA,1,2,3,4,5\nA,1,2,3,4,5\n",
         "d.csv:3: column 1 (nimi): the combination name \"A\" is given twice (first on line 2)"},
        {"nimi,N,My,Mz,Vy\nA,1,2,3,4\n", "d.csv:1: column 6 (Vz)"},
        {"nimi,N,My,Mz,Vy,Vz\n", "d.csv:1: column 1 (nimi): the file has no data rows, only the header"},
    };
    for (const Refusal& k : refusals) {
        write("d.csv", k.csv);
        const Outcome bad = runProgram({"--combinations", "d.csv", "--export", "x.json", girder}, dir.path());
        EXPECT_EQ(bad.exitCode, 2) << k.message;
        EXPECT_TRUE(bad.err.startsWith(QString::fromUtf8(k.message))) << bad.err.toStdString();
        EXPECT_EQ(bad.err.count(QLatin1Char('\n')), 0) << bad.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath("x.json")));
        const Outcome badSummary = runProgram({"--combinations", "d.csv", "--summary", "y.csv", girder}, dir.path());
        EXPECT_EQ(badSummary.exitCode, 2);
        EXPECT_FALSE(QFile::exists(dir.filePath("y.csv")));
    }

    // Without an output they would be ignored by the window: refused instead.
    for (const QStringList& args : {QStringList{"--combinations", "c.csv", girder}, {"--all-combinations", girder}}) {
        const Outcome alone = runProgram(args, dir.path());
        EXPECT_EQ(alone.exitCode, 2);
        EXPECT_EQ(alone.err,
                  "rivovuvovo: --combinations and --all-combinations go with --export, --save or --summary.");
    }
}

// --all-combinations prints the calculation sections once for each
// combination, in order; the JSON's checks and summary stay those of the
// governing combinations, and each combination's checks come beside them.
TEST(CommandLine, AllCombinationsPrintEachOnceAndChangeNoVerdict)
{
    QTemporaryDir dir;
    const QString column = QStringLiteral(RIVO_SOURCE_DIR "/examples/frame-column.osl");
    const Outcome one = runProgram({"--export", "one.json", "--export", "one.txt", column}, dir.path());
    const Outcome all =
        runProgram({"--all-combinations", "--export", "all.json", "--export", "all.txt", column}, dir.path());
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    const QString text = QString::fromUtf8(contentsOf(dir.filePath("all.txt")));
    qsizetype from = 0;
    for (int i = 1; i <= 12; ++i) {
        const qsizetype at = text.indexOf(QStringLiteral("\nKOMBINATSIOON ULS-%1 ").arg(i), from);
        EXPECT_GT(at, from) << i;
        from = at;
    }
    EXPECT_EQ(text.count(QStringLiteral("KOORMUSKOMBINATSIOONID")), 1);
    EXPECT_EQ(text.count(QStringLiteral("KOKKUVÕTE")), 1);
    EXPECT_EQ(QString::fromUtf8(contentsOf(dir.filePath("one.txt"))).count(QStringLiteral("\nKOMBINATSIOON ")), 0);

    const QByteArray oneJson = contentsOf(dir.filePath("one.json"));
    const QByteArray allJson = contentsOf(dir.filePath("all.json"));
    auto between = [](const QByteArray& json, const char* from, const char* to) {
        const qsizetype start = json.indexOf(from);
        return json.mid(start, json.indexOf(to, start) - start);
    };
    EXPECT_EQ(between(allJson, "\"checks\"", "\"summary\""), between(oneJson, "\"checks\"", "\"summary\""));
    EXPECT_EQ(between(allJson, "\"summary\"", "\"combinations\": ["),
              between(oneJson, "\"summary\"", "\"combinations\": ["));
    EXPECT_FALSE(oneJson.contains("\"combinationChecks\""));
    EXPECT_TRUE(allJson.contains("\"combinationChecks\""));
    EXPECT_EQ(allJson.count("\"combination\": \"ULS-12 montaaž\""),
              oneJson.count("\"combination\": \"ULS-12 montaaž\"") + 9)
        << "each block of its checks names it";
}

}  // namespace rivo
