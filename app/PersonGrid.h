#pragma once
// The register's grid: five columns over the person table, fetched lazily,
// drawing its own cells (the focused cell white with black bold text, the
// others white on dark indigo, headers on navy) and following the table's
// current row both ways.
#include <QTableView>

namespace zevavir {

class Messages;
namespace store {
class Table;
class TableModel;
}  // namespace store

class PersonGrid : public QTableView {
    Q_OBJECT
public:
    PersonGrid(store::Table* table, Messages* messages, QWidget* parent = nullptr);
    store::TableModel* tableModel() const { return model_; }

    static const QColor& cellColor();    // dark indigo
    static const QColor& headerColor();  // navy

private:
    void followTable(int row);
    store::TableModel* model_;
    Messages* messages_;
    bool following_ = false;
};

}  // namespace zevavir
