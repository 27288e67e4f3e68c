#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <string>

namespace rivo {

// What OK says when it refuses: the text of its message, "" when it accepts.
inline std::string refusalOnOk(QDialog& dialog)
{
    QString said;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            said = box->text();
            box->done(QMessageBox::Ok);
        }
    });
    poll.start(10);
    dialog.accept();
    poll.stop();
    return said.toStdString();
}

}  // namespace rivo
