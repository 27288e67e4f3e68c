#pragma once

#include <QFrame>
#include <functional>

#include "analysis/WeldedSection.h"
#include "dialogs/DialogKit.h"
#include "project/ProjectRecord.h"
#include "project/SteelGrades.h"
#include "report/SectionSearch.h"

namespace rivo {

class DrawingSurface;

// A frame that draws a girder preview over its whole client area on every
// repaint.
class PreviewWidget : public QFrame {
    Q_OBJECT
public:
    using Draw = std::function<void(DrawingSurface&, int width, int height)>;
    explicit PreviewWidget(Draw draw, QWidget* parent = nullptr);
    // The size it asks for where the screen has room; without one, its
    // minimum size.
    void setPreferredSize(QSize size)
    {
        preferred_ = size;
    }
    QSize sizeHint() const override
    {
        return preferred_.isValid() ? preferred_ : minimumSize();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Draw draw_;
    QSize preferred_;
};

// The plate sizes of a welded girder with a dimensioned preview that follows
// the fields on "Uuenda" and on every repaint.
class GirderDialog : public NumberDialog {
    Q_OBJECT
public:
    using NumberDialog::NumberDialog;

    // Reads the fields for the preview; a field without a number keeps the
    // value drawn last. With `tell`, says which field holds no number.
    void refresh(bool tell);
    // The first plate size that is not positive, or nullptr. Such a girder has
    // no section properties, so OK refuses it.
    QLineEdit* nonPositivePlate() const;

    // "Optimeeri…": the lightest girders of this type that pass every check,
    // the fields' other values (welds, the gap) as they stand; the one
    // chosen fills the plates and confirms the dialog.
    void optimise();
    // The plates of a girder the search found into the fields, and OK.
    void choose(const GirderPlates& plates);
    // What the stiffeners become should the section type change, as the
    // project says; the search judges each girder with them.
    void setStiffenerOrigin(StiffenerOrigin origin)
    {
        origin_ = origin;
    }

protected:
    bool takeValues() override;
    // The girder's preview: its full size where the screen has room, smaller
    // on a small or high-density screen, so that the dialog stays within it.
    void addPreview(PreviewWidget* preview)
    {
        preview->setMinimumSize(200, 240);
        preview->setPreferredSize({292, 398});
        preview_ = preview;
    }
    // Plate sizes that must be positive; the message names them by their labels.
    void mustBePositive(QLineEdit* field)
    {
        positive_.push_back(field);
    }
    // The dialog's values, a girder of `type`: OK refuses plates the
    // project's steel grade does not cover.
    void keepsGradeOf(const ProjectRecord* values, int type)
    {
        values_ = values;
        type_ = type;
    }
    // `plates` into the values the fields show.
    virtual void takePlates(const GirderPlates& plates) = 0;

private:
    QWidget* preview_ = nullptr;
    std::vector<QLineEdit*> positive_;
    const ProjectRecord* values_ = nullptr;
    int type_ = 0;
    StiffenerOrigin origin_ = StiffenerOrigin::entered;
};

// "KEEVITATUD I TALA": the welded I girder.
class WeldedGirderDialog : public GirderDialog {
    Q_OBJECT
public:
    explicit WeldedGirderDialog(const ProjectRecord& project, QWidget* parent = nullptr);
    ProjectRecord values;
    void copyInto(ProjectRecord& project) const;
    // The preview's centroid height above the bottom fibre.
    double previewCentroid() const;

protected:
    void takePlates(const GirderPlates& plates) override;
};

// "KAHE SEINAGA KEEVITATUD TALA": the girder with two webs.
class TwoWebGirderDialog : public GirderDialog {
    Q_OBJECT
public:
    explicit TwoWebGirderDialog(const ProjectRecord& project, QWidget* parent = nullptr);
    ProjectRecord values;
    void copyInto(ProjectRecord& project) const;
    // Counts both webs, whatever their distance.
    double previewCentroid() const;

protected:
    void takePlates(const GirderPlates& plates) override;
};

// A girder command around its dialog: on OK the plates are written back, the
// section properties computed, the girder of `type` becomes the active
// section and the steel grade, if any, gives f yk and f uk for its thickest
// plate; Cancel changes nothing. `run` shows the dialog and says whether it
// ended with OK.
template <typename Dialog>
bool girderCommand(ProjectRecord& project, int type, const std::function<bool(Dialog&)>& run, QWidget* parent = nullptr)
{
    Dialog dialog(project, parent);
    if (!run(dialog))
        return false;
    dialog.copyInto(project);
    computeWeldedProperties(project, type);
    applySteelGrade(project);  // OK has refused plates the grade does not cover
    return true;
}

}  // namespace rivo
