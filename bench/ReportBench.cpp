// What a repaint and an export cost: the full drawing pass on each surface.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <clocale>

#include "project/ProjectFile.h"
#include "qt/QPainterSurface.h"
#include "qt/ReportExport.h"
#include "report/RecordingSurface.h"

namespace {

ProjectRecord example()
{
    ProjectRecord project;
    const FileResult read = readProjectFile(RIVO_SOURCE_DIR "/examples/welded-girder.osl", project);
    if (!read.ok)
        std::fprintf(stderr, "%s\n", read.message.c_str());
    return project;
}

void BM_DrawPassRecording(benchmark::State& state)
{
    const ProjectRecord project = example();
    Report report;
    for (auto _ : state) {
        RecordingSurface surface;
        report.draw(surface, project);
        benchmark::DoNotOptimize(surface.calls.data());
    }
}
BENCHMARK(BM_DrawPassRecording);

// The full drawing pass onto a page-sized image at zoom 1, nothing clipped.
void BM_DrawPassQPainterZoom1(benchmark::State& state)
{
    const ProjectRecord project = example();
    Report report;
    QImage image(1000, 900, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        QPainterSurface surface(painter);
        report.draw(surface, project);
    }
}
BENCHMARK(BM_DrawPassQPainterZoom1)->Unit(benchmark::kMillisecond);

// One repaint of the report view's window at the slider's and the
// rectangle's extreme zooms (0.2 shows several pages at once, 5.0 a detail).
void BM_RepaintAtZoom(benchmark::State& state)
{
    const ProjectRecord project = example();
    Report report;
    const double zoom = state.range(0) / 10.0;
    QImage image(1000, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(0, -1200 * zoom);
        painter.scale(zoom, zoom);
        // As the view paints: clipped to the window, in report units.
        painter.setClipRect(QRectF(0, 1200, 1000 / zoom, 800 / zoom));
        QPainterSurface surface(painter);
        report.draw(surface, project);
    }
}
BENCHMARK(BM_RepaintAtZoom)->Arg(2)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_ExportPdf(benchmark::State& state)
{
    const ProjectRecord project = example();
    const QString path = QDir::temp().filePath(QStringLiteral("rivovuvovo-bench.pdf"));
    for (auto _ : state) {
        const FileResult written = exportReport(project, {}, path);
        if (!written.ok)
            state.SkipWithError(written.message.c_str());
    }
    QFile::remove(path);
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
