/*
 * A dialog for picking one profile from a profile library by type and number, which shows twelve
 * of the profile's properties and a sketch of it. The constructor only builds the widgets. load()
 * must run before the dialog is shown: it fills the type list, moves the project's stored
 * positions onto the lists, and runs changeProfileType() and then changeProfileNumber(). Those two
 * refill the number list and load the chosen profile into profile_, the read-outs and the sketch.
 * Any library failure passes through refuse(). accept() tests the profile against the project's
 * steel grade, and copyInto() writes it into a project. findLightest() runs a SectionSearchDialog
 * and picks its choice through choose().
 */
#include "dialogs/RolledProfileDialog.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/DialogKit.h"
#include "dialogs/GirderDialogs.h"
#include "dialogs/SectionSearchDialog.h"
#include "drawings/ProfileSketch.h"
#include "project/SteelGrades.h"

namespace rivo {

namespace {

// The read-outs: label, subscript, unit (with its power), tooltip.
struct ReadOut {
    const char* letter;
    const char* sub;
    const char* unit;
    const char* tooltip;
};

// The order of these rows must match readOuts_ and the values array in changeProfileNumber(). Rows
// 0–5 go in the left column of the grid and rows 6–11 in the right column.
const ReadOut readOutTable[12] = {
    {"A", "", "cm²", "Ristlõike pindala A"},
    {"I", "y", "cm⁴", "Inertsmoment Iy"},
    {"I", "z", "cm⁴", "Inertsmoment Iz"},
    {"I", "t", "cm⁴", "Väändeinetsmoment It"},
    {"I", "w", "cm⁶", "Sektoriaalinetsmoment Iw"},
    {"Mass", "", "kN/m", "1 jm kaal"},
    {"W", "1,y", "cm³", "Elastne vastupanumoment p.1"},
    {"W", "2,y", "cm³", "Elastne vastupanumoment p.2"},
    {"W", "z", "cm³", "Elastne vastupanumoment z"},
    {"W", "y,pl", "cm³", "Plastne vastupanumoment y telje suhtes"},
    {"W", "z,pl", "cm³", "Plastne vastupanumoment z telje suhtes"},
    {"S", "pind", "m²/m", "1 jm külgpindala"},
};

// The result is a copy, and the caller must set it back on the widget. Only the text colour
// changes, and the rest of the widget's palette stays as it was.
QPalette coloured(QWidget* w, QColor colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    return p;
}

}  // namespace

// Two library errors get fixed messages here. Every other error shows the text that the library
// result carries itself.
QString libraryFailureText(const LibraryResult& r)
{
    switch (r.error) {
    case LibraryError::indexMissing: return QStringLiteral("profdef.txt ei leidnud!");
    case LibraryError::tableMissing: return QStringLiteral("Ei saa avadaa faili .prf");
    default: return QString::fromStdString(r.shown);
    }
}

// The project is copied into project_, so the search in findLightest() judges profiles against the
// project as it was when the dialog opened. The stored type index, number index and grade feed
// load() and accept().
RolledProfileDialog::RolledProfileDialog(const ProjectRecord& project, ProfileLibrary library, QWidget* parent)
    : QDialog(parent)
    , library_(std::move(library))
    , project_(project)
    , typeIndex_(project.profileTypeIndex)
    , numberIndex_(project.profileNumberIndex)
    , steelGrade_(project.steelGrade)
{
    setWindowTitle(QStringLiteral("VALTSPROFIILIDE VALIK"));
    profile_.b = project.profB1;  // a circular tube leaves these as they were
    profile_.r = project.r;

    auto* outer = new QHBoxLayout(this);
    // The callback reads types_, which is only created further down. It runs only when the widget
    // is painted, and that happens after construction has finished.
    sketch_ = new PreviewWidget([this](DrawingSurface& s, int w, int h) {
        drawProfileSketch(s, w, h, types_->currentText().toStdString(), profile_);
    });
    sketch_->setMinimumSize(300, 300);
    outer->addWidget(sketch_, 1);

    auto* right = new QVBoxLayout;
    outer->addLayout(right);
    auto* pick = new QGridLayout;
    right->addLayout(pick);
    types_ = new QComboBox(this);
    types_->setToolTip(QStringLiteral("Valtsprofiilide tüüp"));
    numbers_ = new QComboBox(this);
    numbers_->setToolTip(QStringLiteral("Valtsprofiilide number"));
    numbers_->setMaxVisibleItems(20);
    // Wide enough for the longest entry of whichever type is shown
    // ("T   500x300x12.5"), in the field and in its list.
    types_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    numbers_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* profileLabel = new QLabel(QStringLiteral("PROFIIL:"), this);
    auto* numberLabel = new QLabel(QStringLiteral("NR:"), this);
    profileLabel->setPalette(coloured(profileLabel, QColor(0, 0, 255)));
    numberLabel->setPalette(coloured(numberLabel, QColor(0, 0, 255)));
    profileLabel->setBuddy(types_);
    numberLabel->setBuddy(numbers_);
    pick->addWidget(profileLabel, 0, 0);
    pick->addWidget(types_, 0, 1);
    pick->addWidget(numberLabel, 0, 2);
    pick->addWidget(numbers_, 0, 3);
    caption_ = new QLabel(this);
    caption_->setPalette(coloured(caption_, QColor(0, 0, 255)));
    right->addWidget(caption_);
    notice_ = new QLabel(this);
    notice_->setPalette(coloured(notice_, QColor(255, 100, 0)));
    notice_->setWordWrap(true);
    notice_->hide();
    right->addWidget(notice_);

    auto* group = new QGroupBox(this);
    group->setAutoFillBackground(true);
    QPalette grey = group->palette();
    grey.setColor(QPalette::Window, QColor(240, 240, 240));
    group->setPalette(grey);
    auto* groupLayout = new QVBoxLayout(group);
    auto* heading = new QLabel(QStringLiteral("TUGEVUSPARAMEETRID"), group);
    QFont bold(QStringLiteral("Liberation Sans"));
    bold.setBold(true);
    bold.setPointSizeF(12.5);
    heading->setFont(bold);
    heading->setPalette(coloured(heading, QColor(255, 100, 0)));
    groupLayout->addWidget(heading);
    auto* grid = new QGridLayout;
    groupLayout->addLayout(grid);
    // Each read-out takes three grid columns: label, field and unit. For example, i = 8 gives
    // column 1 and row 2, so it uses grid columns 3, 4 and 5.
    for (int i = 0; i < 12; ++i) {
        const ReadOut& r = readOutTable[i];
        QLabel* label = subscriptLabel(QString::fromUtf8(r.letter), QString::fromUtf8(r.sub));
        label->setPalette(coloured(label, QColor(0, 0, 255)));
        auto* edit = new QLineEdit(group);
        showAsReadOnly(edit);  // the table's values, shown on the group's grey
        edit->setAlignment(Qt::AlignCenter);
        fitWidthTo(edit);
        edit->setToolTip(QString::fromUtf8(r.tooltip));
        auto* unit = new QLabel(QString::fromUtf8(r.unit), group);
        unit->setPalette(coloured(unit, QColor(0, 0, 255)));
        const int column = i < 6 ? 0 : 1;
        const int row = i < 6 ? i : i - 6;
        grid->addWidget(label, row, column * 3);
        grid->addWidget(edit, row, column * 3 + 1);
        grid->addWidget(unit, row, column * 3 + 2);
        readOuts_[static_cast<std::size_t>(i)] = edit;
    }
    right->addWidget(group);
    right->addStretch(1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Loobu"), QDialogButtonBox::RejectRole);
    auto* lightest = new QPushButton(QStringLiteral("Leia kergeim…"), this);
    lightest->setToolTip(QStringLiteral("Leia kergeimad profiilid, mis rahuldavad kõiki kontrolle"));
    // The search button must not act as the default button, so Enter in the dialog still means OK.
    lightest->setAutoDefault(false);
    connect(lightest, &QPushButton::clicked, this, [this] { findLightest(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lightest);
    bottom->addStretch(1);
    bottom->addWidget(buttons);
    right->addLayout(bottom);
    giveAltLetters(this);

    // A combo box emits activated only when the user picks an entry, not on setCurrentIndex().
    // Because of this, load() and choose() call the handlers themselves.
    connect(types_, &QComboBox::activated, this, [this] { changeProfileType(); });
    connect(numbers_, &QComboBox::activated, this, [this] { changeProfileNumber(); });
}

// An empty type list gets the same message as a missing index file.
bool RolledProfileDialog::load(QString& message)
{
    std::vector<std::string> names;
    const LibraryResult r = library_.readProfileTypes(names);
    if (!r.ok() || names.empty()) {
        message = r.ok() ? QStringLiteral("profdef.txt ei leidnud!") : libraryFailureText(r);
        return false;
    }
    // While loading_ is set, refuse() only records the failure. It shows no message box and does
    // not reject, because the caller shows the message from load().
    loading_ = true;
    for (const std::string& n : names)
        types_->addItem(QString::fromStdString(n));
    QStringList moved;
    // A stored position beyond the list moves to the last entry. For example, type index 7 with
    // five types becomes 4, and "tüüp" goes into the notice.
    const int type = std::clamp(typeIndex_, 0, types_->count() - 1);
    if (type != typeIndex_)
        moved << QStringLiteral("tüüp");
    types_->setCurrentIndex(type);
    // The wanted number has to be saved first, because changeProfileType() calls
    // changeProfileNumber(), and that overwrites numberIndex_ with the position of the freshly
    // filled list.
    const int wantedNumber = numberIndex_;
    changeProfileType();
    if (failed_) {
        message = failure_;
        return false;
    }
    // std::max(0, …) keeps the clamp's bounds in order when the type has no entries, since count −
    // 1 would then be −1.
    const int number = std::clamp(wantedNumber, 0, std::max(0, numbers_->count() - 1));
    if (number != wantedNumber)
        moved << QStringLiteral("number");
    numbers_->setCurrentIndex(number);
    changeProfileNumber();
    loading_ = false;
    if (failed_) {
        message = failure_;
        return false;
    }
    if (!moved.isEmpty()) {
        // The library has changed since the project was saved.
        notice_->setText(QStringLiteral("Salvestatud profiili (%1) ei ole enam teegis; valitud on lähim.")
                             .arg(moved.join(QStringLiteral(", "))));
        notice_->show();
    }
    return true;
}

void RolledProfileDialog::refuse(const LibraryResult& r)
{
    failed_ = true;
    failure_ = libraryFailureText(r);
    // While the dialog is being built the caller shows the failure instead.
    if (!loading_) {
        // Outside load(), a failure ends the dialog as if it had been cancelled.
        QMessageBox::warning(this, windowTitle(), failure_);
        reject();
    }
}

void RolledProfileDialog::changeProfileType()
{
    // The number position carries over to the new type. It is clamped to the new list's length
    // below.
    const int keep = numbers_->currentIndex();
    const std::string type = types_->currentText().toStdString();
    numbers_->clear();
    // For a type name the table does not know, the caption keeps its previous text.
    if (const ProfileType* info = profileTypeNamed(type))
        caption_->setText(QString::fromUtf8(info->caption));
    std::vector<std::string> entries;
    const LibraryResult r = library_.listProfiles(type, entries);
    if (!r.ok()) {
        refuse(r);
        return;
    }
    int widest = 0;
    for (const std::string& e : entries) {
        numbers_->addItem(QString::fromStdString(e));
        widest = std::max(widest, numbers_->fontMetrics().horizontalAdvance(QString::fromStdString(e)));
    }
    // The drop-down list is made at least as wide as the widest entry plus two scroll-bar widths,
    // so long entries are not cut off.
    numbers_->view()->setMinimumWidth(widest + 2 * numbers_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    numbers_->setCurrentIndex(std::clamp(keep, 0, std::max(0, numbers_->count() - 1)));
    changeProfileNumber();
}

// The positions and entry text are recorded before loading. On a library failure the read-outs and
// sketch keep the previous profile.
void RolledProfileDialog::changeProfileNumber()
{
    typeIndex_ = types_->currentIndex();
    numberIndex_ = numbers_->currentIndex();
    entry_ = numbers_->currentText();
    const LibraryResult r = library_.loadProfile(types_->currentText().toStdString(), numberIndex_, profile_);
    if (!r.ok()) {
        refuse(r);
        return;
    }
    const ProfileRecord& p = profile_;
    // W 1,y and W 2,y both show p.Wely.
    const double values[12] = {p.A, p.Iy, p.Iz, p.It, p.Iw, p.G, p.Wely, p.Wely, p.Welz, p.Wply, p.Wplz, p.S};
    for (std::size_t i = 0; i < 12; ++i)
        readOuts_[i]->setText(formatNumber(values[i]));
    sketch_->update();
}

// The search starts with the current type ticked. If its list of types cannot be read, only a
// warning is shown.
void RolledProfileDialog::findLightest()
{
    SectionSearchDialog search(project_, library_.folder(), types_->currentIndex(), origin_, this);
    if (!search.failure().isEmpty()) {
        QMessageBox::warning(this, windowTitle(), search.failure());
        return;
    }
    if (search.exec() != QDialog::Accepted)
        return;
    // Nothing changes unless the search was confirmed and a row was chosen.
    if (const std::optional<DesignEntry> entry = search.chosen())
        choose(entry->typeIndex, entry->numberIndex);
}

void RolledProfileDialog::choose(int typeIndex, int numberIndex)
{
    types_->setCurrentIndex(typeIndex);
    changeProfileType();
    numbers_->setCurrentIndex(numberIndex);
    changeProfileNumber();
    // The dialog is confirmed only when both library reads succeeded. accept() can still refuse
    // the profile because of the steel grade.
    if (!failed_)
        accept();
}

// The caption from the type table goes into the project along with the profile and its positions.
void RolledProfileDialog::copyInto(ProjectRecord& project) const
{
    storeProfile(profile_, typeIndex_, numberIndex_, entry_.toStdString(), caption_->text().toStdString(), project);
    applySteelGrade(project);  // OK has refused a profile the grade does not cover
}

void RolledProfileDialog::accept()
{
    // The trial record carries only the grade and the profile. This is enough for
    // refuseUnfitGrade() to compare the profile's plate thicknesses with what the grade covers.
    ProjectRecord trial;
    trial.steelGrade = steelGrade_;
    storeProfile(profile_, typeIndex_, numberIndex_, entry_.toStdString(), std::string(), trial);
    // When the grade does not fit, the dialog stays open so the user can choose another profile.
    if (refuseUnfitGrade(this, trial))
        return;
    QDialog::accept();
}

}  // namespace rivo
