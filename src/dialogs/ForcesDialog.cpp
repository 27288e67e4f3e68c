/*
 * Edits the project's load combinations in a table with one row per combination and one column per
 * entry of `columns`. The constructor fills the rows from the project. The buttons, paste and CSV
 * import all change rows through insertRows/setRow or item moves with the table's signals blocked.
 * Typed edits arrive in itemChanged, which keeps the sign column in step with N Ed and turns
 * negative magnitudes positive. On OK, takeValues runs the base class's check first, then read(),
 * which checks every row and stops at the first bad cell, focusing it. copyInto reads the table
 * again and hands the combinations to the project.
 */
#include "dialogs/ForcesDialog.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <unordered_map>

#include "project/CombinationCsv.h"
#include "project/Combinations.h"
#include "project/InputFields.h"

namespace rivo {

namespace {

using C = ForcesDialog;

// One column of the table: its symbol as the labels of the other dialogs
// show it, the input whose unit and range it takes, where a combination
// keeps it, and what it is.
struct ColumnInfo {
    // Letter and subscript are UTF-8, because "ψ" is written as such.
    const char* letter;
    const char* subscript;
    const char* input;  // nullptr: the name and the sign
    // A pointer to the LoadCombination member that the column reads and writes. It is null exactly
    // for the columns that are not numbers.
    double LoadCombination::*value;
    const char* tip;
};

// Indexed by ForcesDialog's column constants, so the order of the entries is the order of the
// table's columns. The entry with an empty letter is the sign column, which the code fills in and
// the user does not type.
constexpr ColumnInfo columns[C::columnCount] = {
    {"Nimi", "", nullptr, nullptr, "Koormuskombinatsiooni nimi"},
    {"N", "Ed", "NEd", &LoadCombination::NEd, "x-telje suunaline pikijõud: + surve, − tõmme"},
    {"", "", nullptr, nullptr, "Pikijõu suund: SURVE (N Ed ≥ 0) või TÕMME (N Ed < 0)"},
    {"M", "y,Ed", "MyEd", &LoadCombination::MyEd, "Paindemoment ümber y-y telje"},
    {"M", "z,Ed", "MzEd", &LoadCombination::MzEd, "Paindemoment ümber z-z telje"},
    {"V", "y,Ed", "VyEd", &LoadCombination::VyEd,
     "y-telje suunaline põikjõud: selle mõju ei arvestata, see tuleb kleepides või CSV-failist"},
    {"V", "z,Ed", "VzEd", &LoadCombination::VzEd, "z-telje suunaline põikjõud"},
    {"ψ", "", "psi", &LoadCombination::psi, "Otsamomentide suhe y-y telje ümber, -1 … 1"},
    {"ψ", "z", "psiZ", &LoadCombination::psiZ, "Otsamomentide suhe z-z telje ümber, -1 … 1"},
    {"R", "Ed", "stiffR", &LoadCombination::REd, "Toereaktsioon"},
    {"F", "Ed", "spanForce", &LoadCombination::FEd, "Koondatud jõud avas, seinale"},
};

bool isNumberColumn(int column)
{
    // Nine columns pass this test: N, M y, M z, V y, V z, ψ, ψ z, R and F.
    return columns[column].value != nullptr;
}

// The input a number column takes its unit, range and sign rule from. R Ed
// presses on the web as F Ed does: not negative, as the file's combination
// lines have it.
InputField fieldOf(int column)
{
    // R Ed keeps the unit and magnitude rule of stiffR but takes the range of spanForce.
    InputField field = inputField(columns[column].input);
    if (column == C::rColumn)
        field.range = inputField("spanForce").range;
    return field;
}

// "M y,Ed", "ψ", "Nimi": the column as messages name it.
QString symbolOf(int column)
{
    const QString letter = QString::fromUtf8(columns[column].letter);
    const QString subscript = QString::fromUtf8(columns[column].subscript);
    // "M" with "y,Ed" gives "M y,Ed"; "ψ" with no subscript stays "ψ".
    return subscript.isEmpty() ? letter : letter + u' ' + subscript;
}

QString unitOfColumn(int column)
{
    // The name and sign columns have no unit, so their header shows no brackets.
    return isNumberColumn(column) ? QString::fromUtf8(fieldOf(column).unit) : QString();
}

// A header that writes the rich text of a section's Qt::UserRole (symbols
// with their subscripts) where it has one, centred; the plain text otherwise.
class RichHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        // Empty HTML leaves the whole section to the plain header. Otherwise the style first draws
        // the section's frame with its text cleared, and the HTML is then drawn over it.
        const QString html = richText(logicalIndex);
        if (html.isEmpty()) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        QStyleOptionHeader option;
        initStyleOptionForIndex(&option, logicalIndex);
        option.rect = rect;
        option.text.clear();
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
        QTextDocument document;
        layOut(document, html);
        document.setTextWidth(rect.width());
        painter->save();
        // The style leaves an empty clip where the painter had none, and may
        // leave no pen.
        painter->setClipRect(rect);
        painter->setPen(palette().color(QPalette::ButtonText));
        // The text is centred in height: a section 40 high holding a document 30 high starts the
        // text 5 below the section's top.
        painter->translate(rect.left(), rect.top() + (rect.height() - document.size().height()) / 2);
        QAbstractTextDocumentLayout::PaintContext context;
        // The document layout takes its text colour from this context, not from the painter's pen,
        // so both are set.
        context.palette.setColor(QPalette::Text, palette().color(QPalette::ButtonText));
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }

    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        const QString html = richText(logicalIndex);
        if (html.isEmpty())
            return QHeaderView::sectionSizeFromContents(logicalIndex);
        QTextDocument document;
        layOut(document, html);
        const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        // The size is the HTML's natural width and height plus the header margin on both sides.
        // The column widths in setUpColumns are built on this.
        return {qCeil(document.idealWidth()) + margin, qCeil(document.size().height()) + margin};
    }

