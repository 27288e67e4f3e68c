#include <gtest/gtest.h>

#include <climits>

#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <vector>

#include "analysis/WeldedSection.h"
#include "project/ProjectFile.h"
#include "qt/QPainterSurface.h"
#include "qt/ReportExport.h"

namespace rivo {

namespace {

// Rows of an image that hold any non-white pixel, as [first, last].
std::pair<int, int> inkRows(const QImage& image)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// A paint device that draws nothing and keeps, in device units, the bounds of
// every line, shape and text that a painter sends to it: what a PDF page
// would be given to write.
class BoundsEngine : public QPaintEngine {
public:
    std::vector<QRectF> drawn;

    // Every feature, so the painter hands over coordinates untransformed,
    // with its transform, as it does to the PDF engine.
    BoundsEngine()
        : QPaintEngine(AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override
    {
        return true;
    }
    bool end() override
    {
        return true;
    }
    Type type() const override
    {
        return User;
    }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            keep(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            keep(rects[i]);
    }
    void drawEllipse(const QRectF& rect) override
    {
        keep(rect);
    }
    void drawPath(const QPainterPath& path) override
    {
        keep(path.boundingRect());
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        keep(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        keep(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
    }
    void drawPixmap(const QRectF& rect, const QPixmap&, const QRectF&) override
    {
        keep(rect);
    }

private:
    QTransform transform_;
    void keep(const QRectF& rect)
    {
        drawn.push_back(transform_.mapRect(rect));
    }
};

class BoundsDevice : public QPaintDevice {
public:
    BoundsDevice(int width, int height)
        : width_(width)
        , height_(height)
    {
    }
    QPaintEngine* paintEngine() const override
    {
        return &engine;
    }
    mutable BoundsEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return width_;
        case PdmHeight: return height_;
        case PdmWidthMM: return width_ * 254 / 960;
        case PdmHeightMM: return height_ * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int width_, height_;
};

}  // namespace

TEST(QPainterSurface, FacesMapToTheMetricCompatibleFonts)
{
    EXPECT_EQ(QPainterSurface::familyFor(faceTimes), "Liberation Serif");
    EXPECT_EQ(QPainterSurface::familyFor(faceSymbol), "Liberation Serif");
    EXPECT_EQ(QPainterSurface::familyFor(faceArial), "Liberation Sans");
    EXPECT_EQ(QPainterSurface::familyFor(faceArialBold), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QFont("Liberation Serif")).family(), "Liberation Serif") << "fonts-liberation2 missing";
    EXPECT_TRUE(QFontMetrics(QFont("Liberation Serif")).inFont(QChar(0x03BB)));  // λ
}

TEST(QPainterSurface, TextCellSitsBelowItsReferencePoint)
{
    // A text of cell height 100 at y 50: its ink stays within the cell, and
    // capital letters reach well into its upper half.
    for (const char* face : {faceTimes, faceArial, faceSymbol}) {
        SCOPED_TRACE(face);
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            QPainterSurface s(painter);
            s.setFont({face, 100, weightNormal, 0});
            s.textOut(10, 50, face == faceSymbol ? "Λ" : "HÖ");
        }
        const auto [first, last] = inkRows(image);
        EXPECT_GE(first, 50);
        EXPECT_LE(last, 150);
        EXPECT_LT(first, 75);
    }
}

TEST(QPainterSurface, WidthsAreStableAndScaleWithHeight)
{
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QPainterSurface s(painter);
    s.setFont({faceTimes, 19, weightNormal, 0});
    const int w19 = s.textWidth("ARVUTUSLIKUD SISEJÕUD");
    s.setFont({faceTimes, 38, weightNormal, 0});
    const int w38 = s.textWidth("ARVUTUSLIKUD SISEJÕUD");
    EXPECT_GT(w19, 150);
    EXPECT_NEAR(w38, 2 * w19, 3);
    s.setFont({faceTimes, 19, weightBold, 0});
    EXPECT_GT(s.textWidth("ARVUTUSLIKUD SISEJÕUD"), w19);
    s.setFont({faceTimes, 19, weightNormal, 0});
    EXPECT_EQ(s.textWidth("ARVUTUSLIKUD SISEJÕUD"), w19);
    EXPECT_EQ(s.textWidth(""), 0);
}

TEST(QPainterSurface, OpaqueTextBackground)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QPainterSurface s(painter);
        s.setFont({faceArial, 20, weightBold, 0});
        s.setBackgroundColour({0, 180, 200});
        s.setTextColour(white);
        s.textOut(10, 10, "KORVELIN");
    }
    EXPECT_EQ(image.pixelColor(12, 12), QColor(0, 180, 200));  // cell filled, even between glyphs
    EXPECT_EQ(image.pixelColor(12, 40), QColor(Qt::white));    // below the cell untouched
}

