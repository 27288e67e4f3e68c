/*
 * Dialogs for two welded girder sections, one with a single web and one with two webs and a gap,
 * each showing a drawn preview beside the plate fields. Each dialog edits its own copy of the
 * project, `values`, through fields tied to it by `addInput`. GirderDialog holds the shared
 * behaviour: `refresh` takes the field texts into the values and repaints, `optimise` opens a
 * section search whose chosen plates close the dialog as OK would, and `takeValues` adds the plate
 * and grade checks to the number check. `copyInto` hands the edited values back to a project.
 */
#include "dialogs/GirderDialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/SectionSearchDialog.h"
#include "drawings/GirderPreview.h"
#include "qt/QPainterSurface.h"

namespace rivo {

// The paint handler fills the whole rectangle white itself, so the opaque-paint attribute lets Qt
// skip clearing the background first; the callback draws the girder.
PreviewWidget::PreviewWidget(Draw draw, QWidget* parent)
    : QFrame(parent)
    , draw_(std::move(draw))
{
    setFrameShape(QFrame::Box);
    setMinimumSize(292, 398);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The callback receives the widget's current width and height, so the drawing is laid out for
// whatever size the frame has; antialiasing is off and drawing is clipped to the frame.
void PreviewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(rect());
    QPainterSurface surface(painter);
    draw_(surface, width(), height());
}

// `takeNumbers` gives the first field whose text did not parse, or null. The previews call this
// with `tell` false while painting, so a bad field never raises a message box from a paint event,
// only from "Uuenda" or `optimise`.
void GirderDialog::refresh(bool tell)
{
    if (QLineEdit* bad = takeNumbers(); bad && tell) {
        QMessageBox::warning(this, windowTitle(), notANumberMessage(fieldSymbol(bad)));
        bad->setFocus();
    }
    if (preview_)
        preview_->update();
}

// Without a project copy there is nothing to search. Taking the fields first means the search
// starts from what is typed, not from what was last taken; cancelling the search, or accepting
// with nothing chosen, leaves the dialog open and unchanged.
void GirderDialog::optimise()
{
    if (!values_)
        return;
    refresh(true);  // the welds and the gap as the fields hold them
    SectionSearchDialog search(*values_, type_, origin_, this);
    if (search.exec() != QDialog::Accepted)
        return;
    if (const std::optional<DesignEntry> entry = search.chosen())
        choose(entry->plates);
}

// The chosen plates overwrite the copy, the fields are rewritten from it, and the dialog is
// accepted, so picking a section acts like OK.
void GirderDialog::choose(const GirderPlates& plates)
{
    takePlates(plates);
    showNumbers();
    accept();
}

// Only fields whose text parses are judged here; unparsable text is left to the number check. `!(v
// > 0)` also refuses NaN, so "0" or "-5" returns that field.
QLineEdit* GirderDialog::nonPositivePlate() const
{
    for (QLineEdit* field : positive_) {
        double v = 0;
        if (parseNumber(field->text(), v) && !(v > 0))
            return field;
    }
    return nullptr;
}

// Order matters: the number check comes first, then plates must be above zero, then the steel
// grade is tested on a copy with this dialog's section type, so a refusal leaves the dialog's copy
// untouched. Any false return keeps the dialog open with focus on the offending field.
bool GirderDialog::takeValues()
{
    if (!NumberDialog::takeValues())
        return false;
    if (QLineEdit* bad = nonPositivePlate()) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("%1 peab olema suurem kui 0 mm.").arg(fieldSymbol(bad)));
        bad->setFocus();
        bad->selectAll();
        return false;
    }
    if (values_) {
        ProjectRecord trial = *values_;
        trial.sectionType = type_;
        if (refuseUnfitGrade(this, trial))
            return false;
    }
    return true;
}

