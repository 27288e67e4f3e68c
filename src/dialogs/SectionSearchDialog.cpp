/*
 * A dialog that searches for the lightest section passing the project's checks and lists what it
 * finds, with the governing check and its η. One constructor handles rolled profiles: it shows the
 * library's types as check boxes and restarts the search whenever one is toggled. The other
 * handles welded girders: it takes a range of depths, widths and thicknesses, and searches again
 * on "Otsi". Both call build() for the shared table, status line and buttons. start() cancels and
 * joins any running worker, raises generation_, and runs designRolled or designGirder on a
 * std::thread. The worker gets its own copies of the inputs and a shared SearchControl. The result
 * comes back through a queued call to list(), which drops the results of replaced searches.
 * accept(), reject() and the destructor cancel and join the worker before closing.
 */
#include "dialogs/SectionSearchDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>

#include "dialogs/DialogKit.h"
#include "drawings/Typesetting.h"
#include "report/Summary.h"

namespace rivo {

namespace {

// The search's thread hands over what it found, or why it could not search.
struct Found {
    DesignResult result;
    QString failure;
};

// A field showing a starting value, centred and sized by fitWidthTo().
QLineEdit* numberField(QWidget* parent, double value, const QString& tooltip)
{
    auto* edit = new QLineEdit(formatNumber(value), parent);
    edit->setAlignment(Qt::AlignCenter);
    fitWidthTo(edit);
    edit->setToolTip(tooltip);
    return edit;
}

// The list is joined with "; " so the shown default splits back into the same numbers in
// girderSpace(), which splits on ';'.
QString thicknessText(const std::vector<double>& list)
{
    QStringList parts;
    for (const double t : list)
        parts << formatNumber(t);
    return parts.join(QStringLiteral("; "));
}

}  // namespace

// The seven headings, in the order that list() fills the cells of each row.
QStringList SectionSearchDialog::columnNames()
{
    return {QStringLiteral("Ristlõige"),     QStringLiteral("kg/m"),     QStringLiteral("Määrav kontroll"),
            QStringLiteral("Kombinatsioon"), QStringLiteral("EN punkt"), QStringLiteral("η"),
            QStringLiteral("Otsus")};
}

SectionSearchDialog::SectionSearchDialog(const ProjectRecord& project, const std::string& libraryFolder,
                                         int currentType, StiffenerOrigin origin, QWidget* parent)
    : QDialog(parent)
    , project_(project)
    , libraryFolder_(libraryFolder)
    , origin_(origin)
{
    setWindowTitle(QStringLiteral("KERGEIM VALTSPROFIIL"));
    auto* group = new QWidget(this);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(QStringLiteral("Profiilitüübid:"), group);
    types_ = new QListWidget(group);
    heading->setBuddy(types_);
    column->addWidget(heading);
    column->addWidget(types_);
    // The types side by side in rows, as many as the width takes.
    types_->setFlow(QListView::LeftToRight);
    types_->setWrapping(true);
    types_->setResizeMode(QListView::Adjust);
    types_->setUniformItemSizes(true);
    types_->setToolTip(QStringLiteral("Profiilitüübid, mille profiilide hulgast otsitakse"));
    // If reading the types fails, failure_ keeps the message and no search starts. The caller
    // checks failure() before exec().
    const LibraryResult read = ProfileLibrary(libraryFolder).readProfileTypes(typeNames_);
    if (!read.ok())
        failure_ = QString::fromStdString(read.shown);
    int widest = 0;
    for (std::size_t i = 0; i < typeNames_.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(typeNames_[i]), types_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(static_cast<int>(i) == currentType ? Qt::Checked : Qt::Unchecked);
        widest = std::max(widest, types_->fontMetrics().horizontalAdvance(item->text()));
    }
    types_->setGridSize(QSize(widest + 48, types_->fontMetrics().height() + 8));
    // The height is fixed for four types per row, rounded up. For example, nine types give (9 + 3)
    // / 4 = 3 rows.
    const int rows = (static_cast<int>(typeNames_.size()) + 3) / 4;
    types_->setFixedHeight(rows * types_->gridSize().height() + 2 * types_->frameWidth() + 4);
    // This is connected after the items are filled, so setting their initial check states does not
    // start a search. After that, every tick or untick starts a new one.
    connect(types_, &QListWidget::itemChanged, this, [this] { start(); });
    build(group);
    if (failure_.isEmpty())
        start();
}

// Any girder type other than two webs is searched as a welded I.
SectionSearchDialog::SectionSearchDialog(const ProjectRecord& project, int girderType, StiffenerOrigin origin,
                                         QWidget* parent)
    : QDialog(parent)
    , project_(project)
    , origin_(origin)
    , girderType_(girderType == sectionTwoWeb ? sectionTwoWeb : sectionWeldedI)
{
    setWindowTitle(QStringLiteral("TALA OPTIMEERIMINE"));
    GirderSpace space;
    // Two-web girders keep their depth in boxH, and the others keep it in h. girderSpace() makes
    // the same choice.
    const double h = girderType_ == sectionTwoWeb ? project.boxH : project.h;
    auto* group = new QGroupBox(QStringLiteral("Otsingu piirkond"), this);
    auto* grid = new QGridLayout(group);
    ownDepth_ = new QRadioButton(QStringLiteral("Tala kõrgus h = %1 mm").arg(formatNumber(h)), group);
    depthRange_ = new QRadioButton(QStringLiteral("Kõrgused"), group);
    ownDepth_->setChecked(true);
    fields_[hMin] = numberField(group, h, QStringLiteral("Väikseim tala kõrgus h"));
    fields_[hMax] = numberField(group, h, QStringLiteral("Suurim tala kõrgus h (kaasa arvatud)"));
    // The depth range starts as min = max = the project's depth, with a step of 100 mm. These
    // fields are used only when "Kõrgused" is ticked.
    fields_[hStep] = numberField(group, 100, QStringLiteral("Kõrguste samm"));
    fields_[bMin] = numberField(group, space.bMin, QStringLiteral("Väikseim vöö laius"));
    fields_[bMax] = numberField(group, space.bMax, QStringLiteral("Suurim vöö laius"));
    fields_[thicknesses] = new QLineEdit(thicknessText(space.thicknesses), group);
    fields_[thicknesses]->setToolTip(
        QStringLiteral("Vööde ja seina paksused, millest valitakse; eralda semikooloniga"));
    freeFlanges_ = new QCheckBox(QStringLiteral("Ülemine ja alumine vöö eraldi"), group);
    freeFlanges_->setToolTip(QStringLiteral("Muidu b f2 = b f1 ja t f2 = t f1"));
    auto* search = new QPushButton(QStringLiteral("Otsi"), group);
    search->setAutoDefault(false);
    const auto text = [group](const QString& s) { return new QLabel(s, group); };
    grid->addWidget(ownDepth_, 0, 0, 1, 4);
    grid->addWidget(freeFlanges_, 0, 4, 1, 3);
    grid->addWidget(depthRange_, 1, 0);
    grid->addWidget(fields_[hMin], 1, 1);
    grid->addWidget(text(QStringLiteral("…")), 1, 2);
    grid->addWidget(fields_[hMax], 1, 3);
    grid->addWidget(text(QStringLiteral("mm, samm")), 1, 4);
    grid->addWidget(fields_[hStep], 1, 5);
    grid->addWidget(text(QStringLiteral("mm")), 1, 6);
    QLabel* widths = text(QStringLiteral("Vöö laius"));
    widths->setBuddy(fields_[bMin]);
    grid->addWidget(widths, 2, 0);
    grid->addWidget(fields_[bMin], 2, 1);
    grid->addWidget(text(QStringLiteral("…")), 2, 2);
    grid->addWidget(fields_[bMax], 2, 3);
    grid->addWidget(text(QStringLiteral("mm, iga 10 mm")), 2, 4, 1, 3);
    if (girderType_ == sectionTwoWeb)
        for (const Field f : {bMin, bMax})
            fields_[f]->setToolTip(fields_[f]->toolTip() +
                                   QStringLiteral("; vähemalt b vahe + 2·t w + 2·s keevis + 20 mm"));
    QLabel* plates = text(QStringLiteral("Paksused"));
    plates->setBuddy(fields_[thicknesses]);
    grid->addWidget(plates, 3, 0);
    grid->addWidget(fields_[thicknesses], 3, 1, 1, 3);
    grid->addWidget(text(QStringLiteral("mm")), 3, 4);
    grid->addWidget(search, 3, 5, 1, 2);
    // The three depth fields can be edited only while the range option is checked. The call below
    // sets their starting state.
    const auto enableRange = [this] {
        for (const Field f : {hMin, hMax, hStep})
            fields_[f]->setEnabled(depthRange_->isChecked());
    };
    connect(depthRange_, &QRadioButton::toggled, this, enableRange);
    enableRange();
    connect(search, &QPushButton::clicked, this, [this] { start(); });
    build(group);
    start();
}

// The worker captures this, so it must have finished before the dialog is gone.
SectionSearchDialog::~SectionSearchDialog()
{
    if (control_)
        control_->cancel = true;
    join();
}

void SectionSearchDialog::build(QWidget* choices)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choices);
    // The table is read-only and lets the user select only one whole row at a time. chosen() maps
    // that row back to result_.entries.
    table_ = new QTableWidget(0, static_cast<int>(columnNames().size()), this);
    table_->setHorizontalHeaderLabels(columnNames());
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumSize(300, 100);
    layout->addWidget(table_, 1);
    auto* state = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    // The progress is measured in thousandths, as tick() computes it.
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    progress_->hide();
    stop_ = new QPushButton(QStringLiteral("Katkesta"), this);
    stop_->setAutoDefault(false);
    stop_->setToolTip(QStringLiteral("Peata otsing; leitud ristlõiked jäävad loetellu"));
    stop_->hide();
    status_ = new QLabel(this);
    // What the search says never widens the dialog beyond the screen.
    status_->setWordWrap(true);
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    state->addWidget(status_, 1);
    state->addWidget(progress_, 1);
    state->addWidget(stop_);
    layout->addLayout(state);
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok_->setDefault(true);
    buttons->addButton(QStringLiteral("Loobu"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(stop_, &QPushButton::clicked, this, [this] { stop(); });
    // OK stays disabled unless the selected row maps to an entry.
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { ok_->setEnabled(chosen().has_value()); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
    connect(&ticker_, &QTimer::timeout, this, [this] { tick(); });
    ok_->setEnabled(false);
    giveAltLetters(this);
    // Room for the list where the screen has it; within the screen where not.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The dialog asks for at most 860 × 600, and at least 40 and 60 pixels less than the
        // screen, but never less than its minimum size hint. For example, a 1366 × 768 screen
        // gives 860 × 600.
        const QRect room = screen->availableGeometry();
        const QSize least = minimumSizeHint();
        resize(std::max(least.width(), std::min(860, room.width() - 40)),
               std::max(least.height(), std::min(600, room.height() - 60)));
    }
}

// This returns false after a warning, with the focus on the field at fault. The space is then left
// half filled and must not be used.
bool SectionSearchDialog::girderSpace(GirderSpace& space)
{
    space = GirderSpace{};
    space.type = girderType_;
    const auto number = [this](Field f, double& value) {
        if (parseNumber(fields_[f]->text(), value))
            return true;
        QMessageBox::warning(this, windowTitle(), QStringLiteral("„%1“ ei ole arv.").arg(fields_[f]->text()));
        fields_[f]->setFocus();
        fields_[f]->selectAll();
        return false;
    };
    // The depth step has to be positive, or the depths from hMin to hMax would never advance.
    if (depthRange_->isChecked()) {
        if (!number(hMin, space.hMin) || !number(hMax, space.hMax) || !number(hStep, space.hStep))
            return false;
        if (!(space.hStep > 0)) {
            QMessageBox::warning(this, windowTitle(), QStringLiteral("Kõrguste samm peab olema suurem kui 0 mm."));
            fields_[hStep]->setFocus();
            return false;
        }
    } else {
        // Without a range, the search keeps the project's own depth: hMin = hMax and the step is
        // 0.
        space.hMin = space.hMax = girderType_ == sectionTwoWeb ? project_.boxH : project_.h;
        space.hStep = 0;
    }
    if (!number(bMin, space.bMin) || !number(bMax, space.bMax))
        return false;
    space.thicknesses.clear();
    // Empty and blank pieces are skipped, so "10; ;12" gives 10 and 12.
    for (const QString& piece : fields_[thicknesses]->text().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        double t = 0;
        if (piece.trimmed().isEmpty())
            continue;
        if (!parseNumber(piece, t)) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("Paksuste loetelus „%1“ ei ole arv (eralda paksused semikooloniga).")
                                     .arg(piece.trimmed()));
            fields_[thicknesses]->setFocus();
            return false;
        }
        space.thicknesses.push_back(t);
    }
    space.freeFlanges = freeFlanges_->isChecked();
    // The problem text from girderSpaceProblem() gets its first letter capitalised and a full stop
    // added before it is shown.
    if (const std::optional<Words> why = girderSpaceProblem(space)) {
        QString text = QString::fromStdString(why->et);
        text[0] = text[0].toUpper();
        QMessageBox::warning(this, windowTitle(), text + QLatin1Char('.'));
        return false;
    }
    return true;
}