// On a PDF most texts are mapped and measured straight from the face, the
// rest shaped by Qt: either way a text must measure, rise and draw as Qt's
// own shaping of it would, or a PDF's lines would break and sit elsewhere
// than the screen's.
TEST(QPainterSurface, PdfTextsMeasureAndDrawAsQtShapesThem)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    QPainter painter(&writer);
    QPainterSurface s(painter);
    const std::vector<FontSpec> fonts = {{faceTimes, 19, weightNormal, 0},     {faceTimes, 13, weightBold, 0},
                                         {faceSymbol, 23, weightNormal, 0},    {faceArial, 14, weightNormal, 0},
                                         {faceArialBold, 16, weightNormal, 0}, {faceTimes, 37, weightNormal, 0}};
    const std::vector<std::string> texts = {"M y,Ed = 1 250,00 kNm",    "Ei rahulda!",         "TÖÖ: Õõ Ää Öö Üü Šš Žž",
                                            "λ χ Φ γ M0 ≤ 1,0 … ∞ × ·", "λ\u0304 LT (a mark)", "ﬁnal ﬂange",
                                            "soft\u00adhyphen",         "A\u200bB zero width", "tab\there",
                                            "日本 (not in the face)",   "  two  blanks  "};
    for (const FontSpec& spec : fonts) {
        QPainterSurface::CachedFont& f = s.fontFor(spec);
        ASSERT_TRUE(f.shapingFont.has_value());
        const QFontMetricsF qt(*f.shapingFont);
        EXPECT_EQ(f.ascent, qt.ascent()) << spec.face << ' ' << spec.height;
        for (const std::string& text : texts) {
            const QString q = QString::fromUtf8(text.c_str());
            QPainterSurface::Run& run = f.run(text);
            EXPECT_EQ(run.width, qt.horizontalAdvance(q)) << text << " in " << spec.face << ' ' << spec.height;
            if (run.glyphs.isEmpty())
                continue;  // drawn by drawText(), which shapes it itself
            QTextLayout layout(q, *f.shapingFont);
            layout.beginLayout();
            layout.createLine().setLineWidth(1e9);
            layout.endLayout();
            const QList<QGlyphRun> shaped = layout.glyphRuns();
            ASSERT_EQ(run.glyphs.size(), shaped.size()) << text;
            for (qsizetype i = 0; i < shaped.size(); ++i) {
                EXPECT_EQ(run.glyphs[i].glyphIndexes(), shaped[i].glyphIndexes()) << text;
                EXPECT_EQ(run.glyphs[i].rawFont().pixelSize(), shaped[i].rawFont().pixelSize()) << text;
                const QList<QPointF> ours = run.glyphs[i].positions(), theirs = shaped[i].positions();
                ASSERT_EQ(ours.size(), theirs.size()) << text;
                for (qsizetype g = 0; g < ours.size(); ++g)
                    EXPECT_EQ(ours[g].x(), theirs[g].x()) << text << " glyph " << g;
            }
        }
    }
}

