#pragma once

#include <QDialog>
#include <QLineEdit>

namespace rivo {

// A dialog's field found the way an engineer finds it: by its tooltip.
inline QLineEdit* fieldWithTip(QDialog& d, const QString& tip)
{
    for (QLineEdit* e : d.findChildren<QLineEdit*>())
        if (e->toolTip() == tip)
            return e;
    return nullptr;
}

}  // namespace rivo
