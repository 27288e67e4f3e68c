#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <utility>

#include "dialogs/DialogKit.h"
#include "project/ProjectRecord.h"

namespace rivo {

// The input dialogs of the report's data. Each edits a copy of the project's
// values (`values`); its command copies them in, runs the dialog and, on OK
// only, copies its own fields back into the project.

// "TERASE ANDMED": the eight steel values, and the steel grade that sets f yk
// and f uk for the section's thickest plate, or free values.
class SteelDialog : public NumberDialog {
    Q_OBJECT
public:
    explicit SteelDialog(const ProjectRecord& project, QWidget* parent = nullptr);
    ProjectRecord values;
    void copyInto(ProjectRecord& project) const;

    // "vabad väärtused" first (item data -1), then the grades by standard
    // (item data: the place in steelGrades()), a separator between standards.
    QComboBox* gradeBox = nullptr;
    // Why the chosen grade cannot stand for the section, in red; empty when
    // it can.
    QLabel* gradeNote = nullptr;

protected:
    bool takeValues() override;

private:
    QLineEdit* fykField_ = nullptr;
    QLineEdit* fukField_ = nullptr;
    // The choice into `values` and the fields: a grade's values for the
    // section's thickest plate, the fields off while a grade gives them.
    void gradeChosen();
};

// "VARRASTE NÕTKEZOREVARAVI": the two buckling lengths.
class BucklingLengthsDialog : public NumberDialog {
    Q_OBJECT
public:
    explicit BucklingLengthsDialog(const ProjectRecord& project, QWidget* parent = nullptr);
    ProjectRecord values;
    void copyInto(ProjectRecord& project) const;
};

// "VARDA KIIVEPÜSIVUS": the length between lateral restraints, the moment
// diagram about y-y over it with ψ of its end moments, where a transverse load
// acts, and ψ z of the end moments about z-z, with a sketch of the diagram.
class LateralTorsionalDialog : public NumberDialog {
    Q_OBJECT
public:
    explicit LateralTorsionalDialog(const ProjectRecord& project, QWidget* parent = nullptr);
    ProjectRecord values;
    void copyInto(ProjectRecord& project) const;

    QComboBox* diagramBox = nullptr;
    QComboBox* loadLevelBox = nullptr;
    QLineEdit* lltField = nullptr;
    QLineEdit* psiField = nullptr;
    QLineEdit* psiZField = nullptr;

    // After takeNumbers(): the first field whose value is out of its range and
    // why, or a null field when every value fits.
    std::pair<QLineEdit*, QString> outOfRange() const;

private:
    QWidget* preview_ = nullptr;
};

// "Toe- ja põikribide andmed": which stiffeners the member has (its end post
// and intermediate stiffeners), their ten values, and the transverse forces
// on the web (the support's bearing and a force in the span).
class StiffenerDialog : public NumberDialog {
    Q_OBJECT
public:
    explicit StiffenerDialog(const ProjectRecord& project, QWidget* parent = nullptr);
    ProjectRecord values;
    void copyInto(ProjectRecord& project) const;

    QComboBox* endPostBox = nullptr;       // item data: 0 none, 1 non-rigid, 2 rigid
    QComboBox* intermediateBox = nullptr;  // item data: 0 none, 1 at spacing a
    QLineEdit *bsField = nullptr, *tsField = nullptr, *epField = nullptr, *eField = nullptr;
    QLineEdit *vsField = nullptr, *psField = nullptr, *bsrField = nullptr, *tsrField = nullptr, *aField = nullptr;
    QLineEdit *ssField = nullptr, *cField = nullptr;

private:
    bool twoWebs_ = false;
};

// "ANDMED TÖÖ KOHTA": the four texts of the page header and footer, limited to
// what the project file can hold.
class JobInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit JobInfoDialog(const ProjectRecord& project, QWidget* parent = nullptr);
    void copyInto(ProjectRecord& project) const;
    std::array<QLineEdit*, 4> fields{};  // job, client, calculated by, owner

    // Why the texts cannot be kept, or empty when they can: the first field's
    // refusal, which begins with its label ("TÖÖ: …").
    QString problem() const;

public slots:
    void accept() override;

private:
    QString problemOf(std::size_t field) const;
};

// "ANDMETE VALIK": which sections the report prints.
class ReportSectionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReportSectionsDialog(const ProjectRecord& project, QWidget* parent = nullptr);
    void copyInto(ProjectRecord& project) const;
    // The boxes in the order of the project's flags, "Vali kõik" last.
    std::array<QCheckBox*, 9> boxes{};
    std::array<int, 9> state{};
    // The summary at the report's end; "Vali kõik" sets it too.
    QCheckBox* summaryBox = nullptr;
    int summaryState = 0;
    // The table of the load combinations after the forces, the same way.
    QCheckBox* combinationsBox = nullptr;
    int combinationsState = 0;
    // Every calculation section once for each load combination: the window's
    // choice, not the project's. The window sets it and reads it after OK.
    QCheckBox* allCombinationsBox = nullptr;

private:
    void boxClicked(int index);
    void selectAllClicked();
};

}  // namespace rivo
