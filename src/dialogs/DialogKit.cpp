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
#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace rivo {

bool parseNumber(const QString& text, double& value)
{
    std::string s = text.trimmed().toStdString();
    std::replace(s.begin(), s.end(), ',', '.');
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (first != last && *first == '+')
        ++first;
    double v = 0;
    const auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last || first == last || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

QString formatNumber(double value)
{
    // The shortest text that reads back as this very double: a field shows
    // what the project holds, and OK without an edit writes back the same
    // value, not a rounded one.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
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

// Where in `source` the visible character number `index` stands: tags are
// skipped in rich text, an entity counts as one character.
int sourceIndex(const QString& source, bool rich, int index)
{
    int visible = 0;
    for (int i = 0; i < source.size(); ++i) {
        if (rich && source[i] == '<') {
            i = source.indexOf('>', i);
            if (i < 0)
                return -1;
            continue;
        }
        if (visible++ == index)
            return i;
        if (rich && source[i] == '&') {
            const int end = source.indexOf(';', i);
            if (end > i)
                i = end;
        }
    }
    return -1;
}

QString visibleText(const QString& source, bool rich)
{
    if (!rich)
        return source;
    QString text;
    for (int i = 0; sourceIndex(source, true, i) >= 0; ++i)
        text += source[sourceIndex(source, true, i)];
    return text;
}

}  // namespace

void giveAltLetters(QWidget* dialog)
{
    const std::vector<QWidget*> items = inVisibleOrder(dialog, [](QWidget* w) {
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->buddy() != nullptr;
        auto* button = qobject_cast<QAbstractButton*>(w);
        return button && !button->text().isEmpty() && button->text() != QStringLiteral("OK");
    });

    auto textOf = [](QWidget* w) {
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        return qobject_cast<QAbstractButton*>(w)->text();
    };
    auto isRich = [](QWidget* w) {
        auto* label = qobject_cast<QLabel*>(w);
        return label && label->textFormat() == Qt::RichText;
    };
    QString used;  // letters taken, lower case
    for (QWidget* item : items) {
        const QKeySequence taken = QKeySequence::mnemonic(textOf(item));
        if (!taken.isEmpty())
            used += QKeySequence(taken[0].key()).toString().toLower();
    }
    for (QWidget* item : items) {
        const QString source = textOf(item);
        if (!QKeySequence::mnemonic(source).isEmpty())
            continue;
        const bool rich = isRich(item);
        const QString visible = visibleText(source, rich);
        auto latin = [&](int i) {
            const QChar c = visible[i].toLower();
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        };
        // A free letter; when the text has none left, its first letter all the
        // same: Qt then moves between the items sharing it on each press.
        int chosen = -1;
        for (int i = 0; i < visible.size() && chosen < 0; ++i)
            if (latin(i) && !used.contains(visible[i].toLower()))
                chosen = i;
        for (int i = 0; i < visible.size() && chosen < 0; ++i)
            if (latin(i))
                chosen = i;
        if (chosen < 0)
            continue;
        QString marked = source;
        marked.insert(sourceIndex(source, rich, chosen), '&');
        if (auto* label = qobject_cast<QLabel*>(item))
            label->setText(marked);
        else
            qobject_cast<QAbstractButton*>(item)->setText(marked);
        used += visible[chosen].toLower();
    }
}

QString unitOf(const char* name)
{
    return QString::fromUtf8(inputField(name).unit);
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
        if (!f.range.contains(values.*f.number)) {
            const QString unit = *f.unit ? QStringLiteral(" ") + QString::fromUtf8(f.unit) : QString();
            return {input.edit, QStringLiteral("%1 peab olema %2%3.")
                                    .arg(QString::fromUtf8(f.label), QString::fromStdString(f.range.estonian()), unit)};
        }
    }
    return {nullptr, QString()};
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
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Sisestage arv."));
        bad->setFocus();
        bad->selectAll();
        return false;
    }
    // A value that would make the report meaningless is refused by name.
    if (inputValues_) {
        if (const auto [field, why] = inputOutOfRange(*inputValues_); field) {
            QMessageBox::warning(this, windowTitle(), why);
            field->setEnabled(true);  // a field the dialog's choices disable must be put right all the same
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
