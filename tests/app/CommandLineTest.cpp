#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace rivo {

namespace {

struct Outcome {
    int exitCode = -1;
    QString err;
};

Outcome runProgram(const QStringList& args, const QString& workDir)
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral(RIVOVUVOVO_BIN), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()).trimmed()};
}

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
    EXPECT_TRUE(values.contains("\"zcEff\": 493.31"));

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
    EXPECT_TRUE(missing.err.contains("\"" + library + "\"")) << missing.err.toStdString();
    EXPECT_FALSE(missing.err.contains('\n')) << missing.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("x.json")));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));
}

}  // namespace rivo
