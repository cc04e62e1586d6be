#include "screens/TableGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "app/WidgetMessages.h"
#include "widgets/TextRefresh.h"

namespace zevavir {

using store::State;

TableGridModel::TableGridModel(store::Table* table, const QStringList& fields, bool autoEdit, QObject* parent)
    : store::TableModel(table, fields, parent), fields_(fields), autoEdit_(autoEdit)
{
    connect(this, &store::TableModel::currentRowChanged, this, [this] {
        emit cursorRowChanged(cursorRow());
        if (rowCount() > 0)
            emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    });
    connect(table, &store::Table::stateChanged, this, &TableGridModel::stateChanged);
    connect(table, &store::Table::valueChanged, this, [this](const QString&) {
        if (inserting()) {
            const int row = cursorRow();
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        }
    });
    inserting_ = tableInserting();
}

bool TableGridModel::tableInserting() const
{
    return table() && table()->isOpen() && table()->state() == State::Insert;
}

int TableGridModel::cursorRow() const
{
    return inserting() ? store::TableModel::rowCount() : currentRow();
}

int TableGridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return store::TableModel::rowCount() + (inserting() ? 1 : 0);
}

void TableGridModel::stateChanged()
{
    // The pending inserted row is shown as an extra last line while it exists.
    const bool now = tableInserting();
    if (now != inserting_) {
        const int row = store::TableModel::rowCount();
        restructuring_ = true;
        if (now) {
            beginInsertRows({}, row, row);
            inserting_ = now;
            endInsertRows();
        } else {
            beginRemoveRows({}, row, row);
            inserting_ = now;
            endRemoveRows();
        }
        restructuring_ = false;
    }
    emit cursorRowChanged(cursorRow());
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && inserting() && index.row() == cursorRow()) {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return table()->value(fields_.value(index.column()));
    }
    return store::TableModel::data(index, role);
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal)
        return store::TableModel::headerData(section, orientation, role);
    if (role != Qt::DisplayRole || section != cursorRow() || !table() || !table()->isOpen())
        return {};
    switch (table()->state()) {
    case State::Edit: return QStringLiteral("I");
    case State::Insert: return QStringLiteral("*");
    default: return QStringLiteral("▶");
    }
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = store::TableModel::flags(index);
    if (!index.isValid() || !table() || !table()->isOpen())
        return f;
    const State st = table()->state();
    const bool rowEditable = index.row() == cursorRow() && (st == State::Edit || st == State::Insert);
    if (autoEdit_ || rowEditable)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TableGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    if (index.row() != cursorRow())
        setCurrentRow(index.row());
    const QString field = fields_.value(index.column());
    if (table()->text(field) == value.toString())
        return true;
    table()->setValue(field, value);
    return true;
}

namespace {

// Every keystroke goes into the row at once, as the bound memos do, so a
// navigator click (which takes no focus) or a lookup sees what was typed.
class WriteThroughDelegate : public QStyledItemDelegate {
public:
    WriteThroughDelegate(TableGrid* grid, std::function<void(const QString&)> report)
        : QStyledItemDelegate(grid), report_(std::move(report)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new QLineEdit(parent);
        e->setFrame(false);
        // textEdited: typing, input-method commits and paste alike; not the
        // editor being filled from the row, which happens before the view
        // knows the editor.
        connect(e, &QLineEdit::textEdited, this, [this, e] { emit const_cast<WriteThroughDelegate*>(this)->commitData(e); });
        return e;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* e = static_cast<QLineEdit*>(editor);
        replaceText(e, index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        try {
            model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
        } catch (const store::StoreError& e) {
            report_(e.message());
        }
    }

private:
    std::function<void(const QString&)> report_;
};

}  // namespace

TableGrid::TableGrid(store::Table* table, const QStringList& fields, const QStringList& titles, bool autoEdit,
                     Messages* messages, QWidget* parent)
    : QTableView(parent), model_(new TableGridModel(table, fields, autoEdit, this)), messages_(messages)
{
    for (int i = 0; i < titles.size(); ++i)
        model_->setColumnTitle(i, titles[i]);
    setModel(model_);
    setItemDelegate(new WriteThroughDelegate(this, [this](const QString& m) { report(m); }));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Whether a cell takes typing is the model's flags: always with autoEdit,
    // otherwise only on the row the navigator put into edit or insert state.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(14);  // the row indicator column
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);

    connect(model_, &TableGridModel::cursorRowChanged, this, &TableGrid::followTable);
    // After rows came or went, show the table's row again.
    auto showTableRow = [this] { followTable(model_->cursorRow()); };
    connect(model_, &QAbstractItemModel::modelReset, this, showTableRow);
    connect(model_, &QAbstractItemModel::rowsInserted, this, showTableRow);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, showTableRow);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { rowClicked(current); });
    followTable(model_->cursorRow());
}

void TableGrid::followTable(int row)
{
    following_ = true;
    if (row >= 0 && row < model_->rowCount()) {
        const int column = qMax(0, currentIndex().column());
        const QModelIndex index = model_->index(row, column);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        selectionModel()->clearSelection();
    }
    following_ = false;
}

void TableGrid::rowClicked(const QModelIndex& current)
{
    // While the pending inserted row comes or goes the view moves its own
    // current index; that is not the user choosing a row.
    if (following_ || model_->restructuring() || !current.isValid() || current.row() == model_->cursorRow())
        return;
    try {
        // Moving to another row posts (or drops) the pending one first.
        model_->setCurrentRow(current.row());
    } catch (const store::StoreError& e) {
        report(e.message());
    }
    // A refused move leaves the table where it was: show that row again.
    if (model_->cursorRow() != current.row())
        followTable(model_->cursorRow());
}

void TableGrid::report(const QString& message)
{
    if (messages_)
        showMessage(*messages_, message);
}

}  // namespace zevavir
