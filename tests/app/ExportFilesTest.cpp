#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/COstrelDoc.h"
#include "qt/FileMessages.h"

namespace rivo {

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int exitCode = -1;
    std::string err;
};

// Runs the program through the shell so that file names can be any bytes:
// `script` refers to the program as "$0" and may build names with printf.
Outcome runScript(const QString& script, const QString& workDir)
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(RIVOVUVOVO_BIN)});
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardError().toStdString()};
}

const QString example = QStringLiteral(RIVO_SOURCE_DIR "/examples/welded-girder.osl");

// A temporary folder removed by its bytes: QTemporaryDir cannot remove names
// that are not UTF-8.
struct ByteDir {
    fs::path root;
    ByteDir()
    {
        std::string pattern = (fs::temp_directory_path() / "export-files-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            root = pattern;
    }
    ~ByteDir()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    QString path() const
    {
        return QFile::decodeName(QByteArray::fromStdString(root.string()));
    }
};

std::string contents(const fs::path& file)
{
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
    ASSERT_EQ(::mkfifo((root / "out.json").c_str(), 0644), 0);
    const Outcome r = runScript("exec \"$0\" --export out.json '" + example + "'", dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("out.json\": it is not a regular file"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_fifo(root / "out.json"));
}

TEST(ExportFiles, PagesOfALongerEarlierExportGo)
{
    // How many pages the example has, from an export of its own.
    QTemporaryDir first;
    const fs::path counted = first.path().toStdString();
    ASSERT_EQ(runScript("exec \"$0\" --export out.png '" + example + "'", first.path()).exitCode, 0);
    int pages = 0;
    while (fs::exists(counted / ("out-" + std::to_string(pages + 1) + ".png")))
        ++pages;
    ASSERT_GT(pages, 1);

    // Pages N + 1 and N + 2 of an earlier export follow on; N + 4 does not.
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    auto page = [&](int n) { return root / ("out-" + std::to_string(n) + ".png"); };
    for (int n : {pages + 1, pages + 2, pages + 4})
        std::ofstream(page(n)) << "old page";
    const Outcome r = runScript("exec \"$0\" --export out.png '" + example + "'", dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(contents(page(pages)).substr(1, 3), "PNG");
    EXPECT_FALSE(fs::exists(page(pages + 1)));
    EXPECT_FALSE(fs::exists(page(pages + 2)));
    EXPECT_TRUE(fs::exists(page(pages + 4)));
    EXPECT_EQ(r.err, "rivovuvovo: removed \"out-" + std::to_string(pages + 1) + ".png\" to \"out-" +
                         std::to_string(pages + 2) + ".png\", left from an earlier export.\n");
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
    EXPECT_NE(contents(root / "r\xE4.json").find("\"profileName\": \"HEA 300\""), std::string::npos);
    EXPECT_EQ(contents(root / "r\xE4.pdf").substr(0, 4), "%PDF");
}

TEST(ExportFiles, MessagesShowControlBytesEscaped)
{
    QTemporaryDir dir;
    const Outcome r =
        runScript("exec \"$0\" --export \"$(printf 'nowhere/\\033[2J.txt')\" '" + example + "'", dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "rivovuvovo: Cannot write report \"nowhere/\\x1B[2J.txt\": No such file or directory.\n");
}

TEST(ExportFiles, FullDiskForReal)
{
    // A 64 KiB file system of its own; only where this machine lets the test mount one.
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small"));
    QDir().mkpath(small);
    QProcess mount;
    mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", small});
    mount.waitForFinished(10000);
    if (mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
        GTEST_SKIP() << "cannot mount a small file system here: "
                     << QString::fromLocal8Bit(mount.readAllStandardError()).trimmed().toStdString();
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
    EXPECT_EQ(r.err, "rivovuvovo: Cannot write report \"out.json\": No space left on device.\n");
    EXPECT_EQ(contents(root / "out.json"), old);
    EXPECT_FALSE(fs::exists(root / "out.txt"));
    for (const auto& entry : fs::directory_iterator(root))
        EXPECT_TRUE(entry.path().filename() == "out.json" || entry.path().filename() == "filler") << entry.path();
}

TEST(ExportFiles, TheWindowSaysInEstonianAndKeepsTheProject)
{
    QTemporaryDir dir;
    COstrelDoc doc;
    doc.record.jobName = "Tala";
    doc.setModified(true);
    QString error;
    EXPECT_FALSE(doc.save(dir.filePath(QStringLiteral("missing/p.osl")), error));
    EXPECT_EQ(error.toStdString(), "Projekti ei õnnestunud salvestada faili \"" +
                                       QDir::toNativeSeparators(dir.filePath("missing/p.osl")).toStdString() +
                                       "\": sellist kausta või faili ei ole.\nVarasem fail on alles ja muutmata.");
    EXPECT_TRUE(doc.isModified());
    EXPECT_TRUE(doc.path().isEmpty());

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
    COstrelDoc doc;
    QString error;
    const QString shown = QFile::decodeName(QByteArray::fromStdString(name));
    ASSERT_TRUE(doc.open(shown, name, RIVO_SOURCE_DIR "/Profiilid", error)) << error.toStdString();
    doc.record.jobName = "Uus nimi";
    ASSERT_TRUE(doc.save(doc.path(), error)) << error.toStdString();
    EXPECT_NE(contents(name).find("Uus nimi"), std::string::npos);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root))
        ++files;
    EXPECT_EQ(files, 1u);
}

}  // namespace rivo
