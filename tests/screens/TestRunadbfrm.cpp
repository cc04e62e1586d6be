#include "TestRunadbfrm.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "ScreenFixture.h"
#include "engine/Diagnosis.h"
#include "engine/calendar/manrekiu.h"
#include "screens/RunaUnit1.h"
#include "screens/TableGrid.h"
#include "screens/runadbunt.h"
#include "widgets/DBNavigator.h"

namespace zevavir::test {

namespace {

ScreenFolderOptions mansionRows()
{
    ScreenFolderOptions o;
    o.mansions = {{"1959/05/06", 4},  {"1959/05/07", 5},  {"1959/12/05", 8}, {"1959/12/06", 9},
                  {"1959/12/31", 12}, {"1960/01/01", 13}, {"1960/01/02", 14}};
    o.calendarYears = {1958, 1959, 1960};
    return o;
}

QString shownDate(Trunadbfrm* form)
{
    // What the grid highlights, read from the grid, not from the table.
    const QModelIndex i = form->DBGrid1->currentIndex();
    return form->DBGrid1->model()->index(i.row(), 0).data().toString();
}

void typeIntoCell(TableGrid* grid, int row, int column, const QString& text)
{
    const QModelIndex index = grid->model()->index(row, column);
    grid->setCurrentIndex(index);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);  // the edit key opens the cell's editor
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
    QVERIFY(editor);
    editor->selectAll();
    typeText(editor, text);
}

void click(DBNavigator* nav, DBNavigator::Action a)
{
    QVERIFY(nav->button(a)->isEnabled());
    QTest::mouseClick(nav->button(a), Qt::LeftButton);
}

}  // namespace

void TestRunadbfrm::layoutAndReferenceMemo()
{
    ScreenFolder folder(mansionRows());
    ScreenProgram p(folder.path());
    Trunadbfrm* f = p.runadbfrm();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("27宿データベースカスタマイズ画面"));
    QCOMPARE(f->size(), QSize(383, 615));
    QCOMPARE(f->DBGrid1->table(), static_cast<store::Table*>(&p.runa));
    QCOMPARE(f->CaptionDBNavi1->table(), static_cast<store::Table*>(&p.runa));
    auto* model = f->DBGrid1->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("年月日"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("番号"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("その他"));
    QCOMPARE(f->DBGrid1->columnWidth(0), 84);
    QCOMPARE(model->rowCount(), 7);
    QCOMPARE(f->Edit1->toolTip(), QStringLiteral("1959/12/06　と入力します。"));
    QCOMPARE(f->Button1->text(), QStringLiteral("検索"));
    QCOMPARE(f->Button2->text(), QStringLiteral("27宿表示"));
    QCOMPARE(f->Button2->toolTip(), QStringLiteral("27宿（ルナ占星術）の一覧を表示します。"));
    QCOMPARE(f->Label1->text(), QStringLiteral("参考（一覧表）"));

    QVERIFY(f->Memo1->isReadOnly());
    const QStringList lines = f->Memo1->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 29);
    QCOMPARE(lines[0], QStringLiteral("参考資料"));
    QCOMPARE(lines[1], QStringLiteral("昴 1"));
    QCOMPARE(lines[14], QStringLiteral("氐 14"));
    QCOMPARE(lines[19], QStringLiteral("斗 19"));
    QCOMPARE(lines[20], QString());
    QCOMPARE(lines[21], QStringLiteral("女 21"));
    QCOMPARE(lines[28], QStringLiteral("胃 28"));
    QVERIFY(!f->Memo1->toPlainText().contains(QStringLiteral("氏")));
}

void TestRunadbfrm::searchLanding_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("landsOn");
    QTest::newRow("exact date") << "1959/12/06" << "1959/12/06";
    QTest::newRow("no leading zero: first row of the next year") << "1959/12/6" << "1960/01/01";
    QTest::newRow("between two dates") << "1959/12/07" << "1959/12/31";
    QTest::newRow("beyond the last date") << "2100/01/01" << "1960/01/02";
    QTest::newRow("not a date, sorts after digits") << "abc" << "1960/01/02";
    QTest::newRow("empty text: the first row") << "" << "1959/05/06";
}

