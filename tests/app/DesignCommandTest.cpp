/*
 * Checks the program's --design option against the same search run in process: each test computes
 * the expected DesignResult with designRolled or designGirder, runs the program on a copied
 * example and compares standard output with designCsv of those entries. Projects are read back
 * through opened, which parses the file and recomputes its section from the bundled library, so
 * --apply is judged by what a reopened project holds. exportedEta then takes the applied project
 * through the JSON export, and refusals must leave exit status 2, one error line and the project
 * byte for byte as it was.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "analysis/OpenedProject.h"
#include "analysis/WeldedSection.h"
#include "project/Combinations.h"
#include "project/ProjectFile.h"
#include "report/SectionSearch.h"

namespace rivo {

namespace {

using Outcome = testing::ProgramOutcome;
using testing::contentsOf;
using testing::runProgram;

const ProfileLibrary& bundledLibrary()
{
    // A function-local static, so the library under the source tree's Profiilid folder is loaded
    // on the first call and shared by every later test.
    static const ProfileLibrary library(RIVO_SOURCE_DIR "/Profiilid");
    return library;
}

// The example `name` copied into `dir` as `as`.
QString copied(const QTemporaryDir& dir, const char* name, const char* as)
{
    const QString to = dir.filePath(QString::fromUtf8(as));
    // The copy's success is not checked here; a failed copy shows up later when opened cannot read
    // the file.
    QFile::copy(QStringLiteral(RIVO_SOURCE_DIR "/examples/") + QString::fromUtf8(name), to);
    // Owner read and write are set on the copy so that --apply can rewrite it, whatever
    // permissions the example file carries.
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    return to;
}

ProjectRecord opened(const QString& file)
{
    ProjectRecord p;
    // EXPECT rather than ASSERT, so a project that fails to read or recompute is reported and the
    // record is still returned to the caller.
    EXPECT_TRUE(readProjectFile(file.toStdString(), p).ok);
    EXPECT_TRUE(recomputeOpenedSection(p, bundledLibrary()).ok());
    return p;
}

// The governing η of the project's JSON export.
double exportedEta(const QTemporaryDir& dir, const QString& project)
{
    // Each call writes a.json in the same folder, replacing the one from any earlier call.
    const Outcome r = runProgram({"--export", "a.json", project}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const nlohmann::json j = nlohmann::json::parse(contentsOf(dir.filePath("a.json")).toStdString());
    // The summary's governing field indexes its rows, e.g. governing 2 picks rows[2].eta.
    return j["summary"]["rows"][j["summary"]["governing"].get<std::size_t>()]["eta"].get<double>();
}

}  // namespace

// The table on standard output is the search's; --apply writes its first
// row into the project, whose report then has the η the search computed,
// to the last digit.
TEST(DesignCommand, RolledTableThenApplyGiveTheSearchsEta)
{
    QTemporaryDir dir;
    const QString project = copied(dir, "ipe-beam.osl", "tala.osl");
    DesignResult expected;
    ASSERT_TRUE(
        designRolled(opened(project), bundledLibrary(), {"IPE", "HEA"}, StiffenerOrigin::entered, expected).ok());
    // The first entry must pass, since --apply writes nothing when no entry passes.
    ASSERT_TRUE(expected.entries.front().ok);

    const QByteArray before = contentsOf(project);
    const Outcome table = runProgram({"--design", "IPE,HEA", project}, dir.path());
    EXPECT_EQ(table.exitCode, 0) << table.err.toStdString();
    EXPECT_EQ(table.out.toStdString(), designCsv(expected.entries));
    EXPECT_TRUE(table.out.startsWith("ristlõige,kg/m,määrav kontroll,kombinatsioon,EN punkt,η,otsus\n"));
    // Compared byte for byte, so even a rewrite with the same values would fail.
    EXPECT_EQ(contentsOf(project), before) << "nothing written without --apply";

    const Outcome applied = runProgram({"--design", "IPE,HEA", "--apply", project}, dir.path());
    EXPECT_EQ(applied.exitCode, 0) << applied.err.toStdString();
    EXPECT_EQ(applied.out, table.out);
    const ProjectRecord after = opened(project);
    EXPECT_EQ(after.profileName, expected.entries.front().section);
    // Exact equality of doubles: the applied project's report must reproduce the search's η, not
    // just come close.
    EXPECT_EQ(exportedEta(dir, project), expected.entries.front().governing.eta);
}

// A girder: line 9 and the section type change, nothing else; the project's
// own combinations stay though the search checked those of the CSV.
TEST(DesignCommand, WeldedApplyKeepsTheProjectsOwnCombinations)
{
    QTemporaryDir dir;
    const QString project = copied(dir, "two-web-girder.osl", "kast.osl");
    QFile csv(dir.filePath("c.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("nimi,N,My,Mz,Vy,Vz\nA,100,1200,20,0,400\nB,600,500,0,0,900\n");
    csv.close();
    const QStringList args = {"--combinations", "c.csv", "--design",      "welded",  "--b",
                              "300:500",        "--t",   "8,10,12,15,20", "--apply", project};
    ProjectRecord searched = opened(project);
    // The CSV has no ψ, ψ z, R or F columns, so the expected search gives each combination the
    // project's own values, as --combinations does.
    setCombinations(searched,
                    {{"A", 100, 1200, 20, 0, 400, searched.psi, searched.psiZ, searched.stiffR, searched.spanForce},
                     {"B", 600, 500, 0, 0, 900, searched.psi, searched.psiZ, searched.stiffR, searched.spanForce}});
    // The same space the arguments ask for: flange widths 300 to 500 and the five thicknesses, the
    // rest from the project's defaults.
    GirderSpace space = defaultGirderSpace(searched);
    space.bMin = 300;
    space.bMax = 500;
    space.thicknesses = {8, 10, 12, 15, 20};
    const DesignResult expected = designGirder(searched, space, StiffenerOrigin::entered);
    ASSERT_FALSE(expected.entries.empty());
    ASSERT_TRUE(expected.entries.front().ok);

    const ProjectRecord before = opened(project);
    const Outcome r = runProgram(args, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), designCsv(expected.entries));
    ProjectRecord after = opened(project);
    const GirderPlates& g = expected.entries.front().plates;
    // All six plate values must be those of the search's first entry.
    EXPECT_EQ((GirderPlates{after.boxH, after.boxTw, after.boxB1, after.boxT1, after.boxB2, after.boxT2}), g);
    // Everything else as it was.
    after.boxTw = before.boxTw;
    after.boxB1 = before.boxB1;
    after.boxT1 = before.boxT1;
    after.boxB2 = before.boxB2;
    after.boxT2 = before.boxT2;
    // Derived section values are recomputed from the restored plates, so equality with before then
    // shows the combinations and every other field unchanged.
    computeWeldedProperties(after, sectionTwoWeb);
    EXPECT_TRUE(after == before);
}

// Nothing passes: the ten failing girders of the smallest η, exit 1, and
// --apply writes nothing.
TEST(DesignCommand, NothingPassesExitsOneAndWritesNothing)
{
    QTemporaryDir dir;
    // Its non-rigid end post carries 1022 kN against R Ed = 1560 kN whatever the girder.
    const QString project = copied(dir, "welded-girder.osl", "tala.osl");
    const QByteArray before = contentsOf(project);
    const Outcome r =
        runProgram({"--design", "welded", "--b", "300:400", "--t", "12,20,25", "--apply", project}, dir.path());
    // Exit status 1 means the search ran but no girder passed, unlike the refusals' 2.
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.split('\n');
    // Splitting on '\n' leaves an empty piece after the final line end: 1 + 10 + 1 = 12.
    ASSERT_EQ(lines.size(), 12);  // the header, ten girders and the empty piece after the last line end
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(lines[i].endsWith(",1.53,Ei rahulda!")) << lines[i].toStdString();
    // Every listed girder has η 1.53, so ties are ordered by area: 148.46 kg/m comes before 165.42
    // kg/m.
    EXPECT_TRUE(lines[1].startsWith("1000×12/300×12/300×12,148.46,")) << "equal η: the smallest area first";
    EXPECT_TRUE(lines[10].startsWith("1000×12/390×12/390×12,165.42,"));
    EXPECT_EQ(contentsOf(project), before);
}

// Refused before anything is computed: exit 2, one line on standard error,
// nothing on standard output, the project untouched.
TEST(DesignCommand, RefusalsSayWhyAndWriteNothing)
{
    QTemporaryDir dir;
    const QString project = copied(dir, "ipe-beam.osl", "tala.osl");
    QFile bad(dir.filePath("bad.csv"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("nimi,N,My,Mz,Vy,Vz\nA,1,2,3,4,x\n");
    bad.close();
    QFile damaged(dir.filePath("katki.osl"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("kaks rida\nainult\n");
    damaged.close();
    const QByteArray before = contentsOf(project);
    struct Case {
        QStringList args;
        const char* message;
    };
    // Messages are matched as prefixes, so tails such as a library path or a full reason need not
    // be spelled out.
    const Case cases[] = {
        {{"--design", "IPE,IPX", project}, "rivovuvovo: --design: the profile library"},
        {{"--design", "IPE,,HEA", project}, "rivovuvovo: --design needs profile type names"},
        {{"--design", "IPE,IPE", project}, "rivovuvovo: --design names the profile type \"IPE\" twice."},
        {{"--design", "IPE", "--h", "300:400:10", project}, "rivovuvovo: --h, --b, --t and --free-flanges go with"},
        {{"--design", "welded", "--h", "1000", project}, "rivovuvovo: --h needs MIN:MAX:STEP"},
        {{"--design", "welded", "--h", "900:1000:0", project}, "rivovuvovo: --h needs a step above 0"},
        {{"--design", "welded", "--b", "450:300", project}, "rivovuvovo: --design welded: the flange widths"},
        {{"--design", "welded", "--t", "10,x", project}, "rivovuvovo: --t needs plate thicknesses"},
        {{"--design", "welded", "--t", "10,-8", project}, "rivovuvovo: --t needs plate thicknesses"},
        {{"--combinations", "bad.csv", "--design", "IPE", project}, "bad.csv:2: column 6 (Vz)"},
        {{"--design", "IPE", "katki.osl"}, "rivovuvovo: Project file \"katki.osl\""},
        {{"--design", "IPE", project, project}, "rivovuvovo: --design needs one project file."},
        {{"--design", "IPE", "--export", "x.pdf", project}, "rivovuvovo: --design goes with"},
        {{"--apply", project}, "rivovuvovo: --apply, --h, --b, --t and --free-flanges go with --design."},
        {{"--b", "100:200", project}, "rivovuvovo: --apply, --h, --b, --t and --free-flanges go with --design."},
        {{"--design", "welded", "-b", "100:200", project}, "rivovuvovo: Unknown option 'b'."},
    };
    // All cases run in the same folder against the same project; its contents are checked once
    // after the last case.
    for (const Case& c : cases) {
        const Outcome r = runProgram(c.args, dir.path());
        EXPECT_EQ(r.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 0) << r.err.toStdString();
        // Nothing may reach standard output, so a refused run never prints a partial table.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    EXPECT_EQ(contentsOf(project), before);
    // x.pdf is asked for only by the --export case and must not appear.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));
}

}  // namespace rivo