private:
    QString richText(int logicalIndex) const
    {
        // The rich text lives in the header item's Qt::UserRole. It is empty without a model or
        // where setUpColumns set none.
        return model() ? model()->headerData(logicalIndex, orientation(), Qt::UserRole).toString() : QString();
    }
    void layOut(QTextDocument& document, const QString& html) const
    {
        document.setDefaultFont(font());
        // With no document margin, the measured size is the text alone.
        document.setDocumentMargin(0);
        QTextOption centred;
        centred.setAlignment(Qt::AlignHCenter);
        document.setDefaultTextOption(centred);
        document.setHtml(html);
    }
};

// A table that asks for all its columns and about twelve rows; the dialog
// takes less where the screen has less room.
class CombinationTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    QSize sizeHint() const override
    {
        return sizeFor(12);
    }
    QSize minimumSizeHint() const override
    {
        // At least three rows high, but never more than 320 wide, so a narrow screen can still fit
        // the dialog.
        return sizeFor(3).boundedTo(QSize(320, 1000));
    }

private:
    QSize sizeFor(int rows) const
    {
        // The width adds both frames, the row-number header, room for a vertical scroll bar and
        // every column's present width.
        int width = 2 * frameWidth() + verticalHeader()->sizeHint().width() + verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < columnCount(); ++c)
            width += columnWidth(c);
        return {width, 2 * frameWidth() + horizontalHeader()->sizeHint().height() +
                           rows * verticalHeader()->defaultSectionSize()};
    }
};

// The first name `nameOf(n)`, n = first, first + 1, …, that `taken` lacks.
QString firstFree(const std::set<QString>& taken, int first, const std::function<QString(int)>& nameOf)
{
    // `taken` is finite, so the loop always reaches a free name.
    for (int n = first;; ++n)
        if (const QString name = nameOf(n); !taken.count(name))
            return name;
}

