#pragma once
// The mansion list: a reference card with one row per mansion number (name
// and one-line characterisation); a click on a row shows that mansion's
// classical source passage in the memo below. Filled once at creation.
#include <QWidget>

class QPlainTextEdit;
class QTableWidget;

namespace zevavir {

class TRunaForm : public QWidget {
    Q_OBJECT
public:
    explicit TRunaForm(QWidget* parent = nullptr);

    QTableWidget* SG = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // Shows the source passage of row `row` [1, 28] in the memo.
    void SGClick(int row);

    static constexpr int kRowHeight = 21;
};

}  // namespace zevavir
