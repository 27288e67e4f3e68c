#include <gtest/gtest.h>

#include <cstring>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>

#include "ProgramRun.h"

namespace rivo {

using testing::contentsOf;
using testing::runProgram;
using testing::runScript;

namespace {

const QString examples = QStringLiteral(RIVO_SOURCE_DIR "/examples/");

// Every file under `root` (links as what they point to) with a hash of its
// bytes, so that a refused run can be shown to have written nothing.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        files[QDir(root).relativeFilePath(path)] =
            info.isSymLink() ? "link to " + info.symLinkTarget().toUtf8()
                             : QCryptographicHash::hash(contentsOf(path), QCryptographicHash::Sha1);
    }
    return files;
}

// A folder with the project p.osl and a copy of the profile library in lib/.
struct RunFolder {
    QTemporaryDir dir;
    RunFolder()
    {
        QFile::copy(examples + "welded-girder.osl", dir.filePath("p.osl"));
        QDir().mkpath(dir.filePath("lib"));
        for (const QString& name : QDir(QStringLiteral(RIVO_SOURCE_DIR "/Profiilid")).entryList(QDir::Files))
            QFile::copy(QStringLiteral(RIVO_SOURCE_DIR "/Profiilid/") + name, dir.filePath("lib/" + name));
    }
    QString path() const
    {
        return dir.path();
    }
};

bool isValidUtf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).toUtf8() == bytes && !bytes.contains("\xEF\xBF\xBD");
}

// Control bytes other than tab, carriage return and line feed.
bool holdsControlBytes(const QByteArray& bytes)
{
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F)
            return true;
    }
    return false;
}

}  // namespace

