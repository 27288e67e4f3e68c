/*
 * Builds the project's input dialogs: steel data with a grade list, buckling lengths,
 * lateral-torsional buckling with a moment-diagram preview, stiffeners, job texts and the choice
 * of report sections. The number dialogs each work on `values`, a copy of the project; addInput
 * ties a field to a named input of that copy, row lays the field out, and relevantWhile enables it
 * only while a combo choice makes it count. The caller builds a dialog, runs it, and on OK calls
 * copyInto, which writes the inputs and combo choices back into the real project. The two plain
 * dialogs, job texts and report sections, keep their own state: JobInfoDialog checks each text
 * against what the project file can hold before it accepts, and ReportSectionsDialog updates its
 * flags on every click.
 */
#include "dialogs/InputDialogs.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "dialogs/GirderDialogs.h"
#include "drawings/MomentDiagram.h"
#include "project/ProjectFile.h"
#include "project/SteelGrades.h"
#include "project/TextCodec.h"

namespace rivo {

namespace {

// One "label  [field]  unit" entry of a two-column form.
void row(QGridLayout* grid, int r, int column, QLabel* label, QLineEdit* edit, const QString& unit)
{
    // Each form column takes four grid columns (label, field, unit, spacer), so column 1 starts at
    // grid column 4: its label goes to 4, the field to 5 and the unit to 6.
    const int c = column * 4;
    label->setBuddy(edit);
    grid->addWidget(label, r, c);
    grid->addWidget(edit, r, c + 1);
    grid->addWidget(new QLabel(unit), r, c + 2);
    // Grid column 3 is the gap between the two form columns; each left-column row sets it again to
    // the same width.
    if (column == 0)
        grid->setColumnMinimumWidth(3, 18);
}

// The job texts in the order of the dialog's rows.
constexpr const char* jobTextInputs[] = {"jobName", "client", "calculatedBy", "programOwner"};

// The plain QDialogs here have no NumberDialog buttons, so they get this pair. OK is the default
// button, so Enter accepts. accepted goes to QDialog::accept, which is virtual, so JobInfoDialog's
// checking accept runs.
QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Loobu"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace

// --- Steel -------------------------------------------------------------------

SteelDialog::SteelDialog(const ProjectRecord& project, QWidget* parent)
    : NumberDialog(QStringLiteral("TERASE ANDMED"), parent)
    , values(project)
{
    auto* grid = new QGridLayout(this);
    // Exchanged in the program's order: fyk, γM0, γM1, γM2, E, µ, density, fuk.
    QLineEdit* fyk = addInput(values, "fyk", QStringLiteral("Terase normvoolupiir"));
    QLineEdit* g0 = addInput(values, "gammaM0", QStringLiteral("Terase osavarutegur g_M0"));
    QLineEdit* g1 = addInput(values, "gammaM1", QStringLiteral("Terase osavarutegur g_M1"));
    QLineEdit* g2 = addInput(values, "gammaM2", QStringLiteral("Terase osavarutegur g_M2"));
    QLineEdit* e = addInput(values, "E", QStringLiteral("Terase elastsusmoodul,Young'i moodul"));
    QLineEdit* nu = addInput(values, "nu", QStringLiteral("Terasae Poisson'i tegur"));
    QLineEdit* rho = addInput(values, "rho", QStringLiteral("Mahumass - 1 m³ terase kaal"));
    QLineEdit* fuk = addInput(values, "fuk", QStringLiteral("Terase normtõmbetugevus"));
    // Rows are laid out in a different order from the one the fields are created in: f yk and the
    // γ factors go on the left, f uk, E, µ and the density on the right. tabInVisibleOrder at the
    // end makes Tab follow this layout.
    row(grid, 0, 0, subscriptLabel(QStringLiteral("f"), QStringLiteral("yk")), fyk, unitOf("fyk"));
    row(grid, 1, 0, subscriptLabel(QStringLiteral("γ"), QStringLiteral("M0")), g0, unitOf("gammaM0"));
    row(grid, 2, 0, subscriptLabel(QStringLiteral("γ"), QStringLiteral("M1")), g1, unitOf("gammaM1"));
    row(grid, 3, 0, subscriptLabel(QStringLiteral("γ"), QStringLiteral("M2")), g2, unitOf("gammaM2"));
    row(grid, 0, 1, subscriptLabel(QStringLiteral("f"), QStringLiteral("uk")), fuk, unitOf("fuk"));
    row(grid, 1, 1, subscriptLabel(QStringLiteral("E"), QStringLiteral("s")), e, unitOf("E"));
    row(grid, 2, 1, subscriptLabel(QStringLiteral("µ"), QString()), nu, unitOf("nu"));
    row(grid, 3, 1, subscriptLabel(QStringLiteral("g"), QString()), rho, unitOf("rho"));
    // Kept so that gradeChosen can overwrite just these two fields with the grade's strengths.
    fykField_ = fyk;
    fukField_ = fuk;

    // Item data -1 means free values. Any other value is an index into steelGrades(), which
    // gradeChosen uses to look the grade up again.
    gradeBox = new QComboBox(this);
    gradeBox->setToolTip(QStringLiteral("Teraseklass EN 1993-1-1 tabelist 3.1 või vabad väärtused"));
    gradeBox->addItem(QStringLiteral("vabad väärtused"), -1);
    const std::vector<SteelGrade>& grades = steelGrades();
    const SteelGrade* chosen = steelGradeNamed(values.steelGrade);
    for (std::size_t i = 0; i < grades.size(); ++i) {
        // A separator goes before the first grade and before each grade whose standard differs
        // from the one before, so "vabad väärtused" and each standard's run stand apart.
        if (i == 0 || std::string_view(grades[i].standard) != grades[i - 1].standard)
            gradeBox->insertSeparator(gradeBox->count());
        gradeBox->addItem(QString::fromStdString(gradeText(grades[i])), static_cast<int>(i));
        // The current item is the grade that the project's own text resolves to, compared by
        // pointer. When no grade matches, the combo stays on item 0, free values.
        if (chosen == &grades[i])
            gradeBox->setCurrentIndex(gradeBox->count() - 1);
    }
    auto* gradeLabel = new QLabel(QStringLiteral("Teraseklass"), this);
    gradeLabel->setBuddy(gradeBox);
    grid->addWidget(gradeLabel, 4, 0);
    // The combo spans grid columns 1 to 6, and the note below spans 0 to 6: the full width of both
    // form columns.
    grid->addWidget(gradeBox, 4, 1, 1, 6);
    gradeNote = new QLabel(this);
    gradeNote->setWordWrap(true);
    QPalette red = gradeNote->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    gradeNote->setPalette(red);
    // Shown only while gradeChosen has a message about the grade.
    gradeNote->hide();
    grid->addWidget(gradeNote, 5, 0, 1, 7);
    // f yk and f uk are editable only with free values, because a grade supplies them.
    const auto freeValues = [this] { return gradeBox->currentData().toInt() < 0; };
    relevantWhile(fyk, freeValues);
    relevantWhile(fuk, freeValues);
    connect(gradeBox, &QComboBox::currentIndexChanged, this, [this] { gradeChosen(); });
    // Run once here so the enabled fields, the note and the grade's strengths already match the
    // starting choice when the dialog first shows.
    gradeChosen();

    addButtons(grid, 6, 7);
    tabInVisibleOrder(this);
    giveAltLetters(this);
}

void SteelDialog::gradeChosen()
{
    const int index = gradeBox->currentData().toInt();
    // Data -1 gives no grade, which clears the project's grade text.
    const SteelGrade* grade = index < 0 ? nullptr : &steelGrades()[static_cast<std::size_t>(index)];
    // The project's own text stays where it names the same grade ("S355").
    if (!grade)
        values.steelGrade.clear();
    else if (steelGradeNamed(values.steelGrade) != grade)
        values.steelGrade = gradeText(*grade);
    // enableFields reruns the relevantWhile tests, so f yk and f uk switch on or off with the
    // choice.
    enableFields();
    // The check and the grade's values are worked out on a copy, so `values` changes only in its
    // grade text.
    ProjectRecord trial = values;
    const QString why = unfitGradeMessage(trial);
    gradeNote->setText(why);
    gradeNote->setVisible(!why.isEmpty());
    // The fields take the trial's f yk and f uk only when a grade is chosen and no message stands.
    // With a message, they keep whatever they held before.
    if (grade && why.isEmpty() && !applySteelGrade(trial)) {
        // Only these two fields: what the user typed in the others stays.
        fykField_->setText(formatNumber(trial.fyk));
        fukField_->setText(formatNumber(trial.fuk));
    }
}

bool SteelDialog::takeValues()
{
    // The fields must parse first. If any of them fails, the grade is not checked at all.
    if (!NumberDialog::takeValues())
        return false;
    // When the grade does not fit, OK is refused and focus moves to the grade box, where the user
    // can change it.
    if (refuseUnfitGrade(this, values)) {
        gradeBox->setFocus();
        return false;
    }
    return true;
}

void SteelDialog::copyInto(ProjectRecord& p) const
{
    copyInputs(values, p);
    // The grade text is not one of the copied inputs, so it is written back on its own.
    p.steelGrade = values.steelGrade;
}

// --- Buckling lengths --------------------------------------------------------

BucklingLengthsDialog::BucklingLengthsDialog(const ProjectRecord& project, QWidget* parent)
    : NumberDialog(QStringLiteral("VARRASTE NÕTKEZOREVARAVI"), parent)
    , values(project)
{
    auto* grid = new QGridLayout(this);
    QLineEdit* ly =
        addInput(values, "Ly", QStringLiteral("Nõtkepikkus paindel ümber  y-y telje -> läbipaine z suunas"));
    QLineEdit* lz =
        addInput(values, "Lz", QStringLiteral("Nõtkepikkus paindel ümber  z-z telje -> läbipaine y saaunas"));
    row(grid, 0, 0, subscriptLabel(QStringLiteral("L"), QStringLiteral("y-y")), ly, unitOf("Ly"));
    row(grid, 1, 0, subscriptLabel(QStringLiteral("L"), QStringLiteral("z-z")), lz, unitOf("Lz"));
    // The buttons go on row 2 and span the three columns of a single form column.
    addButtons(grid, 2, 3);
    tabInVisibleOrder(this);
    giveAltLetters(this);
}

void BucklingLengthsDialog::copyInto(ProjectRecord& p) const
{
    copyInputs(values, p);
}

// --- Lateral-torsional buckling ----------------------------------------------

LateralTorsionalDialog::LateralTorsionalDialog(const ProjectRecord& project, QWidget* parent)
    : NumberDialog(QStringLiteral("VARDA KIIVEPÜSIVUS"), parent)
    , values(project)
{
    // The form goes on the left and the moment-diagram preview on the right.
    auto* outer = new QHBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    lltField = addInput(values, "LLT", QStringLiteral("Survevöö külgtugede vahekaugus"));
    psiField = addInput(values, "psi", QStringLiteral("Otsamomentide suhe y-y telje ümber, -1 … 1"));
    psiZField = addInput(values, "psiZ", QStringLiteral("Otsamomentide suhe z-z telje ümber, -1 … 1"));

    diagramBox = new QComboBox(this);
    diagramBox->addItems({QStringLiteral("Konstantne moment"), QStringLiteral("Otsamomendid (ψ)"),
                          QStringLiteral("Ühtlane koormus"), QStringLiteral("Koondatud jõud keskel")});
    // Clamping makes a stored value outside 0…3 select the nearest item; for example, diagram 7
    // shows item 3.
    diagramBox->setCurrentIndex(std::clamp(values.diagram, 0, 3));
    diagramBox->setToolTip(QStringLiteral("Momendiepüür y-y telje ümber külgtugede vahel"));
    loadLevelBox = new QComboBox(this);
    loadLevelBox->addItems(
        {QStringLiteral("Ülemisel vööl"), QStringLiteral("Nihkekeskmes"), QStringLiteral("Alumisel vööl")});
    // Clamped the same way to the three load levels, 0…2.
    loadLevelBox->setCurrentIndex(std::clamp(values.loadLevel, 0, 2));
    loadLevelBox->setToolTip(QStringLiteral("Põikkoormuse rakenduskoht"));

    auto* lltLabel = subscriptLabel(QStringLiteral("L"), QStringLiteral("LT"));
    lltLabel->setBuddy(lltField);
    row(grid, 0, 0, lltLabel, lltField, unitOf("LLT"));
    auto* diagramLabel = new QLabel(QStringLiteral("&Momendiepüür"), this);
    diagramLabel->setBuddy(diagramBox);
    grid->addWidget(diagramLabel, 1, 0);
    grid->addWidget(diagramBox, 1, 1, 1, 2);
    row(grid, 2, 0, subscriptLabel(QStringLiteral("ψ"), QString()), psiField, unitOf("psi"));
    auto* levelLabel = new QLabel(QStringLiteral("&Koormuse asukoht"), this);
    levelLabel->setBuddy(loadLevelBox);
    grid->addWidget(levelLabel, 3, 0);
    grid->addWidget(loadLevelBox, 3, 1, 1, 2);
    row(grid, 4, 0, subscriptLabel(QStringLiteral("ψ"), QStringLiteral("z")), psiZField, unitOf("psiZ"));
    addButtons(grid, 5, 3);

    // The preview draws from the widgets as they stand, not from `values`. ψ starts from the
    // stored value and parseNumber reads the field's text over it. It is then clamped to -1…1, so
    // a typed 5 draws as 1.
    auto* preview = new PreviewWidget([this](DrawingSurface& s, int w, int h) {
        double psi = values.psi;
        parseNumber(psiField->text(), psi);
        drawMomentDiagram(s, w, h, diagramBox->currentIndex(), std::clamp(psi, -1.0, 1.0),
                          loadLevelBox->currentIndex());
    });
    preview->setMinimumSize(260, 180);
    outer->addWidget(preview);
    // Kept for the change handler below, which repaints the preview.
    preview_ = preview;

    // ψ only for end moments, the load level only for a transverse load; ψ z
    // always (C mz of the interaction takes it whatever the diagram about y-y).
    relevantWhile(psiField, [this] { return diagramBox->currentIndex() == diagramEndMoments; });
    relevantWhile(loadLevelBox, [this] {
        const int diagram = diagramBox->currentIndex();
        return diagram == diagramUniformLoad || diagram == diagramMidspanPointLoad;
    });
    // One handler for both combos and the ψ field: it re-evaluates which fields count and
    // repaints, so the preview follows ψ as it is typed.
    auto changed = [this] {
        enableFields();
        preview_->update();
    };
    connect(diagramBox, &QComboBox::currentIndexChanged, this, changed);
    connect(loadLevelBox, &QComboBox::currentIndexChanged, this, changed);
    connect(psiField, &QLineEdit::textChanged, this, changed);
    // Sets the starting enabled state before the dialog is shown.
    enableFields();
    tabInVisibleOrder(this);
    giveAltLetters(this);
}

std::pair<QLineEdit*, QString> LateralTorsionalDialog::outOfRange() const
{
    // Each value within its range, whatever the diagram: the file keeps them
    // all. OK refuses them as every dialog does, enabling a disabled ψ.
    return inputOutOfRange(values);
}

void LateralTorsionalDialog::copyInto(ProjectRecord& p) const
{
    copyInputs(values, p);
    // The combo indexes are stored as they are: 0…3 for the diagram and 0…2 for the load level, in
    // item order.
    p.diagram = diagramBox->currentIndex();
    p.loadLevel = loadLevelBox->currentIndex();
}

// --- Stiffeners --------------------------------------------------------------

StiffenerDialog::StiffenerDialog(const ProjectRecord& project, QWidget* parent)
    : NumberDialog(QStringLiteral("Toe- ja põikribide andmed"), parent)
    , values(project)
{
    auto* grid = new QGridLayout(this);
    // What the member has comes first: the fields of what it lacks are off.
    endPostBox = new QComboBox(this);
    // Remembered because the end-post list has no "none" item for a girder with two webs.
    twoWebs_ = project.sectionType == sectionTwoWeb;
    // A girder with two webs always has an end post.
    if (!twoWebs_)
        endPostBox->addItem(QStringLiteral("Toeribi puudub"), 0);
    endPostBox->addItem(QStringLiteral("Painduv toeribi (üks kahepoolne ribi)"), 1);
    endPostBox->addItem(QStringLiteral("Jäik toeribi (kaks kahepoolset ribi)"), 2);
    // The item is found by its data, not its index, because a girder with two webs has no item 0.
    // For example, a two-web girder with endPost 0 is clamped to 1, and findData(1) gives index 0.
    // max(0, …) turns a failed lookup (-1) into the first item.
    endPostBox->setCurrentIndex(std::max(0, endPostBox->findData(std::clamp(project.endPost, twoWebs_ ? 1 : 0, 2))));
    endPostBox->setToolTip(QStringLiteral("Tala otsa toeribi"));
    intermediateBox = new QComboBox(this);
    intermediateBox->addItem(QStringLiteral("Vaheribid puuduvad"), 0);
    intermediateBox->addItem(QStringLiteral("Kahepoolsed vaheribid sammuga a"), 1);
    // Here the index equals the data, 0 or 1, so clamping is enough.
    intermediateBox->setCurrentIndex(std::clamp(project.intermediateStiffeners, 0, 1));
    intermediateBox->setToolTip(QStringLiteral("Põikribid tala avas"));
    auto* endPostLabel = new QLabel(QStringLiteral("Toeribi"), this);
    endPostLabel->setBuddy(endPostBox);
    auto* intermediateLabel = new QLabel(QStringLiteral("Vaheribid"), this);
    intermediateLabel->setBuddy(intermediateBox);
    // Each choice over the group of its stiffener.
    auto* postKind = new QHBoxLayout;
    postKind->addWidget(endPostLabel);
    postKind->addWidget(endPostBox, 1);
    auto* intermediateKind = new QHBoxLayout;
    intermediateKind->addWidget(intermediateLabel);
    intermediateKind->addWidget(intermediateBox, 1);
    grid->addLayout(postKind, 0, 0);
    grid->addLayout(intermediateKind, 0, 1);

    auto* bearing = new QGroupBox(QStringLiteral("Toe ja toeribi andmed"), this);
    auto* transverse = new QGroupBox(QStringLiteral("Põikribi andmed"), this);
    auto* forces = new QGroupBox(QStringLiteral("Koondatud jõud avas"), this);
    auto* left = new QGridLayout(bearing);
    auto* right = new QGridLayout(transverse);
    auto* below = new QGridLayout(forces);
    // Exchanged in the program's order.
    QLineEdit* r = addInput(values, "stiffR", QStringLiteral("Toereaktsioon"));
    bsField = addInput(values, "stiffBs", QStringLiteral("Toeribi laius"));
    tsField = addInput(values, "stiffTs", QStringLiteral("Toeribi paksus"));
    epField = addInput(values, "stiffEp", QStringLiteral("Jäikade toeribide telgede vahe"));
    vsField = addInput(values, "stiffVs", QStringLiteral("Põikribile möjuv põikjõud"));
    psField = addInput(values, "stiffPs", QStringLiteral("Põikribile möjuv koondatud jõud"));
    bsrField = addInput(values, "stiffBsr", QStringLiteral("Põikribi laius"));
    tsrField = addInput(values, "stiffTsr", QStringLiteral("Põikribi paksus"));
    eField = addInput(values, "stiffE", QStringLiteral("Toeribi kaugus tala otsast"));
    aField = addInput(values, "a", QStringLiteral("Põikribide vahekaugus"));
    ssField = addInput(values, "bearingLength", QStringLiteral("Toe jäik pikkus (toeribita tala)"));
    cField = addInput(values, "bearingEndDistance", QStringLiteral("Toe serva kaugus tala otsast (toeribita tala)"));
    QLineEdit* fEd = addInput(values, "spanForce", QStringLiteral("Koondatud jõud avas, seinale"));
    QLineEdit* ssSpan = addInput(values, "spanBearingLength", QStringLiteral("Koondatud jõu jäik pikkus"));
    // Subscripts tell apart the symbols that share a letter, and leave each
    // label an Alt letter of its own: e ots (from the girder's end) beside
    // e p, the transverse stiffener's b põik and t põik beside the end post's
    // b s and t s, the span force's s s,F beside the support's s s.
    row(left, 0, 0, subscriptLabel(QStringLiteral("R"), QString()), r, unitOf("stiffR"));
    row(left, 1, 0, subscriptLabel(QStringLiteral("b"), QStringLiteral("s")), bsField, unitOf("stiffBs"));
    row(left, 2, 0, subscriptLabel(QStringLiteral("t"), QStringLiteral("s")), tsField, unitOf("stiffTs"));
    row(left, 3, 0, subscriptLabel(QStringLiteral("e"), QStringLiteral("p")), epField, unitOf("stiffEp"));
    row(left, 4, 0, subscriptLabel(QStringLiteral("e"), QStringLiteral("ots")), eField, unitOf("stiffE"));
    row(right, 0, 0, subscriptLabel(QStringLiteral("V"), QStringLiteral("s")), vsField, unitOf("stiffVs"));
    row(right, 1, 0, subscriptLabel(QStringLiteral("P"), QStringLiteral("s")), psField, unitOf("stiffPs"));
    row(right, 2, 0, subscriptLabel(QStringLiteral("b"), QStringLiteral("põik")), bsrField, unitOf("stiffBsr"));
    row(right, 3, 0, subscriptLabel(QStringLiteral("t"), QStringLiteral("põik")), tsrField, unitOf("stiffTsr"));
    row(right, 4, 0, subscriptLabel(QStringLiteral("a"), QStringLiteral("ribi")), aField, unitOf("a"));
    // The support's bearing belongs with the end post: it counts where there is none.
    row(left, 5, 0, subscriptLabel(QStringLiteral("s"), QStringLiteral("s")), ssField, unitOf("bearingLength"));
    row(left, 6, 0, subscriptLabel(QStringLiteral("c"), QString()), cField, unitOf("bearingEndDistance"));
    row(below, 0, 0, subscriptLabel(QStringLiteral("F"), QStringLiteral("Ed")), fEd, unitOf("spanForce"));
    row(below, 1, 0, subscriptLabel(QStringLiteral("s"), QStringLiteral("s,F")), ssSpan, unitOf("spanBearingLength"));
    // The bearing group spans rows 1 and 2 of the left column. The transverse-stiffener group and
    // the span-force group stack on the right.
    grid->addWidget(bearing, 1, 0, 2, 1);
    grid->addWidget(transverse, 1, 1);
    grid->addWidget(forces, 2, 1);
    // The buttons go on row 3 and span both group columns.
    addButtons(grid, 3, 2);
    // The fields of a stiffener the member does not have are off.
    auto endPost = [this] { return endPostBox->currentData().toInt(); };
    auto intermediate = [this] { return intermediateBox->currentData().toInt() == 1; };
    for (QLineEdit* field : {bsField, tsField, eField})
        relevantWhile(field, [endPost] { return endPost() != 0; });
    relevantWhile(epField, [endPost] { return endPost() == 2; });
    // Without an end post the support's force enters the web over its bearing.
    for (QLineEdit* field : {ssField, cField})
        relevantWhile(field, [endPost] { return endPost() == 0; });
    // The transverse stiffener's forces, sizes and spacing count only while there are intermediate
    // stiffeners.
    for (QLineEdit* field : {vsField, psField, bsrField, tsrField, aField})
        relevantWhile(field, intermediate);
    connect(endPostBox, &QComboBox::currentIndexChanged, this, [this] { enableFields(); });
    connect(intermediateBox, &QComboBox::currentIndexChanged, this, [this] { enableFields(); });
    enableFields();
    tabInVisibleOrder(this);
    giveAltLetters(this);
}

void StiffenerDialog::copyInto(ProjectRecord& p) const
{
    copyInputs(values, p);
    // The data is stored rather than the index, so the missing "none" item of a two-web girder
    // does not shift the code.
    p.endPost = endPostBox->currentData().toInt();
    p.intermediateStiffeners = intermediateBox->currentData().toInt();
}

// --- Job information ---------------------------------------------------------

JobInfoDialog::JobInfoDialog(const ProjectRecord& project, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ANDMED TÖÖ KOHTA"));
    auto* grid = new QGridLayout(this);
    const char* const labels[] = {"TÖÖ:", "TELLIJA:", "ARVUTAS:", "OMANIK:"};
    for (int i = 0; i < 4; ++i) {
        // Each text is read through the member pointer that inputField gives for its name, in the
        // rows' order.
        const std::string& text = project.*inputField(jobTextInputs[i]).text;
        auto* label = new QLabel(QString::fromUtf8(labels[i]));
        grid->addWidget(label, i, 0);
        // The field is created with the dialog as its parent. The label's buddy lets
        // giveAltLetters give it an Alt letter.
        fields[static_cast<std::size_t>(i)] = new QLineEdit(QString::fromStdString(text), this);
        fields[static_cast<std::size_t>(i)]->setMinimumWidth(360);
        label->setBuddy(fields[static_cast<std::size_t>(i)]);
        grid->addWidget(fields[static_cast<std::size_t>(i)], i, 1);
    }
    // The buttons go on row 4 and span both the label and field columns.
    grid->addWidget(okCancel(this), 4, 0, 1, 2);
    giveAltLetters(this);
}

namespace {

// What a job text may hold, said after the character it may not.
const QString jobTextCharacters =
    QStringLiteral("lubatud on tähed, numbrid, tühik ja kirjavahemärgid, mida Windows-1257 kodeering sisaldab, "
                   "tabulaator ja reavahetus mitte");

// The first character of `text` that the project file's line cannot hold, as
// a message names it ("märk "中"", "tabulaator"), or empty when there is none.
// The file refuses control characters and what Windows-1257 lacks; a tab it
// would keep, but a one-line header text has no use for it, and the reader
// drops one at the start.
QString firstRefusedCharacter(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one character, so the message names the whole character and
        // the encoder sees a complete code point. A lone high surrogate at the end has length 1.
        // For example, a character outside the basic plane takes two units, and i moves on by one
        // extra.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        // Tab and line breaks are checked before the general control-character test, so they get
        // their own names.
        if (character == u'\t')
            return QStringLiteral("tabulaator");
        if (character == u'\n' || character == u'\r')
            return QStringLiteral("reavahetus");
        // Each character is converted to UTF-8 and tested on its own. The encoder failing on it
        // means Windows-1257 lacks it.
        const std::string utf8 = character.toStdString();
        if (const std::optional<char32_t> c = firstControlCharacter(utf8))
            return QStringLiteral("juhtmärk %1").arg(QString::fromStdString(codePointName(*c)));
        std::string encoded;
        if (!utf8ToCp1257(utf8, encoded))
            return QStringLiteral("märk \"%1\"").arg(character);
    }
    return {};
}

}  // namespace

// The checks run in order: characters first, then the leading keyword, then the length. The first
// one that fails gives the message.
QString JobInfoDialog::problemOf(std::size_t i) const
{
    // Each refusal begins with the field's label, as the number fields' do.
    const QString symbol = fieldSymbol(fields[i]);
    const QString text = fields[i]->text();
    if (const QString refused = firstRefusedCharacter(text); !refused.isEmpty())
        return QStringLiteral("%1: %2 ei ole lubatud; %3.").arg(symbol, refused, jobTextCharacters);
    const std::string utf8 = text.toStdString();
    // The file's fixed lines cannot begin like its extension lines.
    if (const std::optional<std::string> keyword = leadingExtensionKeyword(utf8))
        return QStringLiteral("%1: tekst ei saa alata sõnaga \"%2\", see on projektifaili lisarea märksõna.")
            .arg(symbol, QString::fromStdString(*keyword));
    // One byte per character in the file: a longer text would not be kept.
    std::string encoded;
    // The earlier check has already passed for every character, so the encoding here is complete.
    // Length is counted in Windows-1257 bytes, one per character: "Töö" is 5 UTF-8 bytes but 3
    // here.
    utf8ToCp1257(utf8, encoded);
    if (encoded.size() > static_cast<std::size_t>(maxFileTextLength))
        return QStringLiteral("%1: tekst on %2 märki pikk, projektifail mahutab kuni %3 märki.")
            .arg(symbol)
            .arg(encoded.size())
            .arg(maxFileTextLength);
    return {};
}

// The first problem over the fields in row order, or empty when there is none. It uses the same
// checks as accept, but shows no message box.
QString JobInfoDialog::problem() const
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (QString why = problemOf(i); !why.isEmpty())
            return why;
    return {};
}

