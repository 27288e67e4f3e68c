#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "report/PageFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace rivo {

// What a firm's block may hold: the header has room for about this much, and
// the settings stay small.
inline constexpr int firmNameLength = 80;
inline constexpr int firmAddressLength = 120;
inline constexpr int logoPixelWidth = 480;  // pixels: some 300 dpi at the size printed
inline constexpr int logoPixelHeight = 240;

// The logo of the image file `file` as the settings keep it: PNG, scaled
// down to fit logoPixelWidth × logoPixelHeight pixels. Empty when the file cannot be
// read as an image; then `refusal` says so, beginning with the field's label
// and naming the file.
std::string logoFromFile(const QString& file, QString& refusal);

// "FIRMA ANDMED": the firm's name, address line and logo for the report's
// header. Empty: the program's own block.
class FirmDialog : public QDialog {
    Q_OBJECT
public:
    explicit FirmDialog(const FirmBlock& firm, QWidget* parent = nullptr);

    // The firm as entered, blanks and line breaks of the texts tidied.
    FirmBlock firm() const;

    // Takes the image of `file` as the logo. An image that cannot be read is
    // refused with a message, and the logo stays as it was.
    bool takeLogo(const QString& file);

    QLineEdit* name = nullptr;
    QLineEdit* address = nullptr;
    QLabel* preview = nullptr;
    QPushButton* choose = nullptr;
    QPushButton* remove = nullptr;

private:
    std::string logo_;
    void showLogo();
    void chooseLogo();
};

}  // namespace rivo
