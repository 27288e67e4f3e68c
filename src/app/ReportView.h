#pragma once

#include <optional>

#include "app/ZoomView.h"
#include "report/Report.h"

class QPrinter;

namespace rivo {

class ProjectDocument;

// The report of one project in a zoomable window: the report is redrawn from
// the project on every repaint. A dragged rectangle zooms to it; a click
// recentres.
class ReportView : public ZoomView {
    Q_OBJECT
public:
    explicit ReportView(ProjectDocument* doc, QWidget* parent = nullptr);

    ProjectDocument* document() const
    {
        return doc_;
    }
    // Pages of the last drawing pass; printing takes it as the last page.
    int pageCount() const
    {
        return report_.pageCount();
    }
    const Report& report() const
    {
        return report_;
    }

    // How the window draws, prints and exports the report: the firm's block
    // of the settings, the date the project was last computed, and whether
    // each combination has its own calculation sections.
    DrawOptions drawOptions() const;

    // Every page of the report onto the printer, page n on sheet n.
    void printReport(QPrinter& printer);

public slots:
    void redraw();

protected:
    void drawDocument(QPainter& painter, const QRect& logicalClip) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ProjectDocument* doc_;
    void countPages();
    Report report_;
    bool tracking_ = false;
    QPoint start_;
    LogicalRect tracked_;
};

}  // namespace rivo
