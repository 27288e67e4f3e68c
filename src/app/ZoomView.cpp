#include "app/ZoomView.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "report/Report.h"

namespace rivo {

ZoomView::ZoomView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setBackgroundRole(QPalette::Base);
    horizontalScrollBar()->setSingleStep(17);
    verticalScrollBar()->setSingleStep(220 / 4);
    applyZoom();
}

IntPoint ZoomView::scrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

IntSize ZoomView::clientSize() const
{
    return {viewport()->width(), viewport()->height()};
}

QPoint ZoomView::toLogical(const QPoint& p) const
{
    const double s = zoom_.scale();
    const IntPoint scroll = scrollPosition();
    return {static_cast<int>(std::floor((p.x() - leftMargin() + scroll.x) / s)),
            static_cast<int>(std::floor((p.y() + scroll.y) / s))};
}

int ZoomView::leftMargin() const
{
    return std::max(0, (clientSize().width - zoom_.scaledSize().width) / 2);
}

void ZoomView::setPageCount(int pages)
{
    const int height = std::max(1, pages) * reportPageHeight;
    if (height == zoom_.documentHeight)
        return;
    zoom_.documentHeight = height;
    applyZoom();
    viewport()->update();
}

void ZoomView::applyZoom()
{
    const IntSize size = zoom_.scaledSize();
    const IntSize client = clientSize();
    horizontalScrollBar()->setRange(0, std::max(0, size.width - client.width));
    verticalScrollBar()->setRange(0, std::max(0, size.height - client.height));
    horizontalScrollBar()->setPageStep(std::max(1, client.width));
    verticalScrollBar()->setPageStep(std::max(1, client.height));
}

void ZoomView::scrollTo(IntPoint p)
{
    horizontalScrollBar()->setValue(p.x);
    verticalScrollBar()->setValue(p.y);
}

void ZoomView::zoomAboutCentre(float newZoom)
{
    const IntPoint target = zoom_.zoomAboutCentre(newZoom, scrollPosition(), clientSize());
    applyZoom();
    scrollTo(target);
    viewport()->update();
    emit zoomChanged(zoom_.zoom);
}

void ZoomView::zoomToRectangle(const LogicalRect& rect)
{
    const IntPoint target = zoom_.zoomToRectangle(rect, clientSize());
    applyZoom();
    scrollTo(target);
    viewport()->update();
    emit zoomChanged(zoom_.zoom);
}

void ZoomView::zoomToPage()
{
    // The page that shows at the top of the window, whole.
    const double s = zoom_.scale();
    const int top = static_cast<int>(scrollPosition().y / s) / reportPageHeight * reportPageHeight;
    zoomToRectangle({0, top, ZoomState::documentWidth, top + reportPageHeight});
}

void ZoomView::zoomStep(int steps)
{
    zoomAboutCentre(ZoomState::clamp(zoom_.zoom * static_cast<float>(std::pow(1.1, steps))));
}

void ZoomView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Ctrl with the wheel zooms; one notch (120) is one step.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        zoomStep(steps);
    event->accept();
}

void ZoomView::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = verticalScrollBar();
    const int window = clientSize().height;
    const double page = reportPageHeight * zoom_.scale();
    // The page under the middle of the window is the current one.
    const int current = static_cast<int>((bar->value() + window / 2) / page);
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageDown: bar->setValue(bar->value() + window); break;
    case Qt::Key_PageUp: bar->setValue(bar->value() - window); break;
    case Qt::Key_Home: bar->setValue(control ? 0 : static_cast<int>(std::lround(current * page))); break;
    case Qt::Key_End:
        bar->setValue(control ? bar->maximum() : static_cast<int>(std::lround((current + 1) * page)) - window);
        break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

void ZoomView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    applyZoom();
}

void ZoomView::paintEvent(QPaintEvent* event)
{
    // Qt's backing store already paints off screen, so there is no flicker;
    // only the damaged part is repainted, with a unit's margin for rounding.
    QPainter painter(viewport());
    const QRect dirty = event->rect().adjusted(-1, -1, 1, 1);
    painter.fillRect(dirty, palette().color(QPalette::Base));
    const IntPoint scroll = scrollPosition();
    const double s = zoom_.scale();
    painter.translate(leftMargin() - scroll.x, -scroll.y);
    painter.scale(s, s);
    const QRect logical(toLogical(dirty.topLeft()), toLogical(dirty.bottomRight()) + QPoint(1, 1));
    painter.setClipRect(logical);
    drawDocument(painter, logical);
}

}  // namespace rivo
