#include "app/WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace rivo {

namespace {

// Room for the title bar and the frame the window manager adds.
constexpr int frameMargin = 40;

const QString lastFolderKey = QStringLiteral("Files/lastFolder");

}  // namespace

QSize fittingSize(QSize wanted, const QRect& available)
{
    if (!available.isValid())
        return wanted;
    const int width = std::max(200, available.width() - frameMargin);
    const int height = std::max(150, available.height() - frameMargin);
    return {std::min(wanted.width(), width), std::min(wanted.height(), height)};
}

void resizeWithinScreen(QWidget* window, QSize wanted)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    window->resize(screen ? fittingSize(wanted, screen->availableGeometry()) : wanted);
}

namespace {

// Until the window manager has framed a window, its frame is not known: a
// title bar and thin borders are assumed.
const QMargins assumedFrame(4, 30, 4, 4);

// A dialog whose contents need more room than the screen has (Qt's page
// set-up dialog on a small screen at scale 2) shows them in a scroll area,
// so that every field and button can still be reached.
void scrollContents(QWidget* w)
{
    QLayout* contents = w->layout();
    if (!contents || qobject_cast<QMainWindow*>(w) || w->findChild<QScrollArea*>(QStringLiteral("screenKeeperScroll")))
        return;
    auto* inner = new QWidget;
    inner->setLayout(contents);  // takes the layout and its widgets from `w`
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("screenKeeperScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(inner);
    auto* outer = new QVBoxLayout(w);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    w->setMinimumSize(0, 0);
    outer->activate();
}

class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            keep(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void keep(QWidget* w)
    {
        if (!w->isWindow() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog))
            return;
        QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect frame = w->frameGeometry(), inner = w->geometry();
        const QMargins margins = frame == inner
                                     ? assumedFrame
                                     : QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                                                frame.right() - inner.right(), frame.bottom() - inner.bottom());
        const QRect room = screen->availableGeometry().marginsRemoved(margins);
        if (room.isValid() && (w->minimumSize().width() > room.width() || w->minimumSize().height() > room.height()))
            scrollContents(w);
        const QRect placed = placedWithin(inner, margins, screen->availableGeometry(), w->minimumSize());
        if (placed.size() != inner.size())
            w->resize(placed.size());
        if (placed.topLeft() != inner.topLeft())
            w->move(placed.topLeft() - QPoint(margins.left(), margins.top()));
    }
};

}  // namespace

QRect placedWithin(const QRect& geometry, const QMargins& frame, const QRect& available, const QSize& minimum)
{
    const QRect room = available.marginsRemoved(frame);
    if (!room.isValid())
        return geometry;
    QRect placed(geometry.topLeft(), QSize(std::max(std::min(geometry.width(), room.width()), minimum.width()),
                                           std::max(std::min(geometry.height(), room.height()), minimum.height())));
    // Into the room, the top left corner first so that the title bar stays reachable.
    placed.moveLeft(std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width())));
    placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - placed.height())));
    return placed;
}

void keepWindowsOnScreen(QObject* owner)
{
    qApp->installEventFilter(new ScreenKeeper(owner));
}

QString lastFolder()
{
    const QString folder = QSettings().value(lastFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void rememberFolderOf(const QString& file)
{
    rememberFolder(QFileInfo(file).absolutePath());
}

void rememberFolder(const QString& folder)
{
    QSettings().setValue(lastFolderKey, QFileInfo(folder).absoluteFilePath());
}

}  // namespace rivo
