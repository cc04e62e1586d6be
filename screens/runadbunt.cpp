#include "screens/runadbunt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "app/WidgetMessages.h"
#include "screens/MansionCatalog.h"
#include "screens/RunaUnit1.h"
#include "screens/TableGrid.h"
#include "store/Table.h"
#include "widgets/DBNavigator.h"

namespace zevavir {

namespace {

constexpr int kWidth = 383, kHeight = 615;
constexpr int kListOffsetFromRight = 460;

}  // namespace

QString Trunadbfrm::referenceText()
{
    QStringList lines{QStringLiteral("参考資料")};
    for (int no = 1; no <= 28; ++no)
        lines << (no == 20 ? QString() : mansionName(no) + u' ' + QString::number(no));
    return lines.join(u'\n');
}

Trunadbfrm::Trunadbfrm(store::Table* table, TRunaForm* runaForm, Messages* messages, QWidget* parent)
    : QWidget(parent), table_(table), runaForm_(runaForm), messages_(messages)
{
    setObjectName(QStringLiteral("runadbfrm"));
    setWindowTitle(QStringLiteral("27宿データベースカスタマイズ画面"));
    resize(kWidth, kHeight);

    CaptionDBNavi1 = new DBNavigator(this);
    CaptionDBNavi1->setObjectName(QStringLiteral("CaptionDBNavi1"));
    // Ten buttons share the narrow window.
    for (int a = 0; a < DBNavigator::kActions; ++a)
        CaptionDBNavi1->button(DBNavigator::Action(a))->setMinimumWidth(0);
    CaptionDBNavi1->setGeometry(2, 2, kWidth - 4, 48);
    CaptionDBNavi1->setTable(table);
    connect(CaptionDBNavi1, &DBNavigator::failed, this, [this](const QString& m) {
        if (messages_)
            showMessage(*messages_, m);
    });

    DBGrid1 = new TableGrid(table, {QStringLiteral("yymmdd"), QStringLiteral("runa"), QStringLiteral("etc1")},
                            {QStringLiteral("年月日"), QStringLiteral("番号"), QStringLiteral("その他")},
                            /*autoEdit=*/false, messages, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setAccessibleName(QStringLiteral("27宿データ"));
    DBGrid1->setGeometry(4, 56, 232, kHeight - 60);
    DBGrid1->setColumnWidth(0, 84);
    DBGrid1->setColumnWidth(1, 40);
    DBGrid1->setColumnWidth(2, 70);

    const int right = 244, rightWidth = kWidth - right - 6;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("検索する年月日"));
    Edit1->setToolTip(QStringLiteral("1959/12/06　と入力します。"));
    Edit1->setGeometry(right, 58, rightWidth, 24);

    Button1 = new QPushButton(QStringLiteral("検索"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(right, 88, rightWidth, 28);

    Button2 = new QPushButton(QStringLiteral("27宿表示"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setToolTip(QStringLiteral("27宿（ルナ占星術）の一覧を表示します。"));
    Button2->setGeometry(right, 124, rightWidth, 28);

    Label1 = new QLabel(QStringLiteral("参考（一覧表）"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(right, 164, rightWidth, 18);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("参考（一覧表）"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(referenceText());
    Memo1->setGeometry(right, 184, rightWidth, kHeight - 188);

    connect(Button1, &QPushButton::clicked, this, &Trunadbfrm::Button1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &Trunadbfrm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Trunadbfrm::Button2Click);

    if (QScreen* screen = this->screen()) {
        const QRect desktop = screen->availableGeometry();
        move(desktop.center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

void Trunadbfrm::Button1Click()
{
    if (!table_)
        return;
    if (!table_->isOpen()) {
        if (messages_)
            showMessage(*messages_, table_->notOpenMessage());
        return;
    }
    try {
        // The text is compared as it stands: "1959/12/6" sorts after every
        // December date and lands on the first row of 1960.
        if (!table_->indexName().isEmpty())
            table_->setIndex(QString());
        table_->findNearest(Edit1->text());
    } catch (const store::StoreError& e) {
        if (messages_)
            showMessage(*messages_, e.message());
    }
}

void Trunadbfrm::Button2Click()
{
    if (!runaForm_)
        return;
    const QScreen* screen = this->screen();
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 1280, 800);
    runaForm_->move(s.right() + 1 - kListOffsetFromRight, s.top());
    runaForm_->show();
    runaForm_->raise();
}

}  // namespace zevavir
