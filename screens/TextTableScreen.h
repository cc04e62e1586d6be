#pragma once
// What the two text table screens share: a navigator, a grid of No, Key1 and
// key2, the memo bound to the current row's `memo` (the text the reports
// print), and two scratch memos that are bound to nothing and never saved.
// Both work on an open text table shared with the text lookup, so a lookup
// moves the row they show and posts a pending edit by that move.
#include <QWidget>
#include <functional>

class QLabel;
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
    // Whether the entry fits the booklet box it prints in, measured as the
    // booklet lays it out; updated as the practitioner types.
    QLabel* fitLabel = nullptr;

    store::Table* table() const { return table_; }

    // The current entry does not fit its box (false for a Key1 the booklet never prints).
    bool entryIsTooLong() const;
    // A yes/no question; a message box by default.
    void setQuestion(std::function<bool(const QString&)> question) { question_ = std::move(question); }

protected:
    TextTableScreen(store::Table* table, Messages* messages, QWidget* parent);
    Messages* messages() const { return messages_; }
    void report(const QString& message);

private:
    void updateFit();
    QString fitText(bool* tooLong) const;
    bool confirmLongEntry();
    std::function<bool(const QString&)> question_;
    store::Table* table_;
    Messages* messages_;
};

}  // namespace zevavir
