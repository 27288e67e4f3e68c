// What a repaint and an export cost: the full drawing pass on each surface,
// and the whole program and the report window against their references.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ProjectDocument.h"
#include "app/ReportView.h"
#include "profiles/ProfileLibrary.h"
#include "project/Combinations.h"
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
    QRectF bounds;  // where a drawing op can leave ink, in report units; null: anywhere
};

struct FloorRecording {
    std::vector<FloorOp> ops;
    int pages = 1;
};

// Fonts are made for the painter's device, as the surface would make them.
FloorRecording floorRecording(const ProjectRecord& project, QPainter& painter, const DrawOptions& options = {})
{
    QPainterSurface real(painter);
    RecordingSurface recording;
    recording.measure = [&real](const FontSpec& font, const std::string& text) {
        real.setFont(font);
        return real.textWidth(text);
    };
    Report report;
    report.draw(recording, project, options);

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
            if (c.font.escapement == 0)
                f.bounds = f.rect.adjusted(-c.font.height, -c.font.height, c.font.height, c.font.height);
            break;
        }
        case Op::LineTo:
            if (c.x1 == c.x2 && c.y1 == c.y2)
                continue;
            f.line = QLine(c.x1, c.y1, c.x2, c.y2);
            f.bounds = QRectF(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2)).normalized();
            break;
        case Op::Rectangle:
        case Op::Ellipse:
            f.rect = QRectF(c.x1, c.y1, c.x2 - c.x1, c.y2 - c.y1);
            f.bounds = f.rect.normalized();
            break;
        default: continue;  // colours travel with the calls; moves draw nothing
        }
        if (!f.bounds.isNull())
            f.bounds.adjust(-c.penWidth - 2, -c.penWidth - 2, c.penWidth + 2, c.penWidth + 2);
        ops.push_back(std::move(f));
    }
    return {std::move(ops), report.pageCount()};
}

std::vector<FloorOp> floorOps(const ProjectRecord& project, QImage& image)
{
    QPainter painter(&image);
    return floorRecording(project, painter).ops;
}

// Draws the ops; with a band, only those that can leave ink inside it.
void drawFloorOn(QPainter& painter, const std::vector<FloorOp>& ops, const QRectF& band = QRectF())
{
    using Op = RecordingSurface::Op;
    QPen linePen(Qt::black, 0);
    painter.setPen(linePen);
    painter.setBrush(Qt::white);
    for (const FloorOp& f : ops) {
        if (!band.isNull() && !f.bounds.isNull() && !f.bounds.intersects(band))
            continue;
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

void drawFloor(QImage& image, const std::vector<FloorOp>& ops)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    drawFloorOn(painter, ops);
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

// A4 with 5 mm margins at 1200 dpi, as the export writes it.
void setUpPdf(QPdfWriter& writer)
{
    writer.setResolution(1200);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
}

// Qt's own part of a PDF export: the pages of a floor recording drawn straight
// onto a QPdfWriter, each page given only the ops that lie on it, the document
// made in memory and written to `path`.
void writeFloorPdf(const FloorRecording& recording, const QString& path)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        setUpPdf(writer);
        QPainter painter(&writer);
        const double scale =
            std::min(writer.width() / double(reportPageWidth), writer.height() / double(reportPageHeight));
        for (int page = 0; page < recording.pages; ++page) {
            if (page > 0)
                writer.newPage();
            const QRectF band(0, page * reportPageHeight, reportPageWidth, reportPageHeight);
            painter.save();
            painter.translate((writer.width() - reportPageWidth * scale) / 2, 0);
            painter.scale(scale, scale);
            painter.translate(0, -band.top());
            painter.setClipRect(band.adjusted(-1, 0, 1, 0));
            drawFloorOn(painter, recording.ops, band);
            painter.restore();
        }
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(buffer.data());
}

// The whole PDF export in this process (every section of the welded girder)
// against Qt's own part of it, alternately in one loop. `ratio` is export /
// floor: what the calculation, the recording and the surface add.
void BM_PdfExportAgainstFloor(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const ProjectRecord project = example();
    DrawOptions options;
    options.allSections = true;
    FloorRecording recording;
    {
        // Fonts for the PDF's resolution: measured on a writer like the export's.
        QBuffer scratch;
        scratch.open(QIODevice::WriteOnly);
        QPdfWriter writer(&scratch);
        setUpPdf(writer);
        QPainter painter(&writer);
        recording = floorRecording(project, painter, options);
    }
    const QString dir = QDir::temp().filePath(QStringLiteral("rivovuvovo-bench"));
    QDir().mkpath(dir);
    const std::string exportPath = (dir + QStringLiteral("/export.pdf")).toStdString();
    const QString floorPath = dir + QStringLiteral("/floor.pdf");
    double exported = 0, floor = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const FileResult written = exportReport(project, options, exportPath);
        const auto t1 = Clock::now();
        writeFloorPdf(recording, floorPath);
        const auto t2 = Clock::now();
        if (!written.ok) {
            state.SkipWithError(written.message.c_str());
            break;
        }
        exported += std::chrono::duration<double, std::milli>(t1 - t0).count();
        floor += std::chrono::duration<double, std::milli>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["export_ms"] = exported / n;
    state.counters["floor_ms"] = floor / n;
    state.counters["ratio"] = floor > 0 ? exported / floor : 0;
    state.counters["pages"] = recording.pages;
    QDir(dir).removeRecursively();
}
BENCHMARK(BM_PdfExportAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

// One run of a program as a child process: its wall time and the processor
// time it used (user + system), which the load of other processes on the
// machine moves far less than the wall time.
struct ChildRun {
    bool ok = false;
    double wallMs = 0;
    double cpuMs = 0;
    long maxRssKb = 0;  // the child's peak resident memory
};

ChildRun runChild(std::vector<std::string> args, bool quiet = false)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ChildRun run;
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // A table on standard output goes nowhere, as to a pipe nobody reads.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    const auto t1 = std::chrono::steady_clock::now();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.wallMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.maxRssKb = usage.ru_maxrss;
    return run;
}

// The middle value; the mean of the middle two for an even count.
double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    if (values.size() % 2 != 0)
        return *mid;
    return (*mid + *std::max_element(values.begin(), mid)) / 2;
}

