/*
 * Tests how the program writes report files, both as a child process running a shell script and
 * through in-process calls such as exportReport, exportTargets and isExportedPage. Each test
 * builds a scratch folder, plants whatever should stop or mislead a write (links, FIFOs, stale
 * pages, leftover temporaries, non-UTF-8 names, a full disk), runs an export and checks the folder
 * byte for byte afterwards. The write-fault hook is process-wide, so tests that set it clear it
 * again, and NoWriteFault also clears it when an assertion leaves the test early. The last two
 * tests check the Estonian messages and the saving of the document behind a window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "ProgramRun.h"

#include "analysis/OpenedProject.h"
#include "app/ProjectDocument.h"
#include "profiles/ProfileLibrary.h"
#include "project/OutputFile.h"
#include "project/ProjectFile.h"
#include "qt/FileMessages.h"
#include "qt/ReportExport.h"

namespace rivo {

namespace fs = std::filesystem;

namespace {

// exitCode stays -1 unless the run reports one; err holds the child's standard error as raw bytes.
struct Outcome {
    int exitCode = -1;
    std::string err;
};

// Runs the program through the shell so that file names can be any bytes:
// `script` refers to the program as "$0" and may build names with printf.
Outcome runScript(const QString& script, const QString& workDir)
{
    const testing::ProgramOutcome r = testing::runScript(script, workDir);
    return {r.exitCode, r.errBytes.toStdString()};
}

// Every command-line test exports this one project, so page counts and messages are compared
// against its own export.
const QString example = QStringLiteral(RIVO_SOURCE_DIR "/examples/welded-girder.osl");

// A temporary folder removed by its bytes: QTemporaryDir cannot remove names
// that are not UTF-8.
struct ByteDir {
    fs::path root;
    ByteDir()
    {
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a mutable buffer;
        // if it fails, root stays empty.
        std::string pattern = (fs::temp_directory_path() / "export-files-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            root = pattern;
    }
    ~ByteDir()
    {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing, including when root is empty
        // or already gone.
        fs::remove_all(root, ignored);
    }
    QString path() const
    {
        // decodeName turns the raw bytes into a QString that QFile maps back to the same bytes, so
        // the child's working folder is the folder that was created.
        return QFile::decodeName(QByteArray::fromStdString(root.string()));
    }
};

std::string contents(const fs::path& file)
{
    // If the file cannot be opened, nothing is inserted and the result is an empty string, which
    // the comparisons below treat as "not this content".
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(ExportFiles, PdfGoesThroughNoFixedTemporaryName)
{
    // A link planted where the PDF's temporary used to be (OUT.part) must not be
    // written through; the PDF replaces the old one in one step.
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    std::ofstream(root / "victim") << "victim";
    std::ofstream(root / "r.pdf") << "old";
    // The link sits where a fixed temporary name would be; if the export wrote through it, victim
    // would change and the link would be replaced.
    fs::create_symlink(root / "victim", root / "r.pdf.part");
    const Outcome r = runScript("exec \"$0\" --export r.pdf '" + example + "'", dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(contents(root / "victim"), "victim");
    EXPECT_EQ(contents(root / "r.pdf").substr(0, 4), "%PDF");
    EXPECT_TRUE(fs::is_symlink(root / "r.pdf.part"));
}

TEST(ExportFiles, ATargetThatIsNotARegularFileIsRefusedAndKept)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    // A FIFO stands where the JSON should go; the export must refuse it with exit code 1 and leave
    // it in place.
    ASSERT_EQ(::mkfifo((root / "out.json").c_str(), 0644), 0);
    const Outcome r = runScript("exec \"$0\" --export out.json '" + example + "'", dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("out.json\": it is not a regular file"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_fifo(root / "out.json"));
}

TEST(ExportFiles, PagesOfALongerEarlierExportGoWhileTheyCarryTheMark)
{
    // The example's pages, from an export of its own: the count, and a page
    // this program wrote, to plant where an earlier export's pages would be.
    QTemporaryDir first;
    const fs::path counted = first.path().toStdString();
    ASSERT_EQ(runScript("exec \"$0\" --export out.png '" + example + "'", first.path()).exitCode, 0);
    int pages = 0;
    // The page count comes from the names the first export produced, out-1.png upward, stopping at
    // the first gap.
    while (fs::exists(counted / ("out-" + std::to_string(pages + 1) + ".png")))
        ++pages;
    ASSERT_GT(pages, 1);
    const std::string ours = contents(counted / "out-1.png");
    ASSERT_TRUE(isExportedPage((counted / "out-1.png").string()));
    // An 8x8 PNG whose Software text names another program: a valid PNG that must not count as one
    // of this program's pages.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setText(QStringLiteral("Software"), QStringLiteral("Some other program"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    const std::string theirs = buffer.data().toStdString();

    // What lies past page N, from N + 1 on, and how many of those go.
    enum Kind { Marked, Unmarked, Link, Folder, Missing };
    struct Case {
        const char* name;
        std::vector<Kind> after;
        int removed;
    } cases[] = {
        {"marked pages go, up to a gap", {Marked, Marked, Missing, Marked}, 2},
        {"a page without the mark stops it", {Marked, Unmarked, Marked}, 1},
        {"a PNG of the user's is no page of ours", {Unmarked, Marked}, 0},
        {"a link is not followed", {Link, Marked}, 0},
        {"a folder stops it", {Marked, Folder, Marked}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        auto page = [&](int n) { return root / ("out-" + std::to_string(n) + ".png"); };
        // A marked page outside the out-N.png pattern, used as the link target; it must survive
        // every case unchanged.
        std::ofstream(root / "elsewhere.png", std::ios::binary) << ours;
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            // Planted files start at page N + 1, one past the last page the new export writes.
            const fs::path at = page(pages + 1 + static_cast<int>(i));
            switch (c.after[i]) {
            case Marked: std::ofstream(at, std::ios::binary) << ours; break;
            // Another program's PNG, with a text chunk "Software" of its own.
            case Unmarked: std::ofstream(at, std::ios::binary) << theirs; break;
            case Link: fs::create_symlink(root / "elsewhere.png", at); break;
            case Folder: fs::create_directory(at); break;
            case Missing: break;
            }
        }
        const Outcome r = runScript("exec \"$0\" --export out.png '" + example + "'", dir.path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // Page N itself is overwritten by this run and must carry the mark.
        EXPECT_TRUE(isExportedPage(page(pages).string()));
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            const int n = pages + 1 + static_cast<int>(i);
            // symlink_status does not follow links, so a planted link counts as present even
            // though it is not a regular file.
            const bool there = fs::exists(fs::symlink_status(page(n)));
            // A planted entry must be gone only if it lies within the first c.removed positions
            // past N. For example, with {Marked, Unmarked, Marked} and removed 1, N + 1 is gone
            // and N + 2 and N + 3 stay, because removal stops at the unmarked page.
            EXPECT_EQ(there, c.after[i] != Missing && n > pages + c.removed) << n;
        }
        EXPECT_EQ(contents(root / "elsewhere.png"), ours);
        const auto name = [&](int n) { return "\"out-" + std::to_string(n) + ".png\""; };
        // No notice when nothing was removed, one name for a single page, and a "first to last"
        // range otherwise.
        const std::string notice = c.removed == 0 ? ""
                                   : c.removed == 1
                                       ? "rivovuvovo: removed " + name(pages + 1) + ", left from an earlier export.\n"
                                       : "rivovuvovo: removed " + name(pages + 1) + " to " + name(pages + c.removed) +
                                             ", left from an earlier export.\n";
        EXPECT_EQ(r.err, notice);
    }
}

namespace {

// soundCrc records whether the stored CRC matches the one computed over the chunk's type and data.
struct PngChunk {
    std::string type, data;
    bool soundCrc = false;
};

// The chunks of a PNG file, read by hand: what a reader other than Qt finds.
std::vector<PngChunk> pngChunks(const std::string& png)
{
    std::vector<PngChunk> chunks;
    const auto number = [&](std::size_t at) {
        std::uint32_t n = 0;
        for (std::size_t i = 0; i < 4; ++i)
            n = (n << 8) | static_cast<unsigned char>(png[at + i]);
        return n;
    };
    // Without the PNG signature the result is an empty list, which the caller rejects with
    // ASSERT_FALSE(chunks.empty()).
    if (png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
        return chunks;
    // Each chunk takes 12 bytes plus its data: 4 for the length, 4 for the type and 4 for the CRC.
    for (std::size_t pos = 8; pos + 12 <= png.size();) {
        const std::uint32_t length = number(pos);
        // Checked as a subtraction, which cannot underflow because pos + 12 <= size; a length
        // running past the end stops the scan.
        if (length > png.size() - pos - 12)
            break;
        PngChunk chunk{png.substr(pos + 4, 4), png.substr(pos + 8, length)};
        // The standard PNG CRC-32, computed bit by bit over the type and data bytes, starting from
        // all ones and inverted at the end.
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = pos + 4; i < pos + 8 + length; ++i) {
            crc ^= static_cast<unsigned char>(png[i]);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
        chunk.soundCrc = (crc ^ 0xFFFFFFFFu) == number(pos + 8 + length);
        chunks.push_back(chunk);
        pos += 12 + length;
    }
    return chunks;
}

// The example project, opened as the command line opens it.
ProjectRecord exampleProject()
{
    ProjectRecord project;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_TRUE(readProjectFile(example.toStdString(), project).ok);
    EXPECT_TRUE(recomputeOpenedSection(project, ProfileLibrary(RIVO_SOURCE_DIR "/Profiilid")).ok());
    return project;
}

DrawOptions fixedDate()
{
    DrawOptions options;
    // A fixed date, so every render of the same project draws the same footer, whatever day the
    // test runs.
    options.date = [] { return std::string("12.12.2026"); };
    return options;
}

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

struct NoWriteFault {
    // Clears the injected fault when the scope ends, so an ASSERT that leaves early cannot leave
    // later writes failing.
    ~NoWriteFault()
    {
        injectWriteFault(std::nullopt);
    }
};

}  // namespace

TEST(ExportFiles, EveryPageCarriesThePlainTextMark)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    const std::string out = (root / "out.png").string();
    ASSERT_TRUE(exportReport(exampleProject(), fixedDate(), out).ok);
    const std::vector<std::string> pages = exportTargets(exampleProject(), fixedDate(), out);
    ASSERT_GT(pages.size(), 1u);
    // The folder held nothing before, so the number of entries must equal the number of planned
    // pages: no extra page or temporary.
    EXPECT_EQ(pages.size(), namesIn(root).size());  // what the plan said, and nothing else
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        const std::vector<PngChunk> chunks = pngChunks(contents(page));
        ASSERT_FALSE(chunks.empty());
        // A tEXt chunk (not compressed zTXt, not iTXt), before the image data.
        const auto mark = std::find_if(chunks.begin(), chunks.end(), [](const PngChunk& c) {
            // A tEXt chunk holds the keyword, a zero byte and then the text, so the first 9 bytes
            // must be "Software" followed by that zero.
            return c.type == "tEXt" && c.data.compare(0, 9, std::string("Software\0", 9)) == 0;
        });
        ASSERT_NE(mark, chunks.end());
        EXPECT_EQ(mark->data.substr(9, 10), "RIVOVUVOVO");
        EXPECT_TRUE(mark->soundCrc);
        const auto data =
            std::find_if(chunks.begin(), chunks.end(), [](const PngChunk& c) { return c.type == "IDAT"; });
        // Chunk iterators compare by position; if no IDAT exists, data is end() and the check
        // still passes.
        EXPECT_LT(mark, data);
        EXPECT_EQ(chunks.back().type, "IEND");
        EXPECT_TRUE(isExportedPage(page));
    }

    // The plan of the other formats: the file itself; of none, nothing.
    for (const char* name : {"r.pdf", "r.TXT", "r.json"})
        EXPECT_EQ(exportTargets(exampleProject(), fixedDate(), name), std::vector<std::string>{name});
    // An extension the exporter does not know gives an empty plan.
    EXPECT_TRUE(exportTargets(exampleProject(), fixedDate(), "r.doc").empty());
}

TEST(ExportFiles, PngPagesAreReplacedAsOneSet)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    const std::string out = (root / "out.png").string();
    const ProjectRecord project = exampleProject();
    ASSERT_TRUE(exportReport(project, fixedDate(), out).ok);
    const std::vector<std::string> pages = exportTargets(project, fixedDate(), out);
    // At least three pages, so a failure on page 3 can leave two replaced pages and one untouched.
    ASSERT_GE(pages.size(), 3u);
    std::vector<std::string> old;
    for (const std::string& page : pages)
        old.push_back(contents(page));
    const std::set<std::string> before = namesIn(root);
    // Another job name: every new page differs from the old one.
    ProjectRecord renamed = project;
    renamed.jobName = "Teine tala";

    // A full disk on page 2 (of the writes), at its start and part-way: no page
    // changes and no temporary stays.
    NoWriteFault ending;
    // 0 fails the page before any byte is written, 5000 fails it part-way; both must leave every
    // old page and no new file.
    for (std::size_t afterBytes : {std::size_t{0}, std::size_t{5000}}) {
        SCOPED_TRACE(afterBytes);
        injectWriteFault(WriteFault{ENOSPC, afterBytes, 2});
        const FileResult r = exportReport(renamed, fixedDate(), out);
        injectWriteFault(std::nullopt);
        EXPECT_FALSE(r.ok);
        // The message names pages[1], the second page written, matching the fault's place in the
        // write order.
        EXPECT_EQ(r.message, "Cannot write report page \"" + pages[1] + "\": No space left on device.");
        EXPECT_EQ(namesIn(root), before);
        for (std::size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(contents(pages[i]), old[i]) << pages[i];
    }

    // A rename that fails on page 3: pages 1 and 2 are new, and said to be.
    injectWriteFault(WriteFault{EACCES, 0, 3, true});
    const FileResult r = exportReport(renamed, fixedDate(), out);
    injectWriteFault(std::nullopt);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Cannot write report page \"" + pages[2] + "\": Permission denied. \"" + pages[0] +
                             "\" and \"" + pages[1] + "\" were already replaced.");
    EXPECT_EQ(namesIn(root), before);
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(contents(pages[i]) == old[i], i >= 2) << pages[i];
}

TEST(ExportFiles, PageNamesThatDoNotFitAreRefusedBeforeAnyIsWritten)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    // The name length limit of this folder's file system, in bytes.
    const long limit = ::pathconf(root.c_str(), _PC_NAME_MAX);
    // The limit must leave room for a stem of limit - 6 bytes and for the names below.
    ASSERT_GT(limit, 40);
    // "NAME-1.png" is as long as the file system takes, but its temporary is not.
    const std::string stem(static_cast<std::size_t>(limit) - 6, 'p');
    const Outcome r = runScript(
        QStringLiteral("exec \"$0\" --export %1.png '%2'").arg(QString::fromStdString(stem), example), dir.path());
    EXPECT_EQ(r.exitCode, 1);
    // The longest name said: page 10's if there is one.
    const bool tenPages = exportTargets(exampleProject(), fixedDate(), "x.png").size() >= 10;
    EXPECT_NE(r.err.find((tenPages ? "-10.png\": " : "-1.png\": ") + std::string("the name is too long: ") +
                         std::to_string(tenPages ? limit + 1 : limit) + " bytes, where this folder takes at most " +
                         std::to_string(limit - 23) + "."),
              std::string::npos)
        << r.err;
    // The refusal comes before any write, so the folder stays empty.
    EXPECT_TRUE(namesIn(root).empty());
}

TEST(ExportFiles, AnExportRemovesTheTemporariesAKilledExportLeft)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    for (const char* left : {".out.json.k1LLed.rivovuvovo-tmp", ".out-1.png.k1LLed.rivovuvovo-tmp"})
        std::ofstream(root / left) << "half written";
    // A leftover temporary of a target this run does not export; it must be kept.
    std::ofstream(root / ".other.json.k1LLed.rivovuvovo-tmp") << "another target's";
    const Outcome r = runScript("exec \"$0\" --export out.json --export out.png '" + example + "'", dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Only the two targets' outputs and the other target's temporary may remain; any leftover of
    // out.json or out-1.png fails the test.
    for (const std::string& name : namesIn(root))
        EXPECT_TRUE(name == ".other.json.k1LLed.rivovuvovo-tmp" || name == "out.json" ||
                    (name.starts_with("out-") && name.ends_with(".png")))
            << name;
}

TEST(ExportFiles, NamesThatAreNotUtf8)
{
    // Project, profile folder and outputs all named with the Latin-1 byte 0xE4.
    const ByteDir dir;
    const fs::path root = dir.root;
    const QString script =
        QStringLiteral("cp '" RIVO_SOURCE_DIR "/examples/hea-column.osl' \"$(printf 'p\\344.osl')\" && "
                       "cp -r '" RIVO_SOURCE_DIR "/Profiilid' \"$(printf 'prof\\344')\" && "
                       "exec \"$0\" --profiles \"$(printf 'prof\\344')\" --export \"$(printf 'r\\344.json')\" "
                       "--export=\"$(printf 'r\\344.pdf')\" \"$(printf 'p\\344.osl')\"");
    const Outcome r = runScript(script, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The JSON must name the profile from the project, which shows the project and the profile
    // folder were both read under their non-UTF-8 names.
    EXPECT_NE(contents(root / "r\xE4.json").find("\"profileName\": \"HEA 300\""), std::string::npos);
    EXPECT_EQ(contents(root / "r\xE4.pdf").substr(0, 4), "%PDF");
}

TEST(ExportFiles, MessagesShowControlBytesEscaped)
{
    QTemporaryDir dir;
    const Outcome r =
        runScript("exec \"$0\" --export \"$(printf 'nowhere/\\033[2J.txt')\" '" + example + "'", dir.path());
    EXPECT_EQ(r.exitCode, 1);
    // The folder "nowhere" does not exist, so the write fails with ENOENT, and the escape byte is
    // shown as \x1B rather than written to the terminal.
    EXPECT_EQ(r.err, "rivovuvovo: Cannot write report \"nowhere/\\x1B[2J.txt\": No such file or directory.\n");
}

TEST(ExportFiles, FullDiskForReal)
{
    // A 64 KiB file system of its own; only where this machine lets the test mount one.
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small"));
    QDir().mkpath(small);
    QProcess mount;
    // Mounting usually needs privileges, so a failed mount skips the test instead of failing it.
    mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", small});
    mount.waitForFinished(10000);
    if (mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
        GTEST_SKIP() << "cannot mount a small file system here: "
                     << QString::fromLocal8Bit(mount.readAllStandardError()).trimmed().toStdString();
    // Declared only after a successful mount, and after dir, so it unmounts before dir removes the
    // folder.
    struct Unmount {
        QString at;
        ~Unmount()
        {
            QProcess::execute(QStringLiteral("umount"), {at});
        }
    } unmount{small};

    const fs::path root = small.toStdString();
    Outcome r = runScript("exec \"$0\" --export out.json '" + example + "'", small);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string old = contents(root / "out.json");
    // Fill what is left.
    runScript(QStringLiteral("dd if=/dev/zero of=filler bs=1024 2>/dev/null; true"), small);

    r = runScript("exec \"$0\" --export out.json --export out.txt '" + example + "'", small);
    EXPECT_EQ(r.exitCode, 1);
    // The first target fails, and the run stops before the second.
    EXPECT_EQ(r.err, "rivovuvovo: Cannot write report \"out.json\": No space left on device.\n");
    EXPECT_EQ(contents(root / "out.json"), old);
    EXPECT_FALSE(fs::exists(root / "out.txt"));
    // Only the old JSON and the filler may remain: no temporary survives the failed write.
    for (const auto& entry : fs::directory_iterator(root))
        EXPECT_TRUE(entry.path().filename() == "out.json" || entry.path().filename() == "filler") << entry.path();
}

TEST(ExportFiles, TheWindowSaysInEstonianAndKeepsTheProject)
{
    QTemporaryDir dir;
    ProjectDocument doc;
    doc.record.jobName = "Tala";
    doc.setModified(true);
    QString error;
    // The folder "missing" does not exist, so saving fails.
    EXPECT_FALSE(doc.save(dir.filePath(QStringLiteral("missing/p.osl")), error));
    EXPECT_EQ(error.toStdString(), "Projekti ei õnnestunud salvestada faili \"" +
                                       QDir::toNativeSeparators(dir.filePath("missing/p.osl")).toStdString() +
                                       "\": sellist kausta või faili ei ole.\nVarasem fail on alles ja muutmata.");
    // A failed save leaves the document modified and untitled, so nothing is lost and the path is
    // not taken over.
    EXPECT_TRUE(doc.isModified());
    EXPECT_TRUE(doc.path().isEmpty());

    // A result carrying an English and an Estonian wording plus the errno; the window message uses
    // the Estonian reason after the noun it is given.
    FileResult full(Words{"Cannot write report \"r.pdf\": No space left on device.",
                          "Faili \"r.pdf\" ei õnnestunud salvestada: kettal ei ole enam ruumi."},
                    ENOSPC);
    EXPECT_EQ(writeFailureMessage(QStringLiteral("Aruannet"), QStringLiteral("r.pdf"), full).toStdString(),
              "Aruannet ei õnnestunud salvestada faili \"r.pdf\": kettal ei ole enam ruumi.\n"
              "Varasem fail on alles ja muutmata.");
}

TEST(ExportFiles, TheWindowOpensAndSavesANameThatIsNotUtf8)
{
    // The command line hands the window the name's bytes; saving under the
    // same name writes to those bytes, not to a name with a replacement mark.
    const ByteDir dir;
    const fs::path root = dir.root;
    const std::string name = (root / "p\xE4.osl").string();
    fs::copy_file(RIVO_SOURCE_DIR "/examples/welded-girder.osl", name);
    ProjectDocument doc;
    QString error;
    const QString shown = QFile::decodeName(QByteArray::fromStdString(name));
    // The shown name is for display; the byte name is what gets opened and, as the save checks,
    // what gets written.
    ASSERT_TRUE(doc.open(shown, name, RIVO_SOURCE_DIR "/Profiilid", error)) << error.toStdString();
    doc.record.jobName = "Uus nimi";
    ASSERT_TRUE(doc.save(doc.path(), error)) << error.toStdString();
    EXPECT_NE(contents(name).find("Uus nimi"), std::string::npos);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root))
        ++files;
    // A single entry means the save replaced the original bytes and left neither a differently
    // named copy nor a temporary.
    EXPECT_EQ(files, 1u);
}

}  // namespace rivo
