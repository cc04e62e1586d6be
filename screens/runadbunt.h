#pragma once
// The mansion table screen: browse, search and correct the date-to-mansion
// table the diagnosis reads. It works on the one open mansion table, so a
// lookup moves the row it shows; the grid edits only after the navigator's
// edit (or insert) and stores through its post.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zevavir {

class DBNavigator;
class Messages;
class TableGrid;
class TRunaForm;
namespace store {
class Table;
}

class Trunadbfrm : public QWidget {
    Q_OBJECT
public:
    // table: the open mansion table (may be closed when it could not be
    // opened: the screen then stays empty). runaForm: the mansion list the
    // "27宿表示" button shows.
    Trunadbfrm(store::Table* table, TRunaForm* runaForm, Messages* messages, QWidget* parent = nullptr);

    DBNavigator* CaptionDBNavi1 = nullptr;
    TableGrid* DBGrid1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;   // 検索
    QPushButton* Button2 = nullptr;   // 27宿表示
    QLabel* Label1 = nullptr;         // 参考（一覧表）
    QPlainTextEdit* Memo1 = nullptr;  // the numbering for reference

    void Button1Click();  // nearest row on yymmdd
    void Button2Click();  // the mansion list at the top right of the screen

    // "参考資料", then "昴 1" .. "胃 28" with an empty line for 20.
    static QString referenceText();

private:
    store::Table* table_;
    TRunaForm* runaForm_;
    Messages* messages_;
};

}  // namespace zevavir