TEST(ReportExport, PdfHasOneSheetPerPageAndKeepsTextAsText)
{
    QTemporaryDir dir;
    ProjectRecord project;
    project.showSteelData = project.showForces = 1;
    const QString path = dir.filePath("r.pdf");
    ASSERT_TRUE(exportReport(project, {}, path.toStdString()).ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
    EXPECT_TRUE(pdf.contains("/FontFile2"));          // embedded fonts: the text is text, not outlines
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595"));  // A4 portrait
    EXPECT_FALSE(QFile::exists(path + ".part"));
}

TEST(ReportExport, PngPagesAndUnknownFormat)
{
    QTemporaryDir dir;
    ProjectRecord project;
    const QString path = dir.filePath("page.png");
    ASSERT_TRUE(exportReport(project, {}, path.toStdString()).ok);
    QImage page(dir.filePath("page-1.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(1700, 2458));
    // The frame's left edge at x 25 (50 pixels) is drawn.
    EXPECT_NE(page.pixelColor(50, 1000), QColor(Qt::white));
    EXPECT_FALSE(QFile::exists(dir.filePath("page-2.png")));

    const FileResult refused = exportReport(project, {}, dir.filePath("r.docx").toStdString());
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.message.find("r.docx"), std::string::npos);
}

TEST(ReportExport, RecordedPagesPlayBackAsTheyAreDrawn)
{
    // Drawn once and played page by page, every page is the image that drawing
    // the whole report for it gives.
    ProjectRecord project;
    computeWeldedProperties(project, sectionWeldedI);
    DrawOptions options;
    options.allSections = true;
    options.date = [] { return std::string("13.12.2026"); };
    const QSize size(850, 1229);
    QImage probe(size, QImage::Format_RGB32);
    QPainter measuring(&probe);
    const RecordedReport recorded = recordReport(measuring, project, options);
    measuring.end();
    ASSERT_GT(recorded.pages, 2);
    for (int page = 0; page < recorded.pages; ++page) {
        QImage direct(size, QImage::Format_RGB32), played(size, QImage::Format_RGB32);
        direct.fill(Qt::white);
        played.fill(Qt::white);
        {
            QPainter painter(&direct);
            Report report;
            renderReportPage(painter, report, project, options, page, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        {
            QPainter painter(&played);
            playReportPage(painter, recorded, page, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        EXPECT_EQ(direct, played) << "page " << page + 1;
    }
}

TEST(ReportExport, APlayedPageSendsNothingThatLiesOffItsSheet)
{
    // The recording holds the whole report. A page played from it must not
    // hand the device the lines and shapes of the other pages to clip away: a
    // PDF would write and compress them on every sheet.
    ProjectRecord project;
    ASSERT_TRUE(readProjectFile(RIVO_SOURCE_DIR "/examples/welded-girder.osl", project).ok);
    DrawOptions options;
    options.allSections = true;
    const QSize size(850, 1229);  // one device unit per report unit
    QImage probe(size, QImage::Format_RGB32);
    QPainter measuring(&probe);
    const RecordedReport recorded = recordReport(measuring, project, options);
    measuring.end();
    ASSERT_GT(recorded.pages, 2);
    const QRectF sheet(QPointF(0, 0), QSizeF(size));
    for (int page = 0; page < recorded.pages; ++page) {
        BoundsDevice device(size.width(), size.height());
        {
            QPainter painter(&device);
            playReportPage(painter, recorded, page, sheet);
        }
        ASSERT_FALSE(device.engine.drawn.empty()) << "page " << page + 1;
        // The next page's content starts a whole sheet (1229 units) away; 50
        // units leave room for any pen and for the frame at the sheet's edge.
        std::vector<QRectF> off;
        for (const QRectF& r : device.engine.drawn)
            if (!r.adjusted(-50, -50, 50, 50).intersects(sheet))
                off.push_back(r);
        EXPECT_TRUE(off.empty()) << "page " << page + 1 << " sends " << off.size()
                                 << " pieces off its sheet, the first at " << off.front().x() << ", "
                                 << off.front().y();
    }
}

}  // namespace rivo
