#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace rivo {

// A window's size within the screen area it may use: the wanted size, made
// smaller where it would not fit, keeping a margin for the window frame.
QSize fittingSize(QSize wanted, const QRect& available);

// Resizes `window` to `wanted`, or less where the screen it is on (the primary
// screen before it is shown) has not that much room.
void resizeWithinScreen(QWidget* window, QSize wanted);

// Where the file dialogs start: the folder last used, kept in the settings.
QString lastFolder();
void rememberFolderOf(const QString& file);
void rememberFolder(const QString& folder);

}  // namespace rivo