void TestRunadbfrm::searchLanding()
{
    QFETCH(QString, typed);
    QFETCH(QString, landsOn);
    ScreenFolder folder(mansionRows());
    ScreenProgram p(folder.path());
    Trunadbfrm* f = p.runadbfrm();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    p.runa.findKey(QStringLiteral("1959/05/07"));  // start away from the target

    typeText(f->Edit1, typed);
    QTest::mouseClick(f->Button1, Qt::LeftButton);
    QCOMPARE(p.runa.text(QStringLiteral("yymmdd")), landsOn);
    QCOMPARE(shownDate(f), landsOn);
    QVERIFY(p.messages.shown.empty());
}

void TestRunadbfrm::mansionListPlacedAtTopRight()
{
    ScreenFolder folder(mansionRows());
    ScreenProgram p(folder.path());
    Trunadbfrm* f = p.runadbfrm();
    TRunaForm* list = p.runaForm();
    QVERIFY(list);
    QVERIFY(!list->isVisible());
    f->show();
    QTest::mouseClick(f->Button2, Qt::LeftButton);
    QVERIFY(list->isVisible());
    const QRect screen = f->screen()->geometry();
    QCOMPARE(list->frameGeometry().left(), screen.left() + screen.width() - 460);
    QCOMPARE(list->frameGeometry().top(), screen.top());
    QVERIFY(f->isVisible());  // modeless: both stay
}

void TestRunadbfrm::gridEditsOnlyThroughNavigator()
{
    ScreenFolder folder(mansionRows());
    ScreenProgram p(folder.path());
    Trunadbfrm* f = p.runadbfrm();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    p.runa.findKey(QStringLiteral("1959/12/06"));
    const int row = p.runa.recNo();

    // Typing on the grid in browse state starts no editing.
    f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(row, 1));
    f->DBGrid1->setFocus();
    typeText(f->DBGrid1, QStringLiteral("7"));
    QTest::keyClick(f->DBGrid1, Qt::Key_F2);
    QVERIFY(!f->DBGrid1->indexWidget(f->DBGrid1->currentIndex()));
    QCOMPARE(p.runa.state(), store::State::Browse);
    QCOMPARE(p.runa.value(QStringLiteral("runa")).toInt(), 9);

    // After the navigator's edit the cell takes typing; cancel throws it away.
    click(f->CaptionDBNavi1, DBNavigator::Edit);
    QCOMPARE(p.runa.state(), store::State::Edit);
    typeIntoCell(f->DBGrid1, row, 1, QStringLiteral("7"));
    QCOMPARE(p.runa.text(QStringLiteral("runa")), QStringLiteral("7"));
    click(f->CaptionDBNavi1, DBNavigator::Cancel);
    QCOMPARE(p.runa.state(), store::State::Browse);
    QCOMPARE(storedRuna(folder.path(), QStringLiteral("1959/12/06")), 9);
    QCOMPARE(f->DBGrid1->model()->index(row, 1).data().toInt(), 9);
}