// Runs `measured` and `reference` as whole processes alternately, one pair an
// iteration, so that the machine's load falls on both alike; the iteration's
// time is the measured run's. Counters `<name>_ms` and `<name>_cpu_ms` for
// each, `ratio` (measured / reference in wall time), `cpu_ratio`, and
// `median_ratio`, the median of the pairs' wall-time ratios, which a pair
// slowed by a passing load moves least.
void alternate(benchmark::State& state, const char* measuredName, const std::vector<std::string>& measured,
               const char* referenceName, const std::vector<std::string>& reference)
{
    double wall[2] = {}, cpu[2] = {};
    std::vector<double> pairRatios;
    for (auto _ : state) {
        const ChildRun runs[2] = {runChild(measured), runChild(reference)};
        for (int k = 0; k < 2; ++k) {
            if (!runs[k].ok) {
                state.SkipWithError((std::string(k == 0 ? measuredName : referenceName) + " failed").c_str());
                return;
            }
            wall[k] += runs[k].wallMs;
            cpu[k] += runs[k].cpuMs;
        }
        if (runs[1].wallMs > 0)
            pairRatios.push_back(runs[0].wallMs / runs[1].wallMs);
        state.SetIterationTime(runs[0].wallMs / 1000.0);
    }
    const double n = std::max<double>(1, static_cast<double>(state.iterations()));
    const char* names[2] = {measuredName, referenceName};
    for (int k = 0; k < 2; ++k) {
        state.counters[std::string(names[k]) + "_ms"] = wall[k] / n;
        state.counters[std::string(names[k]) + "_cpu_ms"] = cpu[k] / n;
    }
    state.counters["ratio"] = wall[1] > 0 ? wall[0] / wall[1] : 0;
    state.counters["cpu_ratio"] = cpu[1] > 0 ? cpu[0] / cpu[1] : 0;
    state.counters["median_ratio"] = medianOf(std::move(pairRatios));
}

