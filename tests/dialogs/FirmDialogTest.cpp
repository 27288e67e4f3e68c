#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "../app/ModalAnswers.h"
#include "dialogs/FirmDialog.h"

namespace rivo {

// A file that is no image is refused, naming the field and the file, and the
// logo stays; an image is taken, scaled down to what the settings keep.
TEST(FirmDialog, TakesAnImageAndRefusesAFileThatIsNone)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("logo.png"));
    QImage image(1200, 300, QImage::Format_ARGB32);
    image.fill(QColor(0, 120, 60));
    ASSERT_TRUE(image.save(picture));
    const QString broken = dir.filePath(QStringLiteral("katki.png"));
    QFile text(broken);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("see ei ole pilt");
    text.close();

    FirmDialog dialog({"Sild ja Tala OÜ", "", ""});
    ASSERT_TRUE(dialog.takeLogo(picture));
    const std::string taken = dialog.firm().logo;
    QImage kept;
    ASSERT_TRUE(kept.loadFromData(QByteArray::fromStdString(taken), "PNG"));
    EXPECT_EQ(kept.size(), QSize(logoPixelWidth, logoPixelWidth / 4));

    struct Case {
        QString file;
        QString says;
    } cases[] = {
        {broken, QStringLiteral("Logo: faili \"%1\" ei saa pildina lugeda").arg(broken)},
        {dir.filePath(QStringLiteral("puudub.png")),
         QStringLiteral("Logo: faili \"%1\" ei saa avada").arg(dir.filePath(QStringLiteral("puudub.png")))},
    };
    for (const Case& c : cases) {
        QString said;
        testing::ModalAnswers poll;
        poll.answers = {[&said](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                said = box->text();
            qobject_cast<QDialog*>(w)->reject();
        }};
        EXPECT_FALSE(dialog.takeLogo(c.file));
        EXPECT_TRUE(said.startsWith(c.says)) << said.toStdString();
        EXPECT_EQ(dialog.firm().logo, taken);
    }
}

TEST(FirmDialog, TidiesTheTextsAndRemovesTheLogo)
{
    FirmDialog dialog({"", "", "x"});
    dialog.name->setText(QStringLiteral("  Sild ja\tTala  OÜ "));
    dialog.address->setText(QStringLiteral("Tartu mnt 1"));
    dialog.remove->click();
    EXPECT_EQ(dialog.firm(), (FirmBlock{"Sild ja Tala OÜ", "Tartu mnt 1", ""}));
    EXPECT_EQ(dialog.name->maxLength(), firmNameLength);
}

}  // namespace rivo