namespace {

// The dialog's layout: the preview on the left, the fields grouped on the
// right under their heading, "Uuenda", OK and "Loobu" below.
struct GirderLayout {
    // Grid that the caller fills with `plateRow` entries.
    QGridLayout* fields;
    // Row that receives the four buttons.
    QHBoxLayout* buttons;
};

// The outer layout is installed on the dialog; the preview gets stretch 1, so extra width goes to
// the drawing, not the fields.
GirderLayout girderLayout(GirderDialog* dialog, QWidget* preview, const QString& heading)
{
    auto* outer = new QHBoxLayout(dialog);
    outer->addWidget(preview, 1);
    auto* right = new QVBoxLayout;
    outer->addLayout(right);
    auto* group = new QGroupBox(dialog);
    auto* groupLayout = new QVBoxLayout(group);
    auto* title = new QLabel(heading, group);
    QFont bold(QStringLiteral("Liberation Sans"));
    bold.setBold(true);
    bold.setPointSizeF(12.5);
    title->setFont(bold);
    QPalette orange = title->palette();
    orange.setColor(QPalette::WindowText, QColor(255, 100, 0));
    title->setPalette(orange);
    groupLayout->addWidget(title);
    auto* fields = new QGridLayout;
    groupLayout->addLayout(fields);
    right->addWidget(group);
    // The stretch pushes the button row to the bottom of the right-hand column.
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    right->addLayout(buttons);
    return {fields, buttons};
}

// A blue "label [field] mm" entry of the geometry group.
void plateRow(QGridLayout* grid, int row, int column, const QString& letter, const QString& subscript, QLineEdit* edit)
{
    // Each logical column takes three grid columns, label, field and unit: column 1 lands in grid
    // columns 3, 4 and 5. The buddy lets the label's Alt letter focus the field.
    QLabel* label = subscriptLabel(letter, subscript);
    label->setBuddy(edit);
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(blue);
    auto* unit = new QLabel(QStringLiteral("mm"));
    unit->setPalette(blue);
    grid->addWidget(label, row, column * 3);
    grid->addWidget(edit, row, column * 3 + 1);
    grid->addWidget(unit, row, column * 3 + 2);
}

// OK is the default button, so Enter accepts; "Uuenda" and "Optimeeri…" are kept from becoming
// default on focus, so Enter never triggers them. "Uuenda" refreshes with `tell` true, so a bad
// field is reported.
void addGirderButtons(GirderDialog* dialog, QHBoxLayout* row)
{
    auto* refresh = new QPushButton(QStringLiteral("Uuenda"), dialog);
    auto* optimise = new QPushButton(QStringLiteral("Optimeeri…"), dialog);
    optimise->setToolTip(QStringLiteral("Leia kergeimad talad, mis rahuldavad kõiki kontrolle"));
    optimise->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    auto* cancel = new QPushButton(QStringLiteral("Loobu"), dialog);
    ok->setDefault(true);
    refresh->setAutoDefault(false);
    row->addWidget(refresh);
    row->addWidget(optimise);
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    QObject::connect(refresh, &QPushButton::clicked, dialog, [dialog] { dialog->refresh(true); });
    QObject::connect(optimise, &QPushButton::clicked, dialog, [dialog] { dialog->optimise(); });
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

// Depth tooltip shared by both dialogs.
const QString tooltipDepth = QStringLiteral("Tala kõrgus\nh mm");

}  // namespace

// The preview refreshes silently before each drawing, so it follows the text in the fields, not
// only the last taken values.
WeldedGirderDialog::WeldedGirderDialog(const ProjectRecord& project, QWidget* parent)
    : GirderDialog(QStringLiteral("KEEVITATUD I TALA"), parent)
    , values(project)
{
    auto* preview = new PreviewWidget([this](DrawingSurface& s, int w, int h) {
        refresh(false);
        const ProjectRecord& v = values;
        drawWeldedGirderPreview(s, w, h, platesOf(v, sectionWeldedI), previewCentroid());
    });
    addPreview(preview);
    const GirderLayout layout = girderLayout(this, preview, QStringLiteral("RISTLÕIKE GEOMEETRIA"));
    // Exchanged in the program's order: h, b1, b2, t1, t2, tw, aw.
    QLineEdit* h = addInput(values, "h", tooltipDepth);
    QLineEdit* b1 = addInput(values, "b1", QStringLiteral("Tala ülemise vöö laius"));
    QLineEdit* b2 = addInput(values, "b2", QStringLiteral("Tala alumise vöö laius"));
    QLineEdit* t1 = addInput(values, "t1", QStringLiteral("Tala ülemise vöö paksus"));
    QLineEdit* t2 = addInput(values, "t2", QStringLiteral("Tala alumise vöö paksus"));
    QLineEdit* tw = addInput(values, "tw", QStringLiteral("Tala seina paksus"));
    QLineEdit* aw = addInput(values, "aw", QStringLiteral("Tala seina ja vöö vahelise keevise kaatet"));
    // The left column holds the depth, the widths and the web thickness; the right holds the
    // flange thicknesses and the weld.
    plateRow(layout.fields, 0, 0, QStringLiteral("h"), QString(), h);
    plateRow(layout.fields, 1, 0, QStringLiteral("b"), QStringLiteral("f1"), b1);
    plateRow(layout.fields, 2, 0, QStringLiteral("b"), QStringLiteral("f2"), b2);
    plateRow(layout.fields, 3, 0, QStringLiteral("t"), QStringLiteral("w"), tw);
    plateRow(layout.fields, 0, 1, QStringLiteral("t"), QStringLiteral("f1"), t1);
    plateRow(layout.fields, 1, 1, QStringLiteral("t"), QStringLiteral("f2"), t2);
    plateRow(layout.fields, 2, 1, QStringLiteral("s"), QStringLiteral("keevis"), aw);
    // The weld `aw` is the one field not made to be above zero.
    for (QLineEdit* field : {h, b1, b2, t1, t2, tw})
        mustBePositive(field);
    keepsGradeOf(&values, sectionWeldedI);
    addGirderButtons(this, layout.buttons);
    tabInVisibleOrder(this);
    giveAltLetters(this);
}

// The centroid is computed from the copy's current plates, the same ones the preview draws.
double WeldedGirderDialog::previewCentroid() const
{
    const ProjectRecord& v = values;
    return weldedCentroid(platesOf(v, sectionWeldedI));
}

// Hands back the inputs registered on the copy.
void WeldedGirderDialog::copyInto(ProjectRecord& p) const
{
    copyInputs(values, p);
}

void WeldedGirderDialog::takePlates(const GirderPlates& g)
{
    setGirderPlates(values, sectionWeldedI, g);
}

TwoWebGirderDialog::TwoWebGirderDialog(const ProjectRecord& project, QWidget* parent)
    : GirderDialog(QStringLiteral("KAHE SEINAGA KEEVITATUD TALA"), parent)
    , values(project)
{
    // As in the single-web dialog, each paint takes the fields silently before drawing.
    auto* preview = new PreviewWidget([this](DrawingSurface& s, int w, int h) {
        refresh(false);
        const ProjectRecord& v = values;
        drawTwoWebGirderPreview(s, w, h, platesOf(v, sectionTwoWeb), previewCentroid());
    });
    addPreview(preview);
    const GirderLayout layout = girderLayout(this, preview, QStringLiteral("RISTLÕIKE   GEOMEETRIA"));
    // Exchanged in the program's order: h, b1, b2, t1, t2, tw, aw, gap.
    QLineEdit* h = addInput(values, "boxH", tooltipDepth);
    QLineEdit* b1 = addInput(values, "boxB1", QStringLiteral("Tala ülemise böö laius"));
    QLineEdit* b2 = addInput(values, "boxB2", QStringLiteral("Tala alumise vöö laius"));
    QLineEdit* t1 = addInput(values, "boxT1", QStringLiteral("Tala ülemise vöö paksus"));
    QLineEdit* t2 = addInput(values, "boxT2", QStringLiteral("Tala alumise vöö paksus"));
    QLineEdit* tw = addInput(values, "boxTw", QStringLiteral("Tala seina paksus"));
    QLineEdit* aw = addInput(values, "boxAw", QStringLiteral("Tala seina ja vöö vahelise keevise kaatet"));
    QLineEdit* gap = addInput(values, "boxGap", QStringLiteral("Tala seinte välisservade vahe"));
    // The gap sits under the widths on the left; the web thickness moves to the right column
    // beside the weld.
    plateRow(layout.fields, 0, 0, QStringLiteral("h"), QString(), h);
    plateRow(layout.fields, 1, 0, QStringLiteral("b"), QStringLiteral("f1"), b1);
    plateRow(layout.fields, 2, 0, QStringLiteral("b"), QStringLiteral("f2"), b2);
    plateRow(layout.fields, 3, 0, QStringLiteral("b"), QStringLiteral("vahe"), gap);
    plateRow(layout.fields, 0, 1, QStringLiteral("t"), QStringLiteral("f1"), t1);
    plateRow(layout.fields, 1, 1, QStringLiteral("t"), QStringLiteral("f2"), t2);
    plateRow(layout.fields, 2, 1, QStringLiteral("t"), QStringLiteral("w"), tw);
    plateRow(layout.fields, 3, 1, QStringLiteral("s"), QStringLiteral("keevis"), aw);
    // The gap must be above zero as the plates are; the weld again is not checked.
    for (QLineEdit* field : {h, b1, b2, gap, t1, t2, tw})
        mustBePositive(field);
    keepsGradeOf(&values, sectionTwoWeb);
    addGirderButtons(this, layout.buttons);
    tabInVisibleOrder(this);
    giveAltLetters(this);
}

// Uses the same centroid routine as the single-web section, on the two-web plates.
double TwoWebGirderDialog::previewCentroid() const
{
    const ProjectRecord& v = values;
    return weldedCentroid(platesOf(v, sectionTwoWeb));
}

// Hands back the "box" inputs registered on the copy.
void TwoWebGirderDialog::copyInto(ProjectRecord& p) const
{
    copyInputs(values, p);
}

// Stores plates picked by the search under the two-web section type.
void TwoWebGirderDialog::takePlates(const GirderPlates& g)
{
    setGirderPlates(values, sectionTwoWeb, g);
}

}  // namespace rivo
