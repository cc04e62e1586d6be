#include "app/FieldBinding.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/WidgetMessages.h"
#include "store/Table.h"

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
    connect(edit, &QLineEdit::textEdited, b, [b](const QString& t) { b->write(t); });
    b->refresh();
    return b;
}

FieldBinding* FieldBinding::bind(QComboBox* combo, store::Table* table, const QString& field, Messages* messages)
{
    auto* b = new FieldBinding(combo, table, field, messages);
    // Picking an item and typing into an editable list both count as input.
    connect(combo, &QComboBox::currentTextChanged, b, [b](const QString& t) {
        if (!b->refreshing())
            b->write(t);
    });
    b->refresh();
    return b;
}

FieldBinding* FieldBinding::bind(QPlainTextEdit* memo, store::Table* table, const QString& field, Messages* messages)
{
    auto* b = new FieldBinding(memo, table, field, messages);
    connect(memo, &QPlainTextEdit::textChanged, b, [b, memo] {
        if (!b->refreshing())
            b->write(memo->toPlainText());
    });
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

void FieldBinding::refresh()
{
    show(currentValue());
}

void FieldBinding::show(const QString& text)
{
    refreshing_ = true;
    if (auto* e = qobject_cast<QLineEdit*>(control_)) {
        if (e->text() != text)
            e->setText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(control_)) {
        const int i = c->findText(text);
        if (i >= 0 && c->currentIndex() != i)
            c->setCurrentIndex(i);
        if (c->isEditable()) {
            if (c->currentText() != text)
                c->setEditText(text);
        } else if (i < 0) {
            c->setCurrentIndex(-1);
        }
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(control_)) {
        if (m->toPlainText() != text)
            m->setPlainText(text);
    }
    refreshing_ = false;
}

bool FieldBinding::write(const QString& text)
{
    if (!table_->isOpen())
        return false;
    try {
        const bool noRow = table_->isEmpty() && table_->state() != store::State::Insert;
        if (!noRow && table_->text(field_) == text)
            return true;
        table_->setValue(field_, text);
        return true;
    } catch (const store::StoreError& e) {
        if (messages_)
            showMessage(*messages_, e.message());
        refresh();
        return false;
    }
}

}  // namespace zevavir