// Every output of a run is compared with every input (the projects and the
// library's files) before anything is written: a clash refuses the whole run.
TEST(BatchSafety, NoOutputOfARunIsOneOfItsInputs)
{
    struct Case {
        const char* what;
        const char* script;  // "$0" is the program
        std::vector<const char*> mustSay;
    } cases[] = {
        {"the summary's output forgotten",
         R"(cp p.osl q.osl && "$0" --summary p.osl q.osl)",
         {"the summary's output must be a .csv or .xlsx file, not \"p.osl\""}},
        {"a workbook over a project of the run",
         R"(cp p.osl s.xlsx && "$0" --summary s.xlsx p.osl s.xlsx)",
         {"\"s.xlsx\" would overwrite the input \"s.xlsx\""}},
        {"a workbook through a link to a project",
         R"(cp p.osl q.osl && ln -s q.osl s.xlsx && "$0" --summary s.xlsx p.osl)",
         {"\"s.xlsx\"", "project file"}},
        {"a project named like its own report",
         R"(cp p.osl p.txt && "$0" --summary s.CSV --export txt p.txt)",
         {"\"p.txt\" would overwrite the input \"p.txt\""}},
        {"an export over the library's index",
         R"("$0" --profiles lib --export lib/profdef.txt p.osl)",
         {"\"lib/profdef.txt\""}},
        {"an export that is a hard link to a library table",
         R"(ln lib/hea.prf r.json && "$0" --profiles lib --export r.json p.osl)",
         {"\"r.json\"", "\"lib/hea.prf\""}},
        {"an export that is a link to the project", R"(ln -s p.osl r.pdf && "$0" --export r.pdf p.osl)", {"\"r.pdf\""}},
        {"an export that is a dangling link to a project file",
         R"(ln -s other.osl r.pdf && "$0" --export r.pdf p.osl)",
         {"\"r.pdf\"", "project file"}},
        {"a PNG page that is a project of the run",
         R"(cp p.osl p-3.png && "$0" --summary s.csv --export png p.osl p-3.png)",
         {"\"p-3.png\""}},
        {"the summary through a link to a project",
         R"(cp p.osl q.osl && ln -s q.osl s.csv && "$0" --summary s.csv p.osl)",
         {"\"s.csv\""}},
        {"a project saved over itself through ..", R"("$0" --save lib/../p.osl p.osl)", {"\"lib/../p.osl\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder folder;
        // The files as the case's own set-up leaves them, before the program runs.
        const QString script = QString::fromUtf8(c.script);
        const int program = script.indexOf(QStringLiteral("\"$0\""));
        ASSERT_EQ(runScript(script.left(program) + "true", folder.path()).exitCode, 0);
        const QMap<QString, QByteArray> before = snapshot(folder.path());

        const testing::ProgramOutcome r = runScript(script.mid(program), folder.path());
        EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
        for (const char* words : c.mustSay)
            EXPECT_TRUE(r.err.contains(QString::fromUtf8(words))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains('\n')) << r.err.toStdString();
        EXPECT_EQ(snapshot(folder.path()), before) << "the refused run wrote or changed a file";
    }
}

// A report that cannot be written, or would go through a link, is said in
// its project's row; the other projects are done, the table is written and
// the run ends with status 2.
TEST(BatchSafety, ABatchFinishes)
{
    RunFolder folder;
    const QString d = folder.path();
    for (const char* name : {"a.osl", "b.osl", "c.osl", "D.OSL"})
        ASSERT_TRUE(QFile::copy(examples + "two-web-girder.osl", d + '/' + name));
    QFile kept(d + "/t.png");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("keep");
    kept.close();
    // a's report would replace a folder; b's goes through a dangling link;
    // c's second page through a link to t.png.
    const testing::ProgramOutcome r =
        runScript("mkdir a.pdf && ln -s nowhere.pdf b.pdf && ln -s t.png c-2.png && "
                  R"("$0" --summary s.csv --export pdf --export png a.osl b.osl c.osl D.OSL)",
                  d);
    EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
    const QList<QByteArray> rows = contentsOf(d + "/s.csv").split('\n');
    ASSERT_EQ(rows.size(), 6) << contentsOf(d + "/s.csv").toStdString();
    EXPECT_TRUE(rows[1].startsWith("a.osl,")) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].contains("aruannet ei õnnestunud kirjutada: ")) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].contains("a.pdf")) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].contains("aruannet ei õnnestunud kirjutada: ")) << rows[2].toStdString();
    EXPECT_TRUE(rows[2].contains("b.pdf")) << rows[2].toStdString();
    EXPECT_TRUE(rows[3].contains("c-2.png")) << rows[3].toStdString();
    EXPECT_TRUE(rows[4].startsWith("D.OSL,")) << rows[4].toStdString();
    EXPECT_FALSE(rows[4].contains("aruannet")) << rows[4].toStdString();
    EXPECT_FALSE(QFile::exists(d + "/nowhere.pdf"));
    EXPECT_EQ(contentsOf(d + "/t.png"), "keep");
    EXPECT_FALSE(QFile::exists(d + "/c-1.png"));
    for (const char* written : {"a-1.png", "b-1.png", "c.pdf", "D.pdf", "D-1.png"})
        EXPECT_TRUE(QFile::exists(d + '/' + written)) << written;

    // A table that cannot be written: refused before any report is written.
    const testing::ProgramOutcome noTable = runProgram({"--summary", "none/s.csv", "--export", "json", "a.osl"}, d);
    EXPECT_EQ(noTable.exitCode, 1) << noTable.err.toStdString();
    EXPECT_TRUE(noTable.err.contains("none/s.csv")) << noTable.err.toStdString();
    EXPECT_FALSE(QFile::exists(d + "/a.json"));

    // No project found: refused naming the folder, no table.
    ASSERT_TRUE(QDir(d).mkdir("empty"));
    const testing::ProgramOutcome none = runProgram({"--summary", "e.csv", "empty"}, d);
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_TRUE(none.err.contains("\"empty\"")) << none.err.toStdString();
    EXPECT_FALSE(QFile::exists(d + "/e.csv"));
}

