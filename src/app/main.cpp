#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/Application.h"
#include "app/HeadlessDesign.h"
#include "app/HeadlessExport.h"
#include "app/MainWindow.h"
#include "profiles/ProfileLibrary.h"
#include "qt/ReportExport.h"

using namespace rivo;

namespace {

bool wantsHeadless(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--export", 8) == 0 || std::strncmp(argv[i], "--summary", 9) == 0 ||
            std::strncmp(argv[i], "--save", 6) == 0 || std::strncmp(argv[i], "--combinations", 14) == 0 ||
            std::strcmp(argv[i], "--all-combinations") == 0 || std::strncmp(argv[i], "--design", 8) == 0 ||
            std::strcmp(argv[i], "--apply") == 0 || std::strcmp(argv[i], "--free-flanges") == 0 ||
            std::strncmp(argv[i], "--h", 3) == 0 || std::strncmp(argv[i], "--b", 3) == 0 ||
            std::strncmp(argv[i], "--t", 3) == 0 || std::strcmp(argv[i], "--help") == 0 ||
            std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--version") == 0)
            return true;
    }
    return false;
}

// Without a window the program's only output is its own one-line messages;
// Qt's notes about the environment would bury them.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "rivovuvovo: %s\n", qPrintable(message));
}

// A summary without reports, or a design, lays nothing out: it needs no GUI
// application, whose start would cost more than the projects themselves.
bool nothingLaidOut(int argc, char** argv)
{
    bool summary = false, reports = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        summary = summary || std::strncmp(argv[i], "--summary", 9) == 0 || std::strncmp(argv[i], "--design", 8) == 0;
        reports = reports || std::strncmp(argv[i], "--export", 8) == 0;
    }
    return summary && !reports;
}

// "-h" asks for the help; "--h" is the depths of --design welded, which the
// parser cannot tell apart from it.
bool asksForHelp(int argc, char** argv)
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "-?") == 0)
            return true;
    return false;
}

// The parser takes "--h" for the help and would print "-b" and "-t" as the
// options' names: --design welded's three are read from the bytes alone.
QStringList withoutGirderSpace(const QStringList& arguments)
{
    QStringList kept;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        optionsEnded = optionsEnded || a == QStringLiteral("--");
        const bool named =
            !optionsEnded && (a == QStringLiteral("--h") || a == QStringLiteral("--b") || a == QStringLiteral("--t"));
        if (named && i + 1 < arguments.size()) {
            ++i;  // and its value
            continue;
        }
        if (!optionsEnded && (a.startsWith(QStringLiteral("--h=")) || a.startsWith(QStringLiteral("--b=")) ||
                              a.startsWith(QStringLiteral("--t="))))
            continue;
        kept << a;
    }
    return kept;
}

}  // namespace

