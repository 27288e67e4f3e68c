#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <string>

#include "project/ProjectRecord.h"
#include "report/PageFrame.h"

namespace rivo {

// One open project: its record, its file and whether it has unsaved changes.
class ProjectDocument : public QObject {
    Q_OBJECT
public:
    // `clock` gives the day's date as the footer shows it; tests give their own.
    explicit ProjectDocument(QObject* parent = nullptr, DateSource clock = currentDateText);
    ~ProjectDocument() override;

    ProjectRecord record;

    const QString& path() const
    {
        return path_;
    }
    // The file name without extension, the child window's caption.
    QString fileTitle() const;
    bool isModified() const
    {
        return modified_;
    }

    void setModified(bool modified);

    // A confirmed dialog's change, one step of the project's undo stack named
    // `name` ("Koormused"); the record becomes `after`. Nothing when it equals
    // the record.
    void change(const QString& name, const ProjectRecord& after);
    // The stiffener dialog was confirmed: from now on the end post and the
    // intermediate stiffeners are the user's and no longer follow the
    // section type (as they are for a project read from a file).
    void stiffenersEntered()
    {
        stiffenerOrigin_ = StiffenerOrigin::entered;
    }
    // What the end post and intermediate stiffeners become when the section
    // type changes: the user's or the file's stay; those of a file without
    // its stiffeners line, or of a new project, follow the new type.
    StiffenerOrigin stiffenerOrigin() const
    {
        return stiffenerOrigin_;
    }
    // A length between lateral restraints other than L z was confirmed: from
    // now on L LT is the user's. Until then a new project's L LT follows each
    // change of L z (the compression flange held laterally where the member is
    // held about z-z); a project read from a file has its file's.
    void lateralLengthEntered()
    {
        lateralLengthEntered_ = true;
    }
    QUndoStack* undoStack() const
    {
        return undo_;
    }

    // Reads `file` into the record, recomputing its section from the girder's
    // plates or the profile library. On failure the project stays as it was
    // and `error` says why, naming the file.
    bool open(const QString& file, const QString& profileFolder, QString& error);
    // The same with the names as the system's bytes (`file` shown in messages),
    // for names that are not UTF-8.
    bool open(const QString& file, const std::string& fileBytes, const std::string& profileFolder, QString& error);
    // Whether the last open found that the library does not list the rolled
    // profile the file names: the project is open with its profile's name and
    // positions but no section values, and the user is to pick a profile.
    bool profileMissing() const
    {
        return profileMissing_;
    }
    // Then the reason, in Estonian, naming the file and the line of its
    // `profile` line: "Projektifail "x.osl", rida 16: profiili … ei ole
    // profiilikogus …".
    const QString& profileMissingMessage() const
    {
        return profileMissingMessage_;
    }
    // Whether the last open found no profile library (no index) in the folder
    // it was given: a rolled profile's project is open without section values.
    bool libraryMissing() const
    {
        return libraryMissing_;
    }
    // The date the report was last computed, as every page's footer shows it
    // on screen, in print and in the window's exports: the day the project
    // was created or opened, or a confirmed change, undo or redo changed it.
    const std::string& computedDate() const
    {
        return computedDate_;
    }

    // Whether the window prints every calculation section once for each load
    // combination: a choice of the window for the session, neither a change
    // of the project nor kept in its file; off for a new or opened project.
    bool allCombinations() const
    {
        return allCombinations_;
    }
    // A new choice redraws the report.
    void setAllCombinations(bool on);

    // Writes the record to `file` (atomically) and makes it the project's file.
    bool save(const QString& file, QString& error);

signals:
    void changed();

private:
    QString path_;
    std::string pathBytes_;  // the file's name as the system keeps it
    bool modified_ = false;
    bool profileMissing_ = false;
    QString profileMissingMessage_;
    bool libraryMissing_ = false;
    StiffenerOrigin stiffenerOrigin_ = StiffenerOrigin::newProject;
    bool lateralLengthEntered_ = false;
    bool allCombinations_ = false;
    QUndoStack* undo_;
    DateSource clock_;
    std::string computedDate_;
};

}  // namespace rivo
