// The main window: the register's buttons at their edges, the diagnosis
// through the diagnose button and its failure paths, the image buttons.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "AppFixture.h"
#include "app/InpUnit.h"
#include "app/MainUnit1.h"
#include "app/PersonGrid.h"
#include "app/TimeList.h"
#include "store/Table.h"
#include "store/TableModel.h"
#include "widgets/ImageButton.h"
#include "widgets/ShapeButton.h"

using namespace zevavir;
using namespace zevavir::test;

namespace {

// Index 0 is empty, so chart values starting at 1 index these lists directly in verifyStoredWords.
const QStringList kNatureImages{"", "大樹", "草花", "太陽", "灯火", "山岳", "田園", "鉄", "宝石", "河", "雨"};
const QStringList kStageTypes{"",       "即決型", "挑戦型", "先端型", "完璧型", "悠然型", "実績型",
                              "夢想型", "努力型", "配慮型", "敏感型", "独自型", "純真型"};
const QStringList kAbilityTypes{"",          "人指向-独立", "開放-功名",   "納得支配-統率", "管理-革新", "好奇心-多才",
                                "人指向-闘争", "開放-鋭敏", "納得支配-堅実", "管理-保守", "好奇心-素直"};
// Indexed by value minus 1 to rebuild the pillar labels from the chart's numbers.
const QString kStems = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
const QString kBranches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
// Conventional double hour by month branch (rows) and day stem (columns).
constexpr int kConventional[12][10] = {
    {9, 7, 5, 3, 1, 9, 7, 5, 5, 1},      {10, 8, 6, 4, 2, 8, 8, 6, 4, 2},   {12, 4, 2, 10, 12, 6, 4, 12, 10, 8},
    {11, 9, 7, 5, 3, 11, 9, 7, 3, 3},    {2, 10, 8, 6, 4, 2, 12, 8, 6, 4},  {6, 2, 10, 2, 8, 10, 10, 2, 12, 12},
    {3, 11, 9, 7, 5, 3, 11, 9, 7, 5},    {4, 12, 12, 8, 6, 4, 2, 10, 8, 6}, {5, 3, 11, 9, 7, 5, 3, 1, 9, 7},
    {7, 5, 3, 1, 9, 7, 5, 11, 11, 9},    {8, 6, 4, 12, 10, 12, 6, 4, 2, 10}, {1, 1, 1, 11, 11, 1, 1, 3, 1, 11}};
// The exact text expected whenever a diagnosis stops at the sex check.
const QString kSexMessage = QStringLiteral("性別が設定されていません。");

// The calendar years are 1920 to 1923 and 1958 to 1960, so 1970 has no calendar file. The four
// mansion dates bound the table that the missing-date cases probe.
FolderOptions diagnosisFolder()
{
    FolderOptions o;
    o.calendarYears = {1920, 1921, 1922, 1923, 1958, 1959, 1960};
    o.mansions = {{QStringLiteral("1959/05/07"), 7}, {QStringLiteral("1959/06/20"), 25},
                  {QStringLiteral("1921/06/15"), 3}, {QStringLiteral("1922/06/15"), 12}};
    return o;
}

// Birth date and sex default to empty. Rows that are never diagnosed, and the empty-sex cases,
// rely on that.
void addPerson(store::Table& t, const QString& name, const QString& birth = {}, const QString& sex = {})
{
    t.append();
    t.setValue(QStringLiteral("氏名"), name);
    t.setValue(QStringLiteral("生年月日"), birth);
    t.setValue(QStringLiteral("性別"), sex);
    t.post();
}

// Reads the stored text of each field in order, so two runs can be compared as whole lists.
QStringList storedRow(store::Table& t, const QStringList& fields)
{
    QStringList out;
    for (const QString& f : fields)
        out << t.text(f);
    return out;
}

// The fields a diagnosis writes back to the client's row.
const QStringList kResultFields{"時刻", "CLASS", "日干", "月干", "年干", "日１２運", "月１２運", "年１２運",
                                "年干通変", "月干通変", "RUNA"};

}  // namespace

