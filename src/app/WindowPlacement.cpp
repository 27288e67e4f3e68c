#include "app/WindowPlacement.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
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
