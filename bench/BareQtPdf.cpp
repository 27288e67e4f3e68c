// What a plain Qt program pays to write the report's PDF: it starts without a
// display, reads the report's transcript (rivovuvovo --export X.txt: one line
// a report line, pages split by form feeds) and writes it through QPdfWriter
// set up as the export sets it up, one drawText a word, in the four faces the
// exported report embeds. The whole program's export is timed against it
// (BM_ProcessExportAgainstBareQt).
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

// As rivovuvovo --export does: Qt's notes about the environment stay unsaid.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "bare_qt_pdf: %s\n", qPrintable(message));
}

// The report's page in its own units, and its line step.
constexpr double pageWidth = 850;
constexpr double pageHeight = 1229;
constexpr double lineStep = 23;
constexpr double leftMargin = 50;
constexpr double topMargin = 40;

// A face at an em size in page units, on a device of `dpi`.
QFont face(const QString& family, bool bold, double em, int dpi)
{
    QFont font(family);
    font.setBold(bold);
    font.setPointSizeF(em * 72.0 / dpi);
    return font;
}

struct Face {
    QFont font;
    QFontMetricsF metrics;
    Face(const QFont& f, QPaintDevice* device)
        : font(f)
        , metrics(f, device)
    {
    }
};

bool isHeading(const QString& line)
{
    bool letters = false;
    for (const QChar c : line) {
        if (c.isLower())
            return false;
        letters = letters || c.isLetter();
    }
    return letters;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bare_qt_pdf TRANSCRIPT.txt OUT.pdf\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);

    QFile in(QFile::decodeName(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bare_qt_pdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QStringList pages = QString::fromUtf8(in.readAll()).split(QLatin1Char('\f'));

    QPdfWriter writer(QFile::decodeName(argv[2]));
    writer.setResolution(1200);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
        return 1;

    // Body text in the serif face, headings in its bold; the page's header in
    // the bold sans face and its footer in the plain one.
    const int dpi = writer.resolution();
    const QString serif = QStringLiteral("Liberation Serif"), sans = QStringLiteral("Liberation Sans");
    const Face body(face(serif, false, 16.5, dpi), &writer), heading(face(serif, true, 16.5, dpi), &writer);
    const Face header(face(sans, true, 14, dpi), &writer), footer(face(sans, false, 12, dpi), &writer);

    // The page drawn in its own units, scaled to fit the printable area.
    const double scale = std::min(writer.width() / pageWidth, writer.height() / pageHeight);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0)
            writer.newPage();
        painter.save();
        painter.translate((writer.width() - pageWidth * scale) / 2, 0);
        painter.scale(scale, scale);
        const QStringList lines = pages[p].split(QLatin1Char('\n'));
        // Its last line, a blank one ending the file left aside.
        qsizetype last = lines.size() - 1;
        while (last > 0 && lines[last].isEmpty())
            --last;
        for (qsizetype l = 0; l <= last; ++l) {
            const QString& line = lines[l];
            const Face& f = l < 4 ? header : l >= last - 1 ? footer : isHeading(line) ? heading : body;
            painter.setFont(f.font);
            const double y = topMargin + l * lineStep + f.metrics.ascent();
            const double space = f.metrics.horizontalAdvance(QLatin1Char(' '));
            double x = leftMargin;
            for (const QString& word : line.split(QLatin1Char(' '))) {
                if (!word.isEmpty()) {
                    painter.drawText(QPointF(x, y), word);
                    x += f.metrics.horizontalAdvance(word);
                }
                x += space;
            }
        }
        painter.restore();
    }
    painter.end();
    return 0;
}