// The program's sign conventions, in orange on grey.
QWidget* notesBlock(QWidget* parent)
{
    auto* notes = new QWidget(parent);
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
    // The note texts are UTF-8 because of "õ" and "Õ".
    for (const char* text : {"1. Paindemomendid ja põikjõud on absoluutsuurused", "2. My korral alumine vöö tõmmatud",
                             "3. Mz korral parem pool ristlõikest tõmmatud",
                             "4. +N   SURVE,    -N   TÕMME (EC 3  kokkulepe )", "5. VyEd   mõju ei arvestata"}) {
        auto* note = new QLabel(QString::fromUtf8(text), notes);
        note->setFont(QFont(QStringLiteral("Liberation Sans")));
        list->addWidget(note);
    }
    return notes;
}

// The table's headers (symbol over unit, what the column is as a tooltip),
// its columns as wide as their header or a long number, its rows one line
// high.
void setUpColumns(QTableWidget* table)
{
    table->setHorizontalHeader(new RichHeader(Qt::Horizontal, table));
    for (int c = 0; c < C::columnCount; ++c) {
        const QString unit = unitOfColumn(c);
        const QString letter = QString::fromUtf8(columns[c].letter).toHtmlEscaped();
        const QString subscript = QString::fromUtf8(columns[c].subscript).toHtmlEscaped();
        auto* header = new QTableWidgetItem(symbolOf(c) + (unit.isEmpty() ? QString() : " [" + unit + "]"));
        // Only columns with a letter get rich text. The sign column has none and falls back to its
        // plain header, which is empty.
        if (*columns[c].letter)
            header->setData(Qt::UserRole, (subscript.isEmpty() ? letter : letter + "<sub>" + subscript + "</sub>") +
                                              (unit.isEmpty() ? QString() : "<br>[" + unit + "]"));
        header->setToolTip(QString::fromUtf8(columns[c].tip));
        table->setHorizontalHeaderItem(c, header);
    }
    const QFontMetrics metrics = table->fontMetrics();
    // Each column gets two digit widths of room beyond its widest sample.
    const int padding = 2 * metrics.horizontalAdvance(u'0');
    for (int c = 0; c < C::columnCount; ++c) {
        // The widest text each kind of column is expected to show, at the width of its longest
        // value: a name, the word "TÕMME", or a number of ten characters.
        const QString widest = c == C::nameColumn   ? QStringLiteral("KK12 (12) tuul")
                               : c == C::signColumn ? QStringLiteral("TÕMME")
                                                    : QStringLiteral("-000000.00");
        // A column is as wide as its header or its sample, whichever is wider.
        table->setColumnWidth(
            c, std::max(table->horizontalHeader()->sectionSizeHint(c), metrics.horizontalAdvance(widest) + padding));
    }
    // Rows are one text line plus 8 pixels high and cannot be resized, which gives sizeFor its
    // fixed row height.
    table->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

}  // namespace

