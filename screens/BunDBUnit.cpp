#include "screens/BunDBUnit.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>

#include "app/FieldBinding.h"
#include "screens/TableGrid.h"
#include "widgets/DBNavigator.h"

namespace zevavir {

namespace {

constexpr int kWidth = 905, kHeight = 522;

QComboBox* keyList(const QString& name, const QString& accessibleName, const QStringList& items,
                   const QRect& geometry, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setAccessibleName(accessibleName);
    c->setToolTip(accessibleName);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setMaxVisibleItems(items.size());
    c->setGeometry(geometry);
    return c;
}

}  // namespace

TDBbunForm::TDBbunForm(store::Table* table, Messages* messages, QWidget* parent)
    : TextTableScreen(table, messages, parent)
{
    setObjectName(QStringLiteral("DBbunForm"));
    setWindowTitle(QStringLiteral("データベース設計画面"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    setPalette(pal);

    // The navy is the window's own; the grid keeps the ordinary face colour
    // around its cells and headers.
    QPalette gridPalette = DBGrid1->palette();
    gridPalette.setColor(QPalette::Window, style()->standardPalette().color(QPalette::Window));
    DBGrid1->setPalette(gridPalette);

    DBNavigator1->setGeometry(8, 6, 420, 48);

    const QStringList hentu{"比肩", "劫財", "傷官", "食神", "正財", "偏財", "正官", "偏官", "印綬", "偏印"};
    const QStringList juniun{"長生", "沐浴", "冠帯", "建禄", "帝旺", "衰", "病", "死", "墓", "絶", "胎", "養"};
    const QStringList jikkan{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
    DBComboBox1 = keyList(QStringLiteral("DBComboBox1"), QStringLiteral("key2（通変星）"), hentu,
                          QRect(448, 18, 140, 24), this);
    DBComboBox2 = keyList(QStringLiteral("DBComboBox2"), QStringLiteral("key2（十二運）"), juniun,
                          QRect(598, 18, 140, 24), this);
    DBComboBox3 = keyList(QStringLiteral("DBComboBox3"), QStringLiteral("key2（十干）"), jikkan,
                          QRect(748, 18, 149, 24), this);
    for (QComboBox* c : {DBComboBox1, DBComboBox2, DBComboBox3})
        FieldBinding::bind(c, table, QStringLiteral("key2"), messages);

    DBGrid1->setGeometry(8, 60, 232, kHeight - 68);
    DBMemo1->setGeometry(248, 60, 400, kHeight - 68 - 24);
    fitLabel->setGeometry(248, kHeight - 30, 400, 22);
    const int scratchHeight = (kHeight - 68 - 8) / 2;
    WorkMemo->setGeometry(656, 60, kWidth - 664, scratchHeight);
    WorkMemo2->setGeometry(656, 68 + scratchHeight, kWidth - 664, scratchHeight);

    if (QScreen* screen = this->screen()) {
        const QRect desktop = screen->availableGeometry();
        move(desktop.center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

}  // namespace zevavir
