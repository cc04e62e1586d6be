#pragma once
// The maintenance screens' grid over one open table. It follows the table's
// current row both ways (a lookup elsewhere moves the highlighted row; a click
// moves the table), shows the row being edited with its pending values and a
// row being inserted as the last line, and writes what is typed into a cell
// straight into the row. With autoEdit off, typing edits nothing until the
// row is put into edit (or insert) state by the navigator.
#include <QTableView>

#include "store/TableModel.h"

namespace zevavir {

class Messages;

class TableGridModel : public store::TableModel {
    Q_OBJECT
public:
    TableGridModel(store::Table* table, const QStringList& fields, bool autoEdit, QObject* parent = nullptr);

    // The row of the grid that stands for the table's current row (the
    // pending inserted row while inserting); -1 when none.
    int cursorRow() const;
    // The grid shows a pending inserted row (follows the table's Insert state).
    bool inserting() const { return inserting_; }
    // True while the pending inserted row is being added to or taken from the grid.
    bool restructuring() const { return restructuring_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The row indicator: ▶ on the current row, I while it is edited, * on
    // the row being inserted; nothing on the others.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Throws store::StoreError as the table does.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void cursorRowChanged(int row);

private:
    void stateChanged();
    bool tableInserting() const;
    QStringList fields_;
    bool autoEdit_;
    bool inserting_ = false;
    bool restructuring_ = false;
};

class TableGrid : public QTableView {
    Q_OBJECT
public:
    // messages: where the table layer's refusals are shown.
    TableGrid(store::Table* table, const QStringList& fields, const QStringList& titles, bool autoEdit,
              Messages* messages, QWidget* parent = nullptr);

    TableGridModel* gridModel() const { return model_; }
    store::Table* table() const { return model_->table(); }

private:
    void followTable(int row);
    void rowClicked(const QModelIndex& current);
    void report(const QString& message);

    TableGridModel* model_;
    Messages* messages_;
    bool following_ = false;
};

}  // namespace zevavir
