#include "app/FieldBinding.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/WidgetMessages.h"
#include "store/Table.h"
#include "widgets/TextRefresh.h"

namespace zevavir {

FieldBinding::FieldBinding(QObject* control, store::Table* table, QString field, Messages* messages)
    : QObject(control), control_(control), table_(table), field_(std::move(field)), messages_(messages)
{
    connect(table_, &store::Table::currentChanged, this, &FieldBinding::refresh);
    connect(table_, &store::Table::stateChanged, this, &FieldBinding::refresh);
    connect(table_, &store::Table::valueChanged, this, [this](const QString& f) {
        if (f.compare(field_, Qt::CaseInsensitive) == 0)
            refresh();
    });
}

FieldBinding* FieldBinding::bind(QLineEdit* edit, store::Table* table, const QString& field, Messages* messages)
{
    auto* b = new FieldBinding(edit, table, field, messages);
    // textChanged, not textEdited: a text set through the accessibility
    // interface is input too. The binding's own refreshes are told apart.
    connect(edit, &QLineEdit::textChanged, b, &FieldBinding::userChanged);
    connect(edit, &QLineEdit::editingFinished, b, [b] { b->settle(); });
    b->refresh();
    return b;
}

FieldBinding* FieldBinding::bind(QComboBox* combo, store::Table* table, const QString& field, Messages* messages)
{
    auto* b = new FieldBinding(combo, table, field, messages);
    // Picking an item and typing into an editable list both count as input.
    connect(combo, &QComboBox::currentTextChanged, b, &FieldBinding::userChanged);
    connect(combo, &QComboBox::activated, b, [b](int) { b->settle(); });
    if (QLineEdit* line = combo->lineEdit())
        connect(line, &QLineEdit::editingFinished, b, [b] { b->settle(); });
    b->refresh();
    return b;
}

FieldBinding* FieldBinding::bind(QPlainTextEdit* memo, store::Table* table, const QString& field, Messages* messages)
{
    auto* b = new FieldBinding(memo, table, field, messages);
    connect(memo, &QPlainTextEdit::textChanged, b, [b, memo] { b->userChanged(memo->toPlainText()); });
    b->refresh();
    return b;
}

QString FieldBinding::currentValue() const
{
    if (!table_->isOpen() || (table_->isEmpty() && table_->state() != store::State::Insert))
        return {};
    try {
        return table_->text(field_);
    } catch (const store::StoreError&) {
        return {};
    }
}

QString FieldBinding::controlText() const
{
    if (auto* e = qobject_cast<QLineEdit*>(control_))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(control_))
        return c->currentText();
    if (auto* m = qobject_cast<QPlainTextEdit*>(control_))
        return m->toPlainText();
    return {};
}

void FieldBinding::refresh()
{
    // The refresh caused by this control's own write would hand it the value
    // it already holds, or an older one: leave the control alone.
    if (writing_)
        return;
    const QString value = currentValue();
    show(value);
    if (!table_->isOpen() || table_->state() == store::State::Browse || !table_->isModified())
        before_ = value;
}

void FieldBinding::show(const QString& text)
{
    refreshing_ = true;
    if (auto* e = qobject_cast<QLineEdit*>(control_)) {
        replaceText(e, text);
    } else if (auto* c = qobject_cast<QComboBox*>(control_)) {
        const int i = c->findText(text);
        if (c->isEditable()) {
            // A text that is no item selects none, so the list never keeps
            // the item of the row shown before.
            if (c->currentIndex() != i && (i >= 0 || c->currentText() != text))
                c->setCurrentIndex(i);
            if (c->currentText() != text)
                replaceText(c->lineEdit(), text);
        } else if (c->currentIndex() != i) {
            c->setCurrentIndex(i);
        }
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(control_)) {
        replaceText(m, text);
    }
    refreshing_ = false;
}

void FieldBinding::userChanged(const QString& text)
{
    if (refreshing_ || settling_)
        return;
    write(text);
}

bool FieldBinding::write(const QString& text)
{
    if (!table_->isOpen())
        return false;
    try {
        const bool noRow = table_->isEmpty() && table_->state() != store::State::Insert;
        if (!noRow && table_->text(field_) == text)
            return true;
        writing_ = true;
        table_->setValue(field_, text);
        writing_ = false;
        // Whatever the table made of it (normally the very text) is shown
        // without moving the cursor.
        show(currentValue());
        return true;
    } catch (const store::StoreError& e) {
        writing_ = false;
        if (messages_)
            showMessage(*messages_, e.message());
        refresh();
        return false;
    }
}

bool FieldBinding::settle()
{
    if (!settle_ || settling_ || !table_->isOpen())
        return true;
    const QString text = controlText();
    if (text == before_)
        return true;  // nothing new since the row was shown
    settling_ = true;
    const std::optional<QString> settled = settle_(text);
    settling_ = false;
    if (!settled) {
        write(before_);
        show(currentValue());
        return false;
    }
    write(*settled);
    show(currentValue());
    before_ = *settled;
    return true;
}

}  // namespace zevavir
