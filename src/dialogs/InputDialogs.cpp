#include "dialogs/InputDialogs.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "project/ProjectFile.h"
#include "project/TextCodec.h"

namespace rivo {

namespace {

// One "label  [field]  unit" entry of a two-column form.
void row(QGridLayout* grid, int r, int column, QLabel* label, QLineEdit* edit, const QString& unit)
{
    const int c = column * 4;
    grid->addWidget(label, r, c);
    grid->addWidget(edit, r, c + 1);
    grid->addWidget(new QLabel(unit), r, c + 2);
    if (column == 0)
        grid->setColumnMinimumWidth(3, 18);
}

QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace

// --- Steel -------------------------------------------------------------------

TerMatDlg::TerMatDlg(const ProjectRecord& project, QWidget* parent)
    : NumberDialog(QStringLiteral("TERASE ANDMED"), parent)
    , values(project)
{
    auto* grid = new QGridLayout(this);
    // Exchanged in the program's order: fyk, γM0, γM1, γM2, E, µ, density, fuk.
    QLineEdit* fyk = addNumber(&values.fyk, QStringLiteral("Terase normvoolupiir"));
    QLineEdit* g0 = addNumber(&values.gammaM0, QStringLiteral("Terase osavarutegur g_M0"));
    QLineEdit* g1 = addNumber(&values.gammaM1, QStringLiteral("Terase osavarutegur g_M1"));
    QLineEdit* g2 = addNumber(&values.gammaM2, QStringLiteral("Terase osavarutegur g_M2"));
    QLineEdit* e = addNumber(&values.E, QStringLiteral("Terase elastsusmoodul,Young'i moodul"));
    QLineEdit* nu = addNumber(&values.nu, QStringLiteral("Terasae Poisson'i tegur"));
    QLineEdit* rho = addNumber(&values.rho, QStringLiteral("Mahumass - 1 m³ terase kaal"));
    QLineEdit* fuk = addNumber(&values.fuk, QStringLiteral("Terase normtõmbetugevus"));
    row(grid, 0, 0, subscriptLabel(QStringLiteral("f"), QStringLiteral("yk")), fyk, QStringLiteral("MPa"));
    row(grid, 1, 0, subscriptLabel(QStringLiteral("γ"), QStringLiteral("M0")), g0, QString());
    row(grid, 2, 0, subscriptLabel(QStringLiteral("γ"), QStringLiteral("M1")), g1, QString());
    row(grid, 3, 0, subscriptLabel(QStringLiteral("γ"), QStringLiteral("M2")), g2, QString());
    row(grid, 0, 1, subscriptLabel(QStringLiteral("f"), QStringLiteral("uk")), fuk, QStringLiteral("MPa"));
    row(grid, 1, 1, subscriptLabel(QStringLiteral("E"), QStringLiteral("s")), e, QStringLiteral("MPa"));
    row(grid, 2, 1, subscriptLabel(QStringLiteral("µ"), QString()), nu, QString());
    row(grid, 3, 1, subscriptLabel(QStringLiteral("g"), QString()), rho, QStringLiteral("kg/m³"));
    addButtons(grid, 4, 7);
}

void TerMatDlg::copyInto(ProjectRecord& p) const
{
    p.fyk = values.fyk;
    p.fuk = values.fuk;
    p.E = values.E;
    p.nu = values.nu;
    p.rho = values.rho;
    p.gammaM0 = values.gammaM0;
    p.gammaM1 = values.gammaM1;
    p.gammaM2 = values.gammaM2;
}

// --- Internal forces ---------------------------------------------------------

SiseJnormDlg::SiseJnormDlg(const ProjectRecord& project, QWidget* parent)
    : NumberDialog(QStringLiteral("ARVUTUSLIKUD SISEJÕUD NORMAALTEMPERATUURIL"), parent)
    , values(project)
{
    // Moments and shear forces are kept as absolute values.
    values.MyEd = std::fabs(values.MyEd);
    values.MzEd = std::fabs(values.MzEd);
    values.VyEd = std::fabs(values.VyEd);
    values.VzEd = std::fabs(values.VzEd);

    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    QLineEdit* my = addNumber(&values.MyEd, QStringLiteral("Paindemoment ümber y-y telje"));
    QLineEdit* mz = addNumber(&values.MzEd, QStringLiteral("Paindemoment ümber z-z telje"));
    QLineEdit* vy = addNumber(&values.VyEd, QStringLiteral("y-telje suunaline põikjõud"));
    QLineEdit* vz = addNumber(&values.VzEd, QStringLiteral("z-telje suunaline põikjõud"));
    QLineEdit* n = addNumber(&values.NEd, QStringLiteral("x-telje suunaline pikijõud"));
    vy->setReadOnly(true);
    row(grid, 0, 0, subscriptLabel(QStringLiteral("M"), QStringLiteral("y,Ed")), my, QStringLiteral("kNm"));
    row(grid, 1, 0, subscriptLabel(QStringLiteral("V"), QStringLiteral("z,Ed")), vz, QStringLiteral("kN"));
    row(grid, 2, 0, subscriptLabel(QStringLiteral("N"), QStringLiteral("Ed")), n, QStringLiteral("kN"));
    signLabel_ = new QLabel(this);
    grid->addWidget(signLabel_, 2, 3);
    row(grid, 0, 1, subscriptLabel(QStringLiteral("M"), QStringLiteral("z,Ed")), mz, QStringLiteral("kNm"));
    row(grid, 1, 1, subscriptLabel(QStringLiteral("V"), QStringLiteral("y,Ed")), vy, QStringLiteral("kN"));
    grid->addWidget(okCancel(this), 2, 4, 1, 3);

    // The program's sign conventions, in orange on grey.
    auto* notes = new QWidget(this);
    notes->setAutoFillBackground(true);
    QPalette grey = notes->palette();
    grey.setColor(QPalette::Window, QColor(240, 240, 240));
    grey.setColor(QPalette::WindowText, QColor(255, 100, 0));
    notes->setPalette(grey);
    auto* list = new QVBoxLayout(notes);
    auto* heading = new QLabel(QStringLiteral("MÄRKUSED:"), notes);
    QFont bold(QStringLiteral("Liberation Sans"));
    bold.setBold(true);
    heading->setFont(bold);
    list->addWidget(heading);
    for (const char* text : {"1. Paindemomendid ja põikjõud on absoluutsuurused", "2. My korral alumine vöö tõmmatud",
                             "3. Mz korral parem pool ristlõikest tõmmatud",
                             "4. +N   SURVE,    -N   TÕMME (EC 3  kokkulepe )", "5. VyEd   mõju ei arvestata"}) {
        auto* note = new QLabel(QString::fromUtf8(text), notes);
        note->setFont(QFont(QStringLiteral("Liberation Sans")));
        list->addWidget(note);
    }
    outer->addWidget(notes);
    exchangeSign();
}

void SiseJnormDlg::exchangeSign()
{
    signLabel_->setText(values.NEd < 0 ? QStringLiteral("TÕMME") : QStringLiteral("SURVE"));
}

void SiseJnormDlg::showValues()
{
    values.MyEd = std::fabs(values.MyEd);
    showNumbers();
    exchangeSign();
}

bool SiseJnormDlg::takeValues()
{
    if (!NumberDialog::takeValues())
        return false;
    exchangeSign();
    return true;
}

void SiseJnormDlg::copyInto(ProjectRecord& p) const
{
    p.MyEd = std::fabs(values.MyEd);
    p.MzEd = std::fabs(values.MzEd);
    p.VyEd = std::fabs(values.VyEd);
    p.VzEd = std::fabs(values.VzEd);
    p.NEd = values.NEd;
}

// --- Buckling lengths --------------------------------------------------------

NotkeDlg::NotkeDlg(const ProjectRecord& project, QWidget* parent)
    : NumberDialog(QStringLiteral("VARRASTE NÕTKEZOREVARAVI"), parent)
    , values(project)
{
    auto* grid = new QGridLayout(this);
    QLineEdit* ly = addNumber(&values.Ly, QStringLiteral("Nõtkepikkus paindel ümber  y-y telje -> läbipaine z suunas"));
    QLineEdit* lz =
        addNumber(&values.Lz, QStringLiteral("Nõtkepikkus paindel ümber  z-z telje -> läbipaine y saaunas"));
    row(grid, 0, 0, subscriptLabel(QStringLiteral("L"), QStringLiteral("y-y")), ly, QStringLiteral("m"));
    row(grid, 1, 0, subscriptLabel(QStringLiteral("L"), QStringLiteral("z-z")), lz, QStringLiteral("m"));
    addButtons(grid, 2, 3);
}

void NotkeDlg::copyInto(ProjectRecord& p) const
{
    p.Ly = values.Ly;
    p.Lz = values.Lz;
}

// --- Stiffeners --------------------------------------------------------------

CRibiDlg::CRibiDlg(const ProjectRecord& project, QWidget* parent)
    : NumberDialog(QStringLiteral("Toe- ja põikribide andmed"), parent)
    , values(project)
{
    auto* grid = new QGridLayout(this);
    auto* bearing = new QGroupBox(QStringLiteral("Toeribide andmed"), this);
    auto* transverse = new QGroupBox(QStringLiteral("Põikribi andmed"), this);
    auto* left = new QGridLayout(bearing);
    auto* right = new QGridLayout(transverse);
    // Exchanged in the program's order.
    QLineEdit* r = addNumber(&values.stiffR, QStringLiteral("Toereaktsioon"));
    QLineEdit* bs = addNumber(&values.stiffBs, QStringLiteral("Toeribi laius"));
    QLineEdit* ts = addNumber(&values.stiffTs, QStringLiteral("Toeribi paksus"));
    QLineEdit* ep = addNumber(&values.stiffEp, QStringLiteral("Jäikade toeribide telgede vahe"));
    QLineEdit* vs = addNumber(&values.stiffVs, QStringLiteral("Põikribile möjuv põikjõud"));
    QLineEdit* ps = addNumber(&values.stiffPs, QStringLiteral("Põikribile möjuv koondatud jõud"));
    QLineEdit* bsr = addNumber(&values.stiffBsr, QStringLiteral("Põikribi laius"));
    QLineEdit* tsr = addNumber(&values.stiffTsr, QStringLiteral("Põikribi paksus"));
    QLineEdit* e = addNumber(&values.stiffE, QStringLiteral("Painduva toeribi kaugus tala otsast"));
    QLineEdit* a = addNumber(&values.a, QStringLiteral("Põikribide vahekaugus"));
    row(left, 0, 0, subscriptLabel(QStringLiteral("R"), QString()), r, QStringLiteral("kN"));
    row(left, 1, 0, subscriptLabel(QStringLiteral("b"), QStringLiteral("s")), bs, QStringLiteral("mm"));
    row(left, 2, 0, subscriptLabel(QStringLiteral("t"), QStringLiteral("s")), ts, QStringLiteral("mm"));
    row(left, 3, 0, subscriptLabel(QStringLiteral("e"), QStringLiteral("p")), ep, QStringLiteral("mm"));
    row(left, 4, 0, subscriptLabel(QStringLiteral("e"), QString()), e, QStringLiteral("mm"));
    row(right, 0, 0, subscriptLabel(QStringLiteral("V"), QStringLiteral("s")), vs, QStringLiteral("kN"));
    row(right, 1, 0, subscriptLabel(QStringLiteral("P"), QStringLiteral("s")), ps, QStringLiteral("kN"));
    row(right, 2, 0, subscriptLabel(QStringLiteral("b"), QStringLiteral("sr")), bsr, QStringLiteral("mm"));
    row(right, 3, 0, subscriptLabel(QStringLiteral("t"), QStringLiteral("sr")), tsr, QStringLiteral("mm"));
    row(right, 4, 0, subscriptLabel(QStringLiteral("a"), QStringLiteral("ribi")), a, QStringLiteral("mm"));
    grid->addWidget(bearing, 0, 0);
    grid->addWidget(transverse, 0, 1);
    addButtons(grid, 1, 2);
}

void CRibiDlg::copyInto(ProjectRecord& p) const
{
    p.stiffR = values.stiffR;
    p.stiffVs = values.stiffVs;
    p.stiffPs = values.stiffPs;
    p.stiffBs = values.stiffBs;
    p.stiffTs = values.stiffTs;
    p.stiffBsr = values.stiffBsr;
    p.stiffTsr = values.stiffTsr;
    p.stiffEp = values.stiffEp;
    p.stiffE = values.stiffE;
    p.a = values.a;
}

// --- Job information ---------------------------------------------------------

InfoUusDlg::InfoUusDlg(const ProjectRecord& project, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ANDMED TÖÖ KOHTA"));
    auto* grid = new QGridLayout(this);
    const char* const labels[] = {"TÖÖ:", "TELLIJA:", "ARVUTAS:", "OMANIK:"};
    const std::string* const texts[] = {&project.jobName, &project.client, &project.calculatedBy,
                                        &project.programOwner};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(labels[i])), i, 0);
        fields[static_cast<std::size_t>(i)] = new QLineEdit(QString::fromStdString(*texts[i]), this);
        fields[static_cast<std::size_t>(i)]->setMaxLength(maxFileTextLength);
        fields[static_cast<std::size_t>(i)]->setMinimumWidth(360);
        grid->addWidget(fields[static_cast<std::size_t>(i)], i, 1);
    }
    grid->addWidget(okCancel(this), 4, 0, 1, 2);
}

