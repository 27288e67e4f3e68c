// What any Qt program pays to write a PDF: it starts without a display, writes
// one A4 page with one line of text through QPdfWriter, and exits. The whole
// program's export is timed against it (BM_ProcessExportAgainstBareQt).
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

namespace {
// As rivovuvovo --export does: Qt's notes about the environment stay unsaid.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "bare_qt_pdf: %s\n", qPrintable(message));
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare_qt_pdf OUT.pdf\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);
    QPdfWriter writer(QFile::decodeName(argv[1]));
    writer.setResolution(1200);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
        return 1;
    // Text, as any report has: the font setup is part of every start.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(12);
    painter.setFont(font);
    painter.drawText(QPointF(1000, 1000), QStringLiteral("Tala HEA 300"));
    painter.end();
    return 0;
}
