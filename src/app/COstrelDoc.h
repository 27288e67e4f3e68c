#pragma once

#include <QObject>
#include <QString>

#include "project/ProjectRecord.h"

// One open project: its record, its file and whether it has unsaved changes.
class COstrelDoc : public QObject {
    Q_OBJECT
public:
    explicit COstrelDoc(QObject* parent = nullptr);

    ProjectRecord record;

    const QString& path() const { return path_; }
    // The file name without extension, the child window's caption.
    QString fileTitle() const;
    bool isModified() const { return modified_; }

    void setModified(bool modified);

    // Reads `file` into the record, recomputing its section from the girder's
    // plates or the profile library. On failure the project stays as it was
    // and `error` says why, naming the file.
    bool open(const QString& file, const QString& profileFolder, QString& error);
    // Writes the record to `file` (atomically) and makes it the project's file.
    bool save(const QString& file, QString& error);

signals:
    void changed();

private:
    QString path_;
    bool modified_ = false;
};