// Shows the first problem, puts the cursor in that field and keeps the dialog open. Only texts
// that pass every check are accepted.
void JobInfoDialog::accept()
{
    // A text the project file cannot hold would be refused at the next save.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (const QString why = problemOf(i); !why.isEmpty()) {
            QMessageBox::warning(this, windowTitle(), why);
            fields[i]->setFocus();
            return;
        }
    }
    QDialog::accept();
}

void JobInfoDialog::copyInto(ProjectRecord& p) const
{
    // All four texts are written back through the same member pointers, in jobTextInputs order.
    for (std::size_t i = 0; i < fields.size(); ++i)
        p.*inputField(jobTextInputs[i]).text = fields[i]->text().toStdString();
}

// --- Result selection --------------------------------------------------------

ReportSectionsDialog::ReportSectionsDialog(const ProjectRecord& project, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ANDMETE VALIK"));
    // state[0…7] hold the eight section flags, read through the member pointers of
    // reportSectionFlags. state[8] holds "Vali kõik". Each flag is 1 or 0.
    for (std::size_t i = 0; i < 8; ++i)
        state[i] = project.*reportSectionFlags[i];
    state[8] = project.selectAll;
    summaryState = project.showSummary;
    combinationsState = project.showCombinations;
    const char* const labels[] = {"Terase andmed  ",
                                  "Sisejõud",
                                  "Ristlõike tugevusparameetrid ",
                                  "Ristlõike kandevõime eraldi N, M ja V-st",
                                  "Ristlõike kandevõime mitme sisejõu koosmõjuga",
                                  "Varda nõtkekandevõime",
                                  "Tala seina nihkekandevõime",
                                  "Toe- ja põikribi kandevõime"};
    auto* grid = new QGridLayout(this);
    boxes[8] = new QCheckBox(QStringLiteral("Vali kõik"), this);
    // A box is checked only when its stored flag is exactly 1.
    boxes[8]->setChecked(state[8] == 1);
    grid->addWidget(boxes[8], 0, 0, 1, 2);
    connect(boxes[8], &QCheckBox::clicked, this, [this] { selectAllClicked(); });
    // The boxes in report order, one a row under "Vali kõik".
    int row = 0;
    // row is raised before each use, so the first box lands on row 1, under "Vali kõik" on row 0.
    // The label sits on the left and the box on the right.
    const auto addBox = [&](const QString& text, bool checked) {
        auto* label = new QLabel(text);
        grid->addWidget(label, ++row, 0);
        auto* box = new QCheckBox(this);
        label->setBuddy(box);
        box->setChecked(checked);
        grid->addWidget(box, row, 1, Qt::AlignRight);
        return box;
    };
    for (int i = 0; i < 8; ++i) {
        QCheckBox* box = addBox(QString::fromUtf8(labels[i]), state[static_cast<std::size_t>(i)] == 1);
        boxes[static_cast<std::size_t>(i)] = box;
        connect(box, &QCheckBox::clicked, this, [this, i] { boxClicked(i); });
        // The combinations box goes right after the "Sisejõud" row. It is not in `boxes`, so its
        // flag is kept separately in combinationsState.
        if (i == 1) {  // the table follows the forces
            combinationsBox = addBox(QStringLiteral("Koormuskombinatsioonide tabel"), combinationsState == 1);
            connect(combinationsBox, &QCheckBox::clicked, this,
                    [this] { combinationsState = combinationsBox->isChecked() ? 1 : 0; });
        }
    }
    // The summary comes after all eight sections. Like the combinations table, it has its own
    // state field.
    summaryBox = addBox(QStringLiteral("Kokkuvõte"), summaryState == 1);
    connect(summaryBox, &QCheckBox::clicked, this, [this] { summaryState = summaryBox->isChecked() ? 1 : 0; });
    // Not a section: below a line, and "Vali kõik" leaves it.
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, ++row, 0, 1, 2);
    // This box starts unchecked every time. The project does not set it and copyInto does not
    // write it.
    allCombinationsBox = addBox(QStringLiteral("Kõik kombinatsioonid eraldi"), false);
    allCombinationsBox->setToolTip(QStringLiteral("Iga arvutusosa trükitakse iga koormuskombinatsiooni kohta eraldi. "
                                                  "Valik kehtib ainult selles aknas ega salvestu projektifaili."));
    grid->addWidget(okCancel(this), ++row, 0, 1, 2);
    tabInVisibleOrder(this);
    giveAltLetters(this);
}

