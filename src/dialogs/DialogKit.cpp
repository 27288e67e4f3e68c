#include "dialogs/DialogKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocumentFragment>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "project/SteelGrades.h"

namespace rivo {

bool parseNumber(const QString& text, double& value)
{
    // One reading only: a digit group, a decimal separator, a sign mean one
    // thing each, and a text that could be read two ways ("1.000,5") is no
    // number. A separator needs digits on both sides: ".5" and "5." are
    // refused as typing slips rather than guessed at.
    const std::optional<double> v = readNumber(text.trimmed().toStdString(), {0, true});
    if (!v || !std::isfinite(*v))
        return false;
    value = *v;
    return true;
}

QString formatNumber(double value)
{
    // The shortest text that reads back as this very double: a field shows
    // what the project holds, and OK without an edit writes back the same
    // value, not a rounded one. Fixed notation, which the fields read.
    char text[400];  // the largest double takes 309 digits
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return QString::fromLatin1(text, static_cast<int>(result.ptr - text));
}

QLabel* subscriptLabel(const QString& letter, const QString& subscript, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(subscript.isEmpty()
                       ? letter.toHtmlEscaped()
                       : QStringLiteral("%1<sub>%2</sub>").arg(letter.toHtmlEscaped(), subscript.toHtmlEscaped()));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QMessageBox::StandardButton askEstonian(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    const std::pair<QMessageBox::StandardButton, const char*> names[] = {
        {QMessageBox::Save, "&Salvesta"}, {QMessageBox::Discard, "Ä&ra salvesta"},
        {QMessageBox::Cancel, "Loobu"},   {QMessageBox::Yes, "&Jah"},
        {QMessageBox::No, "&Ei"},         {QMessageBox::Ok, "OK"},
    };
    for (const auto& [button, name] : names)
        if (QAbstractButton* b = box.button(button))
            b->setText(QString::fromUtf8(name));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

namespace {

// The widgets `wanted` picks, as they are seen: the others down each column,
// the columns from left to right, then the push buttons row by row.
std::vector<QWidget*> inVisibleOrder(QWidget* dialog, const std::function<bool(QWidget*)>& wanted)
{
    if (dialog->layout())
        dialog->layout()->activate();
    struct Placed {
        QWidget* widget;
        QPoint at;
    };
    std::vector<Placed> others, buttons;
    for (QWidget* w : dialog->findChildren<QWidget*>())
        if (wanted(w))
            (qobject_cast<QPushButton*>(w) ? buttons : others).push_back({w, w->mapTo(dialog, QPoint(0, 0))});
    std::stable_sort(others.begin(), others.end(), [](const Placed& a, const Placed& b) {
        return a.at.x() != b.at.x() ? a.at.x() < b.at.x() : a.at.y() < b.at.y();
    });
    std::stable_sort(buttons.begin(), buttons.end(), [](const Placed& a, const Placed& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    std::vector<QWidget*> widgets;
    for (const auto* list : {&others, &buttons})
        for (const Placed& p : *list)
            widgets.push_back(p.widget);
    return widgets;
}

}  // namespace

void tabInVisibleOrder(QWidget* dialog)
{
    const std::vector<QWidget*> order = inVisibleOrder(dialog, [](QWidget* w) {
        const bool field = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w);
        return (field || qobject_cast<QPushButton*>(w)) && (w->focusPolicy() & Qt::TabFocus);
    });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

namespace {

bool isRich(const QLabel* label)
{
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// An entity of rich text at `at` ("&amp;", "&#956;"): its length, or 0.
qsizetype entityLength(const QString& source, qsizetype at)
{
    qsizetype i = at + 1;
    if (i < source.size() && source[i] == u'#')
        ++i;
    const qsizetype nameStart = i;
    while (i < source.size() && i - nameStart < 10 && source[i].isLetterOrNumber() && source[i].unicode() < 128)
        ++i;
    return i > nameStart && i < source.size() && source[i] == u';' ? i - at + 1 : 0;
}

// One character as the user sees it, and where it stands in the source.
struct Shown {
    QChar c;
    qsizetype at;
};

// The characters of an item's text as they are shown: tags and Alt marks
// left out, an entity as one character, "&&" as "&". With `blankBeforeSubscript`
// a subscript follows a blank (at -1), as the program writes symbols in plain
// text.
std::vector<Shown> shownCharacters(const QString& source, bool rich, bool blankBeforeSubscript = false)
{
    std::vector<Shown> shown;
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (rich && source[i] == u'<') {
            const qsizetype close = source.indexOf(u'>', i);
            if (close < 0)
                break;
            if (blankBeforeSubscript && !shown.empty() && shown.back().c != u' ' &&
                source.mid(i, close - i + 1).compare(QStringLiteral("<sub>"), Qt::CaseInsensitive) == 0)
                shown.push_back({u' ', -1});
            i = close;
            continue;
        }
        if (source[i] == u'&') {
            if (const qsizetype n = rich ? entityLength(source, i) : 0) {
                const QString decoded = QTextDocumentFragment::fromHtml(source.mid(i, n)).toPlainText();
                shown.push_back({decoded.isEmpty() ? QChar(u' ') : decoded[0], i});
                i += n - 1;
                continue;
            }
            if (i + 1 < source.size() && source[i + 1] == u'&')
                ++i;  // "&&": an ampersand
            else
                continue;  // the Alt mark
        }
        shown.push_back({source[i], i});
    }
    return shown;
}

// The key an Alt mark before `c` gives: Qt compares them in upper case.
QChar keyOf(QChar c)
{
    return c.toUpper();
}

bool isLatinOrDigit(QChar c)
{
    const QChar l = c.toLower();
    return (l >= u'a' && l <= u'z') || (l >= u'0' && l <= u'9');
}

QString itemText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    return qobject_cast<QAbstractButton*>(w)->text();
}

}  // namespace

QString plainSymbol(const QString& text, bool rich)
{
    QString plain;
    for (const Shown& s : shownCharacters(text, rich, true))
        plain += s.c;
    plain = plain.trimmed();
    if (plain.endsWith(u':'))
        plain.chop(1);
    return plain.trimmed();
}

QString fieldSymbol(const QWidget* field)
{
    if (!field)
        return {};
    for (const QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field)
            return plainSymbol(label->text(), isRich(label));
    return {};
}

void giveAltLetters(QWidget* dialog)
{
    const std::vector<QWidget*> items = inVisibleOrder(dialog, [](QWidget* w) {
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->buddy() != nullptr;
        auto* button = qobject_cast<QAbstractButton*>(w);
        return button && !button->text().isEmpty() && button->text() != QStringLiteral("OK");
    });

    // Each item's letters, best first: the Latin letters and digits of its
    // text, then its other letters (µ, ψ, õ), each in the order of the text.
    struct Item {
        std::vector<Shown> candidates;
        int chosen = -1;  // index into candidates
    };
    std::vector<Item> list(items.size());
    std::map<QChar, std::size_t> owner;  // key → item
    for (std::size_t n = 0; n < items.size(); ++n) {
        const QString source = itemText(items[n]);
        const QKeySequence marked = QKeySequence::mnemonic(source);
        if (!marked.isEmpty()) {
            // Already marked: that letter is the item's.
            owner[keyOf(QChar(static_cast<char16_t>(marked[0].key())))] = n;
            list[n].chosen = -2;
            continue;
        }
        auto* label = qobject_cast<QLabel*>(items[n]);
        const std::vector<Shown> shown = shownCharacters(source, label && isRich(label));
        for (const bool latin : {true, false})
            for (const Shown& s : shown)
                if (s.c.isLetterOrNumber() && isLatinOrDigit(s.c) == latin &&
                    std::none_of(list[n].candidates.begin(), list[n].candidates.end(),
                                 [&](const Shown& c) { return keyOf(c.c) == keyOf(s.c); }))
                    list[n].candidates.push_back(s);
    }

    // A matching of items to letters (augmenting paths): an item takes a free
    // letter where it has one, else one that another item can give up.
    std::function<bool(std::size_t, std::set<QChar>&)> place = [&](std::size_t n, std::set<QChar>& seen) {
        std::vector<Shown>& candidates = list[n].candidates;
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t c = 0; c < candidates.size(); ++c) {
                const QChar key = keyOf(candidates[c].c);
                const auto taken = owner.find(key);
                const bool free = taken == owner.end();
                if (pass == 0 ? !free : free || seen.count(key) || list[taken->second].chosen == -2)
                    continue;
                if (pass == 1) {
                    seen.insert(key);
                    if (!place(taken->second, seen))
                        continue;
                }
                if (list[n].chosen >= 0)
                    owner.erase(keyOf(candidates[static_cast<std::size_t>(list[n].chosen)].c));
                owner[key] = n;
                list[n].chosen = static_cast<int>(c);
                return true;
            }
        }
        return false;
    };
    for (std::size_t n = 0; n < items.size(); ++n) {
        if (list[n].chosen != -1)
            continue;
        std::set<QChar> seen;
        place(n, seen);
    }

    for (std::size_t n = 0; n < items.size(); ++n) {
        if (list[n].chosen < 0)
            continue;  // marked already, or no letter left (the dialog's texts must change)
        QString marked = itemText(items[n]);
        marked.insert(list[n].candidates[static_cast<std::size_t>(list[n].chosen)].at, u'&');
        if (auto* label = qobject_cast<QLabel*>(items[n]))
            label->setText(marked);
        else
            qobject_cast<QAbstractButton*>(items[n])->setText(marked);
    }
}

QString unitOf(const char* name)
{
    return QString::fromUtf8(inputField(name).unit);
}

QString notANumberMessage(const QString& symbol)
{
    return QStringLiteral("%1: sisestage arv, nt 2 500,5.").arg(symbol);
}

QString outOfRangeMessage(const QString& symbol, const InputField& field, double value)
{
    const InputRange& r = field.range;
    auto number = [](double v) { return QString::fromStdString(estonianNumber(v)); };
    QString limit;
    if (r.low == InputRange::atLeastLow && r.high == InputRange::atMostHigh)
        limit = QStringLiteral("vahemikus %1…%2").arg(number(r.lowValue), number(r.highValue));
    // One limit, the one crossed: "vahemikus 0…10" would let 0 in where only
    // more than 0 is allowed.
    else if (r.low == InputRange::aboveLow && !(value > r.lowValue))
        limit = QStringLiteral("suurem kui ") + number(r.lowValue);
    else if (r.low == InputRange::atLeastLow && !(value >= r.lowValue))
        limit = QStringLiteral("vähemalt ") + number(r.lowValue);
    else if (r.high == InputRange::belowHigh)
        limit = QStringLiteral("väiksem kui ") + number(r.highValue);
    else
        limit = QStringLiteral("kõige rohkem ") + number(r.highValue);
    const QString unit = *field.unit ? QStringLiteral(" ") + QString::fromUtf8(field.unit) : QString();
    return QStringLiteral("%1 peab olema %2%3.").arg(symbol, limit, unit);
}

void showAsReadOnly(QLineEdit* edit)
{
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
}

void enableField(QWidget* field, bool enabled)
{
    field->setEnabled(enabled);
    for (QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field)
            label->setEnabled(enabled);
}

QString unfitGradeMessage(const ProjectRecord& trial)
{
    const std::optional<Words> why = gradeRefusal(trial);
    return why ? QString::fromStdString(why->et) + QStringLiteral(".") : QString();
}

bool refuseUnfitGrade(QWidget* dialog, const ProjectRecord& trial)
{
    const QString why = unfitGradeMessage(trial);
    if (why.isEmpty())
        return false;
    QMessageBox::warning(dialog, dialog->windowTitle(), why);
    return true;
}

NumberDialog::NumberDialog(const QString& title, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
}

namespace {

// What a line edit keeps for itself besides its text margins: Qt's
// horizontal margin of 2 pixels on each side.
constexpr int lineEditPadding = 4;

QStyleOptionFrame frameOption(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

}  // namespace

void fitWidthTo(QLineEdit* edit, const QString& text)
{
    const QMargins margins = edit->textMargins();
    const QSize contents(edit->fontMetrics().horizontalAdvance(text) + lineEditPadding + margins.left() +
                             margins.right() + 1,
                         edit->fontMetrics().height());
    const QStyleOptionFrame option = frameOption(edit);
    edit->setMinimumWidth(edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, edit).width());
}

bool showsWhole(const QLineEdit* edit)
{
    const QStyleOptionFrame option = frameOption(edit);
    const QRect inside = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return inside.width() - margins.left() - margins.right() - lineEditPadding >=
           edit->fontMetrics().horizontalAdvance(edit->text());
}

QLineEdit* NumberDialog::addNumber(double* value, const QString& tooltip)
{
    auto* edit = new QLineEdit(this);
    edit->setAlignment(Qt::AlignCenter);
    edit->setToolTip(tooltip);
    fitWidthTo(edit);
    fields_.push_back({edit, value});
    edit->setText(formatNumber(*value));
    return edit;
}

QLineEdit* NumberDialog::addInput(ProjectRecord& values, const char* name, const QString& tooltip)
{
    const InputField& field = inputField(name);
    QLineEdit* edit = addNumber(&(values.*field.number), tooltip);
    inputs_.push_back({&field, edit});
    inputValues_ = &values;
    return edit;
}

void NumberDialog::copyInputs(const ProjectRecord& values, ProjectRecord& project) const
{
    for (const Input& input : inputs_) {
        const double value = values.*input.field->number;
        project.*input.field->number = input.field->magnitude ? std::fabs(value) : value;
    }
}

std::pair<QLineEdit*, QString> NumberDialog::inputOutOfRange(const ProjectRecord& values) const
{
    for (const Input& input : inputs_) {
        const InputField& f = *input.field;
        if (!f.range.contains(values.*f.number))
            return {input.edit, outOfRangeMessage(fieldSymbol(input.edit), f, values.*f.number)};
    }
    return {nullptr, QString()};
}

void NumberDialog::relevantWhile(QWidget* field, std::function<bool()> relevant)
{
    rules_.push_back({field, std::move(relevant)});
}

void NumberDialog::enableFields()
{
    for (const Rule& rule : rules_)
        enableField(rule.field, rule.relevant());
}

void NumberDialog::showNumbers()
{
    for (const Field& f : fields_)
        f.edit->setText(formatNumber(*f.value));
}

QLineEdit* NumberDialog::takeNumbers()
{
    std::vector<double> read;
    for (const Field& f : fields_) {
        double v = 0;
        if (!parseNumber(f.edit->text(), v))
            return f.edit;
        read.push_back(v);
    }
    for (std::size_t i = 0; i < fields_.size(); ++i)
        *fields_[i].value = read[i];
    return nullptr;
}

bool NumberDialog::takeValues()
{
    if (QLineEdit* bad = takeNumbers()) {
        QMessageBox::warning(this, windowTitle(), notANumberMessage(fieldSymbol(bad)));
        bad->setFocus();
        bad->selectAll();
        return false;
    }
    // A value that would make the report meaningless is refused by name.
    if (inputValues_) {
        if (const auto [field, why] = inputOutOfRange(*inputValues_); field) {
            QMessageBox::warning(this, windowTitle(), why);
            enableField(field, true);  // a field the dialog's choices disable must be put right all the same
            field->setFocus();
            field->selectAll();
            return false;
        }
    }
    return true;
}

void NumberDialog::accept()
{
    if (takeValues())
        QDialog::accept();
}

void NumberDialog::addButtons(QGridLayout* grid, int row, int columnSpan)
{
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Loobu"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &NumberDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NumberDialog::reject);
    grid->addWidget(buttons, row, 0, 1, columnSpan);
}

}  // namespace rivo
