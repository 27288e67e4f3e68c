#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace rivo {

// The menus of the menu bar, in its order.
enum MenuId {
    fileMenu,
    editMenu,
    viewMenu,
    windowMenuId,
    helpMenu,
    infoMenu,
    materialMenu,
    forcesMenu,
    sectionsMenu,
    stabilityMenu,
    stiffenersMenu,
    resultsMenu,
    menuCount
};

// When a command can be given; the window enables its actions by this.
enum class EnabledWhen {
    always,
    projectOpen,  // there is an active project window
    canUndo,      // the active project has a step to undo
    canRedo,
};

// The toolbar a command also stands on.
enum class ToolBarId { none, standard, input };

// One row of the main window's command table: an item of a menu, and maybe a
// toolbar button. A row without text is a separator; a row with `submenu` is
// a submenu that the window fills itself.
struct Command {
    MenuId menu = fileMenu;
    QString text{};  // with its Alt letter
    QList<QKeySequence> keys{};
    std::function<void()> run{};
    EnabledWhen enabled = EnabledWhen::always;
    ToolBarId toolBar = ToolBarId::none;
    bool gapBefore = false;  // a separator before it on its toolbar
    QIcon icon{};
    QString toolTip{};    // empty: Qt's own from the text
    QString statusTip{};  // the status bar's line while the item is under the mouse
    bool checkable = false;
    QAction** keep = nullptr;  // where the window keeps the action
    QMenu** submenu = nullptr;
};

}  // namespace rivo
