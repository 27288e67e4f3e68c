#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <array>
#include <vector>

#include "app/CommandTable.h"

class QActionGroup;
class QMimeData;
class QLabel;
class QMdiArea;
class QMenu;
class QSlider;
class QToolBar;

namespace rivo {

class ProjectDocument;
class ReportView;
class SummaryWindow;

// The child window of one project: one report view; its caption is the
// project's file title, "Nimetu N" until the project has a file, with the
// modified mark.
class ProjectWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    ProjectWindow(ProjectDocument* doc, QString untitledName, QWidget* parent = nullptr);
    // The project's name as captions show it.
    QString projectName() const;
    ReportView* view() const
    {
        return view_;
    }
    ProjectDocument* document() const
    {
        return doc_;
    }

signals:
    // Asked before a window with unsaved changes closes; set `allow`.
    void closeRequested(ProjectWindow* frame, bool& allow);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ProjectDocument* doc_;
    ReportView* view_;
    QString untitledName_;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QString profileFolder, QWidget* parent = nullptr);
    ~MainWindow() override;

    // A new window on a new project, or on `file` when given.
    ProjectWindow* newProject();
    // `fileBytes`: the name as the system's bytes when it came from the command
    // line (it may not be UTF-8); empty: from `file`.
    bool openFile(const QString& file, ProjectWindow* into = nullptr, const std::string& fileBytes = {});
    // Each file in a window of its own, the last one active; a file already
    // open only activates its window. The first file takes the place of an
    // active project that is untitled and unchanged.
    void openFiles(const QStringList& files);
    // The project window of `file`, links resolved; nullptr when it is not open.
    ProjectWindow* windowOf(const QString& file) const;
    // The profile library folder as the system's bytes (from the command line).
    void setProfileFolder(const std::string& folder);
    ProjectWindow* activeChild() const;
    QSlider* zoomSlider() const
    {
        return slider_;
    }

    // File commands of the active project; false when nothing was written.
    bool save(ProjectWindow* frame);
    bool saveAs(ProjectWindow* frame);
    bool saveTo(ProjectWindow* frame, const QString& file);

    // The program's title with the active project's name and modified mark.
    QString title() const;
    void updateTitle();
    // The window menu as it is about to show: the commands and the open windows.
    void updateWindowMenu();
    // The active report's zoom in the status bar and on the slider.
    void showZoom();
    // Undo and redo name the active project's next step.
    void updateUndoActions();
    QMenu* windowMenu() const
    {
        return windowMenu_;
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString profileFolder_;
    std::string profileFolderBytes_;
    QMdiArea* area_ = nullptr;
    QSlider* slider_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    int untitledCount_ = 0;  // "Nimetu 1", "Nimetu 2", … in this run
    QMenu* recentMenu_ = nullptr;
    QActionGroup* looks_ = nullptr;
    QMenu* lookMenu_ = nullptr;
    QMenu* toolBarsMenu_ = nullptr;
    QList<QAction*> documentActions_;  // enabled while a project is open

    // Every menu item and toolbar button, one row each.
    std::vector<Command> commandTable();
    std::vector<Command> inputCommands();
    void createMenusAndToolbars();
    void addCommand(const Command& c, const std::array<QMenu*, menuCount>& menus,
                    const std::array<QToolBar*, 3>& toolBars);
    void createLookMenu();
    QToolBar* createZoomBar();
    void updateRecentMenu();
    void updateActions();
    void addRecent(const QString& file);
    bool confirmClose(ProjectWindow* frame);
    // Before quitting: one question for every project with unsaved changes;
    // false keeps the program open.
    bool confirmQuit();
    static QStringList droppedProjects(const QMimeData* data);
    void openDialog();
    void openRecent(const QString& file);
    // No library where it was looked for: says so, and the folder the user
    // points to (kept in the settings) opens `file` again with its section.
    void chooseLibraryFolder(ProjectWindow* frame, const QString& file);
    // After opening a project whose rolled profile the library does not list:
    // says so, then lets the user pick one in the profile dialog.
    void chooseMissingProfile(ProjectWindow* frame);
    void print(bool quick);
    void printPreview();
    void pageSetup();
    // "Firma andmed…": the header's firm block, kept in the settings.
    void editFirm();
    void exportReportFile();
    void summaryOfFolder();

public:
    // The summary window of a folder's projects (the "Kokkuvõte…" command
    // after the folder is chosen).
    SummaryWindow* showSummary(const QString& folder);

private:
    void about();
    void newWindow();
    void setLook(int id);
    void sliderMoved(int position);
    void showMessage(const QString& text);
    // Runs an input dialog on the active project: OK with other values is one
    // undo step named `step`, marks the project changed and redraws the report.
    template <typename Dialog>
    void editProject(const QString& step);
    // The girder commands: OK computes the girder's properties and makes it the
    // active section; Cancel changes nothing.
    template <typename Dialog>
    void editGirder(int sectionType, const QString& step);
    // The rolled profile command: the profile picked becomes the section on OK.
    void editProfile();
};

}  // namespace rivo
