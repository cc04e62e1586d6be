#include "app/PersonGrid.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QPainter>
#include <QStyledItemDelegate>

#include "app/WidgetMessages.h"
#include "store/TableModel.h"

namespace zevavir {

namespace {

const QStringList kFields{QStringLiteral("氏名"), QStringLiteral("生年月日"), QStringLiteral("性別"),
                          QStringLiteral("日干"), QStringLiteral("月干通変")};
const QStringList kTitles{QStringLiteral("氏名"), QStringLiteral("生年月日"), QStringLiteral("性別"),
                          QStringLiteral("性情星"), QStringLiteral("能力星")};
const int kWidths[] = {118, 90, 40, 82, 100};

// Titles of the name and birth date columns are centred, the others left.
class HeaderAlignment : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::TextAlignmentRole)
            return QVariant::fromValue(section <= 1 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        return QIdentityProxyModel::headerData(section, o, role);
    }
};

class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* view = static_cast<const QTableView*>(parent());
        const bool focused = view->currentIndex() == index;
        p->save();
        p->fillRect(option.rect, focused ? QColor(Qt::white) : PersonGrid::cellColor());
        QFont f = option.font;
        f.setBold(focused);
        p->setFont(f);
        p->setPen(focused ? QColor(Qt::black) : QColor(Qt::white));
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect r = option.rect.adjusted(3, 0, -3, 0);
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(text, Qt::ElideRight, r.width()));
        p->restore();
    }
};

}  // namespace

const QColor& PersonGrid::cellColor()
{
    static const QColor c(0x31, 0x00, 0x62);
    return c;
}

const QColor& PersonGrid::headerColor()
{
    static const QColor c(0x00, 0x00, 0x80);
    return c;
}

PersonGrid::PersonGrid(store::Table* table, Messages* messages, QWidget* parent)
    : QTableView(parent), model_(new store::TableModel(table, kFields, this)), messages_(messages)
{
    for (int i = 0; i < kTitles.size(); ++i)
        model_->setColumnTitle(i, kTitles[i]);
    auto* proxy = new HeaderAlignment(this);
    proxy->setSourceModel(model_);
    setModel(proxy);
    setItemDelegate(new CellPainter(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row numbers up to five digits (a register of 99,999 clients) fit
    // beside the padding and border of the header sections.
    verticalHeader()->setFixedWidth(verticalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 12);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    for (int i = 0; i < kTitles.size(); ++i)
        setColumnWidth(i, kWidths[i]);
    horizontalHeader()->setStretchLastSection(true);
    setStyleSheet(QStringLiteral(
        "QTableView { background: %1; gridline-color: #5a4a8a; color: white; }"
        "QHeaderView { background: %2; }"
        "QHeaderView::section { background: %2; color: white; border: 1px solid #3a3aa0; padding: 2px; }"
        "QTableCornerButton::section { background: %2; border: 1px solid #3a3aa0; }")
                      .arg(cellColor().name(), headerColor().name()));
    setAccessibleName(QStringLiteral("顧客一覧"));

    connect(model_, &store::TableModel::currentRowChanged, this, &PersonGrid::followTable);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { followTable(model_->currentRow()); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (following_ || !current.isValid() || current.row() == previous.row())
                    return;
                try {
                    model_->setCurrentRow(current.row());
                } catch (const store::StoreError& e) {
                    if (messages_)
                        showMessage(*messages_, e.message());
                    followTable(model_->currentRow());
                }
                viewport()->update();
            });
    followTable(model_->currentRow());
}

void PersonGrid::followTable(int row)
{
    following_ = true;
    const int col = currentIndex().isValid() ? currentIndex().column() : 0;
    if (row >= 0) {
        setCurrentIndex(model()->index(row, col));
        scrollTo(model()->index(row, col));
    } else
        setCurrentIndex(QModelIndex());
    following_ = false;
    viewport()->update();
}

}  // namespace zevavir
