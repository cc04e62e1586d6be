// The data-entry dialog: calendar, year buttons with the era, register and
// diagnose, the shared current row.
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include "AppFixture.h"
#include "app/CalendarRange.h"
#include "app/InpUnit.h"
#include "app/MainUnit1.h"
#include "app/TimeList.h"
#include "store/Table.h"
#include "widgets/ImageButton.h"
#include "widgets/ShapeButton.h"

using namespace zevavir;
using namespace zevavir::test;

namespace {

// Clicks the day of the calendar's shown month as the user does.
void clickDay(QCalendarWidget* cal, int day)
{
    auto* view = cal->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(view);
    const QAbstractItemModel* m = view->model();
    for (int r = 1; r < m->rowCount(); ++r) {
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            // Days of the neighbouring months fill the first and last rows.
            if (i.data().toInt() == day && (day > 14 ? r >= 3 : r <= 3)) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(i).center());
                return;
            }
        }
    }
    QFAIL("day not in the calendar");
}

InpForm& dialogOf(RunningProgram& run)
{
    return *static_cast<InpForm*>(run.ctx().window(QStringLiteral("InpForm")));
}

}  // namespace

class TestInpForm : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit()); }

    void enterRegisterAndDiagnose()
    {
        FolderOptions o;
        o.calendarYears = {1958, 1959, 1960};
        o.mansions = {{QStringLiteral("1959/05/07"), 7}};
        RunningProgram run(o);
        Form1& w = *run.ctx().mainWindow;
        w.show();
        QTest::mouseClick(w.gonnew, Qt::LeftButton);
        InpForm& d = dialogOf(run);
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), QStringLiteral("データ入力"));
        QVERIFY(d.timeb->isVisible() && d.umarelbl->isVisible());

        typeText(d.DBEdit1, QStringLiteral("佐藤一郎"));
        d.sex->setCurrentIndex(0);
        d.timeb->setCurrentIndex(6);
        // From January 1960 back one year, then to May, then the 7th.
        QCOMPARE(d.MonthCalendar1->selectedDate(), QDate(1960, 1, 1));
        QTest::mouseClick(d.maenen, Qt::LeftButton);
        QCOMPARE(d.nengo->text(), QStringLiteral("昭和 34 年"));
        QVERIFY(d.nengo->isVisible());
        d.MonthCalendar1->setCurrentPage(1959, 5);
        clickDay(d.MonthCalendar1, 7);
        QCOMPARE(d.birthday->text(), QStringLiteral("1959/05/07"));
        QCOMPARE(w.birthday->text(), QStringLiteral("1959/05/07"));  // one current row for both windows
        QCOMPARE(w.simei->text(), QStringLiteral("佐藤一郎"));

        QTest::mouseClick(d.gotoroku, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(run.messageTexts(), QStringList{});
        store::Table& t = *run.ctx().person;
        QCOMPARE(t.recordCount(), 1);
        QCOMPARE(t.state(), store::State::Browse);
        QCOMPARE(t.text("氏名"), QStringLiteral("佐藤一郎"));
        QCOMPARE(t.text("生年月日"), QStringLiteral("1959/05/07"));
        QCOMPARE(t.text("時刻"), timeItems()[6]);
        QCOMPARE(t.text("年干"), QStringLiteral("田園"));  // 1959 is a 己 year
        QCOMPARE(t.value("RUNA").toInt(), 7);
        QVERIFY(!t.text("CLASS").isEmpty());
        QCOMPARE(w.kanlbl->text().size(), 4);
        QCOMPARE(w.kanlbl->text().back(), QChar(u'己'));
        QCOMPARE(run.printScreenShown, 1);
    }

    void registerWithEmptySexSavesShowsTheMessageAndCloses()
    {
        RunningProgram run(FolderOptions{});
        Form1& w = *run.ctx().mainWindow;
        QTest::mouseClick(w.gonnew, Qt::LeftButton);
        InpForm& d = dialogOf(run);
        typeText(d.DBEdit1, QStringLiteral("性別未定"));
        QTest::mouseClick(d.gotoroku, Qt::LeftButton);
        QCOMPARE(run.messageTexts(), QStringList{QStringLiteral("性別が設定されていません。")});
        QCOMPARE(run.ctx().person->recordCount(), 1);
        QVERIFY(!d.isVisible());
        QCOMPARE(run.printScreenShown, 0);
    }

    void yearButtonsShowTheEra_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("era");
        QTest::newRow("1926 back: empty") << QDate(1926, 3, 3) << -1 << "";
        QTest::newRow("1988 on: 平成 1 年") << QDate(1988, 3, 3) << +1 << "平成 1 年";
        QTest::newRow("2018 on: 令和 1 年") << QDate(2018, 3, 3) << +1 << "令和 1 年";
        QTest::newRow("2024 on: 令和 7 年") << QDate(2024, 3, 3) << +1 << "令和 7 年";
    }
    void yearButtonsShowTheEra()
    {
        QFETCH(QDate, from);
        QFETCH(int, delta);
        QFETCH(QString, era);
        RunningProgram run(FolderOptions{});
        InpForm& d = dialogOf(run);
        d.MonthCalendar1->setSelectedDate(from);
        QTest::mouseClick(delta < 0 ? d.maenen : d.tuginen, Qt::LeftButton);
        QCOMPARE(d.MonthCalendar1->selectedDate(), from.addYears(delta));
        QCOMPARE(d.nengo->text(), era);
        QVERIFY(!d.nengo->isHidden());
        // The birth date itself waits for a click in the calendar.
        QCOMPARE(run.ctx().person->text("生年月日"), QString());
    }

    void yearButtonsRefuseToLeaveTheCalendar_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("delta");
        QTest::newRow("before 1922") << QDate(1922, 6, 1) << -1;
        QTest::newRow("after the last diagnosable year") << QDate(1960, 6, 1) << +1;
        QTest::newRow("29 February into a common year") << QDate(1960, 2, 29) << -1;
    }
    void yearButtonsRefuseToLeaveTheCalendar()
    {
        QFETCH(QDate, from);
        QFETCH(int, delta);
        FolderOptions o;
        for (int y = 1921; y <= 1961; ++y)
            o.calendarYears << y;
        RunningProgram run(o);
        InpForm& d = dialogOf(run);
        QCOMPARE(d.lastDate(), QDate(1960, 12, 31));  // 1961.eto is the last file
        d.MonthCalendar1->setSelectedDate(from);
        QTest::mouseClick(delta < 0 ? d.maenen : d.tuginen, Qt::LeftButton);
        QCOMPARE(run.messageTexts().size(), 1);
        QCOMPARE(d.MonthCalendar1->selectedDate(), from);
        QVERIFY(d.nengo->isHidden());
    }

    void calendarRangeFollowsTheCalendarFiles()
    {
        QTemporaryDir empty;
        QCOMPARE(lastDiagnosableBirthDate(empty.path()), QDate(2100, 12, 31));
        QCOMPARE(lastDiagnosableBirthDate(QStringLiteral(ZV_SOURCE_DIR "/data/eto")), QDate(2100, 12, 31));
        RunningProgram run(FolderOptions{});
        QCOMPARE(dialogOf(run).MonthCalendar1->minimumDate(), QDate(1922, 1, 1));
        QCOMPARE(dialogOf(run).MonthCalendar1->maximumDate(), QDate(2100, 12, 31));
    }

    void openingForAClientKeepsTheCalendarWhereItWas()
    {
        RunningProgram run(FolderOptions{});
        store::Table& t = *run.ctx().person;
        t.cancel();
        t.append();
        t.setValue(QStringLiteral("生年月日"), QStringLiteral("1975/8/9"));
        t.post();
        QTest::mouseClick(run.ctx().mainWindow->syuuseibtn, Qt::LeftButton);
        InpForm& d = dialogOf(run);
        QVERIFY(d.isVisible());
        QCOMPARE(d.birthday->text(), QStringLiteral("1975/8/9"));  // typed form kept
        QCOMPARE(d.MonthCalendar1->selectedDate(), QDate(1960, 1, 1));
    }
};

QTEST_MAIN(TestInpForm)
#include "TestInpForm.moc"
