#include "app/ProjectDocument.h"

#include <QFileInfo>

#include "analysis/OpenedProject.h"
#include "project/ProjectFile.h"
#include "qt/FileMessages.h"

namespace rivo {

namespace {

// One confirmed dialog: the record before and after it.
class RecordChange : public QUndoCommand {
public:
    RecordChange(ProjectDocument* doc, const QString& name, ProjectRecord before, ProjectRecord after)
        : QUndoCommand(name)
        , doc_(doc)
        , before_(std::move(before))
        , after_(std::move(after))
    {
    }
    void undo() override
    {
        doc_->record = before_;
    }
    void redo() override
    {
        doc_->record = after_;
    }

private:
    ProjectDocument* doc_;
    ProjectRecord before_, after_;
};

}  // namespace

ProjectDocument::ProjectDocument(QObject* parent, DateSource clock)
    : QObject(parent)
    , undo_(new QUndoStack(this))
    , clock_(std::move(clock))
    , computedDate_(clock_())
{
    // Modified exactly while the project differs from its saved (or opened)
    // state; each step is a new computation of the report.
    connect(undo_, &QUndoStack::indexChanged, this, [this] {
        computedDate_ = clock_();
        setModified(!undo_->isClean());
    });
}

ProjectDocument::~ProjectDocument()
{
    // The undo stack empties itself as it goes, after this document and the
    // windows that listen to it are half gone: it must not tell them.
    undo_->disconnect();
}

void ProjectDocument::change(const QString& name, const ProjectRecord& after)
{
    ProjectRecord next = after;
    stiffenersForSectionType(next, record.sectionType, stiffenerOrigin_);
    if (!lateralLengthEntered_ && next.Lz != record.Lz)
        next.LLT = next.Lz;
    if (next == record)
        return;
    undo_->push(new RecordChange(this, name, record, next));
}

QString ProjectDocument::fileTitle() const
{
    return path_.isEmpty() ? QString() : QFileInfo(path_).completeBaseName();
}

void ProjectDocument::setModified(bool modified)
{
    modified_ = modified;
    emit changed();
}

void ProjectDocument::setAllCombinations(bool on)
{
    if (on == allCombinations_)
        return;
    allCombinations_ = on;
    emit changed();
}

bool ProjectDocument::open(const QString& file, const QString& profileFolder, QString& error)
{
    return open(file, fileNameBytes(file), fileNameBytes(profileFolder), error);
}

bool ProjectDocument::open(const QString& file, const std::string& fileBytes, const std::string& profileFolder,
                           QString& error)
{
    ProjectRecord read = record;
    ProjectSource source{fileBytes, {}};
    const FileResult result = readProjectFile(fileBytes, read, &source.places);
    if (!result.ok) {
        error = QString::fromStdString(result.shown);
        return false;
    }
    const LibraryResult section = recomputeOpenedSection(read, ProfileLibrary(profileFolder), &source);
    // A rolled profile the library no longer lists: the project opens all the
    // same, its section without values, and the user picks the profile.
    const bool missing = section.error == LibraryError::profileMissing;
    // No library where it was looked for: the project opens with its inputs,
    // and the user points to the library.
    const bool noLibrary = section.error == LibraryError::indexMissing;
    // Line 11's positions outside the library, or a steel grade that does
    // not cover the profile's plates: refused as the reader refuses a line,
    // naming the file and the line.
    if (section.error == LibraryError::outsideLibrary || section.error == LibraryError::gradeRefused) {
        error = QString::fromStdString(section.shown);
        return false;
    }
    if (!section.ok() && !missing && !noLibrary) {
        error = QStringLiteral("%1: ristlõiget ei saa arvutada. %2").arg(file, QString::fromStdString(section.shown));
        return false;
    }
    record = read;
    stiffenerOrigin_ = source.places.stiffenerOrigin();
    lateralLengthEntered_ = true;
    allCombinations_ = false;
    profileMissing_ = missing;
    profileMissingMessage_ = missing ? QString::fromStdString(section.shown) : QString();
    libraryMissing_ = noLibrary;
    path_ = QFileInfo(file).absoluteFilePath();
    pathBytes_ = fileBytes;
    undo_->clear();
    computedDate_ = clock_();
    modified_ = false;
    emit changed();
    return true;
}

bool ProjectDocument::save(const QString& file, QString& error)
{
    // Saving under the name it was opened with keeps that name's bytes, even
    // where they are not UTF-8 and the shown name could not hold them.
    const bool sameFile = file == path_ && !pathBytes_.empty();
    const std::string bytes = sameFile ? pathBytes_ : fileNameBytes(file);
    const FileResult result = writeProjectFile(bytes, record);
    if (!result.ok) {
        error = writeFailureMessage(QStringLiteral("Projekti"), file, result);
        return false;
    }
    pathBytes_ = bytes;
    path_ = QFileInfo(file).absoluteFilePath();
    undo_->setClean();
    modified_ = false;
    emit changed();
    return true;
}

}  // namespace rivo