// This returns false only when the girder fields are invalid. In that case the running search and
// its list are left untouched.
bool SectionSearchDialog::start()
{
    GirderSpace space;
    // A girderType_ of 0 means the rolled-profile search, and there are no girder fields to read.
    if (girderType_ != 0 && !girderSpace(space))
        return false;
    std::vector<std::string> names;
    // In girder mode types_ is null, so the type list stays empty.
    for (int i = 0; types_ && i < types_->count(); ++i)
        if (types_->item(i)->checkState() == Qt::Checked)
            names.push_back(typeNames_[static_cast<std::size_t>(i)]);
    // The previous worker must end before worker_ is reassigned, because assigning to a joinable
    // std::thread terminates the program.
    if (control_)
        control_->cancel = true;
    join();
    // Results that an older worker has already queued carry the old number, and list() then
    // ignores them.
    ++generation_;
    table_->setRowCount(0);
    ok_->setEnabled(false);
    // With no type ticked there is nothing to search, so the list stays empty with a prompt.
    if (girderType_ == 0 && names.empty()) {
        running_ = false;
        result_ = {};
        status_->setText(QStringLiteral("Vali vähemalt üks profiilitüüp."));
        return true;
    }
    // Both the dialog and the worker hold the control. This lets stop() and tick() use it while
    // the worker sets cancel, total and done through it.
    auto control = std::make_shared<SearchControl>();
    control_ = control;
    running_ = true;
    status_->setText(QStringLiteral("Otsin…"));
    progress_->hide();
    stop_->hide();
    clock_.start();
    ticker_.start(100);
    // The project, folder, names and space are captured by value, so later edits in the dialog
    // cannot change a running search.
    worker_ = std::thread([this, control, generation = generation_, project = project_, folder = libraryFolder_, names,
                           space, girder = girderType_, origin = origin_] {
        auto found = std::make_shared<Found>();
        if (girder != 0) {
            found->result = designGirder(project, space, origin, control.get());
        } else {
            const LibraryResult r =
                designRolled(project, ProfileLibrary(folder), names, origin, found->result, control.get());
            if (!r.ok())
                found->failure = QString::fromStdString(r.shown);
        }
        // The result is handed to the GUI thread. The worker never touches the widgets itself, and
        // the generation check is done there.
        QMetaObject::invokeMethod(
            this,
            [this, found, generation] {
                list(std::move(found->result), generation);
                if (!found->failure.isEmpty() && generation == generation_)
                    status_->setText(found->failure);
            },
            Qt::QueuedConnection);
    });
    return true;
}

