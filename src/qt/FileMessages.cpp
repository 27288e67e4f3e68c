#include "qt/FileMessages.h"

#include <QDir>
#include <QFile>

namespace rivo {

std::string fileNameBytes(const QString& file)
{
    return QFile::encodeName(file).toStdString();
}

QString writeFailureMessage(const QString& what, const QString& file, const FileResult& result)
{
    const QString kept = QStringLiteral("\nVarasem fail on alles ja muutmata.");
    // Refused before anything was written (a text the file cannot hold, a
    // format the exporter does not know): the result says it all in Estonian.
    if (result.error == 0)
        return QString::fromStdString(result.shown) + kept;
    return QStringLiteral("%1 ei õnnestunud salvestada faili \"%2\": %3.")
               .arg(what, QDir::toNativeSeparators(file), QString::fromStdString(systemReason(result.error).et)) +
           kept;
}

}  // namespace rivo
