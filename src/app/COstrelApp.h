#pragma once

#include <QApplication>

namespace rivo {

// The application: its name, version and the settings key every window
// shares, and the numbers of files and reports in the C locale.
class COstrelApp : public QApplication {
    Q_OBJECT
public:
    COstrelApp(int& argc, char** argv);
};

}  // namespace rivo
