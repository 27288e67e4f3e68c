#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

class QObject;
class QWidget;

namespace rivo {

// A window's size within the screen area it may use: the wanted size, made
// smaller where it would not fit, keeping a margin for the window frame.
QSize fittingSize(QSize wanted, const QRect& available);

// Resizes `window` to `wanted`, or less where the screen it is on (the primary
// screen before it is shown) has not that much room.
void resizeWithinScreen(QWidget* window, QSize wanted);

// Keeps every top-level window shown while `owner` lives inside the
// available area of its screen, frame included: the program's dialogs and
// Qt's own file, print, page set-up and preview dialogs and message boxes
// alike. A window too large for the screen is made smaller; one that sticks
// out is moved in.
void keepWindowsOnScreen(QObject* owner);
// Where `window` goes so that it lies, with its frame, inside `available`.
QRect placedWithin(const QRect& geometry, const QMargins& frame, const QRect& available, const QSize& minimum);

// Where the file dialogs start: the folder last used, kept in the settings.
QString lastFolder();
void rememberFolderOf(const QString& file);
void rememberFolder(const QString& folder);

}  // namespace rivo