ForcesDialog::ForcesDialog(const ProjectRecord& project, QWidget* parent)
    : NumberDialog(QStringLiteral("ARVUTUSLIKUD SISEJÕUD NORMAALTEMPERATUURIL"), parent)
{
    // The table starts empty and is connected before it is filled; setRow blocks the signals, so
    // filling never runs itemChanged.
    table = new CombinationTable(0, columnCount, this);
    setUpColumns(table);
    // Tab leaves the table; while a cell is edited it moves to the next cell.
    table->setTabKeyNavigation(false);
    connect(table, &QTableWidget::itemChanged, this, &ForcesDialog::itemChanged);
    const std::vector<LoadCombination> all = combinationsOf(project);
    insertRows(0, all);

    auto* pasteAction = new QAction(QStringLiteral("&Kleebi"), table);
    pasteAction->setShortcut(QKeySequence::Paste);
    // The shortcut fires only while the table itself has focus, so Ctrl+V in an open cell editor
    // pastes text into that cell instead of inserting rows.
    pasteAction->setShortcutContext(Qt::WidgetShortcut);  // a cell's editor pastes into itself
    connect(pasteAction, &QAction::triggered, this, &ForcesDialog::pasteClipboard);
    table->addAction(pasteAction);
    // The right-click menu lists the table's actions, which means Kleebi.
    table->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* outer = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Koormuskombinatsioonid"), this);
    // As the table's buddy, this label's Alt letter moves focus to the table.
    title->setBuddy(table);
    outer->addWidget(title);
    outer->addWidget(table, 1);

    auto* edits = new QHBoxLayout;
    auto button = [&](const char* text, auto slot) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setAutoDefault(false);  // Enter is OK's
        connect(b, &QPushButton::clicked, this, slot);
        edits->addWidget(b);
        return b;
    };
    addButton = button("&Lisa", [this] { addRow(); });
    duplicateButton = button("&Kopeeri", [this] { duplicateRow(); });
    removeButton = button("&Eemalda", [this] { removeRows(); });
    upButton = button("&Üles", [this] { moveRow(-1); });
    downButton = button("&Alla", [this] { moveRow(1); });
    edits->addStretch(1);
    pasteButton = button("Kleebi", [this] { pasteClipboard(); });
    importButton = button("&Impordi CSV…", [this] { chooseCsv(); });
    outer->addLayout(edits);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(notesBlock(this), 1);
    auto* okRow = new QGridLayout;
    addButtons(okRow, 0, 1);
    bottom->addLayout(okRow);
    bottom->setAlignment(okRow, Qt::AlignBottom);
    outer->addLayout(bottom);

    tabInVisibleOrder(this);
    giveAltLetters(this);
    // About twelve rows where the screen has room for them with the window's
    // frame and title.
    if (QScreen* s = screen()) {
        const QSize room = s->availableGeometry().size() - QSize(24, 72);
        resize(sizeHint().boundedTo(room).expandedTo(minimumSizeHint()));
    }
}

// --- Cells ----------------------------------------------------------------------

QString ForcesDialog::text(int row, int column) const
{
    const QTableWidgetItem* item = table->item(row, column);
    // A cell without an item reads as empty, which parseNumber refuses as a number.
    return item ? item->text() : QString();
}

QString ForcesDialog::signText(int row) const
{
    return text(row, signColumn);
}

void ForcesDialog::setRow(int row, const LoadCombination& c)
{
    // The blocker keeps itemChanged from running on items this code sets itself.
    const QSignalBlocker quiet(table);
    // Cells that are not typed get the window's colour, so they look unlike the white cells that
    // are.
    const QBrush background = table->palette().window();
    for (int column = 0; column < columnCount; ++column) {
        auto* item = new QTableWidgetItem;
        if (column == nameColumn) {
            item->setText(QString::fromStdString(c.name));
        } else {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Number cells show the shortest exact text. The sign cell is left blank here and
            // filled below.
            if (isNumberColumn(column))
                item->setText(formatNumber(c.*columns[column].value));
        }
        // The sign is shown, V y,Ed pasted or imported: neither is typed.
        if (column == signColumn || column == vyColumn) {
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            item->setBackground(background);
        }
        table->setItem(row, column, item);
    }
    // Zero counts as compression: N Ed = 0 shows SURVE, N Ed = −5 shows TÕMME.
    table->item(row, signColumn)->setText(c.NEd < 0 ? QStringLiteral("TÕMME") : QStringLiteral("SURVE"));
}

