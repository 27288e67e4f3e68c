#pragma once

#include <QMainWindow>
#include <QWidget>

#include "project/ProjectRecord.h"
#include "report/Report.h"

// The report of one project at zoom 1 in a scrolling window.
class ReportPage : public QWidget {
    Q_OBJECT
public:
    explicit ReportPage(QWidget* parent = nullptr);
    ProjectRecord project;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Report report_;
};

class ReportWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ReportWindow(const ProjectRecord& project, const QString& title);
};
