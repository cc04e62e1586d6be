#include "screens/RunaUnit1.h"

#include <algorithm>

#include <QHeaderView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "screens/MansionCatalog.h"

namespace zevavir {

namespace {

constexpr int kWidth = 457, kHeight = 486;
constexpr int kGridHeight = 320;
constexpr int kFixedColumns = 2;

// Draws every cell itself: the fixed columns in the face colour, the focused
// cell yellow with blue text, a selected cell yellow with red text, the text
// 2 pixels in from the cell's left and top edges.
class MansionCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        const bool fixed = index.column() < kFixedColumns;
        const bool focused = view && view->currentIndex() == index && view->hasFocus();
        const bool selected = option.state & QStyle::State_Selected;

        QColor background = fixed ? option.palette.color(QPalette::Button) : option.palette.color(QPalette::Base);
        QColor textColor = option.palette.color(QPalette::Text);
        if (!fixed && focused) {
            background = Qt::yellow;
            textColor = Qt::blue;
        } else if (!fixed && selected) {
            background = Qt::yellow;
            textColor = Qt::red;
        }
        painter->save();
        painter->fillRect(option.rect, background);
        if (fixed) {
            painter->setPen(option.palette.color(QPalette::Mid));
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        }
        painter->setPen(textColor);
        painter->setFont(option.font);
        const QRect textRect = option.rect.adjusted(2, 2, 0, 0);
        painter->setClipRect(option.rect);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

}  // namespace

TRunaForm::TRunaForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RunaForm"));
    setWindowTitle(QStringLiteral("ルナ占星術の２７宿一覧"));
    resize(kWidth, kHeight);

    SG = new QTableWidget(28, 3, this);
    SG->setObjectName(QStringLiteral("SG"));
    SG->setAccessibleName(QStringLiteral("２７宿一覧"));
    SG->setToolTip(QStringLiteral("原文は、該当の場所をクリックすると下の欄に表示されます。"));
    SG->setHorizontalHeaderLabels({QStringLiteral("ルナNo"), QStringLiteral("星"), QStringLiteral("意味")});
    SG->verticalHeader()->hide();
    SG->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SG->verticalHeader()->setDefaultSectionSize(kRowHeight);
    SG->horizontalHeader()->setFixedHeight(kRowHeight);
    SG->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SG->horizontalHeader()->setHighlightSections(false);
    SG->horizontalHeader()->setStretchLastSection(false);
    SG->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    SG->setTextElideMode(Qt::ElideNone);
    SG->setWordWrap(false);
    SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG->setSelectionMode(QAbstractItemView::SingleSelection);
    SG->setSelectionBehavior(QAbstractItemView::SelectItems);
    SG->setItemDelegate(new MansionCellDelegate(SG));
    SG->setFixedHeight(kGridHeight);

    // Widths are set once here: resizing the window later leaves them alone.
    // The number column is as wide as its header "ルナNo" needs (30 pixels cut
    // it to "ルナ"); the meaning column takes what is left.
    const int numberWidth = std::max(30, SG->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("ルナNo")) + 8);
    SG->setColumnWidth(0, numberWidth);
    SG->setColumnWidth(1, 30);
    SG->setColumnWidth(2, kWidth - numberWidth - 30);

    for (const MansionEntry& e : mansionCatalog()) {
        const int row = e.no - 1;
        const QString texts[3] = {QString::number(e.no), e.name, e.meaning};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            // The number and the name are fixed cells: they take no selection.
            item->setFlags(c < kFixedColumns ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            SG->setItem(row, c, item);
        }
    }

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("原文"));
    Memo1->setReadOnly(true);
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, QColor(0xff, 0xff, 0xe0));
    pal.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(SG);
    layout->addWidget(Memo1, 1);

    connect(SG, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // A click on a fixed cell moves the focus to the row's characterisation.
        if (column < kFixedColumns)
            SG->setCurrentCell(row, 2);
        SGClick(row + 1);
    });

    if (QScreen* screen = this->screen()) {
        const QRect desktop = screen->availableGeometry();
        move(desktop.center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

void TRunaForm::SGClick(int row)
{
    const auto& catalog = mansionCatalog();
    if (row < 1 || row > catalog.size())
        return;
    Memo1->setPlainText(catalog[row - 1].passage);
}

}  // namespace zevavir