int main(int argc, char** argv)
{
    // Exports need no display; say so before Qt picks a platform.
    if (wantsHeadless(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietHandler);
    }

    std::unique_ptr<QCoreApplication> app;
    if (nothingLaidOut(argc, argv)) {
        app = std::make_unique<QCoreApplication>(argc, argv);
        Application::describe(*app);
    } else {
        app = std::make_unique<Application>(argc, argv);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Steel member verification to EN 1993-1-1 and EN 1993-1-5, with an Estonian report."));
    const QCommandLineOption helpOption({QStringLiteral("help"), QStringLiteral("?")},
                                        QStringLiteral("Displays help on commandline options."));
    parser.addOption(helpOption);
    parser.addVersionOption();
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QStringLiteral("Write the report to OUT without a window; .pdf, .png, .txt or .json. May be repeated."),
        QStringLiteral("OUT"));
    const QCommandLineOption allOption(QStringLiteral("all-sections"),
                                       QStringLiteral("Print every report section whatever the project selects."));
    const QCommandLineOption profilesOption(QStringLiteral("profiles"),
                                            QStringLiteral("Folder of the profile library."), QStringLiteral("DIR"));
    const QCommandLineOption summaryOption(
        QStringLiteral("summary"),
        QStringLiteral("Write one row per project to OUT (.csv, or .xlsx for an Excel workbook): its governing "
                       "check, utilisation and verdict. "
                       "FILE may be repeated or be a folder (its *.osl files by name); with --export, each "
                       "project's report is written beside it in that format (pdf, png, txt, json)."),
        QStringLiteral("OUT.csv|OUT.xlsx"));
    const QCommandLineOption saveOption(
        QStringLiteral("save"),
        QStringLiteral("Write the project to OUT.osl as the window saves it (after every option that changes it)."),
        QStringLiteral("OUT.osl"));
    const QCommandLineOption combinationsOption(
        QStringLiteral("combinations"),
        QStringLiteral("Check the project (every project of --summary) under the load combinations of FILE.csv "
                       "(header nimi,N,My,Mz,Vy,Vz[,psi,psiz,R,F]; or ; with decimal commas) instead of its own. "
                       "Nothing is written back unless --save is given."),
        QStringLiteral("FILE.csv"));
    const QCommandLineOption allCombinationsOption(
        QStringLiteral("all-combinations"),
        QStringLiteral("Print the selected calculation sections once for every load combination."));
    const QCommandLineOption designOption(
        QStringLiteral("design"),
        QStringLiteral("List the lightest sections that pass every check under every combination, as CSV on "
                       "standard output: every profile of the comma-separated library TYPES (IPE,HEA), or welded "
                       "girders of the project's own type, with --h MIN:MAX:STEP (depths, mm; its own h without "
                       "it), --b MIN:MAX (flange widths at every 10 mm; 100:600) and --t LIST (plate thicknesses, "
                       "mm; 6,8,10,12,15,20,25,30,35,40,45,50,60). Exit 0 when one passes, 1 when none does."),
        QStringLiteral("TYPES|welded"));
    const QCommandLineOption freeFlangesOption(
        QStringLiteral("free-flanges"), QStringLiteral("--design welded: the two flanges chosen each on its own."));
    const QCommandLineOption applyOption(
        QStringLiteral("apply"), QStringLiteral("--design: write the first passing section into the project file."));
    parser.addOption(exportOption);
    parser.addOption(designOption);
    parser.addOption(freeFlangesOption);
    parser.addOption(applyOption);
    parser.addOption(combinationsOption);
    parser.addOption(allCombinationsOption);
    parser.addOption(saveOption);
    parser.addOption(summaryOption);
    parser.addOption(allOption);
    parser.addOption(profilesOption);
    parser.addPositionalArgument(QStringLiteral("FILE.osl"), QStringLiteral("Project file to open."));
    if (asksForHelp(argc, argv))
        parser.showHelp(0);
    if (!parser.parse(withoutGirderSpace(QCoreApplication::arguments()))) {
        std::fprintf(stderr, "rivovuvovo: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(helpOption))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    if (parser.isSet(designOption)) {
        // One project, and nothing else written than what --apply says.
        if (parser.isSet(summaryOption) || parser.isSet(exportOption) || parser.isSet(saveOption) ||
            parser.isSet(allCombinationsOption) || parser.isSet(allOption)) {
            std::fprintf(stderr, "rivovuvovo: --design goes with --combinations, --profiles, --apply and the welded "
                                 "options only.\n");
            return 2;
        }
        if (parser.positionalArguments().size() != 1) {
            std::fprintf(stderr, "rivovuvovo: --design needs one project file.\n");
            return 2;
        }
        return runHeadlessDesign(exportRequestOf(argc, argv));
    }
    const ExportRequest given = exportRequestOf(argc, argv);
    if (parser.isSet(applyOption) || given.depths || given.widths || given.thicknesses ||
        parser.isSet(freeFlangesOption)) {
        std::fprintf(stderr, "rivovuvovo: --apply, --h, --b, --t and --free-flanges go with --design.\n");
        return 2;
    }

    if (parser.isSet(summaryOption)) {
        if (parser.positionalArguments().isEmpty()) {
            std::fprintf(stderr, "rivovuvovo: --summary needs project files or a folder.\n");
            return 2;
        }
        return runBatchSummary(exportRequestOf(argc, argv),
                               QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(), exportReport);
    }

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "rivovuvovo: give at most one project file.\n");
        return 2;
    }

    if (parser.isSet(exportOption) || parser.isSet(saveOption))
        return runHeadlessExport(exportRequestOf(argc, argv));
    // Said rather than ignored: the window would check the project's own.
    if (parser.isSet(combinationsOption) || parser.isSet(allCombinationsOption)) {
        std::fprintf(stderr, "rivovuvovo: --combinations and --all-combinations go with --export, --save or "
                             "--summary.\n");
        return 2;
    }

    // File names as the system's bytes: they need not be UTF-8.
    const ExportRequest names = exportRequestOf(argc, argv);
    const std::string folder =
        resolveProfileFolder(names.profilesDir, QFile::encodeName(QApplication::applicationDirPath()).toStdString());
    MainWindow frame(QFile::decodeName(QByteArray::fromStdString(folder)));
    frame.setProfileFolder(folder);
    frame.show();
    // With a file the program opens it; without, a new project.
    if (names.projectFile.empty() ||
        !frame.openFile(QFile::decodeName(QByteArray::fromStdString(names.projectFile)), nullptr, names.projectFile))
        frame.newProject();
    return QApplication::exec();
}
