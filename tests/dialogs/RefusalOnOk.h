#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

namespace rivo {

// What `action` says in a message box: the text of the box it shows (closed
// with OK), "" when it shows none.
inline std::string messageOf(const std::function<void()>& action)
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
    action();
    poll.stop();
    return said.toStdString();
}

// What OK says when it refuses: the text of its message, "" when it accepts.
inline std::string refusalOnOk(QDialog& dialog)
{
    return messageOf([&] { dialog.accept(); });
}

}  // namespace rivo
