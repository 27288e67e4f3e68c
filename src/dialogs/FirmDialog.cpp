/*
 * Builds the dialog for the firm's name, address line and logo in the report's header. `logo_`
 * holds the logo as PNG bytes and is the only copy of it: the Vali… button goes through
 * chooseLogo, takeLogo and logoFromFile to replace it, Eemalda clears it, and after each change
 * showLogo redraws the preview and turns the remove button on or off from it. firm() then gives
 * the two tidied texts together with `logo_`.
 */
#include "dialogs/FirmDialog.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include "dialogs/DialogKit.h"

namespace rivo {

namespace {

// The preview box never changes size; showLogo shrinks a logo to fit inside it with 4 pixels to
// spare on each side.
const QSize previewSize(200, 80);

}  // namespace

// Decodes the file, shrinks it if needed and encodes the result as PNG in memory. The result is
// empty exactly when a refusal has been written, so callers test the result, not `refusal`.
std::string logoFromFile(const QString& file, QString& refusal)
{
    const QString shown = QDir::toNativeSeparators(file);
    QImageReader reader(file);
    // Without this, a photo taken with the camera turned would appear on its side.
    reader.setAutoTransform(true);  // a photo's own orientation
    QImage image = reader.read();
    if (image.isNull()) {
        const QFileInfo info(file);
        // The two refusals separate a file that opens but holds no image the reader can decode
        // from a file that cannot be opened at all.
        refusal = info.isFile() && info.isReadable()
                      ? QStringLiteral("Logo: faili \"%1\" ei saa pildina lugeda; sobivad PNG-, JPEG-, BMP- ja "
                                       "GIF-pildid.")
                            .arg(shown)
                      : QStringLiteral("Logo: faili \"%1\" ei saa avada.").arg(shown);
        return {};
    }
    // Only larger images shrink, keeping their shape: 1200 × 300 is scaled by the smaller of
    // 480/1200 = 0.4 and 240/300 = 0.8, giving 480 × 120. A 300 × 100 image is kept as it is.
    if (image.width() > logoPixelWidth || image.height() > logoPixelHeight)
        image = image.scaled(logoPixelWidth, logoPixelHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        refusal = QStringLiteral("Logo: faili \"%1\" pilti ei õnnestunud teisendada.").arg(shown);
        return {};
    }
    // A successful read leaves `refusal` empty, whatever it held before.
    refusal.clear();
    // The string holds the PNG bytes by their length, zero bytes included.
    return bytes.toStdString();
}

// The logo starts as the firm's own. Name and address start in their fields, so the dialog shows
// the firm as it is now.
FirmDialog::FirmDialog(const FirmBlock& firm, QWidget* parent)
    : QDialog(parent)
    , logo_(firm.logo)
{
    setWindowTitle(QStringLiteral("FIRMA ANDMED"));
    auto* grid = new QGridLayout(this);
    // Each text row is a label with its field as buddy, which lets giveAltLetters give it an Alt
    // letter. The field refuses input beyond the firm's length limits.
    auto addText = [&](int row, const char* label, const std::string& value, int length) {
        auto* edit = new QLineEdit(QString::fromStdString(value), this);
        edit->setMaxLength(length);
        edit->setMinimumWidth(360);
        auto* caption = new QLabel(QString::fromUtf8(label), this);
        caption->setBuddy(edit);
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row, 1, 1, 2);
        return edit;
    };
    name = addText(0, "Nimi:", firm.name, firmNameLength);
    name->setToolTip(QStringLiteral("Firma nimi aruande päises; tühi: programmi oma plokk"));
    address = addText(1, "Aadress:", firm.address, firmAddressLength);
    address->setToolTip(QStringLiteral("Üks aadressirida nime all"));

    // This label has no buddy, so it gets no Alt letter. The buttons beside it get their own.
    grid->addWidget(new QLabel(QStringLiteral("Logo:"), this), 2, 0, Qt::AlignTop);
    preview = new QLabel(this);
    preview->setFixedSize(previewSize);
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setAlignment(Qt::AlignCenter);
    grid->addWidget(preview, 2, 1, Qt::AlignLeft);
    auto* logoButtons = new QVBoxLayout;
    choose = new QPushButton(QStringLiteral("Vali..."), this);
    choose->setToolTip(QStringLiteral("Logo pildifailist (PNG, JPEG, BMP, GIF)"));
    remove = new QPushButton(QStringLiteral("Eemalda"), this);
    logoButtons->addWidget(choose);
    logoButtons->addWidget(remove);
    logoButtons->addStretch();
    grid->addLayout(logoButtons, 2, 2);
    connect(choose, &QPushButton::clicked, this, &FirmDialog::chooseLogo);
    // Eemalda empties the logo and redraws at once, which also turns itself off.
    connect(remove, &QPushButton::clicked, this, [this] {
        logo_.clear();
        showLogo();
    });

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Loobu"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 3, 0, 1, 3);
    // Called only once both the preview and the remove button exist, since showLogo uses both.
    showLogo();
    // The tab order and Alt letters are given last, as DialogKit requires, once every widget is in
    // the grid.
    tabInVisibleOrder(this);
    giveAltLetters(this);
}

FirmBlock FirmDialog::firm() const
{
    // simplified() trims the texts and turns each run of blanks or line breaks into a single
    // space, so a pasted two-line address becomes one line.
    return {name->text().simplified().toStdString(), address->text().simplified().toStdString(), logo_};
}

bool FirmDialog::takeLogo(const QString& file)
{
    QString refusal;
    std::string logo = logoFromFile(file, refusal);
    // On a refusal the current logo stays as it was; only a good image replaces it.
    if (logo.empty()) {
        QMessageBox::warning(this, windowTitle(), refusal);
        return false;
    }
    logo_ = std::move(logo);
    showLogo();
    return true;
}

void FirmDialog::showLogo()
{
    // An empty logo, or bytes that do not decode, both show the placeholder text instead of an
    // image.
    QPixmap pixmap;
    if (!logo_.empty())
        pixmap.loadFromData(reinterpret_cast<const uchar*>(logo_.data()), static_cast<uint>(logo_.size()));
    if (pixmap.isNull()) {
        preview->setPixmap({});
        preview->setText(QStringLiteral("(logo puudub)"));
    } else {
        // The room is 192 × 72. A 480 × 120 logo shrinks by the smaller of 0.4 and 0.6 to 192 ×
        // 48; a 150 × 50 logo is shown at its own size.
        const QSize room = previewSize - QSize(8, 8);
        preview->setPixmap(pixmap.width() > room.width() || pixmap.height() > room.height()
                               ? pixmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                               : pixmap);
    }
    // The remove button follows whether the bytes are there, not whether they decoded.
    remove->setEnabled(!logo_.empty());
}

void FirmDialog::chooseLogo()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Logo"), QString(),
                                                      QStringLiteral("Pildid (*.png *.jpg *.jpeg *.bmp *.gif)"));
    // An empty path means the file dialog was cancelled.
    if (!file.isEmpty())
        takeLogo(file);
}

}  // namespace rivo
