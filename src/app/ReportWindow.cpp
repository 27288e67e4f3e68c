#include "app/ReportWindow.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

#include "qt/QPainterSurface.h"

namespace {
constexpr int scrollHeight = 11000;
}

ReportPage::ReportPage(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(reportPageWidth + 50, scrollHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReportPage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(event->rect());
    QPainterSurface surface(painter);
    report_.draw(surface, project);
}

ReportWindow::ReportWindow(const ProjectRecord& project, const QString& title)
{
    auto* page = new ReportPage;
    page->project = project;
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setBackgroundRole(QPalette::Dark);
    setCentralWidget(scroll);
    setWindowTitle(title.isEmpty() ? QStringLiteral("VERUZOZIZOZODUDA VEDIROR")
                                   : title + QStringLiteral(" - VERUZOZIZOZODUDA VEDIROR"));
    resize(960, 900);
}
