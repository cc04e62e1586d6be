#pragma once
// Edits, drop-downs and memos bound to a field of the current row of a table:
// they show the row's value whenever the row or the value changes, and every
// change of the control's text (keys, input-method commits, paste, the
// accessibility interface) goes into the row at once (putting it into edit
// state), so every window bound to the same table shows the same values.
//
// A control is never rewritten by the refresh its own write causes, and a
// refresh that does change a control keeps its cursor and selection.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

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

    // A check run when the user has finished with the control (Enter, focus
    // leaving it, an item picked): answers the text to store (perhaps put
    // into its usual form), or nothing after telling the user why; then the
    // value the row had before the editing comes back.
    using Settle = std::function<std::optional<QString>(const QString& text)>;
    void setSettle(Settle settle) { settle_ = std::move(settle); }
    // Runs the check on what the control holds now (also used before a save).
    // Answers false when the text was refused.
    bool settle();

private:
    FieldBinding(QObject* control, store::Table* table, QString field, Messages* messages);
    QString currentValue() const;
    QString controlText() const;
    void show(const QString& text);
    void userChanged(const QString& text);

    QObject* control_;
    store::Table* table_;
    QString field_;
    Messages* messages_;
    bool refreshing_ = false;
    bool writing_ = false;
    bool settling_ = false;
    Settle settle_;
    QString before_;  // the row's value when the current editing began
};

}  // namespace zevavir
