#pragma once
// Edits, drop-downs and memos bound to a field of the current row of a table:
// they show the row's value whenever the row or the value changes, and what
// the user types goes into the row at once (putting it into edit state), so
// every window bound to the same table shows the same values.
#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace zevavir {

class Messages;
namespace store {
class Table;
}

class FieldBinding : public QObject {
    Q_OBJECT
public:
    // The binding lives as long as the control.
    static FieldBinding* bind(QLineEdit* edit, store::Table* table, const QString& field, Messages* messages);
    static FieldBinding* bind(QComboBox* combo, store::Table* table, const QString& field, Messages* messages);
    static FieldBinding* bind(QPlainTextEdit* memo, store::Table* table, const QString& field, Messages* messages);

    QString field() const { return field_; }
    // Shows the field's value again (after the table was opened or moved).
    void refresh();
    // True while the binding itself is putting a value into the control.
    bool refreshing() const { return refreshing_; }

    // Writes text into the field as the user's typing does; answers false
    // after showing the table layer's message.
    bool write(const QString& text);

private:
    FieldBinding(QObject* control, store::Table* table, QString field, Messages* messages);
    QString currentValue() const;
    void show(const QString& text);

    QObject* control_;
    store::Table* table_;
    QString field_;
    Messages* messages_;
    bool refreshing_ = false;
};

}  // namespace zevavir
