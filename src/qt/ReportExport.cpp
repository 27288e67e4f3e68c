#include "qt/ReportExport.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "qt/QPainterSurface.h"
#include "report/RecordingSurface.h"
#include "report/ReportJson.h"
#include "report/Transcript.h"

namespace {

constexpr double pngPixelsPerUnit = 2.0;
constexpr int pdfResolution = 1200;

FileResult failure(const QString& message)
{
    return {false, message.toStdString()};
}

QString quoted(const QString& path)
{
    return '"' + path + '"';
}

FileResult saveBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failure(QStringLiteral("Cannot write %1: %2.").arg(quoted(path), file.errorString()));
    return {};
}

FileResult exportPdf(const ProjectRecord& project, const DrawOptions& options, const QString& path)
{
    // Written to a temporary beside the target first so that a failure leaves
    // any earlier export whole.
    const QString temporary = path + QStringLiteral(".part");
    {
        QPdfWriter writer(temporary);
        writer.setResolution(pdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                         QPageLayout::Millimeter));
        writer.setCreator(QStringLiteral("RIVOVUVOVO"));
        writer.setTitle(QString::fromStdString(project.jobName));
        QPainter painter;
        if (!painter.begin(&writer))
            return failure(QStringLiteral("Cannot write %1.").arg(quoted(path)));
        const QRectF target(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
        Report report;
        int pages = 1;
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                writer.newPage();
            renderReportPage(painter, report, project, options, page, target);
            pages = report.pageCount();
        }
        painter.end();
    }
    QFile::remove(path);
    if (!QFile::rename(temporary, path)) {
        QFile::remove(temporary);
        return failure(QStringLiteral("Cannot write %1.").arg(quoted(path)));
    }
    return {};
}

QString pagePath(const QString& path, int page)
{
    // The extension is known to be there: the format follows from it.
    const qsizetype dot = path.lastIndexOf('.');
    return path.left(dot) + '-' + QString::number(page) + path.mid(dot);
}

FileResult exportPng(const ProjectRecord& project, const DrawOptions& options, const QString& path)
{
    Report report;
    int pages = 1;
    const QSize size(qRound(reportPageWidth * pngPixelsPerUnit), qRound(reportPageHeight * pngPixelsPerUnit));
    for (int page = 0; page < pages; ++page) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            renderReportPage(painter, report, project, options, page, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        pages = report.pageCount();
        const QString out = pagePath(path, page + 1);
        QSaveFile file(out);
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
            return failure(QStringLiteral("Cannot write %1: %2.").arg(quoted(out), file.errorString()));
    }
    return {};
}

}  // namespace

void renderReportPage(QPainter& painter, Report& report, const ProjectRecord& project, const DrawOptions& options,
                      int page, const QRectF& target)
{
    const double scale = std::min(target.width() / reportPageWidth, target.height() / reportPageHeight);
    painter.save();
    painter.translate(target.left() + (target.width() - reportPageWidth * scale) / 2, target.top());
    painter.scale(scale, scale);
    painter.translate(0, -page * reportPageHeight);
    // One unit of slack keeps the frame's right edge, at x 850, whole.
    painter.setClipRect(QRectF(-1, page * reportPageHeight, reportPageWidth + 2, reportPageHeight));
    QPainterSurface surface(painter);
    report.draw(surface, project, options);
    painter.restore();
}

bool isExportFormat(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("pdf") || suffix == QLatin1String("png") || suffix == QLatin1String("txt") ||
           suffix == QLatin1String("json");
}

FileResult exportReport(const ProjectRecord& project, const DrawOptions& options, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return exportPdf(project, options, path);
    if (suffix == QLatin1String("png"))
        return exportPng(project, options, path);
    if (suffix == QLatin1String("txt") || suffix == QLatin1String("json")) {
        // Laid out with the printed fonts' widths, so lines and columns read as
        // they do on paper.
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter painter(&probe);
        QPainterSurface measurer(painter);
        RecordingSurface recording;
        recording.measure = [&measurer](const FontSpec& font, const std::string& text) {
            measurer.setFont(font);
            return measurer.textWidth(text);
        };
        Report report;
        report.draw(recording, project, options);
        const std::string text = suffix == QLatin1String("txt") ? transcriptOf(recording, reportPageHeight)
                                                                : reportJson(project, report);
        return saveBytes(path, QByteArray::fromStdString(text));
    }
    return failure(QStringLiteral("Cannot export to %1: the format is not one of .pdf, .png, .txt, .json.")
                       .arg(quoted(path)));
}