// The whole program exporting every section of the welded girder to PDF, as a
// user starts it, against a plain Qt program that starts and writes the same
// report's transcript through QPdfWriter, page for page and one drawText a
// word in the same four faces (bare_qt_pdf): what Qt alone costs for this
// document. The goal is a `ratio` of at most 1.25.
void BM_ProcessExportAgainstBareQt(benchmark::State& state)
{
    const std::string dir = QDir::temp().filePath(QStringLiteral("rivovuvovo-bench")).toStdString();
    QDir().mkpath(QString::fromStdString(dir));
    const std::string project = RIVO_SOURCE_DIR "/examples/welded-girder.osl";
    // The transcript, written once outside the timing.
    const std::string transcript = dir + "/transcript.txt";
    if (!runChild({RIVOVUVOVO_BIN, "--all-sections", "--export", transcript, project}).ok) {
        state.SkipWithError("cannot write the transcript");
        return;
    }
    alternate(state, "export", {RIVOVUVOVO_BIN, "--all-sections", "--export", dir + "/export.pdf", project}, "bare",
              {BARE_QT_PDF_BIN, transcript, dir + "/bare.pdf"});
    QDir(QString::fromStdString(dir)).removeRecursively();
}
BENCHMARK(BM_ProcessExportAgainstBareQt)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The summary of 1 000 generated projects (the examples, every section type,
// with their forces varied) as a whole process, against the whole process of
// one JSON export of the welded girder. The goal is a `ratio` of at most 3.
void BM_ProcessSummaryOf1000AgainstOneExport(benchmark::State& state)
{
    const std::string dir = QDir::temp().filePath(QStringLiteral("rivovuvovo-summary-bench")).toStdString();
    QDir(QString::fromStdString(dir)).removeRecursively();
    const std::string projects = dir + "/projects";
    QDir().mkpath(QString::fromStdString(projects));
    std::vector<ProjectRecord> examples;
    for (const auto& entry : std::filesystem::directory_iterator(RIVO_SOURCE_DIR "/examples")) {
        ProjectRecord p;
        if (readProjectFile(entry.path().string(), p).ok)
            examples.push_back(p);
    }
    for (int i = 0; i < 1000 && !examples.empty(); ++i) {
        ProjectRecord p = examples[static_cast<std::size_t>(i) % examples.size()];
        const double factor = 0.5 + (i % 97) / 97.0;
        p.MyEd *= factor;
        p.NEd *= factor;
        p.VzEd *= factor;
        char name[32];
        std::snprintf(name, sizeof name, "/p%04d.osl", i);
        if (!writeProjectFile(projects + name, p).ok) {
            state.SkipWithError("cannot write the projects");
            return;
        }
    }
    alternate(state, "summary", {RIVOVUVOVO_BIN, "--summary", dir + "/summary.csv", projects}, "export",
              {RIVOVUVOVO_BIN, "--export", dir + "/one.json", RIVO_SOURCE_DIR "/examples/welded-girder.osl"});
    QDir(QString::fromStdString(dir)).removeRecursively();
}
BENCHMARK(BM_ProcessSummaryOf1000AgainstOneExport)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Load combinations as a spreadsheet exports them (comma, decimal point, two
// decimals), KK0001 onwards, drawn from a fixed xorshift so that every run
// times the same file: N Ed −500…1500, M y,Ed 0…400, M z,Ed 0…60, V y,Ed 0,
// V z,Ed 0…1500.
std::vector<std::string> generatedCombinationRows(int count)
{
    std::uint32_t seed = 2463534242u;
    auto uniform = [&seed](double lo, double hi) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return lo + (hi - lo) * (seed / 4294967296.0);
    };
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) {
        const double n = uniform(-500, 1500);
        const double my = uniform(0, 400);
        const double mz = uniform(0, 60);
        const double vz = uniform(0, 1500);
        char row[96];
        std::snprintf(row, sizeof row, "KK%04d,%.2f,%.2f,%.2f,0.00,%.2f", i + 1, n, my, mz, vz);
        rows.emplace_back(row);
    }
    return rows;
}

// The first `count` rows under the header --combinations reads.
bool writeCombinationCsv(const std::string& path, const std::vector<std::string>& rows, std::size_t count)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    std::fputs("nimi,N,My,Mz,Vy,Vz\n", file);
    for (std::size_t i = 0; i < count && i < rows.size(); ++i)
        std::fprintf(file, "%s\n", rows[i].c_str());
    return std::fclose(file) == 0;
}