// Pages of an earlier, longer export go in a batch as in a single export,
// and the batch says so on standard error.
TEST(BatchSafety, ABatchSaysWhichOldPagesItRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(examples + "two-web-girder.osl", dir.filePath("p.osl")));
    const testing::ProgramOutcome first = runProgram({"--export", "p.png", "p.osl"}, dir.path());
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    ASSERT_TRUE(QFile::exists(dir.filePath("p-3.png")));

    // The same project printing no section: one page.
    QList<QByteArray> lines = contentsOf(dir.filePath("p.osl")).split('\n');
    lines[13] = "0 0 0 0 0 0 0 0 0 \r";
    QFile shorter(dir.filePath("p.osl"));
    ASSERT_TRUE(shorter.open(QIODevice::WriteOnly));
    shorter.write(lines.join('\n').replace("summary 1", "summary 0"));
    shorter.close();
    const testing::ProgramOutcome batch = runProgram({"--summary", "s.csv", "--export", "png", "p.osl"}, dir.path());
    EXPECT_EQ(batch.exitCode, 0) << batch.err.toStdString();
    EXPECT_TRUE(batch.err.contains("removed \"p-2.png\" to")) << batch.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("p-1.png")));
    EXPECT_FALSE(QFile::exists(dir.filePath("p-2.png")));
    EXPECT_FALSE(QFile::exists(dir.filePath("p-3.png")));
}

// Cells a spreadsheet would run as formulas are kept text, and file names
// show what would move a cursor or turn the line around as escapes.
TEST(BatchSafety, NothingHostileReachesTheTableOrTheTerminal)
{
    QTemporaryDir dir;
    QByteArray project = contentsOf(examples + "hea-column.osl");
    const int secondLine = project.indexOf('\n') + 1;
    project.replace(secondLine, project.indexOf('\n', secondLine) - secondLine, "=HYPERLINK(\"x\") \r");
    QFile source(dir.filePath("source"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(project);
    source.close();
    // Names as the system's bytes: an escape sequence, a right-to-left
    // override, a byte that is not UTF-8, a C1 control.
    ASSERT_EQ(runScript(R"sh(for n in -x @y 'e\033[31m' 'r\342\200\256gpj' 'n\377' 'c\302\205'; do )sh"
                        R"sh(cp source "$(printf "./$n.osl")" || exit 1; done; rm source)sh",
                        dir.path())
                  .exitCode,
              0);
    const testing::ProgramOutcome r = runScript(R"("$0" --summary s.csv . 2>err.txt)", dir.path());
    EXPECT_EQ(r.exitCode, 0) << contentsOf(dir.filePath("err.txt")).toStdString();
    const QByteArray csv = contentsOf(dir.filePath("s.csv"));
    EXPECT_TRUE(isValidUtf8(csv));
    EXPECT_FALSE(holdsControlBytes(csv)) << csv.toStdString();
    for (const char* shown :
         {"./e\\x1B[31m.osl", "\\u202Egpj.osl", "./n\\xFF.osl", "./c\\u0085.osl", "'=HYPERLINK", "\n./-x.osl"})
        EXPECT_TRUE(csv.contains(shown)) << shown << "\n" << csv.toStdString();

    // Names from the command line: a cell that begins with "-" or "@".
    const testing::ProgramOutcome direct = runProgram({"--summary", "t.csv", "--", "-x.osl", "@y.osl"}, dir.path());
    EXPECT_EQ(direct.exitCode, 0) << direct.err.toStdString();
    const QList<QByteArray> rows = contentsOf(dir.filePath("t.csv")).split('\n');
    ASSERT_GE(rows.size(), 3);
    EXPECT_TRUE(rows[1].startsWith("'-x.osl,")) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].startsWith("'@y.osl,")) << rows[2].toStdString();
    // QTemporaryDir cannot remove names that are not UTF-8.
    runScript(QStringLiteral("rm -f -- ./*"), dir.path());
}

