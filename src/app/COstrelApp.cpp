#include "app/COstrelApp.h"

#include <clocale>

namespace rivo {

COstrelApp::COstrelApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Numbers in files and in the report always use a full stop, whatever the
    // user's locale.
    std::setlocale(LC_NUMERIC, "C");
    setApplicationName(QStringLiteral("RIVOVUVOVO"));
    setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    installTranslator(&estonian_);
}

}  // namespace rivo
