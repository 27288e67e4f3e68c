#include "app/ReportView.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

#include "app/FirmSettings.h"
#include "app/ProjectDocument.h"
#include "qt/QPainterSurface.h"
#include "qt/ReportExport.h"
#include "report/RecordingSurface.h"

namespace rivo {

ReportView::ReportView(ProjectDocument* doc, QWidget* parent)
    : ZoomView(parent)
    , doc_(doc)
{
    connect(doc_, &ProjectDocument::changed, this, &ReportView::redraw);
    viewport()->setMouseTracking(false);
    // Lay out once so that the page count is known before the first paint.
    countPages();
}

DrawOptions ReportView::drawOptions() const
{
    DrawOptions options;
    options.date = [date = doc_->computedDate()] { return date; };
    options.firm = currentFirm();
    options.allCombinations = doc_->allCombinations();
    return options;
}

void ReportView::countPages()
{
    // Laid out with the widths of the fonts the view draws in: how far a line
    // reaches decides whether it goes below page 1's sketch.
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    QPainterSurface measurer(painter);
    RecordingSurface probe;
    probe.measure = [&measurer](const FontSpec& font, const std::string& text) {
        return measurer.textWidthIn(font, text);
    };
    report_.draw(probe, doc_->record, drawOptions());
    setPageCount(report_.pageCount());
}

void ReportView::redraw()
{
    // A change may add or take away pages: the scroll range follows.
    countPages();
    viewport()->update();
}

void ReportView::drawDocument(QPainter& painter, const QRect&)
{
    QPainterSurface surface(painter);
    DrawOptions options = drawOptions();
    if (tracking_)
        options.tracking = TrackingRect{tracked_.left, tracked_.top, tracked_.right, tracked_.bottom};
    report_.draw(surface, doc_->record, options);
}

void ReportView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || tracking_)
        return;
    tracking_ = true;
    start_ = toLogical(event->position().toPoint());
    tracked_ = {start_.x(), start_.y(), start_.x(), start_.y()};
    viewport()->update();
}

void ReportView::mouseMoveEvent(QMouseEvent* event)
{
    if (tracking_) {
        const QPoint p = toLogical(event->position().toPoint());
        tracked_ = {std::min(start_.x(), p.x()), std::min(start_.y(), p.y()), std::max(start_.x(), p.x()),
                    std::max(start_.y(), p.y())};
    }
    viewport()->update();
}

void ReportView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        viewport()->update();
        return;
    }
    if (event->button() != Qt::LeftButton || !tracking_)
        return;
    tracking_ = false;
    viewport()->update();
    zoomToRectangle(tracked_);
}

void ReportView::printReport(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRectF target(QPointF(0, 0), QSizeF(printer.width(), printer.height()));
    // Drawn once with the printer's fonts, then played page by page.
    const RecordedReport recorded = recordReport(painter, doc_->record, drawOptions());
    const int first = std::max(1, printer.fromPage());
    const int last = printer.toPage() > 0 ? std::min(printer.toPage(), recorded.pages) : recorded.pages;
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        playReportPage(painter, recorded, page - 1, target);
    }
    painter.end();
}

}  // namespace rivo
