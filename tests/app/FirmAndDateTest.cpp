#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include "ProgramRun.h"
#include "app/FirmSettings.h"
#include "app/ProjectDocument.h"
#include "app/ReportView.h"
#include "qt/ReportExport.h"

namespace rivo {

namespace {

const QString example = QStringLiteral(RIVO_SOURCE_DIR "/examples/welded-girder.osl");

std::string pngLogo()
{
    QImage image(300, 120, QImage::Format_RGB32);
    image.fill(QColor(0, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The transcript of the report as the window exports it.
std::string windowTranscript(const ReportView& view, const QTemporaryDir& dir)
{
    const std::string path = dir.filePath(QStringLiteral("window.txt")).toStdString();
    EXPECT_TRUE(exportReport(view.document()->record, view.drawOptions(), path).ok);
    return testing::contentsOf(QString::fromStdString(path)).toStdString();
}

// Whether a line of `text` begins with `start`.
bool hasLineStarting(const std::string& text, const std::string& start)
{
    for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1))
        if (at == 0 || text[at - 1] == '\n')
            return true;
    return false;
}

// Leaves the settings without a firm, whatever a test set.
struct NoFirmAfter {
    ~NoFirmAfter()
    {
        saveFirm({});
    }
};

}  // namespace

TEST(FirmAndDate, TheFirmIsKeptInTheTestsOwnSettings)
{
    NoFirmAfter clean;
    // The tests' settings live in their temporary folder, never the user's.
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    EXPECT_TRUE(QSettings().fileName().startsWith(QString::fromLocal8Bit(config)));

    const FirmBlock firm{"Sild ja Tala OÜ", "Tartu mnt 1, 10115 Tallinn", pngLogo()};
    saveFirm(firm);
    EXPECT_EQ(loadFirm(), firm);
    EXPECT_EQ(currentFirm(), firm);
    EXPECT_EQ(QSettings().value(QStringLiteral("Firm/name")).toString(), QStringLiteral("Sild ja Tala OÜ"));
    saveFirm({});
    EXPECT_TRUE(loadFirm().empty());
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Firm/logo")));
}

// The footer's date is the day the report was last computed: the same on
// every repaint and export until a confirmed change, undo or redo, or
// another file opened.
TEST(FirmAndDate, TheDateStaysUntilTheProjectChanges)
{
    int day = 0;
    const DateSource clock = [&day] {
        return QStringLiteral("%1.12.2026").arg(++day, 2, 10, QChar('0')).toStdString();
    };
    ProjectDocument doc(nullptr, clock);
    ReportView view(&doc);
    view.resize(400, 300);
    QTemporaryDir dir;
    auto shown = [&] {
        view.grab();  // a repaint
        const std::string date = view.drawOptions().date();
        EXPECT_TRUE(hasLineStarting(windowTranscript(view, dir), date)) << date;
        return date;
    };
    EXPECT_EQ(shown(), "01.12.2026");
    EXPECT_EQ(shown(), "01.12.2026");

    doc.change(QStringLiteral("Sisejõud"), doc.record);  // nothing changed
    EXPECT_EQ(shown(), "01.12.2026");
    ProjectRecord after = doc.record;
    after.NEd += 100;
    doc.change(QStringLiteral("Sisejõud"), after);
    EXPECT_EQ(shown(), "02.12.2026");
    doc.undoStack()->undo();
    EXPECT_EQ(shown(), "03.12.2026");
    doc.undoStack()->redo();
    EXPECT_EQ(shown(), "04.12.2026");
    QString error;
    ASSERT_TRUE(doc.save(dir.filePath(QStringLiteral("p.osl")), error)) << error.toStdString();
    EXPECT_EQ(shown(), "04.12.2026");
    ASSERT_TRUE(doc.open(example, QStringLiteral(RIVO_SOURCE_DIR "/Profiilid"), error)) << error.toStdString();
    const std::string opened = shown();
    EXPECT_NE(opened, "04.12.2026");
    EXPECT_EQ(shown(), opened);
}

// The window and the command line draw the firm of the settings; with none,
// the program's own block.
TEST(FirmAndDate, TheWindowAndTheCommandLineShowTheFirm)
{
    NoFirmAfter clean;
    QTemporaryDir dir;
    ProjectDocument doc;
    QString error;
    ASSERT_TRUE(doc.open(example, QStringLiteral(RIVO_SOURCE_DIR "/Profiilid"), error));
    ReportView view(&doc);
    auto commandLine = [&] {
        const testing::ProgramOutcome r = testing::runProgram({"--export", "cli.txt", example}, dir.path());
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return testing::contentsOf(dir.filePath(QStringLiteral("cli.txt"))).toStdString();
    };

    saveFirm({"Sild ja Tala OÜ", "Tartu mnt 1, 10115 Tallinn", pngLogo()});
    for (const std::string& transcript : {windowTranscript(view, dir), commandLine()}) {
        EXPECT_NE(transcript.find("Sild ja Tala OÜ"), std::string::npos);
        EXPECT_NE(transcript.find("Tartu mnt 1, 10115 Tallinn"), std::string::npos);
        EXPECT_EQ(transcript.find("KORVELIN"), std::string::npos);
    }
    // The command line's date is the day of its run.
    EXPECT_TRUE(hasLineStarting(commandLine(), currentDateText()));

    saveFirm({});
    for (const std::string& transcript : {windowTranscript(view, dir), commandLine()}) {
        EXPECT_NE(transcript.find("KORVELIN"), std::string::npos);
        EXPECT_EQ(transcript.find("Sild ja Tala OÜ"), std::string::npos);
    }
}

}  // namespace rivo
