#include "qt/FileMessages.h"

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>

namespace rivo {

std::string fileNameBytes(const QString& file)
{
    return QFile::encodeName(file).toStdString();
}

namespace {

// The system's reasons a user meets when writing, in Estonian; others keep
// the system's own words.
QString reasonOf(const FileResult& result)
{
    switch (result.error) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("kettal ei ole enam ruumi");
    case EACCES:
    case EPERM: return QStringLiteral("sinna kirjutamiseks puudub õigus");
    case EROFS: return QStringLiteral("ketas on ainult lugemiseks");
    case ENOENT: return QStringLiteral("sellist kausta või faili ei ole");
    case EISDIR: return QStringLiteral("see on kaust, mitte fail");
    case ENODEV: return QStringLiteral("see ei ole tavaline fail, vaid seade või toru");
    case EIO: return QStringLiteral("sisend-väljundviga");
    case ENAMETOOLONG: return QStringLiteral("failinimi on liiga pikk");
    case 0: return QString::fromStdString(result.message);
    default: return QString::fromLocal8Bit(std::strerror(result.error));
    }
}

}  // namespace

QString writeFailureMessage(const QString& what, const QString& file, const FileResult& result)
{
    return QStringLiteral("%1 ei õnnestunud salvestada faili \"%2\": %3.\nVarasem fail on alles ja muutmata.")
        .arg(what, QDir::toNativeSeparators(file), reasonOf(result));
}

}  // namespace rivo
