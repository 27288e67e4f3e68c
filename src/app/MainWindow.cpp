/*
 * Main window of the program: a multiple-document area in which each ProjectWindow owns one
 * ProjectDocument and shows it through a ReportView, with every menu and toolbar built from one
 * command table. Commands act on activeChild(), so each activation in the area refreshes
 * updateActions, updateUndoActions, the title and the zoom display; addCommand collects
 * documentActions_, undoAction_ and redoAction_ for them. Opening and saving go through openFiles,
 * openFile, save and saveAs, which keep one window per file and feed the shared recent-file list.
 * The profile library folder is held both as bytes for file access and as text for messages, and
 * setProfileFolder keeps the two in step. Closing asks through confirmClose for one window and
 * through confirmQuit for the whole program.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>

#include "analysis/WeldedSection.h"
#include "app/ExportDialog.h"
#include "app/FirmSettings.h"
#include "app/Looks.h"
#include "app/ProjectDocument.h"
#include "app/ReportView.h"
#include "app/SummaryWindow.h"
#include "app/WindowPlacement.h"
#include "dialogs/FirmDialog.h"
#include "dialogs/ForcesDialog.h"
#include "dialogs/GirderDialogs.h"
#include "dialogs/InputDialogs.h"
#include "dialogs/RolledProfileDialog.h"
#include "qt/FileMessages.h"
#include "qt/ReportExport.h"
#include "report/BatchSummary.h"

namespace rivo {

namespace {

// The frame's whole title when no project is current, and the text after " - " when one is.
const QString mainTitle = QStringLiteral("VERUZOZIZOZODUDA VEDIROR");
const QString geometryKey = QStringLiteral("MainWindow/geometry");
// The settings key for the library folder chosen in chooseLibraryFolder; the constructor reads it
// back on the next start.
const QString profileFolderKey = QStringLiteral("Profiles/folder");
const QString stateKey = QStringLiteral("MainWindow/state");
const QString openFilter = QStringLiteral("RIVOVUVOVO failid (*.osl);;Kõik failid (*.*)");
const QString saveFilter = QStringLiteral("RIVOVUVOVO failid (*.osl);;Kõik failid (*.*)");
const QString saveAsFilter = QStringLiteral("ZOREVIVUVA failid (*.osl);;Kõik failid (*.*)");

// A function-local static, made on first use: page setup, the print dialog and the preview all
// share one printer, so choices made in one carry over to the others for the rest of the run.
QPrinter& sharedPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

// Toolbar icons of our own: a small pictogram per command, drawn once.
QIcon pictogram(const std::function<void(QPainter&)>& draw)
{
    // Each icon is a 32 × 32 transparent pixmap, antialiased, with `draw` given the painter to
    // fill it.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return QIcon(pixmap);
}

QIcon letterIcon(const QString& text, QColor colour)
{
    // A rounded square in `colour`, outlined 40 % darker, with the text in white bold. One
    // character is drawn at 18 px and anything longer at 12 px, so "M" fills the square while "LT"
    // still fits.
    return pictogram([=](QPainter& p) {
        p.setPen(QPen(colour.darker(140), 1.5));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(text.size() > 1 ? 12 : 18);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, text);
    });
}

QIcon sectionIcon(int kind)
{
    return pictogram([=](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 1.2));
        p.setBrush(kind == 0 ? QColor(120, 140, 170) : QColor(90, 150, 110));
        QPainterPath path;
        if (kind == 0 || kind == 1) {  // I section, rolled or welded
            path.addRect(5, 4, 22, 4);
            path.addRect(14, 8, 4, 16);
            path.addRect(5, 24, 22, 4);
        } else {  // two webs
            path.addRect(3, 4, 26, 4);
            path.addRect(8, 8, 3, 16);
            path.addRect(21, 8, 3, 16);
            path.addRect(3, 24, 26, 4);
        }
        // simplified() merges the touching rectangles into one outline, so no inner edges show
        // where flange meets web.
        p.drawPath(path.simplified());
        if (kind != 0) {  // weld marks
            p.setPen(QPen(QColor(200, 60, 40), 1.5));
            p.drawLine(12, 10, 14, 8);
            p.drawLine(20, 10, 18, 8);
        }
    });
}

// The child window's own menu would take Ctrl+W and Ctrl+F4 from the main
// window's close command, and Qt then runs neither.
void leaveKeysToTheMainWindow(QMdiSubWindow* window)
{
    // Only the shortcuts are cleared; the actions stay in the system menu and still work by mouse.
    if (QMenu* menu = window->systemMenu())
        for (QAction* a : menu->actions())
            a->setShortcuts({});
}

}  // namespace

ProjectWindow::ProjectWindow(ProjectDocument* doc, QString untitledName, QWidget* parent)
    : QMdiSubWindow(parent)
    , doc_(doc)
    , view_(new ReportView(doc, this))
    , untitledName_(std::move(untitledName))
{
    // Parented to the window, the document is deleted along with it, and WA_DeleteOnClose below
    // then ends the project when the window closes.
    doc_->setParent(this);
    setWidget(view_);
    leaveKeysToTheMainWindow(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // "[*]" is Qt's placeholder: it shows as * while windowModified is true and vanishes
    // otherwise. The caption runs once now and again on every `changed`, so a renamed or saved
    // project updates its title.
    auto caption = [this] {
        setWindowTitle(projectName() + QStringLiteral("[*]"));
        setWindowModified(doc_->isModified());
    };
    caption();
    connect(doc_, &ProjectDocument::changed, this, caption);
    resize(900, 700);
}

QString ProjectWindow::projectName() const
{
    // The untitled name, such as "Nimetu 3", holds until the document has a file title.
    return doc_->fileTitle().isEmpty() ? untitledName_ : doc_->fileTitle();
}

void ProjectWindow::closeEvent(QCloseEvent* event)
{
    // `allow` goes out by reference, and a slot in the same thread may set it to false before emit
    // returns; MainWindow connects confirmClose here. With nothing connected it stays true and the
    // window closes.
    bool allow = true;
    emit closeRequested(this, allow);
    if (allow)
        event->accept();
    else
        event->ignore();
}

MainWindow::MainWindow(QString profileFolder, QWidget* parent)
    : QMainWindow(parent)
    , profileFolder_(std::move(profileFolder))
    , profileFolderBytes_(fileNameBytes(profileFolder_))
{
    // A library folder the user pointed to once stands in for a default
    // folder that has none.
    const QString remembered = QSettings().value(profileFolderKey).toString();
    // The remembered folder is taken only when the given one lacks profdef.txt and the remembered
    // one has it, so a working default is never overridden.
    if (!QFileInfo::exists(profileFolder_ + QStringLiteral("/profdef.txt")) && !remembered.isEmpty() &&
        QFileInfo::exists(remembered + QStringLiteral("/profdef.txt")))
        setProfileFolder(fileNameBytes(remembered));
    setWindowTitle(mainTitle);
    // Qt's own file dialog everywhere, as the screen test sees it, and every
    // window the program opens kept on the screen.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    keepWindowsOnScreen(this);
    area_ = new QMdiArea(this);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
    setAcceptDrops(true);
    // Must come before setLook and updateActions below, which walk looks_ and documentActions_;
    // this call creates both.
    createMenusAndToolbars();
    statusBar()->showMessage(QStringLiteral("Valmis"));
    // Activation also fires with no window when the last project closes, so the project commands,
    // title and zoom label clear then.
    connect(area_, &QMdiArea::subWindowActivated, this, [this] {
        updateActions();
        updateTitle();
        showZoom();
        updateUndoActions();
    });
    setLook(storedLook());
    updateActions();
    // The size and place of the last run, else a size the screen has room for.
    QSettings settings;
    // restoreGeometry fails on an empty value, as on the first run, and a default size is fitted
    // to the screen. Otherwise fittingSize shrinks the restored size to the current screen's free
    // area, for a size saved on a larger screen.
    if (!restoreGeometry(settings.value(geometryKey).toByteArray()))
        resizeWithinScreen(this, QSize(1100, 850));
    else
        resize(fittingSize(size(), screen() ? screen()->availableGeometry() : QRect()));
    // Toolbars are restored by object name, which is why each one gets setObjectName when it is
    // made.
    restoreState(settings.value(stateKey).toByteArray());
}

QString MainWindow::title() const
{
    // The current window, even while the program itself is not the active one.
    auto* frame = area_ ? qobject_cast<ProjectWindow*>(area_->currentSubWindow()) : nullptr;
    // currentSubWindow stays set while another application has the focus, whereas activeSubWindow
    // would be null then and drop the project's name.
    return frame ? frame->projectName() + QStringLiteral("[*] - ") + mainTitle : mainTitle;
}

void MainWindow::updateTitle()
{
    auto* frame = qobject_cast<ProjectWindow*>(area_->currentSubWindow());
    setWindowTitle(title());
    setWindowModified(frame && frame->document()->isModified());
}

// Rebuilt each time the menu is about to show, so the list is never stale. "New window" needs a
// project window active; cascade and tile need any window at all.
void MainWindow::updateWindowMenu()
{
    windowMenu_->clear();
    QAction* another = windowMenu_->addAction(QStringLiteral("&Uus aken"), this, [this] { newWindow(); });
    QAction* cascade = windowMenu_->addAction(QStringLiteral("&Kaskaad"), area_, &QMdiArea::cascadeSubWindows);
    QAction* tile = windowMenu_->addAction(QStringLiteral("&Paanidena"), area_, &QMdiArea::tileSubWindows);
    const QList<QMdiSubWindow*> windows = area_->subWindowList();
    another->setEnabled(activeChild() != nullptr);
    cascade->setEnabled(!windows.isEmpty());
    tile->setEnabled(!windows.isEmpty());
    if (!windows.isEmpty())
        windowMenu_->addSeparator();
    int n = 0;
    for (QMdiSubWindow* w : windows) {
        ++n;
        QString name = w->windowTitle();
        // Menu text does not expand "[*]", so it is replaced by hand. "Nimetu 1[*]" with changes
        // becomes "&1 Nimetu 1*".
        name.replace(QStringLiteral("[*]"), w->isWindowModified() ? QStringLiteral("*") : QString());
        // Only the first nine windows get a digit mnemonic; window 10 reads "10 name" with no &.
        const QString text =
            n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(name) : QStringLiteral("%1 %2").arg(n).arg(name);
        QAction* a = windowMenu_->addAction(text, this, [this, w] { area_->setActiveSubWindow(w); });
        a->setCheckable(true);
        a->setChecked(w == area_->currentSubWindow());
    }
}

MainWindow::~MainWindow()
{
    // The windows closing as the frame goes must not reach its actions.
    area_->disconnect(this);
}

ProjectWindow* MainWindow::activeChild() const
{
    // Null while the program is inactive, and also when the active subwindow is a plain view from
    // newWindow, since only ProjectWindow passes the cast; project commands are then disabled.
    return qobject_cast<ProjectWindow*>(area_->activeSubWindow());
}

ProjectWindow* MainWindow::newProject()
{
    // The counter is raised before use, so the first untitled project is "Nimetu 1" and names are
    // never reused within a run.
    auto* frame = new ProjectWindow(new ProjectDocument, QStringLiteral("Nimetu %1").arg(++untitledCount_), area_);
    // Only the active window's zoom goes to the status bar and slider; a background window zooming
    // leaves them alone.
    connect(frame->view(), &ZoomView::zoomChanged, this, [this, frame] {
        if (frame == activeChild())
            showZoom();
    });
    connect(frame->document(), &ProjectDocument::changed, this, [this] {
        updateTitle();
        updateUndoActions();
    });
    connect(frame->document()->undoStack(), &QUndoStack::indexChanged, this, [this] { updateUndoActions(); });
    // Each close of the window asks confirmClose first; a refusal keeps it open.
    connect(frame, &ProjectWindow::closeRequested, this,
            [this](ProjectWindow* f, bool& allow) { allow = confirmClose(f); });
    area_->addSubWindow(frame);
    frame->showMaximized();
    updateActions();
    updateTitle();
    return frame;
}

void MainWindow::setProfileFolder(const std::string& folder)
{
    profileFolderBytes_ = folder;
    // The bytes drive file access, and the decoded text is only for dialogs and messages, so names
    // in any encoding still open.
    profileFolder_ = QFile::decodeName(QByteArray::fromStdString(folder));
}

bool MainWindow::openFile(const QString& file, ProjectWindow* into, const std::string& fileBytes)
{
    // On failure only a window made here is closed; a window passed in as `into` stays. An empty
    // `fileBytes` is taken from `file`.
    ProjectWindow* frame = into ? into : newProject();
    QString error;
    if (!frame->document()->open(file, fileBytes.empty() ? fileNameBytes(file) : fileBytes, profileFolderBytes_,
                                 error)) {
        QMessageBox::warning(this, QStringLiteral("RIVOVUVOVO"), error);
        if (!into)
            frame->close();
        return false;
    }
    addRecent(file);
    showMessage(QStringLiteral("Avatud: %1").arg(QDir::toNativeSeparators(file)));
    // At most one follow-up: a missing library takes precedence over a missing profile.
    // chooseLibraryFolder reopens the file, and that opening then checks for the profile.
    if (frame->document()->libraryMissing())
        chooseLibraryFolder(frame, file);
    else if (frame->document()->profileMissing())
        chooseMissingProfile(frame);
    return true;
}

void MainWindow::chooseLibraryFolder(ProjectWindow* frame, const QString& file)
{
    QMessageBox::warning(this, QStringLiteral("RIVOVUVOVO"),
                         QStringLiteral("Profiiliteeki ei leitud: kaustas \"%1\" ei ole faili profdef.txt.\n"
                                        "Projekt avatakse ristlõiketa. Näidake profiiliteegi kaust.")
                             .arg(QDir::toNativeSeparators(QDir(profileFolder_).absolutePath())));
    // Cancelling leaves the project open without a section. After a choice, the folder is kept for
    // later runs and the file is opened again into the same window. If the new folder also lacks
    // profdef.txt, that reopening asks once more, until a library is found or the dialog is
    // cancelled.
    QFileDialog dialog(this, QStringLiteral("Profiiliteegi kaust"), lastFolder());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;  // the project stays open without its section
    const QString folder = dialog.selectedFiles().first();
    setProfileFolder(fileNameBytes(folder));
    QSettings().setValue(profileFolderKey, folder);
    // The same file again, now with its library.
    openFile(file, frame);
}

void MainWindow::chooseMissingProfile(ProjectWindow* frame)
{
    // Straight from the message to the dialog: nothing is computed with a
    // profile the user has not chosen.
    const ProjectRecord& project = frame->document()->record;
    QMessageBox::warning(this, QStringLiteral("RIVOVUVOVO"),
                         QStringLiteral("Projekti profiili \"%1\" (tüüp %2) ei ole profiiliteegis \"%3\".\n"
                                        "Vali projektile profiil.")
                             .arg(QString::fromStdString(project.profileName),
                                  QString::fromStdString(project.profileTypeName),
                                  QDir::toNativeSeparators(QDir(profileFolder_).absolutePath())));
    // editProfile works on activeChild(), so this project is made active first.
    area_->setActiveSubWindow(frame);
    editProfile();
}

void MainWindow::openDialog()
{
    const QStringList files = QFileDialog::getOpenFileNames(this, QStringLiteral("Ava"), lastFolder(), openFilter);
    if (files.isEmpty())
        return;
    // The folder of the last chosen file becomes the start folder for the next dialog.
    rememberFolderOf(files.last());
    openFiles(files);
}

ProjectWindow* MainWindow::windowOf(const QString& file) const
{
    // Links resolved: the same file by another name is the same project.
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (canonical.isEmpty())
        return nullptr;
    for (QMdiSubWindow* w : area_->subWindowList())
        if (auto* frame = qobject_cast<ProjectWindow*>(w);
            frame && !frame->document()->path().isEmpty() &&
            QFileInfo(frame->document()->path()).canonicalFilePath() == canonical)
            return frame;
    return nullptr;
}

void MainWindow::openFiles(const QStringList& files)
{
    for (int i = 0; i < files.size(); ++i) {
        // A file already open is shown, not read again: two windows on one
        // file would save over each other.
        if (ProjectWindow* open = windowOf(files[i])) {
            area_->setActiveSubWindow(open);
            continue;
        }
        // An untitled project that holds nothing yet gives its place to the
        // first file; every other file gets a window of its own.
        ProjectWindow* active = activeChild();
        // Only the first file may take the place, and only from an untitled, unchanged active
        // window. Starting from an empty "Nimetu 1" and opening A and B puts A into that window
        // and B into a new one.
        const bool blank =
            i == 0 && active && active->document()->path().isEmpty() && !active->document()->isModified();
        openFile(files[i], blank ? active : nullptr);
    }
}

void MainWindow::openRecent(const QString& file)
{
    // A stale entry is removed only on Yes, by its exact text, and the menu is rebuilt.
    if (!QFileInfo::exists(file)) {
        const auto answer = askEstonian(
            this, QStringLiteral("RIVOVUVOVO"),
            QStringLiteral("Faili \"%1\" ei ole enam olemas.\nKas eemaldada see hiljutiste failide loetelust?")
                .arg(QDir::toNativeSeparators(file)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            QStringList files = recentFiles();
            files.removeAll(file);
            storeRecentFiles(files);
            updateRecentMenu();
        }
        return;
    }
    openFiles({file});
}

bool MainWindow::saveTo(ProjectWindow* frame, const QString& file)
{
    QString error;
    if (!frame->document()->save(file, error)) {
        QMessageBox::warning(this, QStringLiteral("RIVOVUVOVO"), error);
        return false;
    }
    // The list takes the document's path after saving rather than the typed name.
    addRecent(frame->document()->path());
    showMessage(QStringLiteral("Salvestatud: %1").arg(QDir::toNativeSeparators(file)));
    return true;
}

bool MainWindow::save(ProjectWindow* frame)
{
    if (!frame)
        return false;
    // A project never saved goes to Save As, and a cancelled name there returns false.
    if (frame->document()->path().isEmpty())
        return saveAs(frame);
    return saveTo(frame, frame->document()->path());
}

bool MainWindow::saveAs(ProjectWindow* frame)
{
    if (!frame)
        return false;
    QFileDialog dialog(this, QStringLiteral("Salvesta nagu..."));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(saveAsFilter.split(QStringLiteral(";;")));
    // The "osl" suffix is added only when the typed name has none.
    dialog.setDefaultSuffix(QStringLiteral("osl"));
    if (!frame->document()->path().isEmpty())
        dialog.selectFile(frame->document()->path());
    else
        dialog.setDirectory(lastFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;  // cancelled: nothing is written
    const QString target = dialog.selectedFiles().first();
    rememberFolderOf(target);
    // Two windows on one file would save over each other.
    if (ProjectWindow* other = windowOf(target); other && other != frame) {
        QMessageBox::warning(this, QStringLiteral("RIVOVUVOVO"),
                             QStringLiteral("Fail \"%1\" on avatud teises aknas (%2); projekti ei salvestatud.")
                                 .arg(QDir::toNativeSeparators(target), other->projectName()));
        return false;
    }
    return saveTo(frame, target);
}

bool MainWindow::confirmClose(ProjectWindow* frame)
{
    if (!frame || !frame->document()->isModified())
        return true;
    const QString name =
        frame->document()->fileTitle().isEmpty() ? QStringLiteral("Rivovuvovo") : frame->document()->fileTitle();
    const auto answer = askEstonian(this, QStringLiteral("RIVOVUVOVO"),
                                    QStringLiteral("Kas salvestada muudatused projektis \"%1\"?").arg(name),
                                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Save returns save()'s result, so a cancelled Save As or a failed write keeps the window
    // open; Discard closes without writing.
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Save)
        return save(frame);
    return true;
}

bool MainWindow::confirmQuit()
{
    // Only project windows are counted; plain views from newWindow have no document of their own
    // to save.
    QList<ProjectWindow*> changed;
    for (QMdiSubWindow* w : area_->subWindowList())
        if (auto* frame = qobject_cast<ProjectWindow*>(w); frame && frame->document()->isModified())
            changed << frame;
    if (changed.isEmpty())
        return true;
    QStringList names;
    for (const ProjectWindow* frame : changed)
        names << frame->projectName();
    // One question for all of them, each named as its window is.
    QMessageBox box(QMessageBox::Question, QStringLiteral("RIVOVUVOVO"),
                    QStringLiteral("Nende projektide muudatused on salvestamata:\n\n%1\n\nKas salvestada need enne "
                                   "lõpetamist?")
                        .arg(names.join(QLatin1Char('\n'))),
                    QMessageBox::NoButton, this);
    QPushButton* saveAll = box.addButton(QStringLiteral("&Salvesta kõik"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Ä&ra salvesta"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("&Loobu"), QMessageBox::RejectRole);
    box.setDefaultButton(saveAll);
    box.setEscapeButton(cancel);
    box.exec();
    // Escape and the title bar's close both count as the cancel button, so everything but Discard
    // and Save all keeps the program running.
    if (box.clickedButton() == discard)
        return true;
    if (box.clickedButton() != saveAll)
        return false;
    // An untitled project asks for its file name; a name not given, or a
    // file not written, keeps the program open.
    for (ProjectWindow* frame : changed) {
        area_->setActiveSubWindow(frame);
        if (!save(frame))
            return false;
    }
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!confirmQuit()) {
        event->ignore();
        return;
    }
    // Every question is answered; the windows close without asking again.
    for (QMdiSubWindow* w : area_->subWindowList()) {
        // Clearing the modified mark makes confirmClose pass each window through without a second
        // question. Geometry and toolbar state are stored only once quitting goes ahead.
        w->setAttribute(Qt::WA_DeleteOnClose);
        if (auto* frame = qobject_cast<ProjectWindow*>(w))
            frame->document()->setModified(false);
    }
    QSettings settings;
    settings.setValue(geometryKey, saveGeometry());
    settings.setValue(stateKey, saveState());
    event->accept();
}

// Project files dropped anywhere on the window open as Ctrl+O opens them.
QStringList MainWindow::droppedProjects(const QMimeData* data)
{
    QStringList files;
    // Only local files ending in .osl in any case are taken, so "A.OSL" opens while a folder or a
    // .csv is ignored. A drag carrying no project is not accepted at all.
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".osl"), Qt::CaseInsensitive))
                files << url.toLocalFile();
    return files;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedProjects(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QStringList files = droppedProjects(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    openFiles(files);
}

void MainWindow::changeEvent(QEvent* event)
{
    // A maximised project window would add its name in brackets; the title
    // stays as updateTitle() makes it.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != title())
        setWindowTitle(title());
    QMainWindow::changeEvent(event);
}

void MainWindow::addRecent(const QString& file)
{
    storeRecentFiles(withRecentFile(recentFiles(), file));
    updateRecentMenu();
}

void MainWindow::updateRecentMenu()
{
    recentMenu_->clear();
    const QStringList files = recentFiles();
    int n = 1;
    for (const QString& file : files) {
        // Each action keeps its file by value, and numbering starts at 1 to match the stored
        // order.
        QAction* a = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(n++).arg(QDir::toNativeSeparators(file)));
        connect(a, &QAction::triggered, this, [this, file] { openRecent(file); });
    }
    // An empty list leaves the submenu disabled rather than blank.
    recentMenu_->setEnabled(!files.isEmpty());
}

void MainWindow::updateActions()
{
    const bool hasProject = activeChild() != nullptr;
    for (QAction* a : documentActions_)
        a->setEnabled(hasProject);
}

void MainWindow::updateUndoActions()
{
    ProjectWindow* frame = activeChild();
    const QUndoStack* stack = frame ? frame->document()->undoStack() : nullptr;
    // With no project window, or an empty stack, both commands are disabled and their text loses
    // the step name. A stack whose last step is "Teras" gives "&Võta tagasi: Teras".
    const bool canUndo = stack && stack->canUndo(), canRedo = stack && stack->canRedo();
    undoAction_->setEnabled(canUndo);
    redoAction_->setEnabled(canRedo);
    undoAction_->setText(canUndo ? QStringLiteral("&Võta tagasi: %1").arg(stack->undoText())
                                 : QStringLiteral("&Võta tagasi"));
    redoAction_->setText(canRedo ? QStringLiteral("&Tee uuesti: %1").arg(stack->redoText())
                                 : QStringLiteral("&Tee uuesti"));
}

void MainWindow::showZoom()
{
    ProjectWindow* frame = activeChild();
    // zoomLabel_ is null until createZoomBar has run, so activations before that are ignored;
    // slider_ is made before the label, so it exists whenever the label does.
    if (!zoomLabel_)
        return;
    if (!frame) {
        zoomLabel_->clear();
        return;
    }
    const float zoom = frame->view()->zoom();
    // A zoom of 1.25 shows as "Suurendus 125 %", with rounding done by ZoomState::roundAway.
    zoomLabel_->setText(QStringLiteral("Suurendus %1 %").arg(ZoomState::roundAway(zoom * 100)));
    // The slider shows the zoom, without zooming again.
    const QSignalBlocker quiet(slider_);
    slider_->setValue(ZoomState::sliderPosition(zoom));
}

void MainWindow::showMessage(const QString& text)
{
    statusBar()->showMessage(text, 5000);
}

void MainWindow::print(bool quick)
{
    ProjectWindow* frame = activeChild();
    if (!frame)
        return;
    QPrinter& printer = sharedPrinter();
    // The range is reset to the whole report on each print, so a range chosen last time does not
    // carry over.
    printer.setFromTo(1, frame->view()->pageCount());
    if (!quick) {
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, frame->view()->pageCount());
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    frame->view()->printReport(printer);
}

void MainWindow::printPreview()
{
    ProjectWindow* frame = activeChild();
    if (!frame)
        return;
    QPrintPreviewDialog preview(&sharedPrinter(), this);
    preview.setWindowTitle(QStringLiteral("Printimise eelvaade"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [frame](QPrinter* printer) {
        // In QPrinter, a range of 0 to 0 means every page, so the preview always shows the whole
        // report.
        printer->setFromTo(0, 0);
        frame->view()->printReport(*printer);
    });
    resizeWithinScreen(&preview, QSize(900, 1000));
    preview.exec();
}

void MainWindow::exportReportFile()
{
    ProjectWindow* frame = activeChild();
    if (!frame)
        return;
    QString suggestion = frame->document()->path();
    // The suggestion is the project's folder and name without its last suffix, so
    // "/p/girder.v2.osl" suggests "/p/girder.v2". An unsaved project starts in the last folder.
    if (!suggestion.isEmpty())
        suggestion = QFileInfo(suggestion).path() + '/' + QFileInfo(suggestion).completeBaseName();
    else
        suggestion = lastFolder();
    const QString target = askExportFile(this, suggestion);
    // An empty answer means the dialog was cancelled, and nothing is written.
    if (target.isEmpty())
        return;
    rememberFolderOf(target);
    const FileResult r = exportReport(frame->document()->record, frame->view()->drawOptions(), fileNameBytes(target));
    if (!r.ok)
        QMessageBox::warning(this, QStringLiteral("RIVOVUVOVO"),
                             writeFailureMessage(QStringLiteral("Aruannet"), target, r));
    else
        showMessage(QStringLiteral("Eksporditud: %1").arg(QDir::toNativeSeparators(target)));
}

void MainWindow::summaryOfFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Kokkuvõte: projektide kaust"), lastFolder());
    if (folder.isEmpty())
        return;
    showSummary(folder);
}

SummaryWindow* MainWindow::showSummary(const QString& folder)
{
    rememberFolder(folder);
    // The library is read once for the whole folder.
    const ProfileLibrary library(profileFolderBytes_);
    std::vector<SummaryTableRow> rows;
    for (const std::string& file : projectFilesIn(fileNameBytes(folder)))
        rows.push_back(summaryTableRow(file, library));
    auto* window = new SummaryWindow(std::move(rows), folder, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Opening goes through openFiles, so a file already open is only brought forward.
    connect(window, &SummaryWindow::openRequested, this, [this](const QString& file) { openFiles({file}); });
    window->show();
    return window;
}

void MainWindow::about()
{
    QMessageBox box(this);
    box.setWindowTitle(QStringLiteral("RIVOVUVOVO"));
    box.setIconPixmap(letterIcon(QStringLiteral("R"), QColor(0, 150, 170)).pixmap(48, 48));
    box.setText(QStringLiteral("RIVOVUVOVO, versioon %1").arg(QApplication::applicationVersion()));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

template <typename Dialog>
void MainWindow::editProject(const QString& step)
{
    ProjectWindow* frame = activeChild();
    if (!frame)
        return;
    ProjectDocument* doc = frame->document();
    Dialog dialog(doc->record, this);
    // Only the result dialog has this box, and if constexpr keeps the line out of every other
    // instantiation.
    if constexpr (std::is_same_v<Dialog, ReportSectionsDialog>)
        dialog.allCombinationsBox->setChecked(doc->allCombinations());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // These notes reach the document before change() is called and whatever the dialog altered;
    // they are not part of the undo step.
    if constexpr (std::is_same_v<Dialog, StiffenerDialog>)
        doc->stiffenersEntered();
    // The window's own choice: redrawn, but no step and no modified mark.
    if constexpr (std::is_same_v<Dialog, ReportSectionsDialog>)
        doc->setAllCombinations(dialog.allCombinationsBox->isChecked());
    // OK without a change leaves the project as it was, unmodified.
    ProjectRecord after = doc->record;
    dialog.copyInto(after);
    // A buckling length for lateral-torsional buckling that differs from Lz counts as entered by
    // the user; equal values are left as they were.
    if constexpr (std::is_same_v<Dialog, LateralTorsionalDialog>)
        if (after.LLT != after.Lz)
            doc->lateralLengthEntered();
    doc->change(step, after);
}

template <typename Dialog>
void MainWindow::editGirder(int sectionType, const QString& step)
{
    ProjectWindow* frame = activeChild();
    if (!frame)
        return;
    ProjectDocument* doc = frame->document();
    ProjectRecord after = doc->record;
    // The stiffener origin is read before the dialog and handed to it by value. change() runs only
    // when girderCommand reports the dialog accepted.
    const StiffenerOrigin origin = doc->stiffenerOrigin();
    if (girderCommand<Dialog>(
            after, sectionType,
            [origin](Dialog& d) {
                d.setStiffenerOrigin(origin);
                return d.exec() == QDialog::Accepted;
            },
            this))
        doc->change(step, after);
}

void MainWindow::editProfile()
{
    ProjectWindow* frame = activeChild();
    if (!frame)
        return;
    ProjectDocument* doc = frame->document();
    // The library is read anew for each dialog from the current folder bytes, so a folder chosen
    // in chooseLibraryFolder takes effect at once.
    RolledProfileDialog dialog(doc->record, ProfileLibrary(profileFolderBytes_), this);
    dialog.setStiffenerOrigin(doc->stiffenerOrigin());
    QString message;
    if (!dialog.load(message)) {
        QMessageBox::warning(this, dialog.windowTitle(), message);
        return;  // as if cancelled: the project is unchanged
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    ProjectRecord after = doc->record;
    dialog.copyInto(after);
    doc->change(QStringLiteral("Valtsprofiil"), after);
}

void MainWindow::newWindow()
{
    ProjectWindow* frame = activeChild();
    if (!frame)
        return;
    // Another view of the same project.
    auto* sub = new QMdiSubWindow(area_);
    auto* view = new ReportView(frame->document(), sub);
    sub->setWidget(view);
    leaveKeysToTheMainWindow(sub);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(frame->projectName());
    // The document belongs to the project window, so this view closes when that window is
    // destroyed and never outlives its document.
    connect(frame, &QObject::destroyed, sub, &QMdiSubWindow::close);
    area_->addSubWindow(sub);
    sub->show();
}

void MainWindow::setLook(int id)
{
    // An unknown id is replaced by defaultLook before being applied and stored, so the settings
    // never keep an id the menu lacks.
    if (!isLook(id))
        id = defaultLook;
    applyLook(id);
    storeLook(id);
    for (QAction* a : looks_->actions())
        a->setChecked(a->data().toInt() == id);
}

void MainWindow::sliderMoved(int position)
{
    // The slider zooms the active report about its centre.
    if (ProjectWindow* frame = activeChild())
        frame->view()->zoomAboutCentre(ZoomState::sliderZoom(position));
}

std::vector<Command> MainWindow::commandTable()
{
    using B = ToolBarId;
    using E = EnabledWhen;
    using K = QKeySequence;
    // A command on the active project.
    auto onProject = [this](void (*run)(ProjectWindow*)) {
        return [this, run] {
            if (ProjectWindow* f = activeChild())
                run(f);
        };
    };
    auto onView = [this](void (*run)(ReportView*)) {
        return [this, run] {
            if (ProjectWindow* f = activeChild())
                run(f->view());
        };
    };
    // Standard icons come from the window's current style at the time the table is built.
    const QStyle* s = style();
    // One row a menu item: a row with only its menu is a separator. Toolbar
    // buttons stand in the order of their rows.
    // clang-format off
    std::vector<Command> rows{
        {.menu = fileMenu, .text = "&Uus", .keys = {K(Qt::CTRL | Qt::Key_N)}, .run = [this] { newProject(); },
         .toolBar = B::standard, .icon = s->standardIcon(QStyle::SP_FileIcon)},
        {.menu = fileMenu, .text = "&Ava...", .keys = {K(Qt::CTRL | Qt::Key_O)}, .run = [this] { openDialog(); },
         .toolBar = B::standard, .icon = s->standardIcon(QStyle::SP_DialogOpenButton)},
        {.menu = fileMenu, .text = "Su&le", .keys = {K(Qt::CTRL | Qt::Key_W), K(Qt::CTRL | Qt::Key_F4)},
         .run = onProject([](ProjectWindow* f) { f->close(); }), .enabled = E::projectOpen},
        {.menu = fileMenu, .text = "&Salvesta", .keys = {K(Qt::CTRL | Qt::Key_S)}, .run = [this] { save(activeChild()); },
         .enabled = E::projectOpen, .toolBar = B::standard, .icon = s->standardIcon(QStyle::SP_DialogSaveButton)},
        {.menu = fileMenu, .text = "Salvesta &nagu...", .keys = {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, .run = [this] { saveAs(activeChild()); },
         .enabled = E::projectOpen},
        {.menu = fileMenu, .text = "&Ekspordi...", .keys = {K(Qt::CTRL | Qt::Key_E)},
         .run = [this] { exportReportFile(); }, .enabled = E::projectOpen},
        {.menu = fileMenu, .text = "&Kokkuvõte...", .run = [this] { summaryOfFolder(); }},
        {.menu = fileMenu},
        {.menu = fileMenu, .text = "&Print...", .keys = {K(Qt::CTRL | Qt::Key_P)}, .run = [this] { print(false); },
         .enabled = E::projectOpen, .toolBar = B::standard, .gapBefore = true,
         .icon = letterIcon(QStringLiteral("P"), QColor(90, 90, 90))},
        {.menu = fileMenu, .text = "P&rintimise eelvaade", .run = [this] { printPreview(); },
         .enabled = E::projectOpen},
        {.menu = fileMenu, .text = "Printeri sea&distus", .run = [this] { pageSetup(); }},
        {.menu = fileMenu, .text = "&Firma andmed...", .run = [this] { editFirm(); }},
        {.menu = fileMenu},
        {.menu = fileMenu, .text = "&Hiljutised failid", .submenu = &recentMenu_},
        {.menu = fileMenu},
        {.menu = fileMenu, .text = "&Välju", .keys = {K(Qt::CTRL | Qt::Key_Q)}, .run = [this] { close(); }},

        // Undo and redo of the active project's confirmed dialogs.
        {.menu = editMenu, .text = "&Võta tagasi", .keys = {K(Qt::CTRL | Qt::Key_Z)},
         .run = onProject([](ProjectWindow* f) { f->document()->undoStack()->undo(); }),
         .enabled = E::canUndo},
        {.menu = editMenu, .text = "&Tee uuesti", .keys = {K(Qt::CTRL | Qt::Key_Y), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         .run = onProject([](ProjectWindow* f) { f->document()->undoStack()->redo(); }),
         .enabled = E::canRedo},

        {.menu = viewMenu, .text = "&Tööriistad ja aknad", .submenu = &toolBarsMenu_},
        {.menu = viewMenu, .text = "&Oleku riba", .run = [this] { statusBar()->setHidden(!statusBar()->isHidden()); },
         .checkable = true},
        {.menu = viewMenu},
        {.menu = viewMenu, .text = "Suur&enda", .keys = {K(Qt::CTRL | Qt::Key_Plus), K(Qt::CTRL | Qt::Key_Equal)},
         .run = onView([](ReportView* v) { v->zoomStep(1); }), .enabled = E::projectOpen},
        {.menu = viewMenu, .text = "Vä&henda", .keys = {K(Qt::CTRL | Qt::Key_Minus)},
         .run = onView([](ReportView* v) { v->zoomStep(-1); }), .enabled = E::projectOpen},
        {.menu = viewMenu, .text = "Tegelik s&uurus", .keys = {K(Qt::CTRL | Qt::Key_0)},
         .run = onView([](ReportView* v) { v->zoomAboutCentre(1.0f); }), .enabled = E::projectOpen},
        {.menu = viewMenu, .text = "Terve &leht", .keys = {K(Qt::CTRL | Qt::Key_L)},
         .run = onView([](ReportView* v) { v->zoomToPage(); }), .enabled = E::projectOpen},
        {.menu = viewMenu, .text = "&Kujundus", .submenu = &lookMenu_},

        {.menu = helpMenu, .text = "&Programmi versioon", .keys = {K(Qt::Key_F1)}, .run = [this] { about(); },
         .toolBar = B::standard, .gapBefore = true, .icon = s->standardIcon(QStyle::SP_MessageBoxQuestion)},

    };
    // clang-format on
    for (Command& c : inputCommands())
        rows.push_back(std::move(c));
    return rows;
}

// The input commands, each opening its dialog; the tool tip names the command
// in capitals.
std::vector<Command> MainWindow::inputCommands()
{
    using B = ToolBarId;
    using E = EnabledWhen;
    // clang-format off
    return {
        {.menu = infoMenu, .text = "&Ylesande info",
         .run = [this] { editProject<JobInfoDialog>(QStringLiteral("Töö andmed")); },
         .enabled = E::projectOpen, .toolBar = B::input, .icon = letterIcon("i", QColor(60, 120, 200)),
         .toolTip = "INFO", .statusTip = "Ülesande andmete sisestus"},
        {.menu = materialMenu, .text = "&Teras",
         .run = [this] { editProject<SteelDialog>(QStringLiteral("Teras")); },
         .enabled = E::projectOpen, .toolBar = B::input, .gapBefore = true,
         .icon = letterIcon("fy", QColor(110, 110, 130)),
         .toolTip = "TERAS", .statusTip = "Terase andmed"},
        {.menu = forcesMenu, .text = "&Sisejõud",
         .run = [this] { editProject<ForcesDialog>(QStringLiteral("Koormused")); },
         .enabled = E::projectOpen, .toolBar = B::input, .gapBefore = true,
         .icon = letterIcon("M", QColor(200, 90, 40)),
         .toolTip = "JÕUD", .statusTip = "Ristlõikes mõjuvate sisejõudude sisestus"},
        {.menu = stabilityMenu, .text = "&Nõtkepikkused",
         .run = [this] { editProject<BucklingLengthsDialog>(QStringLiteral("Nõtkepikkused")); },
         .enabled = E::projectOpen, .toolBar = B::input, .gapBefore = true,
         .icon = letterIcon("L", QColor(150, 80, 160)),
         .toolTip = "NÕTKE", .statusTip = "Varraste nõtkepikkuste sisestus"},
        {.menu = stabilityMenu, .text = "&Kiivepüsivus…",
         .run = [this] { editProject<LateralTorsionalDialog>(QStringLiteral("Kiivepüsivus")); },
         .enabled = E::projectOpen, .toolBar = B::input, .gapBefore = true,
         .icon = letterIcon("LT", QColor(120, 60, 170)),
         .toolTip = "KIIVE", .statusTip = "Kiivepüsivuse andmete sisestus"},
        {.menu = stiffenersMenu, .text = "&Jäikurite andmed",
         .run = [this] { editProject<StiffenerDialog>(QStringLiteral("Jäikurid")); },
         .enabled = E::projectOpen, .toolBar = B::input, .gapBefore = true,
         .icon = letterIcon("ts", QColor(80, 140, 120)),
         .toolTip = "JÄIKURID", .statusTip = "Jäikusribide andmete sisestus"},
        {.menu = sectionsMenu, .text = "&Valtsprofiilid", .run = [this] { editProfile(); },
         .enabled = E::projectOpen, .toolBar = B::input, .gapBefore = true, .icon = sectionIcon(0),
         .toolTip = "VALTSPROFIILID", .statusTip = "Valtsprofiilide valik"},
        {.menu = sectionsMenu, .text = "&Keevitatud I tala",
         .run = [this] { editGirder<WeldedGirderDialog>(sectionWeldedI, QStringLiteral("Keevitatud I tala")); },
         .enabled = E::projectOpen, .toolBar = B::input, .gapBefore = true, .icon = sectionIcon(1),
         .toolTip = "KEEVISTALAD", .statusTip = "Täisseinaliste talade andmete sisestus"},
        // The two girder buttons stand together.
        {.menu = sectionsMenu, .text = "K&aheseinaga I tala",
         .run = [this] { editGirder<TwoWebGirderDialog>(sectionTwoWeb, QStringLiteral("Kaheseinaline tala")); },
         .enabled = E::projectOpen, .toolBar = B::input, .icon = sectionIcon(2),
         .toolTip = "KAKSSEINTALAD", .statusTip = "Kaheseinaliste keevisprofiilide andmete sisestus"},
        {.menu = resultsMenu, .text = "&Tulemuste valik",
         .run = [this] { editProject<ReportSectionsDialog>(QStringLiteral("Tulemuste valik")); },
         .enabled = E::projectOpen, .toolBar = B::input, .gapBefore = true,
         .icon = letterIcon("✓", QColor(40, 150, 70)),
         .toolTip = "TULEMUSED", .statusTip = "Arvutustulemuste valik"},
    };
    // clang-format on
}

void MainWindow::pageSetup()
{
    // Choices are kept on the shared printer and used by later prints and previews.
    QPageSetupDialog dialog(&sharedPrinter(), this);
    dialog.exec();
}

void MainWindow::editFirm()
{
    FirmDialog dialog(currentFirm(), this);
    // Cancel, or OK with no change to the firm data, stores nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.firm() == currentFirm())
        return;
    saveFirm(dialog.firm());
    // Every open report takes the new block at once; no project changed, so
    // their dates stay.
    for (ProjectWindow* f : findChildren<ProjectWindow*>())
        f->view()->viewport()->update();
}

void MainWindow::addCommand(const Command& c, const std::array<QMenu*, menuCount>& menus,
                            const std::array<QToolBar*, 3>& toolBars)
{
    QMenu* menu = menus[c.menu];
    // A row with no text is a separator, and a row with a submenu only makes the submenu and
    // stores its pointer for the window, such as recentMenu_.
    if (c.text.isEmpty()) {
        menu->addSeparator();
        return;
    }
    if (c.submenu) {
        *c.submenu = menu->addMenu(c.text);
        return;
    }
    QAction* a = menu->addAction(c.icon, c.text);
    a->setShortcuts(c.keys);
    if (!c.toolTip.isEmpty())
        a->setToolTip(c.toolTip);
    if (!c.statusTip.isEmpty())
        a->setStatusTip(c.statusTip);
    // A checkable row starts checked; the only such row is the status bar, which is visible at
    // start.
    if (c.checkable) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    connect(a, &QAction::triggered, this, c.run);
    // updateActions() and updateUndoActions() enable them by these.
    if (c.enabled == EnabledWhen::projectOpen)
        documentActions_ << a;
    else if (c.enabled == EnabledWhen::canUndo)
        undoAction_ = a;
    else if (c.enabled == EnabledWhen::canRedo)
        redoAction_ = a;
    if (c.keep)
        *c.keep = a;
    // Slot 0 of toolBars is null, so a ToolBarId of 0 puts the command in its menu only.
    if (QToolBar* bar = toolBars[static_cast<int>(c.toolBar)]) {
        if (c.gapBefore)
            bar->addSeparator();
        bar->addAction(a);
    }
}

void MainWindow::createMenusAndToolbars()
{
    // One title for each of the menuCount menus, in the order the command table indexes them.
    const char* const titles[menuCount] = {"&Fail",       "&Muuda",         "&Vaade",       "&Aken",
                                           "A&bi",        "&Info",          "Mat&erial",    "&Sisejõud",
                                           "&Ristlõiked", "&Üldstabiilsus", "&Jäikusribid", "&Tulemused"};
    std::array<QMenu*, menuCount> menus{};
    for (int i = 0; i < menuCount; ++i)
        menus[i] = menuBar()->addMenu(QString::fromUtf8(titles[i]));
    auto toolBar = [this](const QString& title, const char* name, int icon) {
        QToolBar* bar = addToolBar(title);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setIconSize(QSize(icon, icon));
        return bar;
    };
    QToolBar* standard = toolBar(QStringLiteral("Standard"), "standard", 20);
    QToolBar* input = toolBar(QStringLiteral("Sisestus"), "input", 24);
    for (const Command& c : commandTable())
        addCommand(c, menus, {nullptr, standard, input});
    // Runs after every command is added, since it needs undoAction_ and redoAction_.
    updateUndoActions();
    createLookMenu();

    // The window menu: another view, cascade and tile, and the open windows.
    windowMenu_ = menus[windowMenuId];
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { updateWindowMenu(); });
    // Built once now, so the menu is not empty before it is first opened.
    updateWindowMenu();

    QToolBar* zoom = createZoomBar();
    // toolBarsMenu_ exists by now, made from its row in the command table. Each bar's own toggle
    // action is renamed with a mnemonic and listed there.
    const std::pair<QToolBar*, const char*> bars[] = {
        {standard, "&Standard"}, {input, "S&isestus"}, {zoom, "S&uurendus"}};
    for (const auto& [bar, text] : bars) {
        bar->toggleViewAction()->setText(QString::fromUtf8(text));
        toolBarsMenu_->addAction(bar->toggleViewAction());
    }
    updateRecentMenu();
}

void MainWindow::createLookMenu()
{
    QMenu* office2007 = nullptr;
    looks_ = new QActionGroup(this);
    // An exclusive group, so checking one look unchecks the rest; setLook sets the check from the
    // stored id.
    looks_->setExclusive(true);
    for (const Look& look : interfaceLooks()) {
        QMenu* target = lookMenu_;
        // Looks 215 to 218 share one submenu, made when the first of them is reached. Since they
        // stand together in the table, the submenu lands among the others in table order.
        if (look.id >= 215 && look.id <= 218) {
            if (!office2007)
                office2007 = lookMenu_->addMenu(QStringLiteral("Office 200&7"));
            target = office2007;
        }
        QAction* a = target->addAction(QString::fromUtf8(look.label));
        a->setCheckable(true);
        a->setData(look.id);
        looks_->addAction(a);
        connect(a, &QAction::triggered, this, [this, id = look.id] { setLook(id); });
    }
}

QToolBar* MainWindow::createZoomBar()
{
    QToolBar* zoom = new QToolBar(QStringLiteral("Suurendus"), this);
    zoom->setObjectName(QStringLiteral("zoom"));
    zoom->addWidget(new QLabel(QStringLiteral("  Suurendus ")));
    slider_ = new QSlider(Qt::Horizontal, zoom);
    slider_->setRange(ZoomState::sliderMin, ZoomState::sliderMax);
    // Set to 100 before valueChanged is connected below, so building the bar zooms nothing.
    slider_->setValue(100);
    slider_->setFixedSize(217, 22);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(40);
    slider_->setSingleStep(5);
    slider_->setPageStep(20);
    slider_->setToolTip(QStringLiteral("Suurendus 20 … 500 %"));
    zoom->addWidget(slider_);
    connect(slider_, &QSlider::valueChanged, this, &MainWindow::sliderMoved);

    // The zoom as a percentage in the status bar, whatever changed it.
    zoomLabel_ = new QLabel(this);
    statusBar()->addPermanentWidget(zoomLabel_);
    showZoom();
    addToolBar(Qt::BottomToolBarArea, zoom);
    return zoom;
}

}  // namespace rivo
