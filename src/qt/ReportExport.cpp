#include "qt/ReportExport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "project/OutputFile.h"
#include "qt/QPainterSurface.h"
#include "report/RecordingSurface.h"
#include "report/ReportJson.h"
#include "report/Transcript.h"

namespace rivo {

namespace {

constexpr double pngPixelsPerUnit = 2.0;
constexpr int pdfResolution = 1200;

FileResult failure(Words message)
{
    return {std::move(message)};
}

// The file name as the system keeps it: bytes, whatever their encoding.
std::string suffixOf(const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return {};
    std::string suffix = name.substr(dot + 1);
    for (char& c : suffix)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return suffix;
}

FileResult exportPdf(const ProjectRecord& project, const DrawOptions& options, const std::string& path)
{
    // The whole document is made in memory, then written in one step.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(pdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                         QPageLayout::Millimeter));
        writer.setCreator(QStringLiteral("RIVOVUVOVO"));
        writer.setTitle(QString::fromStdString(project.jobName));
        QPainter painter;
        if (!painter.begin(&writer))
            return failure(
                {"Cannot write report " + shownPath(path) + ": the PDF could not be started.",
                 "Faili " + shownPath(path) + " ei õnnestunud salvestada: PDF-i koostamist ei saanud alustada."});
        const QRectF target(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
        // Drawn once, then played page by page.
        const RecordedReport recorded = recordReport(painter, project, options);
        for (int page = 0; page < recorded.pages; ++page) {
            if (page > 0)
                writer.newPage();
            playReportPage(painter, recorded, page, target);
        }
        painter.end();
    }
    const QByteArray& bytes = buffer.data();
    return writeFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                               "report");
}

std::string pagePath(const std::string& path, int page)
{
    // The extension is known to be there: the format follows from it.
    const std::size_t dot = path.rfind('.');
    return path.substr(0, dot) + '-' + std::to_string(page) + path.substr(dot);
}

std::vector<std::string> pagePaths(const std::string& path, int pages)
{
    std::vector<std::string> paths;
    for (int page = 1; page <= pages; ++page)
        paths.push_back(pagePath(path, page));
    return paths;
}

QSize pngPageSize()
{
    return {qRound(reportPageWidth * pngPixelsPerUnit), qRound(reportPageHeight * pngPixelsPerUnit)};
}

// The report laid out with the fonts of an image like the pages, once for
// every page: the page count, and the drawing each page plays.
RecordedReport recordForPng(const ProjectRecord& project, const DrawOptions& options)
{
    QImage probe(pngPageSize(), QImage::Format_RGB32);
    QPainter measuring(&probe);
    return recordReport(measuring, project, options);
}

// The mark every page carries. Under 40 Latin-1 characters, so that Qt
// writes it as a plain tEXt chunk, which any PNG reader shows.
const char pageMarkKey[] = "Software";
const char pageMark[] = "RIVOVUVOVO";

std::uint32_t crc32Of(const unsigned char* bytes, std::size_t size, std::uint32_t crc = 0xFFFFFFFFu)
{
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

std::uint32_t bigEndian(const unsigned char* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Whether the PNG `bytes` (its beginning: the text chunks come before the
// image data) hold a sound tEXt chunk "Software" that begins with the mark.
bool carriesPageMark(const unsigned char* bytes, std::size_t size)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || std::memcmp(bytes, signature, 8) != 0)
        return false;
    const std::string_view key(pageMarkKey, sizeof pageMarkKey);  // with its NUL
    for (std::size_t pos = 8; pos + 12 <= size;) {
        const std::uint32_t length = bigEndian(bytes + pos);
        const std::string_view type(reinterpret_cast<const char*>(bytes + pos + 4), 4);
        if (type == "IDAT" || type == "IEND" || length > size - pos - 12)
            return false;
        const unsigned char* data = bytes + pos + 8;
        const std::string_view text(reinterpret_cast<const char*>(data), length);
        if (type == "tEXt" && text.starts_with(key) && text.substr(key.size()).starts_with(pageMark) &&
            (crc32Of(bytes + pos + 4, 4 + length) ^ 0xFFFFFFFFu) == bigEndian(data + length))
            return true;
        pos += 12 + length;
    }
    return false;
}

FileResult exportPng(const ProjectRecord& project, const DrawOptions& options, const std::string& path)
{
    // Drawn once, then played page by page.
    const RecordedReport recorded = recordForPng(project, options);
    const int pages = recorded.pages;
    const std::vector<std::string> targets = pagePaths(path, pages);
    if (FileResult fits = checkNamesFit(targets, "report page"); !fits.ok)
        return fits;

    // Each page goes to its temporary as soon as it is drawn; the set replaces
    // the old one only when every page is written. Until then a failure
    // removes the temporaries (with `outputs`) and leaves the old pages.
    std::vector<AtomicOutput> outputs(static_cast<std::size_t>(pages));
    const QSize size = pngPageSize();
    for (int page = 0; page < pages; ++page) {
        AtomicOutput& output = outputs[static_cast<std::size_t>(page)];
        if (FileResult opened = output.open(targets[static_cast<std::size_t>(page)], "report page"); !opened.ok)
            return opened;
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            playReportPage(painter, recorded, page, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        image.setText(QString::fromLatin1(pageMarkKey), QString::fromLatin1(pageMark));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return failure({"Cannot write report page " + shownPath(targets[static_cast<std::size_t>(page)]) +
                                ": the page could not be encoded as PNG.",
                            "Faili " + shownPath(targets[static_cast<std::size_t>(page)]) +
                                " ei õnnestunud salvestada: lehekülge ei saanud PNG-pildiks teisendada."});
        const QByteArray& bytes = buffer.data();
        if (FileResult written =
                output.append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            !written.ok)
            return written;
        if (FileResult finished = output.finish(); !finished.ok)
            return finished;
    }
    if (FileResult replaced = commitTogether(outputs); !replaced.ok)
        return replaced;

    // The set on disk is this report's pages: pages of an earlier, longer
    // export go, as long as they are pages this program wrote; a file of the
    // user's that happens to be named like one stays, and so does every page
    // after it.
    FileResult result;
    int first = 0, last = 0;
    for (int page = pages + 1;; ++page) {
        const std::string stale = pagePath(path, page);
        if (!isExportedPage(stale))
            break;
        if (::unlink(stale.c_str()) != 0) {
            const Words reason = systemReason(errno);
            return failure(
                {"Cannot remove the page " + shownPath(stale) + " left from an earlier export: " + reason.en + ".",
                 "Varasemast ekspordist jäänud lehekülge " + shownPath(stale) + " ei saa kustutada: " + reason.et +
                     "."});
        }
        if (first == 0)
            first = page;
        last = page;
    }
    if (first != 0)
        result.notice = first == last ? "removed " + shownPath(pagePath(path, first)) + ", left from an earlier export."
                                      : "removed " + shownPath(pagePath(path, first)) + " to " +
                                            shownPath(pagePath(path, last)) + ", left from an earlier export.";
    return result;
}

}  // namespace

namespace {

// Maps report page `page` onto `target` (device units of the painter): scaled
// to fit, centred horizontally, clipped to the page.
void setUpPage(QPainter& painter, int page, const QRectF& target)
{
    const double scale = std::min(target.width() / reportPageWidth, target.height() / reportPageHeight);
    painter.translate(target.left() + (target.width() - reportPageWidth * scale) / 2, target.top());
    painter.scale(scale, scale);
    painter.translate(0, -page * reportPageHeight);
    // One unit of slack keeps the frame's right edge, at x 850, whole.
    painter.setClipRect(QRectF(-1, page * reportPageHeight, reportPageWidth + 2, reportPageHeight));
}

}  // namespace

void renderReportPage(QPainter& painter, Report& report, const ProjectRecord& project, const DrawOptions& options,
                      int page, const QRectF& target)
{
    painter.save();
    setUpPage(painter, page, target);
    QPainterSurface surface(painter);
    report.draw(surface, project, options);
    painter.restore();
}

RecordedReport recordReport(QPainter& painter, const ProjectRecord& project, const DrawOptions& options)
{
    RecordedReport recorded;
    painter.save();
    // Laid out with the widths of this painter's fonts, as drawing on it would.
    QPainterSurface measurer(painter);
    RecordingSurface recording;
    std::optional<FontSpec> current;
    recording.measure = [&measurer, &current](const FontSpec& font, const std::string& text) {
        if (current != font) {
            measurer.setFont(font);
            current = font;
        }
        return measurer.textWidth(text);
    };
    Report report;
    report.draw(recording, project, options);
    painter.restore();
    recorded.calls = std::move(recording.calls);
    recorded.pages = report.pageCount();
    return recorded;
}

namespace {

// Whether a drawing call of the recording can leave ink inside `band` (report
// units). The margins are generous: a call is left out only when it lies
// wholly outside the page, where the clip would hide it anyway.
bool mayShow(const RecordingSurface::Call& c, const QRectF& band)
{
    using Op = RecordingSurface::Op;
    int left = std::min(c.x1, c.x2), right = std::max(c.x1, c.x2);
    int top = std::min(c.y1, c.y2), bottom = std::max(c.y1, c.y2);
    int margin = c.penWidth + 2;
    switch (c.op) {
    case Op::Text:
        left = right = c.x1;
        top = bottom = c.y1;
        if (c.font.escapement != 0) {
            // Turned text swings about its reference point: any direction,
            // as far as its length and height reach.
            margin = (c.x2 - c.x1) + 2 * c.font.height;
        } else {
            right = c.x2;
            bottom = c.y1 + c.font.height;
            margin = c.font.height;
        }
        break;
    case Op::LineTo:
    case Op::Rectangle:
    case Op::Ellipse:
    case Op::Image: break;
    default: return true;
    }
    return right + margin >= band.left() && left - margin <= band.right() && bottom + margin >= band.top() &&
           top - margin <= band.bottom();
}

// replay() for one page: what lies wholly outside the page is not played. The
// recording holds the whole report, and a PDF page would otherwise carry,
// compress and clip every line of every other page.
void replayPage(const std::vector<RecordingSurface::Call>& calls, DrawingSurface& target, const QRectF& band)
{
    using Op = RecordingSurface::Op;
    for (const RecordingSurface::Call& c : calls) {
        if (!mayShow(c, band)) {
            // A line left out still moves the pen to its end.
            if (c.op == Op::LineTo)
                target.moveTo(c.x2, c.y2);
            continue;
        }
        replayCall(c, target);
    }
}

}  // namespace

void playReportPage(QPainter& painter, const RecordedReport& recorded, int page, const QRectF& target)
{
    painter.save();
    setUpPage(painter, page, target);
    QPainterSurface surface(painter);
    // Nothing else draws on the page meanwhile.
    surface.groupTexts();
    replayPage(recorded.calls, surface, QRectF(0, page * reportPageHeight, reportPageWidth, reportPageHeight));
    surface.flushTexts();
    painter.restore();
}

const std::vector<ExportFormat>& exportFormats()
{
    static const std::vector<ExportFormat> formats = {
        {"pdf", "PDF-dokument"},
        {"png", "PNG-pildid, üks lehekülje kohta"},
        {"txt", "Tekst"},
        {"json", "JSON-andmed"},
    };
    return formats;
}

bool isExportedPage(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The text chunks come before the image data, near the start.
    std::vector<unsigned char> head(65536);
    std::size_t size = 0;
    struct stat info { };
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        while (size < head.size()) {
            const ssize_t n = ::read(fd, head.data() + size, head.size() - size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            size += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return carriesPageMark(head.data(), size);
}

std::vector<std::string> exportTargets(const ProjectRecord& project, const DrawOptions& options,
                                       const std::string& path)
{
    const std::string suffix = suffixOf(path);
    if (suffix == "png")
        return pagePaths(path, recordForPng(project, options).pages);
    if (isExportFormat(path))
        return {path};
    return {};
}

bool isExportFormat(const std::string& path)
{
    const std::string suffix = suffixOf(path);
    const auto& formats = exportFormats();
    return std::any_of(formats.begin(), formats.end(), [&](const ExportFormat& f) { return suffix == f.suffix; });
}

FileResult exportReport(const ProjectRecord& project, const DrawOptions& options, const std::string& path)
{
    const std::string suffix = suffixOf(path);
    if (suffix == "pdf")
        return exportPdf(project, options, path);
    if (suffix == "png")
        return exportPng(project, options, path);
    if (suffix == "txt" || suffix == "json") {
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
        const std::string text =
            suffix == "txt" ? transcriptOf(recording, reportPageHeight) : reportJson(project, report);
        return writeFileAtomically(path, text, "report");
    }
    return failure(
        {"Cannot export to " + shownPath(path) + ": the format is not one of .pdf, .png, .txt, .json.",
         "Aruannet ei saa eksportida faili " + shownPath(path) + ": failitüüp ei ole .pdf, .png, .txt ega .json."});
}

}  // namespace rivo