void TestRunadbfrm::postedMansionIsUsedByDiagnosis()
{
    ScreenFolder folder(mansionRows());
    QString before;
    {
        ScreenProgram p(folder.path());
        Trunadbfrm* f = p.runadbfrm();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        typeText(f->Edit1, QStringLiteral("1959/05/07"));
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        const int row = p.runa.recNo();
        click(f->CaptionDBNavi1, DBNavigator::Edit);
        typeIntoCell(f->DBGrid1, row, 1, QStringLiteral("21"));
        click(f->CaptionDBNavi1, DBNavigator::Post);
        QCOMPARE(p.runa.state(), store::State::Browse);
        QVERIFY2(p.messages.shown.empty(), qPrintable(p.messageTexts().join(u'\n')));
        // Durable at once: another connection reads it before anything closes.
        QCOMPARE(storedRuna(folder.path(), QStringLiteral("1959/05/07")), 21);

        // The diagnosis reads the same open table the screen shows.
        p.runa.first();
        Tmandata chart;
        Treki reki(folder.path().toStdString());
        DiagnosisInput input;
        input.name = "山田太郎";
        input.birth = "1959/5/7";
        input.sex = "男";
        input.time = "09:00-11:00";
        input.today = CivilDate{2024, 4, 1};
        const DiagnosisResult result = diagnose(input, chart, reki, &p.runa, p.messages);
        QVERIFY2(result.completed, qPrintable(p.messageTexts().join(u'\n')));
        QCOMPARE(chart.runa, 21);
        // The lookup moved the row the screen shows.
        QCOMPARE(shownDate(f), QStringLiteral("1959/05/07"));
    }
    // And after a restart.
    ScreenProgram again(folder.path());
    RecordingMessages m;
    QCOMPARE(again.runa.getruna(1959, 5, 7, m), 21);
}

void TestRunadbfrm::refusedMansionKeepsTypedValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("20, the empty slot") << "20";
    QTest::newRow("beyond 28") << "29";
    QTest::newRow("zero") << "0";
    QTest::newRow("not a number") << "五";
}

void TestRunadbfrm::refusedMansionKeepsTypedValue()
{
    QFETCH(QString, typed);
    ScreenFolder folder(mansionRows());
    ScreenProgram p(folder.path());
    Trunadbfrm* f = p.runadbfrm();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    p.runa.findKey(QStringLiteral("1959/12/31"));
    const int row = p.runa.recNo();
    click(f->CaptionDBNavi1, DBNavigator::Edit);
    typeIntoCell(f->DBGrid1, row, 1, typed);
    QTest::mouseClick(f->CaptionDBNavi1->button(DBNavigator::Post), Qt::LeftButton);

    QCOMPARE(p.messages.shown.size(), size_t(1));
    QVERIFY(!p.messages.shown[0].text.empty());
    QCOMPARE(p.runa.state(), store::State::Edit);
    QCOMPARE(p.runa.text(QStringLiteral("runa")), typed);
    QCOMPARE(f->DBGrid1->model()->index(row, 1).data().toString(), typed);
    QCOMPARE(storedRuna(folder.path(), QStringLiteral("1959/12/31")), 12);

    // Mended by hand, the same row posts.
    typeIntoCell(f->DBGrid1, row, 1, QStringLiteral("11"));
    click(f->CaptionDBNavi1, DBNavigator::Post);
    QCOMPARE(p.runa.state(), store::State::Browse);
    QCOMPARE(storedRuna(folder.path(), QStringLiteral("1959/12/31")), 11);
}

void TestRunadbfrm::lookupMovesTheShownRow()
{
    ScreenFolder folder(mansionRows());
    ScreenProgram p(folder.path());
    Trunadbfrm* f = p.runadbfrm();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // A pending edit on the screen is stored by the lookup's move.
    p.runa.findKey(QStringLiteral("1960/01/02"));
    click(f->CaptionDBNavi1, DBNavigator::Edit);
    typeIntoCell(f->DBGrid1, p.runa.recNo(), 2, QStringLiteral("要確認"));
    RecordingMessages m;
    QCOMPARE(p.runa.getruna(1959, 12, 5, m), 8);
    QCOMPARE(shownDate(f), QStringLiteral("1959/12/05"));
    QCOMPARE(p.runa.state(), store::State::Browse);
    store::MansionTable other;
    other.openIn(folder.path());
    QVERIFY(other.findKey(QStringLiteral("1960/01/02")));
    QCOMPARE(other.text(QStringLiteral("etc1")), QStringLiteral("要確認"));
}

}  // namespace zevavir::test
