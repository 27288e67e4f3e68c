// What a repaint and an export cost: the full drawing pass on each surface.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <clocale>
#include <vector>

#include "project/ProjectFile.h"
#include "qt/QPainterSurface.h"
#include "qt/ReportExport.h"
#include "report/RecordingSurface.h"

using namespace rivo;

namespace {

ProjectRecord example()
{
    ProjectRecord project;
    const FileResult read = readProjectFile(RIVO_SOURCE_DIR "/examples/welded-girder.osl", project);
    if (!read.ok)
        std::fprintf(stderr, "%s\n", read.message.c_str());
    return project;
}

// The full drawing pass onto a page-sized image at zoom 1, nothing clipped.
void drawPass(QImage& image, Report& report, const ProjectRecord& project)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    report.draw(surface, project);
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

void BM_DrawPassQPainterZoom1(benchmark::State& state)
{
    const ProjectRecord project = example();
    Report report;
    QImage image(1000, 900, QImage::Format_RGB32);
    for (auto _ : state)
        drawPass(image, report, project);
}
BENCHMARK(BM_DrawPassQPainterZoom1)->Unit(benchmark::kMillisecond);

// The floor of that pass: the same texts, lines and shapes, taken from a
// recording laid out with the real font metrics, drawn straight with QPainter
// with fonts, pens and strings made beforehand. What is left between this and
// the pass above is the calculation and the surface's own work.
struct FloorOp {
    RecordingSurface::Op op;
    QRectF rect;
    QPointF from, to;
    QLine line;
    QString text;
    QFont font;
    QPen pen;
    QBrush brush;
    QColor background;
    double angle = 0;
};

std::vector<FloorOp> floorOps(const ProjectRecord& project, QImage& image)
{
    QPainter painter(&image);
    QPainterSurface real(painter);
    RecordingSurface recording;
    recording.measure = [&real](const FontSpec& font, const std::string& text) {
        real.setFont(font);
        return real.textWidth(text);
    };
    Report report;
    report.draw(recording, project);

    std::vector<FloorOp> ops;
    using Op = RecordingSurface::Op;
    const FontSpec* lastFont = nullptr;
    for (const RecordingSurface::Call& c : recording.calls) {
        FloorOp f;
        f.op = c.op;
        switch (c.op) {
        case Op::Font:
            // Only the changes: setting the font the painter has is not drawing.
            if (lastFont && *lastFont == c.font)
                continue;
            lastFont = &c.font;
            f.font = real.fontFor(c.font).font;
            break;
        case Op::Pen: f.pen = QPainterSurface::penFor(c.penStyle, c.penWidth, c.colour, QTransform()); break;
        case Op::SolidBrush: f.brush = QBrush(QColor(c.colour.r, c.colour.g, c.colour.b)); break;
        case Op::HollowBrush: f.brush = QBrush(Qt::NoBrush); break;
        case Op::Text: {
            if (c.text.empty())
                continue;
            const QPainterSurface::CachedFont& font = real.fontFor(c.font);
            f.text = QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size()));
            const double width = font.metrics.horizontalAdvance(f.text);
            f.angle = -c.font.escapement / 10.0;
            f.from = QPointF(c.x1, c.y1);
            f.rect =
                c.font.escapement != 0 ? QRectF(0, 0, width, c.font.height) : QRectF(c.x1, c.y1, width, c.font.height);
            f.to = c.font.escapement != 0 ? QPointF(0, font.ascent) : QPointF(c.x1, c.y1 + font.ascent);
            f.pen = QPen(QColor(c.colour.r, c.colour.g, c.colour.b));
            f.background = QColor(c.background.r, c.background.g, c.background.b);
            break;
        }
        case Op::LineTo:
            if (c.x1 == c.x2 && c.y1 == c.y2)
                continue;
            f.line = QLine(c.x1, c.y1, c.x2, c.y2);
            break;
        case Op::Rectangle:
        case Op::Ellipse: f.rect = QRectF(c.x1, c.y1, c.x2 - c.x1, c.y2 - c.y1); break;
        default: continue;  // colours travel with the calls; moves draw nothing
        }
        ops.push_back(std::move(f));
    }
    return ops;
}

void drawFloor(QImage& image, const std::vector<FloorOp>& ops)
{
    using Op = RecordingSurface::Op;
    image.fill(Qt::white);
    QPainter painter(&image);
    QPen linePen(Qt::black, 0);
    painter.setPen(linePen);
    painter.setBrush(Qt::white);
    for (const FloorOp& f : ops) {
        switch (f.op) {
        case Op::Font: painter.setFont(f.font); break;
        case Op::Pen:
            linePen = f.pen;
            painter.setPen(linePen);
            break;
        case Op::SolidBrush:
        case Op::HollowBrush: painter.setBrush(f.brush); break;
        case Op::Text:
            if (f.angle != 0) {
                painter.save();
                painter.translate(f.from);
                painter.rotate(f.angle);
                painter.fillRect(f.rect, f.background);
                painter.setPen(f.pen);
                painter.drawText(f.to, f.text);
                painter.restore();
            } else {
                painter.fillRect(f.rect, f.background);
                painter.setPen(f.pen);
                painter.drawText(f.to, f.text);
                painter.setPen(linePen);
            }
            break;
        case Op::LineTo: painter.drawLine(f.line); break;
        case Op::Rectangle: painter.drawRect(f.rect); break;
        case Op::Ellipse: painter.drawEllipse(f.rect); break;
        default: break;
        }
    }
}

void BM_DrawFloorZoom1(benchmark::State& state)
{
    const ProjectRecord project = example();
    QImage image(1000, 900, QImage::Format_RGB32);
    const std::vector<FloorOp> ops = floorOps(project, image);
    for (auto _ : state)
        drawFloor(image, ops);
    state.counters["ops"] = static_cast<double>(ops.size());
}
BENCHMARK(BM_DrawFloorZoom1)->Unit(benchmark::kMillisecond);

// The pass against its floor, alternately in one loop so that the machine's
// load falls on both alike; the ratio is what the surface and the calculation
// add to bare drawing.
void BM_PassAgainstFloor(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const ProjectRecord project = example();
    Report report;
    QImage image(1000, 900, QImage::Format_RGB32);
    const std::vector<FloorOp> ops = floorOps(project, image);
    double pass = 0, floor = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        drawPass(image, report, project);
        const auto t1 = Clock::now();
        drawFloor(image, ops);
        const auto t2 = Clock::now();
        pass += std::chrono::duration<double, std::milli>(t1 - t0).count();
        floor += std::chrono::duration<double, std::milli>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pass_ms"] = pass / n;
    state.counters["floor_ms"] = floor / n;
    state.counters["ratio"] = floor > 0 ? pass / floor : 0;
}
BENCHMARK(BM_PassAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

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
        const FileResult written = exportReport(project, {}, path.toStdString());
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