// This only asks the worker to stop. When it ends, list() shows what it found so far and notes
// that the search was cancelled.
void SectionSearchDialog::stop()
{
    if (control_ && running_)
        control_->cancel = true;
}

void SectionSearchDialog::join()
{
    if (worker_.joinable())
        worker_.join();
}

// Runs every 100 ms while a search is running.
void SectionSearchDialog::tick()
{
    if (!running_ || !control_)
        return;
    // The bar and the stop button appear only after 300 ms, so short searches do not make them
    // flash.
    if (clock_.elapsed() >= 300) {
        progress_->show();
        stop_->show();
    }
    const std::size_t total = control_->total;
    const std::size_t done = control_->done;
    // For example, 250 done of 1000 gives 250, which is a quarter of the bar. When total is still
    // 0, the bar shows nothing.
    progress_->setValue(total > 0 ? static_cast<int>(std::min<std::size_t>(1000, done * 1000 / total)) : 0);
}

// This runs on the GUI thread through the queued call from start().
void SectionSearchDialog::list(DesignResult result, unsigned generation)
{
    if (generation != generation_)
        return;  // a search since replaced
    // The worker has already posted this call, so it is finishing and joining it returns promptly.
    join();
    running_ = false;
    ticker_.stop();
    progress_->hide();
    stop_->hide();
    result_ = std::move(result);
    const QColor grey(128, 128, 128);
    table_->setRowCount(static_cast<int>(result_.entries.size()));
    int passing = 0;
    // Failing entries are listed too. They are greyed out, and OK can still accept them if they
    // are selected.
    for (std::size_t i = 0; i < result_.entries.size(); ++i) {
        const DesignEntry& e = result_.entries[i];
        passing += e.ok ? 1 : 0;
        const QString cells[] = {
            QString::fromStdString(e.section),          QString::fromStdString(formatValue("%.2f", e.mass)),
            QString::fromStdString(e.governing.check),  QString::fromStdString(e.governing.combination),
            QString::fromStdString(e.governing.clause), QString::fromStdString(etaText(e.governing.eta)),
            QString::fromStdString(verdictText(e.ok))};
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == 1 || c == 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (!e.ok)
                item->setForeground(grey);  // failing: there to compare, not to choose
            table_->setItem(static_cast<int>(i), c, item);
        }
    }
    // The first row is preselected only when it passes, and that enables OK.
    if (!result_.entries.empty() && result_.entries.front().ok)
        table_->selectRow(0);
    QString text;
    // Rolled searches report how many were checked out of how many candidates. Girder searches
    // report whether any girder passed.
    if (girderType_ == 0)
        text = QStringLiteral("Kontrollitud %1 profiili %2-st, läbib %3.")
                   .arg(result_.evaluated)
                   .arg(result_.candidates)
                   .arg(passing);
    else if (passing > 0)
        text =
            QStringLiteral("Kontrollitud %1 tala; %2 väikseima pindalaga läbivat.").arg(result_.evaluated).arg(passing);
    else
        text = QStringLiteral("Kontrollitud %1 tala; ükski ei läbi, loetelus väikseima η-ga.").arg(result_.evaluated);
    // Sections are left out when the project's f yk does not hold for their plate thickness.
    if (result_.skipped > 0)
        text += QStringLiteral(" %1 jäi välja: projekti f yk ei kehti nende plaatide paksusel.").arg(result_.skipped);
    if (result_.cancelled)
        text += QStringLiteral(" Otsing katkestati.");
    status_->setText(text);
    // This tells listeners that a search has finished and the list is final.
    emit searchEnded();
}

// Returns nothing when no row is selected.
std::optional<DesignEntry> SectionSearchDialog::chosen() const
{
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // The row index must still be inside result_.entries, so a stale selection yields nothing.
    const int row = selected.front()->row();
    if (row < 0 || row >= static_cast<int>(result_.entries.size()))
        return std::nullopt;
    return result_.entries[static_cast<std::size_t>(row)];
}

// Without a chosen row, OK and double-clicks leave the dialog open.
void SectionSearchDialog::accept()
{
    if (!chosen())
        return;
    // A search still running would otherwise keep working, and even post results, after the dialog
    // has been answered.
    if (control_)
        control_->cancel = true;
    join();
    QDialog::accept();
}

// Cancelling the dialog also ends the worker before the dialog closes.
void SectionSearchDialog::reject()
{
    if (control_)
        control_->cancel = true;
    join();
    QDialog::reject();
}

}  // namespace rivo