// The welded girder checked under 1 000 generated load combinations and
// exported to JSON, as a whole process, against the same command with only
// the first of them: what the combinations cost beside the program's start,
// the project and one report. The goal is a `median_ratio` of at most 3.
void BM_ProcessCombinations1000AgainstOne(benchmark::State& state)
{
    const std::string dir = QDir::temp().filePath(QStringLiteral("rivovuvovo-combinations-bench")).toStdString();
    QDir(QString::fromStdString(dir)).removeRecursively();
    QDir().mkpath(QString::fromStdString(dir));
    const std::vector<std::string> rows = generatedCombinationRows(1000);
    if (!writeCombinationCsv(dir + "/C1000.csv", rows, 1000) || !writeCombinationCsv(dir + "/C1.csv", rows, 1)) {
        state.SkipWithError("cannot write the combinations");
        return;
    }
    const std::string project = RIVO_SOURCE_DIR "/examples/welded-girder.osl";
    alternate(state, "c1000",
              {RIVOVUVOVO_BIN, "--combinations", dir + "/C1000.csv", "--export", dir + "/a.json", project}, "c1",
              {RIVOVUVOVO_BIN, "--combinations", dir + "/C1.csv", "--export", dir + "/a.json", project});
    QDir(QString::fromStdString(dir)).removeRecursively();
}
BENCHMARK(BM_ProcessCombinations1000AgainstOne)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The 16 profile types of the bundled profdef.txt, comma-separated as --design takes them.
std::string bundledTypeNames()
{
    std::vector<std::string> types;
    ProfileLibrary(RIVO_SOURCE_DIR "/Profiilid").readProfileTypes(types);
    std::string names;
    for (const std::string& t : types)
        names += (names.empty() ? "" : ",") + t;
    return names;
}

// A design run succeeded when it listed something: exit 0 (one passes) or 1
// (none does) are both answers.
void alternateDesign(benchmark::State& state, const std::vector<std::string>& design)
{
    const std::string dir = QDir::temp().filePath(QStringLiteral("rivovuvovo-design-bench")).toStdString();
    const std::vector<std::string> reference = {RIVOVUVOVO_BIN, "--export", dir + "/one.json",
                                                RIVO_SOURCE_DIR "/examples/welded-girder.osl"};
    std::vector<double> pairRatios;
    double wall[2] = {}, cpu[2] = {};
    for (auto _ : state) {
        const ChildRun measured = runChild(design, true);
        const ChildRun one = runChild(reference);
        if (!one.ok || measured.wallMs <= 0) {
            state.SkipWithError("a run failed");
            return;
        }
        wall[0] += measured.wallMs;
        wall[1] += one.wallMs;
        cpu[0] += measured.cpuMs;
        cpu[1] += one.cpuMs;
        pairRatios.push_back(measured.wallMs / one.wallMs);
        state.SetIterationTime(measured.wallMs / 1000.0);
    }
    const double n = std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["design_ms"] = wall[0] / n;
    state.counters["export_ms"] = wall[1] / n;
    state.counters["ratio"] = wall[1] > 0 ? wall[0] / wall[1] : 0;
    state.counters["cpu_ratio"] = cpu[1] > 0 ? cpu[0] / cpu[1] : 0;
    state.counters["median_ratio"] = medianOf(std::move(pairRatios));
}

// The first 100 of the generated combinations, in the benchmarks' folder.
std::string combinations100()
{
    const std::string dir = QDir::temp().filePath(QStringLiteral("rivovuvovo-design-bench")).toStdString();
    QDir().mkpath(QString::fromStdString(dir));
    const std::string path = dir + "/C100.csv";
    return writeCombinationCsv(path, generatedCombinationRows(100), 100) ? path : std::string();
}

