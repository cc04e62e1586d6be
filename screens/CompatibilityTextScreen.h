#pragma once
// The editing screen of the compatibility readings (aisyo/bunsyo.db). Its
// keys are fixed: the list on the left holds every reading the program asks
// for and cannot be changed; the memo is bound to the chosen row's text as in
// the other text table screens (a move or 登録 posts it), and a line under it
// says whether the text fits its box on the compatibility sheet. The table is
// open while the screen is shown.
#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zevavir {

struct ProgramContext;
namespace store {
class TextTable;
}

class TCompatibilityTextScreen : public QWidget {
    Q_OBJECT
public:
    explicit TCompatibilityTextScreen(ProgramContext& ctx, QWidget* parent = nullptr);
    ~TCompatibilityTextScreen() override;

    QListWidget* keys = nullptr;
    QPlainTextEdit* DBMemo1 = nullptr;
    QLabel* fitLine = nullptr;
    QPushButton* saveButton = nullptr;

    // Opens the table (once) and shows the first key's text; false, with a
    // message, when the table cannot be opened.
    bool openTable();
    // Moves to the row of the key at `row` of the list (a missing row is
    // added with its key and an empty text).
    void chooseKey(int row);
    // Posts the pending edit; false, with a message, when refused.
    bool save();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showFit();
    void closeTable();

    ProgramContext& ctx_;
    std::unique_ptr<store::TextTable> table_;
};

// Shows the screen (made on first use and kept among the program's windows).
TCompatibilityTextScreen* showCompatibilityTextScreen(ProgramContext& context);

}  // namespace zevavir
