#pragma once

#include <QAbstractScrollArea>

#include "app/ZoomState.h"

class QPainter;

namespace rivo {

// A scrolling view of the report drawing (850 × 11000 report units) at an
// adjustable zoom. Derived views draw in report units; the view maps them.
class ZoomView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ZoomView(QWidget* parent = nullptr);

    float zoom() const
    {
        return zoom_.zoom;
    }
    // Zoom about the window's centre (the slider), clamped to 0.2 … 5.0.
    void zoomAboutCentre(float newZoom);
    // Zoom so that a rectangle of report units fills the window.
    void zoomToRectangle(const LogicalRect& rect);
    // Zoom so that a whole page of the report fits the window.
    void zoomToPage();
    // One step in or out (Ctrl++, Ctrl+−, Ctrl+wheel): 10 % of the zoom.
    void zoomStep(int steps);

    // The report's length: the scroll range ends at the last page's bottom.
    void setPageCount(int pages);

    IntPoint scrollPosition() const;
    IntSize clientSize() const;
    // A point of the window in report units.
    QPoint toLogical(const QPoint& viewportPoint) const;

signals:
    // After every change of the zoom, whatever made it.
    void zoomChanged(float zoom);

protected:
    virtual void drawDocument(QPainter& painter, const QRect& logicalClip) = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ZoomState zoom_;
    void applyZoom();
    void scrollTo(IntPoint p);
    // Pixels left of the page when the window is wider than it: the page
    // stands in the middle.
    int leftMargin() const;
};

}  // namespace rivo