// Clicking a single section leaves state[8] and the "Vali kõik" box as they were, even when the
// boxes no longer all agree.
void ReportSectionsDialog::boxClicked(int index)
{
    // A section box sets its own flag; "Vali kõik" keeps its state.
    state[static_cast<std::size_t>(index)] = boxes[static_cast<std::size_t>(index)]->isChecked() ? 1 : 0;
}

// Sets all eight sections, the summary and the combinations table to the "Vali kõik" box, and
// stores them. setChecked does not emit clicked, so boxClicked does not run again.
// allCombinationsBox is left as it is.
void ReportSectionsDialog::selectAllClicked()
{
    const bool all = boxes[8]->isChecked();
    for (std::size_t i = 0; i < 8; ++i) {
        boxes[i]->setChecked(all);
        state[i] = all ? 1 : 0;
    }
    summaryBox->setChecked(all);
    summaryState = all ? 1 : 0;
    combinationsBox->setChecked(all);
    combinationsState = all ? 1 : 0;
    state[8] = all ? 1 : 0;
}

// The stored state is written, not the boxes. Every click has already copied its box into the
// state.
void ReportSectionsDialog::copyInto(ProjectRecord& p) const
{
    for (std::size_t i = 0; i < 8; ++i)
        p.*reportSectionFlags[i] = state[i];
    p.selectAll = state[8];
    p.showSummary = summaryState;
    p.showCombinations = combinationsState;
}

}  // namespace rivo
