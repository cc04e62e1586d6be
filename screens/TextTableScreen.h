#pragma once
// What the two text table screens share: a navigator, a grid of No, Key1 and
// key2, the memo bound to the current row's `memo` (the text the reports
// print), and two scratch memos that are bound to nothing and never saved.
// Both work on an open text table shared with the text lookup, so a lookup
// moves the row they show and posts a pending edit by that move.
#include <QWidget>

class QPlainTextEdit;

namespace zevavir {

class DBNavigator;
class Messages;
class TableGrid;
namespace store {
class Table;
}

class TextTableScreen : public QWidget {
    Q_OBJECT
public:
    DBNavigator* DBNavigator1 = nullptr;
    TableGrid* DBGrid1 = nullptr;
    QPlainTextEdit* DBMemo1 = nullptr;
    QPlainTextEdit* WorkMemo = nullptr;
    QPlainTextEdit* WorkMemo2 = nullptr;

    store::Table* table() const { return table_; }

protected:
    TextTableScreen(store::Table* table, Messages* messages, QWidget* parent);
    Messages* messages() const { return messages_; }
    void report(const QString& message);

private:
    store::Table* table_;
    Messages* messages_;
};

}  // namespace zevavir
