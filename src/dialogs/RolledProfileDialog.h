#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "profiles/ProfileLibrary.h"
#include "project/ProjectRecord.h"

class QWidget;

namespace rivo {

// "VALTSPROFIILIDE VALIK": a rolled or hollow profile picked from the library
// by type and number, with its properties and a sketch. Only OK hands it to
// the project.
class RolledProfileDialog : public QDialog {
    Q_OBJECT
public:
    RolledProfileDialog(const ProjectRecord& project, ProfileLibrary library, QWidget* parent = nullptr);

    // Reads the library and selects the project's positions; false with the
    // message to show when the library cannot be read (the dialog is then not
    // shown, as if cancelled).
    bool load(QString& message);

    // The picked profile into the project's section, with the steel grade's
    // f yk and f uk for its plates where the project has a grade.
    void copyInto(ProjectRecord& project) const;

    QComboBox* typeList() const
    {
        return types_;
    }
    QComboBox* numberList() const
    {
        return numbers_;
    }
    const ProfileRecord& profile() const
    {
        return profile_;
    }
    QString caption() const
    {
        return caption_->text();
    }
    // Said when a stored position is no longer in its list.
    QString notice() const
    {
        return notice_->text();
    }
    const std::array<QLineEdit*, 12>& readOuts() const
    {
        return readOuts_;
    }

    void changeProfileType();
    void changeProfileNumber();

    // "Leia kergeim…": the lightest profiles of the ticked types that pass
    // every check with the project as it stands; the one chosen is picked
    // and the dialog confirmed.
    void findLightest();
    // The profile at these library positions picked, and OK.
    void choose(int typeIndex, int numberIndex);
    // What the stiffeners become should the section type change, as the
    // project says; the search judges each profile with them.
    void setStiffenerOrigin(StiffenerOrigin origin)
    {
        origin_ = origin;
    }

public slots:
    // Refuses a profile thicker than the project's steel grade covers.
    void accept() override;

private:
    // A library failure ends the dialog with its message.
    void refuse(const LibraryResult& r);

    ProfileLibrary library_;
    ProjectRecord project_;
    StiffenerOrigin origin_ = StiffenerOrigin::entered;
    int typeIndex_ = 0;
    int numberIndex_ = 0;
    std::string steelGrade_;
    ProfileRecord profile_;
    QString entry_;
    QComboBox* types_;
    QComboBox* numbers_;
    QLabel* caption_;
    QLabel* notice_;
    QWidget* sketch_;
    std::array<QLineEdit*, 12> readOuts_{};
    bool failed_ = false;
    QString failure_;
    bool loading_ = false;
};

// The messages of the library failures as the dialog shows them.
QString libraryFailureText(const LibraryResult& result);

}  // namespace rivo
