#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "project/InputFields.h"

class QGridLayout;

namespace rivo {

// What the input dialogs share: number fields that read numbers as Estonian
// users write them ("2 500,5"), labels with real subscripts, tooltips, fields
// that the dialog's choices make irrelevant turned off, and OK that refuses a
// field, naming it by its label.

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
// Alt letter of its own in the dialog, where its text has none; OK has Enter.
// Letters already marked are kept. The letters are matched to the items so
// that each gets one where any assignment can give each one: a Latin letter
// or digit of its text where it can, else another letter of it (µ, ψ, õ),
// the earlier in the text the better. Call it once the dialog's layout is
// built.
void giveAltLetters(QWidget* dialog);

// The unit of the input `name` as the dialogs show it.
QString unitOf(const char* name);

// The number in `text`, or false: an optional "-", digits, optionally grouped
// in threes by single blanks or no-break spaces ("2 500"), and optionally a
// decimal comma or point with digits after it ("2 500,5", "0.3"); blanks
// around it are ignored. Anything else is not a number: "+5", "1e3", ".5",
// "5.", "1.000,5", "25 00", "2  500".
bool parseNumber(const QString& text, double& value);
// The shortest text that parseNumber reads back as exactly `value`, as the
// fields show numbers: "0.3", "0.30000000000000004", "0.0000001".
QString formatNumber(double value);

// The symbol of `field` as its label shows it, in plain text: a subscript
// after a blank ("f yk", "γ M0", "s keevis"), the Alt mark and a closing
// colon left out ("TÖÖ"). Empty when no label names the field.
QString fieldSymbol(const QWidget* field);
// The plain text of a label's `text` as fieldSymbol gives it.
QString plainSymbol(const QString& text, bool rich);

// The refusals, each beginning with the field's symbol:
// "f yk: sisestage arv, nt 2 500,5."
QString notANumberMessage(const QString& symbol);
// "f yk peab olema vahemikus 1…2000 MPa.", "t w peab olema suurem kui 0 mm.",
// "µ peab olema väiksem kui 0,5.": both limits where both are allowed values,
// else the limit that `value` crosses.
QString outOfRangeMessage(const QString& symbol, const InputField& field, double value);

// Shows `edit` as a value to read, not to enter: read-only, on the
// background of what it stands on rather than a white field, and left out
// of the Tab order (a click still selects its text for copying).
void showAsReadOnly(QLineEdit* edit);

// Turns `field` and its label on or off together.
void enableField(QWidget* field, bool enabled);

// The project's steel grade as the section of `trial` would leave it: where
// the grade does not cover the section's thickest plate, says so, naming the
// plate, and returns true (the dialog stays open, nothing lost).
bool refuseUnfitGrade(QWidget* dialog, const ProjectRecord& trial);
// That refusal as one Estonian sentence, or empty where the grade fits.
QString unfitGradeMessage(const ProjectRecord& trial);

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

    // `field` is on only while `relevant` says so: the choices of the dialog
    // that make it irrelevant, listed where the dialog is built.
    void relevantWhile(QWidget* field, std::function<bool()> relevant);
    // Turns each field listed with relevantWhile on or off as the choices
    // now stand; call it on each change of a choice.
    void enableFields();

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
    struct Rule {
        QWidget* field;
        std::function<bool()> relevant;
    };
    std::vector<Rule> rules_;
};

}  // namespace rivo