// config_ is pointed at by XDG_CONFIG_HOME, so any settings the program writes go to a throwaway
// folder.
class TestForm1 : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

    // Types a client into the main window's edits as the user would.
    static void enterClient(Form1& w, const QString& name, const QString& birth, int sexIndex, int timeIndex)
    {
        // Each edit is cleared first because keyClicks and typeText add to whatever text is
        // already there.
        w.simei->clear();
        typeText(w.simei, name);
        w.birthday->clear();
        QTest::keyClicks(w.birthday, birth);
        // Sex and time are chosen by index. Index 0 of the sex list gives 'M' in the chart.
        w.sex->setCurrentIndex(sexIndex);
        w.timeb->setCurrentIndex(timeIndex);
    }

    // The words the row must hold for the chart the run left behind.
    static void verifyStoredWords(RunningProgram& run)
    {
        // Each stored word is looked up from the chart's own number, so the check holds for any
        // chart the run produced.
        const Tmandata& c = run.ctx().chart;
        store::Table& t = *run.ctx().person;
        QCOMPARE(t.text("CLASS"), QString::number(c.classno));
        // CLASS is stored as the number itself and must lie between 1 and 8.
        QVERIFY(c.classno >= 1 && c.classno <= 8);
        QCOMPARE(t.text("日干"), kNatureImages[c.nitikan]);
        QCOMPARE(t.text("月干"), kNatureImages[c.getukan]);
        QCOMPARE(t.text("年干"), kNatureImages[c.nenkan]);
        QCOMPARE(t.text("日１２運"), kStageTypes[c.nitiun]);
        QCOMPARE(t.text("月１２運"), kStageTypes[c.getuun]);
        QCOMPARE(t.text("年１２運"), kStageTypes[c.nenun]);
        QCOMPARE(t.text("年干通変"), kAbilityTypes[c.nenkanhentu]);
        QCOMPARE(t.text("月干通変"), kAbilityTypes[c.getukanhentu]);
        QCOMPARE(t.value("RUNA").toInt(), c.runa);
        Form1& w = *run.ctx().mainWindow;
        // The stem label reads hour, day, month and year in that order. For example, stems 7 and 6
        // as the last two values give "庚己".
        QCOMPARE(w.kanlbl->text(), QString(kStems[c.jikan - 1]) + kStems[c.nitikan - 1] + kStems[c.getukan - 1] +
                                       kStems[c.nenkan - 1]);
        QCOMPARE(w.silbl->text(), QString(kBranches[c.jisi - 1]) + kBranches[c.nitisi - 1] +
                                      kBranches[c.getusi - 1] + kBranches[c.nensi - 1]);
        // The hidden stem is shown alone in parentheses.
        QCOMPARE(w.zokanlbl->text(), QStringLiteral("(") + kStems[c.getuzokan - 1] + QStringLiteral(")"));
    }

