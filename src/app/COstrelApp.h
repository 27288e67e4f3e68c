#pragma once

#include <QApplication>

#include "app/EstonianQtTexts.h"

namespace rivo {

// The application: its name, version and the settings key every window
// shares, and the numbers of files and reports in the C locale.
class COstrelApp : public QApplication {
    Q_OBJECT
public:
    COstrelApp(int& argc, char** argv);

private:
    EstonianQtTexts estonian_;
};

}  // namespace rivo
