#pragma once

#include <QTranslator>

namespace rivo {

// Estonian for the texts of Qt's own dialogs and menus that a user of this
// program meets: the file dialogs, the message boxes' buttons, the print,
// preview and page set-up dialogs, the edit fields' context menu. The
// system has no Estonian translation of Qt to install, so these are ours;
// a text not in the table stays as Qt has it.
class EstonianQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override
    {
        return false;
    }
};

}  // namespace rivo