private slots:
    // Runs once before any test, so every program started here already sees the throwaway config
    // folder.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit()); }

    void windowLooksAsDesigned()
    {
        RunningProgram run(FolderOptions{});
        Form1& w = *run.ctx().mainWindow;
        QCOMPARE(w.windowTitle(), QStringLiteral("Kaironのzevavir"));
        QCOMPARE(w.size(), QSize(790, 570));
        QCOMPARE(w.name->text(), QStringLiteral("氏名"));
        // Thirteen time items in the time list.
        QCOMPARE(w.timeb->count(), 13);
        QCOMPARE(w.DBGrid1->model()->columnCount(), 5);
        QStringList titles;
        for (int i = 0; i < 5; ++i)
            titles << w.DBGrid1->model()->headerData(i, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"氏名", "生年月日", "性別", "性情星", "能力星"}));
        // Every control a screen reader can find by its Japanese name.
        QStringList names;
        // All descendants are searched, not only direct children, so controls inside panels count
        // as well.
        for (QWidget* c : w.findChildren<QWidget*>())
            if (!c->accessibleName().isEmpty())
                names << c->accessibleName();
        for (const char* n : {"診断", "先頭", "前", "次", "最後", "削除", "修正", "メモ登録", "検索", "環境設定", "閉じる",
                              "氏名", "生年月日", "性別", "生まれた時刻", "メモ", "検索する氏名", "顧客一覧"})
            QVERIFY2(names.contains(QString::fromUtf8(n)), n);
    }

    void diagnoseButtonStoresTheWordsAndShowsThePillars_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<int>("sexIndex");
        QTest::addColumn<int>("timeIndex");
        QTest::addColumn<QChar>("yearStem");
        QTest::addColumn<QChar>("yearBranch");
        QTest::addColumn<int>("runa");
        // The rows cover the calendar path, the fixed tables and the calendar file. The year
        // pillar and the RUNA value differ between them.
        QTest::newRow("1959 calendar path") << "1959/5/7" << 0 << 6 << QChar(u'己') << QChar(u'亥') << 7;
        QTest::newRow("1921 fixed tables") << "1921/6/15" << 1 << 3 << QChar(u'辛') << QChar(u'酉') << 3;
        QTest::newRow("1922 calendar file") << "1922/6/15" << 1 << 3 << QChar(u'壬') << QChar(u'戌') << 12;
    }
    void diagnoseButtonStoresTheWordsAndShowsThePillars()
    {
        QFETCH(QString, birth);
        QFETCH(int, sexIndex);
        QFETCH(int, timeIndex);
        QFETCH(QChar, yearStem);
        QFETCH(QChar, yearBranch);
        QFETCH(int, runa);
        RunningProgram run(diagnosisFolder());
        Form1& w = *run.ctx().mainWindow;
        w.show();
        enterClient(w, QStringLiteral("山田花子"), birth, sexIndex, timeIndex);
        // A single press runs the whole diagnosis, saves the row and opens the print screen.
        QTest::mouseClick(w.okbtn, Qt::LeftButton);

        QCOMPARE(run.messageTexts(), QStringList{});
        QCOMPARE(run.printScreenShown, 1);
        store::Table& t = *run.ctx().person;
        // Browse means the row was posted. A run that stops leaves Insert or Edit.
        QCOMPARE(t.state(), store::State::Browse);  // saved
        QCOMPARE(t.recordCount(), 1);
        verifyStoredWords(run);
        QCOMPARE(t.value("RUNA").toInt(), runa);
        // The stored time is the list's text at the chosen index.
        QCOMPARE(t.text("時刻"), timeItems()[timeIndex]);
        QCOMPARE(w.kanlbl->text().back(), yearStem);
        QCOMPARE(w.silbl->text().back(), yearBranch);
        QCOMPARE(w.name->text(), QStringLiteral("山田花子 ") + birth + QStringLiteral("  満") +
                                     QString::number(run.ctx().chart.age) + QStringLiteral("才"));
        QCOMPARE(run.ctx().chart.sex, sexIndex == 0 ? 'M' : 'F');
        // The grid shows the stored words.
        const QAbstractItemModel* m = w.DBGrid1->model();
        // Grid columns 3 and 4 show the stored 日干 and 月干通変 words under the titles 性情星 and 能力星.
        QCOMPARE(m->index(0, 3).data().toString(), t.text("日干"));
        QCOMPARE(m->index(0, 4).data().toString(), t.text("月干通変"));

        // A second run gives the same chart and the same stored values.
        const QStringList first = storedRow(t, kResultFields);
        const QString kan = w.kanlbl->text();
        // Waiting past the double-click interval makes the second press count as a new click
        // rather than a double-click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);  // a second press, not a double-click
        QTest::mouseClick(w.okbtn, Qt::LeftButton);
        QCOMPARE(storedRow(t, kResultFields), first);
        QCOMPARE(w.kanlbl->text(), kan);
        QCOMPARE(run.printScreenShown, 2);
    }

    void emptySexOnlyShowsTheMessage()
    {
        RunningProgram run(diagnosisFolder());
        store::Table& t = *run.ctx().person;
        // Cancels the edit the started program has open, so the register holds only the rows added
        // here.
        t.cancel();
        addPerson(t, QStringLiteral("性別なし"), QStringLiteral("1959/5/7"));
        Form1& w = *run.ctx().mainWindow;
        // Moving to the top loads the added row into the main window's edits.
        w.gotopClick();
        // A marker name shows afterwards whether the run touched the chart.
        run.ctx().chart.simei = "前の診断";
        QTest::mouseClick(w.okbtn, Qt::LeftButton);
        QCOMPARE(run.messageTexts(), QStringList{kSexMessage});
        QCOMPARE(run.printScreenShown, 0);
        QCOMPARE(t.state(), store::State::Edit);
        // rows(0, 1) reads the stored record rather than the current edit, so an empty CLASS
        // proves that nothing was posted.
        QCOMPARE(t.rows(0, 1).at(0).values.at(t.fieldIndex("CLASS")).toString(), QString());  // nothing stored
        QCOMPARE(run.ctx().chart.simei, std::string("前の診断"));  // chart untouched
        QVERIFY(w.kanlbl->text().isEmpty());
    }

    void anySexTextButManIsAWoman()
    {
        RunningProgram run(diagnosisFolder());
        store::Table& t = *run.ctx().person;
        t.cancel();
        addPerson(t, QStringLiteral("エフ"), QStringLiteral("1959/5/7"), QStringLiteral("F"));
        Form1& w = *run.ctx().mainWindow;
        w.gotopClick();
        // "F" is not an item of the sex list, so the combo shows no selection. The diagnosis must
        // still take the stored text as a woman.
        QCOMPARE(w.sex->currentIndex(), -1);  // not an item of the list
        QTest::mouseClick(w.okbtn, Qt::LeftButton);
        QCOMPARE(run.messageTexts(), QStringList{});
        QCOMPARE(run.ctx().chart.sex, 'F');
        QCOMPARE(t.text("性別"), QStringLiteral("F"));
    }

    // Only a completed diagnosis leaves a chart the print screen may print
    // from; a run that stops, even before it touches the chart, withdraws it.
    void stoppedDiagnosisLeavesNoChartToPrint()
    {
        RunningProgram run(diagnosisFolder());
        Form1& w = *run.ctx().mainWindow;
        // A freshly started program has no completed chart.
        QVERIFY(!run.ctx().chartComplete());
        enterClient(w, QStringLiteral("山田花子"), QStringLiteral("1959/5/7"), 0, 2);
        QTest::mouseClick(w.okbtn, Qt::LeftButton);
        QVERIFY(run.ctx().chartComplete());

        // A year without a calendar file stops the run after the chart was cleared.
        w.birthday->clear();
        // 1970 has no calendar file, so this run must stop after the chart was cleared.
        QTest::keyClicks(w.birthday, QStringLiteral("1970/3/3"));
        QTest::qWait(QApplication::doubleClickInterval() + 50);  // a second press, not a double-click
        QTest::mouseClick(w.okbtn, Qt::LeftButton);
        // The count stays at 1, so the stopped run opened no print screen.
        QCOMPARE(run.printScreenShown, 1);
        QCOMPARE(run.messageTexts().size(), 1);
        QVERIFY(!run.ctx().chartComplete());

        w.birthday->clear();
        QTest::keyClicks(w.birthday, QStringLiteral("1959/5/7"));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(w.okbtn, Qt::LeftButton);
        QVERIFY(run.ctx().chartComplete());

        // Stopped at the sex check, before the chart is touched.
        store::Table& t = *run.ctx().person;
        t.cancel();
        addPerson(t, QStringLiteral("性別なし"), QStringLiteral("1959/5/7"));
        // Moving to the last row loads the client with no sex into the edits.
        w.golastClick();
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(w.okbtn, Qt::LeftButton);
        QCOMPARE(run.messageTexts().last(), kSexMessage);
        QVERIFY(!run.ctx().chartComplete());
    }

    // With no rows at all, the diagnosis stops at the sex check and creates no record.
    void diagnoseOnAnEmptyRegisterShowsTheSexMessage()
    {
        RunningProgram run(diagnosisFolder());
        QTest::mouseClick(run.ctx().mainWindow->okbtn, Qt::LeftButton);
        QCOMPARE(run.messageTexts(), QStringList{kSexMessage});
        QCOMPARE(run.ctx().person->recordCount(), 0);
    }

    void unknownTimeStaysUnknownAndTheChartUsesTheConventionalHour_data()
    {
        // -1 leaves the time combo unselected, so 時刻 stays empty.
        QTest::addColumn<int>("timeIndex");  // -1: 時刻 empty
        QTest::newRow("不明の場合") << kUnknownTimeIndex;
        QTest::newRow("empty") << -1;
    }
    void unknownTimeStaysUnknownAndTheChartUsesTheConventionalHour()
    {
        QFETCH(int, timeIndex);
        RunningProgram run(diagnosisFolder());
        Form1& w = *run.ctx().mainWindow;
        // 1959/6/20 is in the mansion table, so the run completes and only the time is missing.
        enterClient(w, QStringLiteral("時刻不明"), QStringLiteral("1959/6/20"), 1, timeIndex);
        QTest::mouseClick(w.okbtn, Qt::LeftButton);
        QCOMPARE(run.messageTexts(), QStringList{});
        const Tmandata& c = run.ctx().chart;
        // Mid-month, so the calendar's month branch is the fixed-date one.
        const int h = kConventional[c.getusi - 1][c.nitikan - 1];
        // The assumed hour is never written back: the row and the combo keep either the unknown
        // item or an empty text.
        const QString stored = timeIndex < 0 ? QString() : timeItems()[timeIndex];
        QCOMPARE(run.ctx().person->text("時刻"), stored);
        QCOMPARE(w.timeb->currentText(), stored);
        QCOMPARE(c.timeno, h - 1);
        QVERIFY(c.timeassumed);
        // The label text is built by Form1's own function from the same hour index.
        QCOMPARE(w.assumedlbl->text(), Form1::assumedTimeText(h - 1));
        verifyStoredWords(run);

        // The next run finds the time still unknown and gives the same chart.
        const QStringList first = storedRow(*run.ctx().person, kResultFields);
        // Calling the slot directly avoids the double-click wait and repeats the run on the row
        // just saved.
        w.okbtnClick();
        QCOMPARE(storedRow(*run.ctx().person, kResultFields), first);
        QCOMPARE(run.ctx().chart.timeno, h - 1);
    }

    void dateMissingFromTheMansionTableGivesRunaZero_data()
    {
        // The fixture's table runs from 1921/06/15 to 1959/06/20.
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("message");
        QTest::newRow("after the table") << QStringLiteral("1959/6/21")
                                         << QStringLiteral("1959/06/20より後の宿のデータがありませんのでルナ占星術と相性診断はできません。");
        QTest::newRow("row edited away") << QStringLiteral("1959/5/8")
                                         << QStringLiteral("ルナ表に 1959/05/08 の行がありません（表が編集されたようです）。"
                                                           "ルナ占星術と相性診断はできません。");
        QTest::newRow("before the table") << QStringLiteral("1920/6/15")
                                          << QStringLiteral("1912年以前の万年暦データがありませんのでルナ占星術と相性診断はできません。");
    }

    // A date missing from the mansion table still saves the row. RUNA is stored as 0, CLASS is
    // filled, the print screen opens and exactly one message explains why.
    void dateMissingFromTheMansionTableGivesRunaZero()
    {
        QFETCH(QString, birth);
        QFETCH(QString, message);
        RunningProgram run(diagnosisFolder());
        Form1& w = *run.ctx().mainWindow;
        enterClient(w, QStringLiteral("宿なし"), birth, 0, 2);
        QTest::mouseClick(w.okbtn, Qt::LeftButton);
        QCOMPARE(run.messageTexts(), QStringList{message});
        QCOMPARE(run.ctx().person->state(), store::State::Browse);
        QCOMPARE(run.ctx().person->value("RUNA").toInt(), 0);
        QVERIFY(!run.ctx().person->text("CLASS").isEmpty());
        QCOMPARE(run.printScreenShown, 1);
    }

    void missingCalendarFileStopsTheRunUnsaved()
    {
        RunningProgram run(diagnosisFolder());
        Form1& w = *run.ctx().mainWindow;
        enterClient(w, QStringLiteral("暦なし"), QStringLiteral("1970/3/3"), 0, 2);
        QTest::mouseClick(w.okbtn, Qt::LeftButton);
        // The only message is the one the calendar reports.
        QCOMPARE(run.messageTexts().size(), 1);  // the calendar's own message
        QCOMPARE(run.printScreenShown, 0);
        // The row stays in Insert with no records, so the typed client is neither saved nor lost.
        QCOMPARE(run.ctx().person->state(), store::State::Insert);
        QCOMPARE(run.ctx().person->recordCount(), 0);
        QVERIFY(run.ctx().person->text("CLASS").isEmpty());
    }

    void missingMansionTableIsReportedAndTheRunAbandoned()
    {
        FolderOptions o = diagnosisFolder();
        o.mansionTable = false;
        RunningProgram run(o);
        // Start-up messages are counted first, so the check below counts only what the diagnosis
        // added.
        const int startMessages = run.messageTexts().size();
        QVERIFY(startMessages >= 1);  // start-up said the table is missing
        Form1& w = *run.ctx().mainWindow;
        enterClient(w, QStringLiteral("宿表なし"), QStringLiteral("1959/5/7"), 0, 2);
        QTest::mouseClick(w.okbtn, Qt::LeftButton);
        QCOMPARE(run.messageTexts().size(), startMessages + 1);
        QCOMPARE(run.printScreenShown, 0);
        // The typed name is still in its edit, so the user can retry once the table is back.
        QCOMPARE(run.ctx().person->state(), store::State::Insert);  // nothing saved, nothing lost
        QCOMPARE(w.simei->text(), QStringLiteral("宿表なし"));
    }

    void deleteOnTheLastRowAndOnAnEmptyTable()
    {
        RunningProgram run(FolderOptions{});
        store::Table& t = *run.ctx().person;
        t.cancel();
        addPerson(t, QStringLiteral("ひとり"));
        Form1& w = *run.ctx().mainWindow;
        // The confirmation is always answered yes, so the delete goes ahead without a dialog.
        run.ctx().ask = [](const QString&) { return true; };
        QTest::mouseClick(w.godel, Qt::LeftButton);
        QCOMPARE(t.recordCount(), 0);
        QCOMPARE(w.DBGrid1->model()->rowCount(), 0);
        QVERIFY(w.simei->text().isEmpty());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // A second delete on the empty register must neither fail nor raise a message.
        QTest::mouseClick(w.godel, Qt::LeftButton);
        QCOMPARE(t.recordCount(), 0);
        QCOMPARE(run.messageTexts(), QStringList{});
    }

    void navigationStaysAtBothEnds()
    {
        RunningProgram run(FolderOptions{});
        store::Table& t = *run.ctx().person;
        t.cancel();
        for (const char* n : {"一郎", "二郎", "三郎"})
            addPerson(t, QString::fromUtf8(n));
        Form1& w = *run.ctx().mainWindow;
        QTest::mouseClick(w.gotop, Qt::LeftButton);
        QCOMPARE(w.simei->text(), QStringLiteral("一郎"));
        // Moving back at the first row keeps the first row.
        QTest::mouseClick(w.gomae, Qt::LeftButton);
        QCOMPARE(w.simei->text(), QStringLiteral("一郎"));
        QTest::mouseClick(w.gosaki, Qt::LeftButton);
        QCOMPARE(w.simei->text(), QStringLiteral("二郎"));
        // The grid's current row follows the register.
        QCOMPARE(w.DBGrid1->currentIndex().row(), 1);
        QTest::mouseClick(w.golast, Qt::LeftButton);
        // Moving forward at the last row keeps the last row and adds none.
        QTest::mouseClick(w.gosaki, Qt::LeftButton);
        QCOMPARE(w.simei->text(), QStringLiteral("三郎"));
        QCOMPARE(t.recordCount(), 3);
    }

    void gridDrawsTheFocusedCellWhite()
    {
        RunningProgram run(FolderOptions{});
        store::Table& t = *run.ctx().person;
        t.cancel();
        addPerson(t, QStringLiteral("一郎"));
        addPerson(t, QStringLiteral("二郎"));
        Form1& w = *run.ctx().mainWindow;
        w.show();
        // The window must be exposed before the viewport is grabbed, or the grab would hold
        // nothing drawn.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.gotop, Qt::LeftButton);
        const QImage shot = w.DBGrid1->viewport()->grab().toImage();
        auto colourAt = [&](int row, int col) {
            const QRect r = w.DBGrid1->visualRect(w.DBGrid1->model()->index(row, col));
            // Samples the pixel 2 px inside the cell's right edge, on its middle line.
            return shot.pixelColor(r.right() - 2, r.center().y());
        };
        // Only the focused cell, row 0 column 0, is white. Its neighbours in the same row and the
        // same column use the grid's cell colour.
        QCOMPARE(colourAt(0, 0), QColor(Qt::white));
        QCOMPARE(colourAt(0, 1), PersonGrid::cellColor());
        QCOMPARE(colourAt(1, 0), PersonGrid::cellColor());
        // A click moves the register and the white cell with it.
        const QRect second = w.DBGrid1->visualRect(w.DBGrid1->model()->index(1, 2));
        // Clicking row 1 column 2 moves the register to that row, and the white cell moves with
        // it.
        QTest::mouseClick(w.DBGrid1->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(w.simei->text(), QStringLiteral("二郎"));
        const QImage after = w.DBGrid1->viewport()->grab().toImage();
        QCOMPARE(after.pixelColor(second.right() - 2, second.center().y()), QColor(Qt::white));
    }

    void searchByNameInNameOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        // The search compares names ignoring case. "bb" sorts between baba and Chiba and lands on
        // Chiba. Text beyond every name lands on the last name.
        QTest::newRow("empty: first by name") << "" << "abe";
        QTest::newRow("case does not matter") << "B" << "baba";
        QTest::newRow("between names") << "bb" << "Chiba";
        QTest::newRow("beyond every name: last by name") << "zzz" << "Chiba";
    }
    void searchByNameInNameOrder()
    {
        QFETCH(QString, text);
        QFETCH(QString, found);
        RunningProgram run(FolderOptions{});
        store::Table& t = *run.ctx().person;
        t.cancel();
        // The names are added out of name order, so the grid's order afterwards shows that the
        // search sorted them.
        for (const char* n : {"Chiba", "abe", "baba"})
            addPerson(t, QString::fromUtf8(n));
        Form1& w = *run.ctx().mainWindow;
        typeText(w.who, text);
        QTest::mouseClick(w.searchbtn, Qt::LeftButton);
        QCOMPARE(w.simei->text(), found);
        // The grid now lists the clients in name order.
        QCOMPARE(w.DBGrid1->model()->index(0, 0).data().toString(), QStringLiteral("abe"));
        QCOMPARE(w.DBGrid1->model()->index(2, 0).data().toString(), QStringLiteral("Chiba"));
    }

    void newThenCloseWithoutTypingLeavesNoRow()
    {
        RunningProgram run(FolderOptions{});
        store::Table& t = *run.ctx().person;
        t.cancel();
        addPerson(t, QStringLiteral("既存"));
        Form1& w = *run.ctx().mainWindow;
        QTest::mouseClick(w.gonnew, Qt::LeftButton);
        // static_cast assumes the context holds an InpForm under that name once the new button has
        // been pressed.
        auto* dialog = static_cast<InpForm*>(run.ctx().window(QStringLiteral("InpForm")));
        QVERIFY(dialog->isVisible());
        QCOMPARE(t.state(), store::State::Insert);
        QVERIFY(dialog->DBEdit1->text().isEmpty());
        QTest::mouseClick(dialog->closebtn, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        // Closing the dialog leaves the empty new row pending. Moving to the top then drops it, so
        // the count stays 1.
        QCOMPARE(t.state(), store::State::Insert);
        QTest::mouseClick(w.gotop, Qt::LeftButton);
        QCOMPARE(t.recordCount(), 1);

        // Typed into, the new row is kept by the move.
        QTest::mouseClick(w.gonnew, Qt::LeftButton);
        typeText(dialog->DBEdit1, QStringLiteral("新人"));
        // The dialog and the main window edit the same current row, so text typed in the dialog
        // shows in the main edit at once.
        QCOMPARE(w.simei->text(), QStringLiteral("新人"));  // the same current row
        QTest::mouseClick(dialog->closebtn, Qt::LeftButton);
        QTest::mouseClick(w.gotop, Qt::LeftButton);
        QCOMPARE(t.recordCount(), 2);
    }

    void memoIsSavedByItsButton()
    {
        RunningProgram run(FolderOptions{});
        store::Table& t = *run.ctx().person;
        t.cancel();
        addPerson(t, QStringLiteral("メモの人"));
        Form1& w = *run.ctx().mainWindow;
        w.DBMemo1->setFocus();
        typeText(w.DBMemo1, QStringLiteral("次回は六月"));
        // Typing into the memo puts the row into Edit. Only the memo button posts it.
        QCOMPARE(t.state(), store::State::Edit);
        QTest::mouseClick(w.memobtn, Qt::LeftButton);
        QCOMPARE(t.state(), store::State::Browse);
        // The memo is read from the stored record, not from the edit.
        QCOMPARE(t.rows(0, 1).at(0).values.at(t.fieldIndex("備考")).toString(), QStringLiteral("次回は六月"));
    }

    void refusedSaveIsShownAndKeepsTheTyping()
    {
        RunningProgram run(FolderOptions{});
        store::Table& t = *run.ctx().person;
        Form1& w = *run.ctx().mainWindow;
        // Nine full-width characters: 18 bytes in a 16-byte field.
        typeText(w.simei, QStringLiteral("長すぎる名前の九文字"));
        // The post is refused, so there is one message and no record, and the typed name stays in
        // its edit.
        QTest::mouseClick(w.memobtn, Qt::LeftButton);
        QCOMPARE(run.messageTexts().size(), 1);
        QCOMPARE(t.recordCount(), 0);
        QCOMPARE(w.simei->text(), QStringLiteral("長すぎる名前の九文字"));
        // Closing cannot save it either: the window stays open, nothing lost.
        w.show();
        // Closing tries the same save, fails with a second message and keeps the window open.
        QTest::mouseClick(w.CloseBitBtn, Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(run.messageTexts().size(), 2);
    }

    void imageButtonsSwapPicturesOnPressAndRelease()
    {
        RunningProgram run(FolderOptions{});
        Form1& w = *run.ctx().mainWindow;
        // Built-in first look: neither of the fixture's plain colours.
        auto colour = [&] { return w.gotop->picture().toImage().pixelColor(5, 5); };
        QVERIFY(colour() != QColor(Qt::green) && colour() != QColor(Qt::red));
        // The fixture's pictures show red while the button is held and green after it is released.
        QTest::mousePress(w.gotop, Qt::LeftButton);
        QCOMPARE(colour(), QColor(Qt::red));
        QTest::mouseRelease(w.gotop, Qt::LeftButton);
        QCOMPARE(colour(), QColor(Qt::green));
        QCOMPARE(run.messageTexts(), QStringList{});  // an empty register: the move does nothing

        // A missing picture file: the message, and the picture stays.
        QFile::remove(run.dir.path() + QStringLiteral("/BTN/db_mae_.bmp"));
        const QImage before = w.gomae->picture().toImage();
        QTest::mousePress(w.gomae, Qt::LeftButton);
        QCOMPARE(run.messageTexts().size(), 1);
        QVERIFY(run.messageTexts()[0].contains(QStringLiteral("db_mae_.bmp")));
        QCOMPARE(w.gomae->picture().toImage(), before);
        // Releasing finishes the click so the button is not left pressed.
        QTest::mouseRelease(w.gomae, Qt::LeftButton);
    }

    void closeButtonClosesTableAndWindow()
    {
        RunningProgram run(FolderOptions{});
        Form1& w = *run.ctx().mainWindow;
        QSignalSpy closed(&w, &Form1::closed);
        w.show();
        w.activateWindow();
        // The window must be active for the Alt+C mnemonic to reach its close button.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
        // QTRY_COMPARE keeps polling because the close signal arrives only after the button's
        // press animation.
        QTRY_COMPARE(closed.count(), 1);  // a mnemonic clicks after a short animation
        QVERIFY(!w.isVisible());
        // Closing the window also closes the register's table.
        QVERIFY(!run.ctx().person->isOpen());
    }
};

QTEST_MAIN(TestForm1)
#include "TestForm1.moc"
