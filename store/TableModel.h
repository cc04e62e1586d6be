#pragma once
// A grid's view of a table in its current order. Rows are fetched in blocks as
// the grid asks for them, never all at once, so 100,000 clients scroll
// smoothly. The row being edited shows its pending values. The model follows
// the table: currentRow() is the table's current row and currentRowChanged is
// emitted when it moves; setCurrentRow(row) moves the table (for a click in the
// grid). An inserted row not yet posted is not shown until it is posted.
#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include "store/Table.h"

namespace zevavir::store {

class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // fields: the columns, by field name; titles default to the field names.
    TableModel(Table* table, const QStringList& fields, QObject* parent = nullptr);

    void setColumnTitle(int column, const QString& title);
    Table* table() const { return m_table; }
    int currentRow() const;                 // -1 when the table has no stored current row
    void setCurrentRow(int row);            // moves the table's cursor

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    void currentRowChanged(int row);

private:
    void reload();
    void followCursor();
    const Table::Row* rowAt(int row) const;

    QPointer<Table> m_table;
    QStringList m_fields;
    QVector<int> m_fieldIndexes;
    QStringList m_titles;
    int m_count = 0;
    int m_current = -1;
    static constexpr int kBlock = 128;
    mutable QHash<int, QVector<Table::Row>> m_blocks;  // block number -> rows
};

}  // namespace zevavir::store
