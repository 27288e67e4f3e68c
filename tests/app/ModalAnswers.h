#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <vector>

namespace rivo::testing {

// Answers the modal dialogs a command opens, from the test's own event loop:
// each dialog that shows gets the next answer of `answers`; a dialog with no
// answer left waits. Polls until stop() or the end of its scope.
class ModalAnswers {
public:
    std::vector<std::function<void(QWidget*)>> answers;

    ModalAnswers()
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || answers.empty())
                return;
            const auto answer = answers.front();
            answers.erase(answers.begin());
            answer(dialog);
        });
        poll_.start(10);
    }
    void stop()
    {
        poll_.stop();
    }

private:
    QTimer poll_;
};

}  // namespace rivo::testing
