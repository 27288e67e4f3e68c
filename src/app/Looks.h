#pragma once

#include <QString>
#include <vector>

class QApplication;

namespace rivo {

// The interface looks by their command ids, as Qt styles and palettes.
struct Look {
    int id;
    const char* label;
};

const std::vector<Look>& interfaceLooks();
inline constexpr int defaultLook = 210;

bool isLook(int id);
void applyLook(int id);

// The settings every window shares; the application sets its organisation to
// "Local AppWizard-Generated Applications" at start-up.
int storedLook();
void storeLook(int id);
QStringList recentFiles();
void storeRecentFiles(const QStringList& files);
QStringList withRecentFile(QStringList files, const QString& file);  // first, at most 4

}  // namespace rivo