QString InfoUusDlg::problem() const
{
    for (QLineEdit* field : fields) {
        std::string encoded;
        if (!utf8ToCp1257(field->text().toStdString(), encoded)) {
            for (const QChar c : field->text()) {
                std::string one;
                if (!utf8ToCp1257(QString(c).toStdString(), one))
                    return QStringLiteral("Märki \"%1\" ei saa projektifaili salvestada.").arg(c);
            }
        }
    }
    return {};
}

void InfoUusDlg::accept()
{
    // A text the project file cannot hold would be refused at the next save.
    const QString why = problem();
    if (!why.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), why);
        return;
    }
    QDialog::accept();
}

void InfoUusDlg::copyInto(ProjectRecord& p) const
{
    p.jobName = fields[0]->text().toStdString();
    p.client = fields[1]->text().toStdString();
    p.calculatedBy = fields[2]->text().toStdString();
    p.programOwner = fields[3]->text().toStdString();
}

// --- Result selection --------------------------------------------------------

COstrelsValikDlg::COstrelsValikDlg(const ProjectRecord& project, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ANDMETE VALIK"));
    state = {project.showSteelData,   project.showForces,     project.showStrengthParams,
             project.showResistances, project.showCombined,   project.showMemberBuckling,
             project.showWebShear,    project.showStiffeners, project.selectAll};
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
    boxes[8]->setChecked(state[8] == 1);
    grid->addWidget(boxes[8], 0, 0, 1, 2);
    connect(boxes[8], &QCheckBox::clicked, this, [this] { selectAllClicked(); });
    for (int i = 0; i < 8; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(labels[i])), i + 1, 0);
        auto* box = new QCheckBox(this);
        box->setChecked(state[static_cast<std::size_t>(i)] == 1);
        grid->addWidget(box, i + 1, 1, Qt::AlignRight);
        boxes[static_cast<std::size_t>(i)] = box;
        connect(box, &QCheckBox::clicked, this, [this, i] { boxClicked(i); });
    }
    grid->addWidget(okCancel(this), 9, 0, 1, 2);
}

void COstrelsValikDlg::boxClicked(int index)
{
    // A section box sets its own flag; "Vali kõik" keeps its state.
    state[static_cast<std::size_t>(index)] = boxes[static_cast<std::size_t>(index)]->isChecked() ? 1 : 0;
}

void COstrelsValikDlg::selectAllClicked()
{
    const bool all = boxes[8]->isChecked();
    for (std::size_t i = 0; i < 8; ++i) {
        boxes[i]->setChecked(all);
        state[i] = all ? 1 : 0;
    }
    state[8] = all ? 1 : 0;
}

void COstrelsValikDlg::copyInto(ProjectRecord& p) const
{
    p.showSteelData = state[0];
    p.showForces = state[1];
    p.showStrengthParams = state[2];
    p.showResistances = state[3];
    p.showCombined = state[4];
    p.showMemberBuckling = state[5];
    p.showWebShear = state[6];
    p.showStiffeners = state[7];
    p.selectAll = state[8];
}

}  // namespace rivo
