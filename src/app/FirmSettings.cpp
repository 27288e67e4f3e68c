/*
 * Keeps the firm's name, address and logo bytes in QSettings, and holds one process-wide copy so
 * that currentFirm reads the settings only when nothing has been loaded or saved yet in this run;
 * saveFirm writes the settings and replaces that copy.
 */
#include "app/FirmSettings.h"

#include <QByteArray>
#include <QSettings>
#include <optional>

namespace rivo {

namespace {

const QString nameKey = QStringLiteral("Firm/name");
const QString addressKey = QStringLiteral("Firm/address");
const QString logoKey = QStringLiteral("Firm/logo");

std::optional<FirmBlock>& cached()
{
    // This stays empty until the first currentFirm or saveFirm call and then lives until the
    // program exits.
    static std::optional<FirmBlock> firm;
    return firm;
}

}  // namespace

FirmBlock loadFirm()
{
    const QSettings settings;
    FirmBlock firm;
    firm.name = settings.value(nameKey).toString().toStdString();
    firm.address = settings.value(addressKey).toString().toStdString();
    // The logo is read as raw bytes, not as text, so the image data passes through unchanged.
    firm.logo = settings.value(logoKey).toByteArray().toStdString();
    return firm;
}

void saveFirm(const FirmBlock& firm)
{
    QSettings settings;
    // Removing the key for an empty value means loadFirm later reads the missing key back as an
    // empty string.
    const auto keep = [&settings](const QString& key, const std::string& value, bool bytes) {
        if (value.empty())
            settings.remove(key);
        else if (bytes)
            settings.setValue(key, QByteArray::fromStdString(value));
        else
            settings.setValue(key, QString::fromStdString(value));
    };
    keep(nameKey, firm.name, false);
    keep(addressKey, firm.address, false);
    keep(logoKey, firm.logo, true);
    // The copy is replaced after writing, so currentFirm shows the saved firm without reading the
    // settings again.
    cached() = firm;
}

const FirmBlock& currentFirm()
{
    if (!cached())
        cached() = loadFirm();
    return *cached();
}

}  // namespace rivo
