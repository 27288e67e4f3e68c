#include "app/COstrelDoc.h"

#include <QFileInfo>

#include "profiles/OpenedProject.h"
#include "project/ProjectFile.h"

COstrelDoc::COstrelDoc(QObject* parent)
    : QObject(parent)
{
}

QString COstrelDoc::fileTitle() const
{
    return path_.isEmpty() ? QString() : QFileInfo(path_).completeBaseName();
}

void COstrelDoc::setModified(bool modified)
{
    modified_ = modified;
    emit changed();
}

bool COstrelDoc::open(const QString& file, const QString& profileFolder, QString& error)
{
    ProjectRecord read = record;
    const FileResult result = readProjectFile(file.toStdString(), read);
    if (!result.ok) {
        error = QString::fromStdString(result.message);
        return false;
    }
    const LibraryResult section = recomputeOpenedSection(read, ProfileLibrary(profileFolder.toStdString()));
    if (!section.ok()) {
        error = QStringLiteral("%1: the section cannot be computed. %2")
                    .arg(file, QString::fromStdString(section.message));
        return false;
    }
    record = read;
    path_ = QFileInfo(file).absoluteFilePath();
    modified_ = false;
    emit changed();
    return true;
}

bool COstrelDoc::save(const QString& file, QString& error)
{
    const FileResult result = writeProjectFile(file.toStdString(), record);
    if (!result.ok) {
        error = QString::fromStdString(result.message);
        return false;
    }
    path_ = QFileInfo(file).absoluteFilePath();
    modified_ = false;
    emit changed();
    return true;
}