// Choosing a rolled profile: every profile of the 16 types of the bundled
// library checked under the 100 combinations, `--design` on the IPE beam,
// against the JSON export of the welded girder, in turn. The goal is a
// `median_ratio` of at most 10.
void BM_ProcessDesignRolledAgainstOneExport(benchmark::State& state)
{
    const std::string csv = combinations100();
    if (csv.empty()) {
        state.SkipWithError("cannot write the combinations");
        return;
    }
    alternateDesign(state, {RIVOVUVOVO_BIN, "--combinations", csv, "--design", bundledTypeNames(),
                            RIVO_SOURCE_DIR "/examples/ipe-beam.osl"});
}
BENCHMARK(BM_ProcessDesignRolledAgainstOneExport)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Choosing a welded girder: `--design welded` on the welded girder with the
// default widths and thicknesses, its own depth and the same 100
// combinations, against the same export. The goal is a `median_ratio` of at
// most 30.
void BM_ProcessDesignWeldedAgainstOneExport(benchmark::State& state)
{
    const std::string csv = combinations100();
    if (csv.empty()) {
        state.SkipWithError("cannot write the combinations");
        return;
    }
    alternateDesign(state, {RIVOVUVOVO_BIN, "--combinations", csv, "--design", "welded",
                            RIVO_SOURCE_DIR "/examples/welded-girder.osl"});
}
BENCHMARK(BM_ProcessDesignWeldedAgainstOneExport)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// What the report window does when its project changes: ReportView::redraw
// lays the report out to count its pages, then the window paints what it
// shows at zoom 1 (here into a pixmap of the window's size). The frame
// column's twelve load combinations against the same project with its first
// combination alone, in turn; the goal is a `median_ratio` of at most 2.
void BM_ViewRedrawFrameColumnAgainstFirstCombination(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const QString file = QStringLiteral(RIVO_SOURCE_DIR "/examples/frame-column.osl");
    const QString library = QStringLiteral(RIVO_SOURCE_DIR "/Profiilid");
    ProjectDocument twelve, first;
    QString error;
    if (!twelve.open(file, library, error) || !first.open(file, library, error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    setCombinations(first.record, {firstCombination(first.record)});
    ReportView twelveView(&twelve), firstView(&first);
    for (ReportView* view : {&twelveView, &firstView}) {
        view->resize(1000, 900);
        view->show();
    }
    QCoreApplication::processEvents();
    QPixmap pixmap(twelveView.viewport()->size());
    auto redraw = [&pixmap](ReportView& view) {
        const auto t0 = Clock::now();
        view.redraw();
        view.viewport()->render(&pixmap);
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    };
    double total[2] = {};
    std::vector<double> pairRatios;
    for (auto _ : state) {
        const double ms[2] = {redraw(twelveView), redraw(firstView)};
        total[0] += ms[0];
        total[1] += ms[1];
        if (ms[1] > 0)
            pairRatios.push_back(ms[0] / ms[1]);
        state.SetIterationTime(ms[0] / 1000.0);
    }
    const double n = std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["twelve_ms"] = total[0] / n;
    state.counters["first_ms"] = total[1] / n;
    state.counters["ratio"] = total[1] > 0 ? total[0] / total[1] : 0;
    state.counters["median_ratio"] = medianOf(std::move(pairRatios));
    state.counters["twelve_pages"] = twelveView.pageCount();
    state.counters["first_pages"] = firstView.pageCount();
}
BENCHMARK(BM_ViewRedrawFrameColumnAgainstFirstCombination)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

// The peak memory of a summary over 1 000 and over 8 000 projects whose four
// job texts are 998 characters each, as whole processes. The rows go to the
// table as they come, so beyond the folder's listing the run keeps nothing
// per project: the goal is `growth_mb` (8 000 less 1 000) under 10, i.e.
// under 1 KB more a project (`growth_per_project_bytes`).
void BM_ProcessSummaryMemory(benchmark::State& state)
{
    const std::string dir = QDir::temp().filePath(QStringLiteral("rivovuvovo-memory-bench")).toStdString();
    QDir(QString::fromStdString(dir)).removeRecursively();
    ProjectRecord p;
    if (!readProjectFile(RIVO_SOURCE_DIR "/examples/welded-girder.osl", p).ok) {
        state.SkipWithError("cannot read the example");
        return;
    }
    p.jobName = p.client = p.calculatedBy = p.programOwner = std::string(998, 'x');
    const int counts[2] = {1000, 8000};
    for (const int count : counts) {
        const std::string folder = dir + "/" + std::to_string(count);
        QDir().mkpath(QString::fromStdString(folder));
        for (int i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/p%05d.osl", i);
            if (!writeProjectFile(folder + name, p).ok) {
                state.SkipWithError("cannot write the projects");
                return;
            }
        }
    }
    long peak[2] = {};
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            const std::string folder = dir + "/" + std::to_string(counts[k]);
            const ChildRun run = runChild({RIVOVUVOVO_BIN, "--summary", folder + ".csv", folder});
            if (!run.ok) {
                state.SkipWithError("the summary failed");
                return;
            }
            peak[k] = std::max(peak[k], run.maxRssKb);
            if (k == 1)
                state.SetIterationTime(run.wallMs / 1000.0);
        }
    }
    state.counters["rss_1000_mb"] = peak[0] / 1024.0;
    state.counters["rss_8000_mb"] = peak[1] / 1024.0;
    state.counters["growth_mb"] = (peak[1] - peak[0]) / 1024.0;
    state.counters["growth_per_project_bytes"] = (peak[1] - peak[0]) * 1024.0 / (counts[1] - counts[0]);
    QDir(QString::fromStdString(dir)).removeRecursively();
}
BENCHMARK(BM_ProcessSummaryMemory)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets: the report view's redraw is timed as the window does it.
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
