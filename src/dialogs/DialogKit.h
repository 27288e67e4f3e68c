#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <utility>
#include <vector>

#include "project/InputFields.h"

class QGridLayout;

namespace rivo {

// What the input dialogs share: number fields that accept what the C locale
// reads (and a decimal comma, as Estonian users type it), labels with real
// subscripts, tooltips, and OK that refuses a field that holds no number.

// A question with Estonian buttons (Qt has no Estonian translation of its
// own): "&Salvesta", "Ä&ra salvesta", "Loobu", "&Jah", "&Ei". Returns the
// button chosen; Escape gives Cancel where there is one, else No.
QMessageBox::StandardButton askEstonian(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Tab moves through the dialog's fields as they are seen: down each column,
// the columns from left to right, then on to the buttons. Call it once the
// dialog's layout is built.
void tabInVisibleOrder(QWidget* dialog);

// Gives every field's label (a label with a buddy), check box and button an
// Alt letter where its text has none: the first letter or digit of its text
// that no other item of the dialog uses, in the order the items are seen.
// A label without a Latin letter or digit (µ, ψ) is left as it is; OK has
// Enter. Call it once the dialog's layout is built.
void giveAltLetters(QWidget* dialog);

// The unit of the input `name` as the dialogs show it.
QString unitOf(const char* name);

// The number in `text`, or false. Non-finite values are not numbers here.
bool parseNumber(const QString& text, double& value);
// The shortest text that parseNumber reads back as exactly `value`, as the
// fields show numbers: "0.3", "0.30000000000000004", "1e-07".
QString formatNumber(double value);

// A label of a letter (Greek letters as such) with a subscript below it.
QLabel* subscriptLabel(const QString& letter, const QString& subscript, QWidget* parent = nullptr);

// The longest number a field shows whole: eleven characters, as "-123456.789"
// or a profile's I w in cm⁶.
inline const QString longestNumber = QStringLiteral("-000000.000");
// Makes `edit` wide enough to show `text` whole, its frame and margins
// included, at the screen's scale.
void fitWidthTo(QLineEdit* edit, const QString& text = longestNumber);
// Whether `edit` shows its text whole, without scrolling it.
bool showsWhole(const QLineEdit* edit);

class NumberDialog : public QDialog {
    Q_OBJECT
public:
    explicit NumberDialog(const QString& title, QWidget* parent = nullptr);

    // A number field bound to `value`, in the order the dialog exchanges them.
    QLineEdit* addNumber(double* value, const QString& tooltip);
    // A number field bound to the input `name` (of the input field table) in
    // `values`; copyInputs() takes it over to the project.
    QLineEdit* addInput(ProjectRecord& values, const char* name, const QString& tooltip);
    // The inputs added with addInput from `values` into `project`, moments and
    // shear forces as absolute values.
    void copyInputs(const ProjectRecord& values, ProjectRecord& project) const;
    // After takeNumbers(): the first input outside the values it may take, with
    // the message that names it and its range; a null field when all fit.
    std::pair<QLineEdit*, QString> inputOutOfRange(const ProjectRecord& values) const;

    // The fields into their values, in order; the first field that holds no
    // number, or nullptr when all did (then every value is written).
    QLineEdit* takeNumbers();
    void showNumbers();

public slots:
    void accept() override;

protected:
    // Builds the OK and "Loobu" row into `grid` at `row`.
    void addButtons(QGridLayout* grid, int row, int columnSpan);
    virtual bool takeValues();  // more than numbers, e.g. a sign label
    virtual void showValues()
    {
        showNumbers();
    }

private:
    struct Field {
        QLineEdit* edit;
        double* value;
    };
    std::vector<Field> fields_;
    struct Input {
        const InputField* field;
        QLineEdit* edit;
    };
    std::vector<Input> inputs_;
    const ProjectRecord* inputValues_ = nullptr;
};

}  // namespace rivo
