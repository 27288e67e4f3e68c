/*
 * Turns the look ids of interfaceLooks() into a Qt style and an application palette, and keeps the
 * chosen look and the recent-file list in QSettings. applyLook only paints, while storeLook and
 * storedLook persist the id. The recent list lives under the keys "Recent File List/File1" to
 * "File4". withRecentFile orders a list in memory, storeRecentFiles writes it back and recentFiles
 * reads it, so a caller reads, changes and stores, in that order.
 */
#include "app/Looks.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QSettings>
#include <QStyleFactory>

namespace rivo {

namespace {

constexpr int maxRecentFiles = 4;

// A palette from a window colour, a highlight and a base for documents.
QPalette paletteOf(QColor window, QColor button, QColor highlight, QColor text = Qt::black)
{
    // Base and Text are white and black in every look, so report pages and edit fields read the
    // same whatever is chosen. `text` colours only window and button labels, which is how look 216
    // gets white labels on its dark grey. AlternateBase is the window colour 5 % lighter.
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, window.lighter(105));
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    return p;
}

}  // namespace

const std::vector<Look>& interfaceLooks()
{
    static const std::vector<Look> looks{
        {205, "Windows &2000"},       {206, "Office &XP"},          {207, "&Windows XP"}, {208, "Office 200&3"},
        {209, "Visual Studio 200&5"}, {210, "Visual Studio 200&8"}, {215, "&Blue Style"}, {216, "B&lack Style"},
        {217, "&Silver Style"},       {218, "&Aqua Style"},         {219, "Win&dows 7"},
    };
    return looks;
}

bool isLook(int id)
{
    for (const Look& l : interfaceLooks())
        if (l.id == id)
            return true;
    return false;
}

void applyLook(int id)
{
    // Only 205 asks for the style keyed "Windows", and only when the style factory lists it. Every
    // other look, and 205 where that style is absent, uses Fusion.
    const bool classic = id == 205;
    QStyle* style = QStyleFactory::create(classic && QStyleFactory::keys().contains(QStringLiteral("Windows"))
                                              ? QStringLiteral("Windows")
                                              : QStringLiteral("Fusion"));
    // create gives null for a key it does not know; the current style then stays and only the
    // palette changes.
    if (style)
        QApplication::setStyle(style);
    QPalette palette;
    // 210, the default look, has no case of its own and takes the default palette, as any id
    // outside the table does.
    switch (id) {
    case 205: palette = paletteOf(QColor(212, 208, 200), QColor(212, 208, 200), QColor(10, 36, 106)); break;
    case 206: palette = paletteOf(QColor(236, 233, 216), QColor(246, 244, 236), QColor(49, 106, 197)); break;
    case 207: palette = paletteOf(QColor(236, 233, 216), QColor(244, 243, 238), QColor(49, 106, 197)); break;
    case 208: palette = paletteOf(QColor(196, 218, 250), QColor(221, 236, 254), QColor(251, 230, 148)); break;
    case 209: palette = paletteOf(QColor(236, 233, 216), QColor(243, 241, 232), QColor(193, 210, 238)); break;
    case 215: palette = paletteOf(QColor(191, 219, 255), QColor(218, 232, 252), QColor(255, 213, 77)); break;
    case 216: palette = paletteOf(QColor(83, 83, 83), QColor(120, 120, 120), QColor(255, 213, 77), Qt::white); break;
    case 217: palette = paletteOf(QColor(208, 212, 221), QColor(228, 231, 236), QColor(255, 213, 77)); break;
    case 218: palette = paletteOf(QColor(196, 211, 228), QColor(222, 231, 242), QColor(255, 213, 77)); break;
    case 219: palette = paletteOf(QColor(233, 236, 240), QColor(240, 240, 240), QColor(51, 153, 255)); break;
    default: palette = paletteOf(QColor(238, 238, 242), QColor(245, 245, 247), QColor(51, 153, 255)); break;
    }
    QApplication::setPalette(palette);
}

int storedLook()
{
    // A missing value reads as defaultLook and a non-numeric one as 0. Then 0, or a stale id such
    // as 211, fails isLook and comes back as 210.
    const int id = QSettings().value(QStringLiteral("ApplicationLook"), defaultLook).toInt();
    return isLook(id) ? id : defaultLook;
}

void storeLook(int id)
{
    QSettings().setValue(QStringLiteral("ApplicationLook"), id);
}

QStringList recentFiles()
{
    QSettings s;  // the application's organisation and name set at start-up
    QStringList files;
    for (int i = 1; i <= maxRecentFiles; ++i) {
        const QString f = s.value(QStringLiteral("Recent File List/File%1").arg(i)).toString();
        if (!f.isEmpty())
            files << f;
    }
    return files;
}

void storeRecentFiles(const QStringList& files)
{
    QSettings s;  // the application's organisation and name set at start-up
    for (int i = 1; i <= maxRecentFiles; ++i) {
        const QString key = QStringLiteral("Recent File List/File%1").arg(i);
        if (i <= files.size())
            s.setValue(key, files[i - 1]);
        else
            s.remove(key);
    }
}

QStringList withRecentFile(QStringList files, const QString& file)
{
    if (file.isEmpty())
        return files;  // a project never saved has no place in the list
    // The path is cleaned so that "a/./b.osl" and "a/b.osl" count as one file, and the list holds
    // each name once, newest first. For [A,B,C,D], adding C gives [C,A,B,D]; adding E gives
    // [E,A,B,C], and D drops off.
    const QString clean = QDir::cleanPath(file);
    files.removeAll(clean);
    files.prepend(clean);
    while (files.size() > maxRecentFiles)
        files.removeLast();
    return files;
}

}  // namespace rivo
