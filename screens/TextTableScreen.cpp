#include "screens/TextTableScreen.h"

#include <QPlainTextEdit>

#include "app/FieldBinding.h"
#include "app/WidgetMessages.h"
#include "screens/TableGrid.h"
#include "store/Table.h"
#include "widgets/DBNavigator.h"

namespace zevavir {

namespace {

QPlainTextEdit* scratchMemo(const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setAccessibleName(accessibleName);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return m;
}

}  // namespace

TextTableScreen::TextTableScreen(store::Table* table, Messages* messages, QWidget* parent)
    : QWidget(parent), table_(table), messages_(messages)
{
    DBNavigator1 = new DBNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setTable(table);
    connect(DBNavigator1, &DBNavigator::failed, this, &TextTableScreen::report);

    DBGrid1 = new TableGrid(table, {QStringLiteral("No"), QStringLiteral("Key1"), QStringLiteral("key2")},
                            {QStringLiteral("No"), QStringLiteral("Key1"), QStringLiteral("key2")},
                            /*autoEdit=*/true, messages, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setAccessibleName(QStringLiteral("文章一覧"));
    DBGrid1->setColumnWidth(0, 30);
    DBGrid1->setColumnWidth(1, 90);
    DBGrid1->setColumnWidth(2, 75);

    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setAccessibleName(QStringLiteral("文章"));
    DBMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FieldBinding::bind(DBMemo1, table, QStringLiteral("memo"), messages);

    WorkMemo = scratchMemo(QStringLiteral("WorkMemo"), QStringLiteral("作業メモ1"), this);
    WorkMemo2 = scratchMemo(QStringLiteral("WorkMemo2"), QStringLiteral("作業メモ2"), this);
}

void TextTableScreen::report(const QString& message)
{
    if (messages_)
        showMessage(*messages_, message);
}

}  // namespace zevavir