void ForcesDialog::insertRows(int at, const std::vector<LoadCombination>& rows)
{
    // All the empty rows are made at once, then each is filled in order from `at`.
    table->model()->insertRows(at, static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        setRow(at + static_cast<int>(i), rows[i]);
}

void ForcesDialog::itemChanged(QTableWidgetItem* item)
{
    const int column = item->column();
    double value = 0;
    // Runs only on edits not made by this code, since every change made in code blocks the
    // signals.
    const bool number = parseNumber(item->text(), value);
    if (column == nColumn) {
        if (QTableWidgetItem* sign = table->item(item->row(), signColumn))
            sign->setText(!number ? QString() : value < 0 ? QStringLiteral("TÕMME") : QStringLiteral("SURVE"));
    } else if (isNumberColumn(column) && fieldOf(column).magnitude && number && value < 0) {
        // This setText runs the slot again, but with the value now positive, so nothing further
        // changes.
        item->setText(formatNumber(std::fabs(value)));  // kept by its size, as note 1 says
    }
}

LoadCombination ForcesDialog::rowValues(int row, const LoadCombination& fallback) const
{
    // A cell that does not hold a number keeps the fallback's value; the name is always taken from
    // the row.
    LoadCombination c = fallback;
    c.name = trimmedName(text(row, nameColumn).toStdString());
    for (int column = 0; column < columnCount; ++column) {
        double value = 0;
        if (isNumberColumn(column) && parseNumber(text(row, column), value))
            c.*columns[column].value = fieldOf(column).magnitude ? std::fabs(value) : value;
    }
    return c;
}

// Reads row after row, checking first the name's problem, then the name's uniqueness, then each
// number column for being a number and being in range. The first fault ends the reading with no
// combinations, its row and column, and a sentence that names them.
ForcesDialog::Reading ForcesDialog::read() const
{
    Reading reading;
    const int rows = table->rowCount();
    if (rows == 0) {
        reading.refusal = QStringLiteral("Tabelis ei ole ühtegi koormuskombinatsiooni: lisage vähemalt üks.");
        return reading;
    }
    if (rows > maxCombinations) {
        reading.refusal = QStringLiteral("Tabelis on %1 koormuskombinatsiooni, projekt mahutab kuni %2.")
                              .arg(QString::fromStdString(estonianNumber(rows)),
                                   QString::fromStdString(estonianNumber(maxCombinations)));
        return reading;
    }
    // Returns a copy of the reading with its combinations dropped, so a refusal never carries half
    // a table.
    auto refuse = [&](int row, int column, const QString& why) {
        reading.combinations.clear();
        reading.refusal = why;
        reading.row = row;
        reading.column = column;
        return reading;
    };
    std::unordered_map<std::string, int> rowOfName;
    for (int row = 0; row < rows; ++row) {
        LoadCombination c;
        c.name = trimmedName(text(row, nameColumn).toStdString());
        const QString place = QStringLiteral("Rida %1").arg(row + 1);
        if (const std::optional<Words> why = combinationNameProblem(c.name))
            return refuse(
                row, nameColumn,
                QStringLiteral("%1, %2: %3.").arg(place, symbolOf(nameColumn), QString::fromStdString(why->et)));
        // emplace leaves the first row's entry in place. If rows 1 and 3 are both "KK1", the
        // message says "Rida 3, Nimi: nimi "KK1" on juba real 1."
        if (const auto [earlier, fresh] = rowOfName.emplace(c.name, row); !fresh)
            return refuse(row, nameColumn,
                          QStringLiteral("%1, %2: nimi \"%3\" on juba real %4.")
                              .arg(place, symbolOf(nameColumn), QString::fromStdString(c.name))
                              .arg(earlier->second + 1));
        // A number's refusal names the row by its name too: that is how the
        // engineer knows it.
        const QString cell = QStringLiteral("%1 (%2), ").arg(place, QString::fromStdString(c.name));
        for (int column = 0; column < columnCount; ++column) {
            if (!isNumberColumn(column))
                continue;
            double value = 0;
            if (!parseNumber(text(row, column), value))
                return refuse(row, column, notANumberMessage(cell + symbolOf(column)));
            const InputField field = fieldOf(column);
            if (!field.range.contains(value))
                return refuse(row, column, outOfRangeMessage(cell + symbolOf(column), field, value));
            // Magnitude columns are stored as absolute values even when their cells still show a
            // minus sign.
            c.*columns[column].value = field.magnitude ? std::fabs(value) : value;
        }
        reading.combinations.push_back(std::move(c));
    }
    return reading;
}

bool ForcesDialog::takeValues()
{
    // The base class's own checks come first; the table is read only after they pass.
    if (!NumberDialog::takeValues())
        return false;
    const Reading reading = read();
    if (reading.refusal.isEmpty())
        return true;
    QMessageBox::warning(this, windowTitle(), reading.refusal);
    // Only cell refusals set `reading.row`. Refusals of the row count have no cell to point at, so
    // only focus moves.
    if (reading.row >= 0) {
        QTableWidgetItem* cell = table->item(reading.row, reading.column);
        // A cell that is not typed must be put right all the same.
        if (cell && !(cell->flags() & Qt::ItemIsEditable))
            cell->setFlags(cell->flags() | Qt::ItemIsEditable);
        table->setCurrentCell(reading.row, reading.column);
        table->scrollToItem(cell);
    }
    table->setFocus();
    return false;
}

void ForcesDialog::copyInto(ProjectRecord& project) const
{
    // The table is read again; a table that would be refused leaves the project untouched.
    Reading reading = read();
    if (reading.refusal.isEmpty())
        setCombinations(project, std::move(reading.combinations));
}

// --- Rows -----------------------------------------------------------------------

int ForcesDialog::selectedRow() const
{
    // The lowest row of any selection, or −1 when nothing is selected.
    int last = -1;
    for (const QTableWidgetSelectionRange& range : table->selectedRanges())
        last = std::max(last, range.bottomRow());
    return last;
}

void ForcesDialog::selectRows(int first, int count)
{
    // The current column is kept, falling back to the first where there is none.
    const int column = std::max(table->currentColumn(), 0);
    table->setCurrentCell(first, column);
    table->clearSelection();
    // The whole rows are selected across every column.
    table->setRangeSelected(QTableWidgetSelectionRange(first, 0, first + count - 1, columnCount - 1), true);
    table->scrollToItem(table->item(first, column));
}

QString ForcesDialog::freeName(const QString& base, int first) const
{
    std::set<QString> taken;
    // Names are compared trimmed, as read() and trimmedName are expected to compare them.
    for (int row = 0; row < table->rowCount(); ++row)
        taken.insert(text(row, nameColumn).trimmed());
    // A duplicate's name: the original's with " (2)", " (3)", …, cut to fit.
    if (first > 1)
        return firstFree(taken, first, [&](int n) {
            const QString suffix = QStringLiteral(" (%1)").arg(n);
            // The base is cut so that name plus suffix fit maxCombinationNameLength: with a limit
            // of 10, "Tuulekoormus" and " (2)" give "Tuulek (2)".
            return base.left(maxCombinationNameLength - suffix.size()) + suffix;
        });
    // With rows KK1 and KK2, a new row becomes KK3; the number is appended without a space.
    return firstFree(taken, first, [&](int n) { return base + QString::number(n); });
}

void ForcesDialog::addRow()
{
    // Zero forces with ψ = ψ z = 1 after the selected row: a new combination's
    // forces are its own, Kopeeri takes another's.
    const int selected = selectedRow();
    // The new row goes after the lowest selected row, or at the end when nothing is selected.
    const int at = selected < 0 ? table->rowCount() : selected + 1;
    LoadCombination fresh;
    fresh.name = freeName(QStringLiteral("KK"), 1).toStdString();
    insertRows(at, {fresh});
    selectRows(at, 1);
}

void ForcesDialog::duplicateRow()
{
    const int row = table->currentRow();
    if (row < 0)
        return;
    // The copy as typed, even what is not yet a number; named after the
    // original without its own " (n)".
    QString base = text(row, nameColumn).trimmed();
    // "KK1 (2)" is cut back to "KK1", so its copy becomes "KK1 (3)" when "KK1 (2)" is taken, not
    // "KK1 (2) (2)".
    if (const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"(^(.*\S) \(\d+\)$)")).match(base);
        m.hasMatch())
        base = m.captured(1);
    const QString name = freeName(base, 2);
    // The clones keep their text, flags and colour; blocking keeps the sign logic and the
    // magnitude rule from touching them.
    const QSignalBlocker quiet(table);
    table->insertRow(row + 1);
    for (int column = 0; column < columnCount; ++column)
        if (const QTableWidgetItem* item = table->item(row, column))
            table->setItem(row + 1, column, item->clone());
    table->item(row + 1, nameColumn)->setText(name);
    selectRows(row + 1, 1);
}