// A project the program cannot take is refused with one line that names the
// file and, where the file is at fault, the line; nothing is written.
TEST(BatchSafety, ProjectsOutOfRangeOrDamagedAreRefusedNamingTheLine)
{
    struct Case {
        const char* what;
        const char* setup;  // makes x.osl from the examples g.osl (welded girder) and h.osl (HEA column)
        const char* mustSay;
    } cases[] = {
        {"f yk above 2 000 MPa", "sed '5s/^355.000000/2500.000000/' g.osl > x.osl", "line 5"},
        {"a force above 10^9 kN", "sed '6s/^350.000000/1000000001.000000/' g.osl > x.osl", "line 6"},
        {"L z above 1 000 m without a member line", "sed '12s/.*/6.000000 1000.5 \r/' g.osl > x.osl", "line 12"},
        {"positions outside the library", "sed '/^profile /d; 11s/.*/0 999 1 \r/' h.osl > x.osl", "line 11"},
        {"positions of another section type", "sed '/^profile /d; 11s/.*/0 10 2 \r/' h.osl > x.osl", "line 11"},
        {"a control character in the job name", "sed '2s/^/\x07/' h.osl > x.osl", "line 2"},
        {"a keyword where a fixed line should be", "sed '15d' h.osl > x.osl", "line 15"},
        {"a byte-order mark before Windows-1257 text", "printf '\357\273\277' > x.osl && cat h.osl >> x.osl", "line 1"},
        {"a pipe", "mkfifo x.osl", "not a regular file"},
        {"a link loop", "ln -s y.osl x.osl && ln -s x.osl y.osl", "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(QFile::copy(examples + "welded-girder.osl", dir.filePath("g.osl")));
        ASSERT_TRUE(QFile::copy(examples + "hea-column.osl", dir.filePath("h.osl")));
        ASSERT_EQ(runScript(QString::fromUtf8(c.setup), dir.path()).exitCode, 0);
        const testing::ProgramOutcome r = runProgram({"--export", "out.json", "x.osl"}, dir.path());
        EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("\"x.osl\"")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.mustSay))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains('\n')) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath("out.json")));
    }

    // A file in UTF-8 after its byte-order mark is read as UTF-8.
    QTemporaryDir dir;
    QFile utf8(dir.filePath("u.osl"));
    ASSERT_TRUE(utf8.open(QIODevice::WriteOnly));
    // The example's only letter beyond ASCII is "ö", byte F6 in Windows-1257.
    utf8.write("\xEF\xBB\xBF" + contentsOf(examples + "welded-girder.osl").replace('\xF6', "\xC3\xB6"));
    utf8.close();
    const testing::ProgramOutcome read = runProgram({"--export", "u.json", "u.osl"}, dir.path());
    EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_TRUE(contentsOf(dir.filePath("u.json")).contains("\"jobName\": \"....(töö nimi)\""));
}

// Every message is one line of at most 300 characters, however long the
// names in it.
TEST(BatchSafety, MessagesAreOneShortLine)
{
    QTemporaryDir dir;
    const QString deep = QString(200, QLatin1Char('k')) + '/' + QString(200, QLatin1Char('m'));
    ASSERT_TRUE(QDir(dir.path()).mkpath(deep));
    const testing::ProgramOutcome r =
        runProgram({"--export", deep + "/out.pdf", deep + "/" + QString(200, QLatin1Char('p')) + ".osl"}, dir.path());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(r.err.contains('\n'));
    EXPECT_LE(r.err.size(), 300 + int(std::strlen("rivovuvovo: "))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("…"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.endsWith(".")) << r.err.toStdString();
}

// What the program saves, it opens again with the same values: --save writes
// through the window's writer.
TEST(BatchSafety, SaveWritesWhatOpensAgain)
{
    QTemporaryDir dir;
    QByteArray project = contentsOf(examples + "ipe-beam.osl");
    // ν just below 0.5 and a length between restraints of a tenth of a micrometre.
    project.replace(project.indexOf(" 0.300000 "), 10, " 0.4999996 ");
    const int member = project.indexOf("member ");
    project.replace(member, project.indexOf(' ', member + 7) - member, "member 0.0000001");
    QFile f(dir.filePath("in.osl"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(project);
    f.close();

    const testing::ProgramOutcome first = runProgram({"--save", "out.osl", "in.osl"}, dir.path());
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const testing::ProgramOutcome again = runProgram({"--save", "again.osl", "out.osl"}, dir.path());
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    const QByteArray saved = contentsOf(dir.filePath("out.osl"));
    EXPECT_EQ(contentsOf(dir.filePath("again.osl")), saved);
    EXPECT_TRUE(saved.contains(" 0.4999996 ")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("member 0.0000001 ")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\n355.000000 ")) << saved.toStdString();  // six decimals where they hold the value
}

}  // namespace rivo
