#include "screens/BunDB2Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "screens/TableGrid.h"
#include "widgets/DBNavigator.h"

namespace zevavir {

namespace {

constexpr int kWidth = 924, kHeight = 540;

}  // namespace

TdbBunForm2::TdbBunForm2(store::Table* table, Messages* messages, QWidget* parent)
    : TextTableScreen(table, messages, parent)
{
    setObjectName(QStringLiteral("dbBunForm2"));
    setWindowTitle(QStringLiteral("Yuimaroのデータベース修正"));
    resize(kWidth, kHeight);

    // The memo takes what a larger window gives; the grid keeps its columns.
    DBGrid1->setFixedWidth(232);
    auto* scratch = new QVBoxLayout;
    scratch->addWidget(WorkMemo);
    scratch->addWidget(WorkMemo2);
    auto* body = new QHBoxLayout;
    body->addWidget(DBGrid1);
    auto* memoColumn = new QVBoxLayout;
    memoColumn->addWidget(DBMemo1, 1);
    memoColumn->addWidget(fitLabel);
    fitLabel->setMinimumHeight(22);
    fitLabel->setWordWrap(true);
    body->addLayout(memoColumn, 3);
    body->addLayout(scratch, 2);
    auto* top = new QHBoxLayout;
    DBNavigator1->setFixedSize(420, 48);
    top->addWidget(DBNavigator1);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addLayout(top);
    layout->addLayout(body, 1);

    if (QScreen* screen = this->screen()) {
        const QRect desktop = screen->availableGeometry();
        move(desktop.center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

}  // namespace zevavir