void ForcesDialog::removeRows()
{
    std::set<int> rows;
    // Overlapping ranges count each row once.
    for (const QTableWidgetSelectionRange& range : table->selectedRanges())
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows.insert(row);
    if (rows.empty() && table->currentRow() >= 0)
        rows.insert(table->currentRow());
    if (rows.empty())
        return;
    // Removing from the bottom up keeps the remaining row numbers valid.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        table->removeRow(*row);
    if (table->rowCount() > 0)
        selectRows(std::min(*rows.begin(), table->rowCount() - 1), 1);
}

void ForcesDialog::moveRow(int by)
{
    const int row = table->currentRow();
    const int to = row + by;
    // Moving the first row up or the last row down does nothing.
    if (row < 0 || to < 0 || to >= table->rowCount())
        return;
    const QSignalBlocker quiet(table);
    for (int column = 0; column < columnCount; ++column) {
        // Each column's items are swapped by taking them out of the table, so their edits, flags
        // and colours move with them.
        QTableWidgetItem* moving = table->takeItem(row, column);
        table->setItem(row, column, table->takeItem(to, column));
        table->setItem(to, column, moving);
    }
    selectRows(to, 1);
}

// --- Paste and import -------------------------------------------------------------

bool ForcesDialog::paste(const QString& block)
{
    // Six columns take ψ, ψ z, R Ed and F Ed of the row they follow.
    const int selected = selectedRow();
    // The fallback values come from the lowest selected row, or from the first row; an empty table
    // gives a default combination.
    const LoadCombination fallback = table->rowCount() ? rowValues(std::max(selected, 0)) : LoadCombination{};
    const PastedCombinations pasted = parsePastedCombinations(block.toStdString(), fallback);
    if (pasted.fault) {
        QString why = QString::fromStdString(pastedCombinationsMessageEt(*pasted.fault));
        // The sentence from the parser is made to end with a full stop, like the dialog's other
        // messages.
        if (!why.endsWith(u'.'))
            why += u'.';
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Kleebitud andmeid ei võetud.\n") + why);
        return false;
    }
    if (pasted.rows.empty()) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Lõikelaual ei ole koormuskombinatsioone: kopeerige tabelarvutusest read "
                                            "nimi, N, My, Mz, Vy, Vz (ja soovi korral psi, psiz, R, F)."));
        return false;
    }
    // Pasted rows go after the selection, as a new row would, and all of them are selected
    // afterwards.
    const int at = selected < 0 ? table->rowCount() : selected + 1;
    insertRows(at, pasted.rows);
    selectRows(at, static_cast<int>(pasted.rows.size()));
    return true;
}

void ForcesDialog::pasteClipboard()
{
    paste(QApplication::clipboard()->text());
}

bool ForcesDialog::importCsv(const QString& path)
{
    // Six columns take ψ, ψ z, R Ed and F Ed of the first row.
    const LoadCombination fallback = table->rowCount() ? rowValues(0) : LoadCombination{};
    // The path is passed in the file system's own encoding, since the reader takes a byte string.
    const CombinationCsvResult result = readCombinationCsv(QFile::encodeName(path).toStdString(), fallback);
    if (result.fault) {
        QMessageBox::warning(
            this, windowTitle(),
            QString::fromStdString(combinationCsvMessageEt(QFileInfo(path).fileName().toStdString(), *result.fault)));
        return false;
    }
    // A good file replaces the whole table; a refused file leaves it as it was.
    table->setRowCount(0);
    insertRows(0, result.combinations);
    selectRows(0, 1);
    return true;
}

void ForcesDialog::chooseCsv()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Impordi koormuskombinatsioonid"), QString(),
                                                      QStringLiteral("CSV-failid (*.csv);;Kõik failid (*.*)"));
    // An empty path means the file dialog was cancelled.
    if (!path.isEmpty())
        importCsv(path);
}

}  // namespace rivo
