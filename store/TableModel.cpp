/*
 * Presents a Table to Qt views as a flat grid of the chosen fields. Stored rows are fetched in
 * blocks of kBlock through Table::rows and cached by block number. The table's signals keep the
 * model in step: contentChanged drops the cache and re-reads the count, currentChanged moves the
 * highlighted row, and valueChanged and stateChanged repaint that row.
 */
#include "store/TableModel.h"

namespace zevavir::store {

// Field positions are looked up once. Column titles start as the field names, and data() shows
// nothing in a column whose position is negative.
TableModel::TableModel(Table* table, const QStringList& fields, QObject* parent)
    : QAbstractTableModel(parent), m_table(table), m_fields(fields), m_titles(fields) {
    for (const QString& f : fields)
        m_fieldIndexes << table->schema().indexOf(f);
    connect(table, &Table::contentChanged, this, &TableModel::reload);
    connect(table, &Table::currentChanged, this, &TableModel::followCursor);
    connect(table, &Table::valueChanged, this, [this](const QString&) {
        if (m_current >= 0)
            emit dataChanged(index(m_current, 0), index(m_current, columnCount() - 1));
    });
    connect(table, &Table::stateChanged, this, [this](State) {
        if (m_current >= 0)
            emit dataChanged(index(m_current, 0), index(m_current, columnCount() - 1));
    });
    reload();
}

void TableModel::setColumnTitle(int column, const QString& title) {
    if (column < 0 || column >= m_titles.size())
        return;
    m_titles[column] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

// The row count is 0 while the table is closed. followCursor runs after the reset because the
// current row may have moved with the new content.
void TableModel::reload() {
    beginResetModel();
    m_blocks.clear();
    m_count = (m_table && m_table->isOpen()) ? m_table->recordCount() : 0;
    endResetModel();
    followCursor();
}

void TableModel::followCursor() {
    // An inserted row is not stored and has no grid row, so none is current in Insert state.
    // currentRowChanged is emitted only when the row differs.
    const int row = (m_table && m_table->isOpen() && m_table->state() != State::Insert) ? m_table->recNo() : -1;
    if (row == m_current)
        return;
    m_current = row;
    emit currentRowChanged(row);
}

int TableModel::currentRow() const {
    return m_current;
}

// Rows outside 0..count-1, or a closed table, are ignored rather than clamped by the table.
void TableModel::setCurrentRow(int row) {
    if (m_table && m_table->isOpen() && row >= 0 && row < m_count)
        m_table->moveTo(row);
}

int TableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_count;
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_fields.size();
}

const Table::Row* TableModel::rowAt(int row) const {
    // Row r lies in block r / kBlock at offset r % kBlock. Past 256 cached blocks the whole cache
    // is dropped, not just the oldest blocks.
    const int block = row / kBlock;
    auto it = m_blocks.find(block);
    if (it == m_blocks.end()) {
        // A grid asks for the rows it shows; keep a few hundred blocks at most
        // so a long scroll through 100,000 rows does not pile them all up.
        if (m_blocks.size() > 256)
            m_blocks.clear();
        QVector<Table::Row> rows;
        try {
            rows = m_table->rows(block * kBlock, kBlock);
        } catch (const StoreError&) {
            // Rows on a damaged page show empty: painting must never throw,
            // and the table has said why it is read-only.
        }
        // A failed fetch caches an empty block, so its rows return nullptr and are not fetched
        // again until reload.
        it = m_blocks.insert(block, rows);
    }
    const int offset = row % kBlock;
    return offset < it->size() ? &(*it)[offset] : nullptr;
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_table || !m_table->isOpen() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const int field = m_fieldIndexes.value(index.column(), -1);
    if (field < 0)
        return {};
    // Only Edit state shows pending values here. Insert state leaves no current grid row.
    if (index.row() == m_current && m_table->state() == State::Edit)
        return m_table->value(field);  // pending values of the row being edited
    const Table::Row* row = rowAt(index.row());
    return row ? row->values.value(field) : QVariant();
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_titles.value(section);
    // Row headers count from 1: section 0 shows 1.
    return section + 1;
}

}  // namespace zevavir::store
