// What the practitioner types and clicks in the register reaches the row
// exactly: typing right after a row move or a save, the delete question, one
// action per press, birth dates and times refused or read, and an unknown
// time kept as unknown.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>
#include <functional>

#include "AppFixture.h"
#include "app/DispUnit1.h"
#include "app/InpUnit.h"
#include "app/MainUnit1.h"
#include "app/PersonGrid.h"
#include "reports/BookletFill.h"
#include "reports/PictureFiles.h"
#include "reports/ReportPage.h"
#include "reports/ReportPages.h"
#include "screens/BunDBUnit.h"
#include "screens/TableGrid.h"
#include "store/Table.h"
#include "store/TextTable.h"
#include "widgets/ActionGuard.h"
#include "widgets/ImageButton.h"
#include "widgets/ShapeButton.h"

using namespace zevavir;
using namespace zevavir::test;

namespace {

FolderOptions diagnosisFolder()
{
    FolderOptions o;
    o.calendarYears = {1958, 1959, 1960, 1984, 1985, 1986};
    o.mansions = {{QStringLiteral("1959/05/07"), 7}, {QStringLiteral("1985/04/11"), 3}};
    return o;
}

void addPerson(store::Table& t, const QString& name, const QString& birth, const QString& sex,
               const QString& time, const QString& memo)
{
    t.append();
    t.setValue(QStringLiteral("氏名"), name);
    t.setValue(QStringLiteral("生年月日"), birth);
    t.setValue(QStringLiteral("性別"), sex);
    t.setValue(QStringLiteral("時刻"), time);
    t.setValue(QStringLiteral("備考"), memo);
    t.post();
}

void commit(QWidget* w, const QString& text)
{
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(w, &e);
}

// Where the typing goes: a line edit (also a list's or a grid cell's) or a memo.
struct Target {
    QWidget* widget = nullptr;
    std::function<QString()> stored;  // the row's value
    std::function<QString()> shown;   // the control's text
    std::function<void(int)> placeCursor;
    std::function<int()> cursor;
};

Target lineTarget(QLineEdit* e, std::function<QString()> stored)
{
    return {e, std::move(stored), [e] { return e->text(); }, [e](int p) { e->setCursorPosition(p); },
            [e] { return e->cursorPosition(); }};
}

Target memoTarget(QPlainTextEdit* m, std::function<QString()> stored)
{
    return {m, std::move(stored), [m] { return m->toPlainText(); },
            [m](int p) {
                QTextCursor c = m->textCursor();
                c.setPosition(p);
                m->setTextCursor(c);
            },
            [m] { return m->textCursor().position(); }};
}

// Two more presses right after a run: within the double-click interval.
void clickTwice(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

class TestRegisterInput : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

    // Two clients; the first is current, in browse state.
    static void twoClients(RunningProgram& run)
    {
        store::Table& t = *run.ctx().person;
        t.cancel();
        addPerson(t, QStringLiteral("佐藤 花子"), QStringLiteral("1959/5/7"), QStringLiteral("女"),
                  QStringLiteral("不明の場合"), QStringLiteral("初回は春"));
        addPerson(t, QStringLiteral("鈴木 一郎"), QStringLiteral("1985/4/11"), QStringLiteral("男"),
                  QStringLiteral("11:00-13:00"), QStringLiteral("二回目"));
        t.first();
    }

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit()); }

    void typingStaysWhereItIsTyped_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("afterSave");
        QTest::addColumn<bool>("atEnd");
        for (const char* c : {"simei", "birthday", "timeb", "memo", "inp.name", "inp.birthday", "inp.time",
                              "text.memo", "text.key", "text.grid"})
            for (bool afterSave : {false, true})
                for (bool atEnd : {false, true})
                    QTest::newRow(QStringLiteral("%1 %2 %3")
                                      .arg(QString::fromUtf8(c), afterSave ? "after save" : "after move",
                                           atEnd ? "end" : "middle")
                                      .toUtf8())
                        << QString::fromUtf8(c) << afterSave << atEnd;
    }

    void typingStaysWhereItIsTyped()
    {
        QFETCH(QString, control);
        QFETCH(bool, afterSave);
        QFETCH(bool, atEnd);
        RunningProgram run(FolderOptions{});
        twoClients(run);
        Form1& w = *run.ctx().mainWindow;
        auto* inp = qobject_cast<InpForm*>(run.ctx().window(QStringLiteral("InpForm")));
        auto* texts = qobject_cast<TDBbunForm*>(run.ctx().window(QStringLiteral("TDBbunForm")));
        QVERIFY(inp && texts);
        store::Table& person = *run.ctx().person;
        store::Table& bunsyo = *run.ctx().bunsyo;
        for (const auto& [k1, k2, memo] : {std::tuple{"SEIKAKU", "比肩", "大樹のような人"},
                                           std::tuple{"MOKU", "劫財", "自立の人"}}) {
            bunsyo.append();
            bunsyo.setValue(QStringLiteral("Key1"), QString::fromUtf8(k1));
            bunsyo.setValue(QStringLiteral("key2"), QString::fromUtf8(k2));
            bunsyo.setValue(QStringLiteral("memo"), QString::fromUtf8(memo));
            bunsyo.post();
        }
        bunsyo.first();

        const bool textTable = control.startsWith(QLatin1String("text."));
        store::Table& table = textTable ? bunsyo : person;
        if (control.startsWith(QLatin1String("inp.")))
            inp->show();
        if (textTable)
            texts->show();
        else
            w.show();

        // The state the first key meets: just moved onto the row, or just
        // saved it.
        if (afterSave) {
            table.edit();
            table.setValue(textTable ? QStringLiteral("key3") : QStringLiteral("CODE"), QStringLiteral("x"));
            table.post();
        } else {
            table.next();
            table.prior();
        }
        QCOMPARE(table.state(), store::State::Browse);

        auto field = [&table](const char* f) { return [&table, f] { return table.text(QString::fromUtf8(f)); }; };
        Target target;
        if (control == QLatin1String("simei"))
            target = lineTarget(w.simei, field("氏名"));
        else if (control == QLatin1String("birthday"))
            target = lineTarget(w.birthday, field("生年月日"));
        else if (control == QLatin1String("timeb"))
            target = lineTarget(w.timeb->lineEdit(), field("時刻"));
        else if (control == QLatin1String("memo"))
            target = memoTarget(w.DBMemo1, field("備考"));
        else if (control == QLatin1String("inp.name"))
            target = lineTarget(inp->DBEdit1, field("氏名"));
        else if (control == QLatin1String("inp.birthday"))
            target = lineTarget(inp->birthday, field("生年月日"));
        else if (control == QLatin1String("inp.time"))
            target = lineTarget(inp->timeb->lineEdit(), field("時刻"));
        else if (control == QLatin1String("text.memo"))
            target = memoTarget(texts->DBMemo1, field("memo"));
        else if (control == QLatin1String("text.key"))
            target = lineTarget(texts->DBComboBox1->lineEdit(), field("key2"));
        else if (control == QLatin1String("text.grid")) {
            QTableView* grid = texts->DBGrid1;
            const QModelIndex cell = grid->model()->index(0, 1);
            grid->setCurrentIndex(cell);
            grid->edit(cell);
            auto* editor = grid->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            target = lineTarget(editor, field("Key1"));
        }
        QVERIFY(target.widget);

        const QString original = target.stored();
        QVERIFY(!original.isEmpty());
        target.widget->setFocus();
        const int at = atEnd ? int(original.size()) : std::max(1, int(original.size()) / 2);
        target.placeCursor(at);
        // Keys, then an input-method commit, as a practitioner types.
        QTest::keyClicks(target.widget, QStringLiteral("ab"));
        commit(target.widget, QStringLiteral("漢"));
        const QString expected = original.left(at) + QStringLiteral("ab漢") + original.mid(at);
        QCOMPARE(target.shown(), expected);
        QCOMPARE(target.stored(), expected);
        QCOMPARE(target.cursor(), at + 3);
    }

    void accessibleOrProgrammaticTextIsWritten()
    {
        RunningProgram run(FolderOptions{});
        twoClients(run);
        Form1& w = *run.ctx().mainWindow;
        // What the accessibility interface does: setText, no key event.
        w.simei->setText(QStringLiteral("高橋 三郎"));
        QCOMPARE(run.ctx().person->text(QStringLiteral("氏名")), QStringLiteral("高橋 三郎"));
        QTest::mouseClick(w.gosaki, Qt::LeftButton);
        QTest::mouseClick(w.gotop, Qt::LeftButton);
        QCOMPARE(w.simei->text(), QStringLiteral("高橋 三郎"));
    }

    void refreshOfAFocusedControlKeepsCursorAndSelection()
    {
        RunningProgram run(FolderOptions{});
        twoClients(run);
        Form1& w = *run.ctx().mainWindow;
        w.show();
        w.simei->setFocus();
        w.simei->setSelection(1, 2);
        // Another window writes the same field (the data-entry dialog does).
        run.ctx().person->setValue(QStringLiteral("氏名"), QStringLiteral("佐藤 花子様"));
        QCOMPARE(w.simei->text(), QStringLiteral("佐藤 花子様"));
        QCOMPARE(w.simei->selectionStart(), 1);
        QCOMPARE(w.simei->selectedText().size(), 2);
    }

    void singleLineFieldsRefuseControlCharactersAndBrokenText()
    {
        RunningProgram run(FolderOptions{});
        twoClients(run);
        Form1& w = *run.ctx().mainWindow;
        const QString lone = QStringLiteral("山田") + QChar(0xD842);
        for (const QString& bad : {lone, QStringLiteral("山田\n花子"), QStringLiteral("山田\t")}) {
            const int before = int(run.messages.shown.size());
            w.simei->setText(bad);
            QCOMPARE(int(run.messages.shown.size()), before + 1);
            QVERIFY(run.messageTexts().last().contains(QStringLiteral("「氏名」")));
            QCOMPARE(run.ctx().person->text(QStringLiteral("氏名")), QStringLiteral("佐藤 花子"));
            QCOMPARE(w.simei->text(), QStringLiteral("佐藤 花子"));
        }
        // A memo keeps its line breaks.
        w.DBMemo1->setPlainText(QStringLiteral("一行目\n二行目"));
        QCOMPARE(run.ctx().person->text(QStringLiteral("備考")), QStringLiteral("一行目\n二行目"));
    }

    void deleteAsksFirstWithNoAsTheSafeAnswer()
    {
        RunningProgram run(FolderOptions{});
        twoClients(run);
        Form1& w = *run.ctx().mainWindow;
        QStringList asked;
        bool answer = false;
        run.ctx().ask = [&](const QString& q) {
            asked << q;
            return answer;
        };
        QTest::mouseClick(w.godel, Qt::LeftButton);
        QCOMPARE(asked, QStringList{QStringLiteral("「佐藤 花子」さんを削除しますか？この操作は元に戻せません。")});
        QCOMPARE(run.ctx().person->recordCount(), 2);
        QCOMPARE(w.simei->text(), QStringLiteral("佐藤 花子"));

        answer = true;
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(w.godel, Qt::LeftButton);
        QCOMPARE(run.ctx().person->recordCount(), 1);
        QCOMPARE(w.simei->text(), QStringLiteral("鈴木 一郎"));
    }

    void doubleClickDeletesOneClient()
    {
        RunningProgram run(FolderOptions{});
        twoClients(run);
        Form1& w = *run.ctx().mainWindow;
        int asked = 0;
        run.ctx().ask = [&](const QString&) { return ++asked > 0; };
        QTest::mouseDClick(w.godel, Qt::LeftButton);
        clickTwice(w.godel);
        QCOMPARE(asked, 1);
        QCOMPARE(run.ctx().person->recordCount(), 1);
    }

    void everyActionButtonRunsOncePerPress_data()
    {
        QTest::addColumn<QString>("button");
        for (const char* b : {"okbtn", "gotoroku"})
            QTest::newRow(b) << QString::fromUtf8(b);
    }

    void everyActionButtonRunsOncePerPress()
    {
        QFETCH(QString, button);
        RunningProgram run(diagnosisFolder());
        twoClients(run);
        Form1& w = *run.ctx().mainWindow;
        auto* inp = qobject_cast<InpForm*>(run.ctx().window(QStringLiteral("InpForm")));
        int runs = 0;
        run.ctx().showPrintScreen = [&] { ++runs; };
        QAbstractButton* b = button == QLatin1String("okbtn") ? static_cast<QAbstractButton*>(w.okbtn)
                                                              : static_cast<QAbstractButton*>(inp->gotoroku);
        if (button == QLatin1String("gotoroku"))
            inp->show();
        QTest::mouseDClick(b, Qt::LeftButton);
        clickTwice(b);
        QCOMPARE(runs, 1);
        // After the double-click interval the button works again.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        if (button == QLatin1String("gotoroku"))
            inp->show();
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(runs, 2);
    }

    void slowActionDropsPressesQueuedWhileItRuns()
    {
        QWidget window;
        ShapeButton* b = ShapeButton::create(QStringLiteral("slow"), QStringLiteral("印刷"), QRect(0, 0, 80, 30), 12,
                                             &window);
        window.show();
        int runs = 0;
        bool enabledDuring = true;
        ActionGuard::guard(b, [&] {
            ++runs;
            enabledDuring = b->isEnabled();
            // Presses that arrive while the action runs: one delivered at
            // once, one queued behind it.
            QTest::mouseClick(b, Qt::LeftButton);
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::postEvent(b, press.clone());
            QCoreApplication::postEvent(b, release.clone());
            QTest::qWait(300);  // the slow part
        });
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
        QVERIFY(!enabledDuring);
        QVERIFY(b->isEnabled());
    }

    void birthDatesAreRealAndNotInTheFuture_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");     // "" = refused, the old value stays
        QTest::addColumn<QString>("message");    // part of the message, "" = none
        QTest::newRow("29 Feb leap") << "2024/2/29" << "2024/2/29" << "";
        QTest::newRow("29 Feb century leap") << "2000/2/29" << "2000/2/29" << "";
        QTest::newRow("29 Feb common") << "2023/2/29" << "" << "2023年2月は28日までです";
        QTest::newRow("29 Feb 1959") << "1959/2/29" << "" << "1959年2月は28日までです";
        QTest::newRow("29 Feb century common") << "1900/2/29" << "" << "1900年2月は28日までです";
        QTest::newRow("31 April") << "1959/4/31" << "" << "1959年4月は30日までです";
        QTest::newRow("full-width") << "１９８５／４／１１" << "1985/4/11" << "";
        QTest::newRow("future") << "2030/1/1" << ""
                                << "生年月日 2030/1/1 は今日（2024/04/01）より後の日付です。パソコンの日付を確かめてください。";
        QTest::newRow("month 13") << "1985/13/1" << "" << "1959/5/7 の形式";
        QTest::newRow("garbage") << "abc" << "" << "「abc」は日付として読めません";
    }

    void birthDatesAreRealAndNotInTheFuture()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        RunningProgram run(diagnosisFolder());
        twoClients(run);
        Form1& w = *run.ctx().mainWindow;
        w.show();
        w.birthday->setFocus();
        w.birthday->selectAll();
        commit(w.birthday, typed);
        QTest::keyClick(w.birthday, Qt::Key_Return);  // finishing the field settles it
        QCOMPARE(run.ctx().person->text(QStringLiteral("生年月日")),
                 stored.isEmpty() ? QStringLiteral("1959/5/7") : stored);
        if (message.isEmpty())
            QCOMPARE(run.messageTexts(), QStringList{});
        else
            QVERIFY2(run.messageTexts().join(u'|').contains(message), qPrintable(run.messageTexts().join(u'|')));
    }

    void badStoredDateNeverBlocksSavingTheMemo()
    {
        RunningProgram run(diagnosisFolder());
        store::Table& t = *run.ctx().person;
        t.cancel();
        addPerson(t, QStringLiteral("古い記録"), QStringLiteral("1959/2/31"), QStringLiteral("女"), QString(), QString());
        t.first();
        Form1& w = *run.ctx().mainWindow;
        w.show();
        w.DBMemo1->setFocus();
        QTest::keyClicks(w.DBMemo1, QStringLiteral("memo"));
        QTest::mouseClick(w.memobtn, Qt::LeftButton);
        QCOMPARE(t.state(), store::State::Browse);
        QCOMPARE(t.text(QStringLiteral("備考")), QStringLiteral("memo"));
        QCOMPARE(t.text(QStringLiteral("生年月日")), QStringLiteral("1959/2/31"));
        // The diagnosis refuses it, with the reason, and writes no result.
        w.okbtnClick();
        QVERIFY(run.messageTexts().join(u'|').contains(QStringLiteral("1959年2月は28日までです")));
        QCOMPARE(t.text(QStringLiteral("CLASS")), QString());
        QCOMPARE(run.printScreenShown, 0);
    }

    void typedTimesAreListItemsClockTimesOrUnknown_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("clock") << "12:30" << "11:00-13:00" << false;
        QTest::newRow("short clock") << "9:05" << "09:00-11:00" << false;
        QTest::newRow("kanji clock") << "23時10分" << "23:00-01:00" << false;
        QTest::newRow("unknown word") << "不明" << "不明の場合" << false;
        QTest::newRow("no time") << "abc" << "11:00-13:00" << true;
    }

    void typedTimesAreListItemsClockTimesOrUnknown()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        RunningProgram run(diagnosisFolder());
        twoClients(run);
        run.ctx().person->next();  // 鈴木 一郎, 11:00-13:00
        Form1& w = *run.ctx().mainWindow;
        w.show();
        QLineEdit* line = w.timeb->lineEdit();
        line->setFocus();
        line->selectAll();
        commit(line, typed);
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(run.ctx().person->text(QStringLiteral("時刻")), stored);
        QCOMPARE(w.timeb->currentText(), stored);
        QCOMPARE(run.messages.shown.size(), refused ? size_t(1) : size_t(0));
    }

    void timeListNeverKeepsAnotherRowsItem()
    {
        RunningProgram run(diagnosisFolder());
        store::Table& t = *run.ctx().person;
        t.cancel();
        addPerson(t, QStringLiteral("時刻あり"), QStringLiteral("1985/4/11"), QStringLiteral("男"),
                  QStringLiteral("11:00-13:00"), QString());
        addPerson(t, QStringLiteral("時刻が文"), QStringLiteral("1985/4/11"), QStringLiteral("男"),
                  QStringLiteral("昼ごろ"), QString());
        t.first();
        Form1& w = *run.ctx().mainWindow;
        QCOMPARE(w.timeb->currentIndex(), 6);
        QTest::mouseClick(w.gosaki, Qt::LeftButton);
        QCOMPARE(w.timeb->currentText(), QStringLiteral("昼ごろ"));
        QCOMPARE(w.timeb->currentIndex(), -1);
        // The stored text names no time: diagnosed as unknown with a message,
        // the text left as it is.
        w.okbtnClick();
        QVERIFY(run.messageTexts().contains(QStringLiteral("時刻「昼ごろ」は時刻として読めないため、時刻不明として診断します。")));
        QVERIFY(run.ctx().chart.timeassumed);
        QCOMPARE(t.text(QStringLiteral("時刻")), QStringLiteral("昼ごろ"));
        QVERIFY(!w.assumedlbl->text().isEmpty());
    }

    void unknownTimeIsKeptThroughRegisterWindowAndBooklet()
    {
        RunningProgram run(diagnosisFolder());
        store::Table& t = *run.ctx().person;
        t.cancel();
        addPerson(t, QStringLiteral("時刻不明"), QStringLiteral("1959/5/7"), QStringLiteral("女"),
                  QStringLiteral("不明の場合"), QString());
        t.first();
        Form1& w = *run.ctx().mainWindow;
        w.okbtnClick();
        QCOMPARE(run.printScreenShown, 1);
        const Tmandata& c = run.ctx().chart;
        QVERIFY(c.timeassumed);
        QVERIFY(c.timeno >= 0 && c.timeno < 12);
        // The register and the list still say unknown; the window says which
        // hour the chart stands on.
        QCOMPARE(t.state(), store::State::Browse);
        QCOMPARE(t.text(QStringLiteral("時刻")), QStringLiteral("不明の場合"));
        QCOMPARE(w.timeb->currentText(), QStringLiteral("不明の場合"));
        const QString branch = QStringLiteral("子丑寅卯辰巳午未申酉戌亥").mid(c.timeno, 1);
        QCOMPARE(w.assumedlbl->text(), QStringLiteral("時刻不明（%1の刻として診断）").arg(branch));
        QVERIFY(!t.text(QStringLiteral("CLASS")).isEmpty());

        // Booklet page 7: one line under 干支暦. (Its picture only needs to exist.)
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QVERIFY(picture.save(run.ctx().path(reports::PictureFiles::diviner), "BMP"));
        reports::ReportPages pages;
        pages.createAll();
        TDispSub disp(run.ctx());
        reports::ReportPage& page = reports::prepareBookletPage(7, pages, run.ctx(), disp);
        QCOMPARE(page.labelNamed(QStringLiteral("QRTimeAssumed")).text,
                 QStringLiteral("時柱は時刻不明のため%1の刻として算出").arg(branch));

        // A second diagnosis of the same row gives the same chart: unknown
        // is still unknown.
        const int first = c.timeno;
        w.okbtnClick();
        QCOMPARE(run.ctx().chart.timeno, first);
        QVERIFY(run.ctx().chart.timeassumed);

        // A given time prints no such line.
        t.edit();
        t.setValue(QStringLiteral("時刻"), QStringLiteral("11:00-13:00"));
        t.post();
        w.okbtnClick();
        QVERIFY(!run.ctx().chart.timeassumed);
        QCOMPARE(w.assumedlbl->text(), QString());
        reports::prepareBookletPage(7, pages, run.ctx(), disp);
        QCOMPARE(page.labelNamed(QStringLiteral("QRTimeAssumed")).text, QString());
    }

    void mansionGapNamesTheMissingRow()
    {
        RunningProgram run(diagnosisFolder());
        store::Table& t = *run.ctx().person;
        t.cancel();
        // Inside the table's range (1959/05/07..1985/04/11) without a row of its own.
        addPerson(t, QStringLiteral("宿なし"), QStringLiteral("1985/4/10"), QStringLiteral("男"),
                  QStringLiteral("11:00-13:00"), QString());
        t.first();
        run.ctx().mainWindow->okbtnClick();
        QCOMPARE(run.messageTexts(), QStringList{QStringLiteral("ルナ表に 1985/04/10 の行がありません（表が編集されたようです）。"
                                                                "ルナ占星術と相性診断はできません。")});
        QCOMPARE(t.text(QStringLiteral("RUNA")), QStringLiteral("0"));
    }

    void rowNumbersFitFiveDigits()
    {
        RunningProgram run(FolderOptions{});
        store::Table& t = *run.ctx().person;
        t.cancel();
        for (int i = 0; i < 20; ++i)  // enough for the vertical scroll bar
            addPerson(t, QStringLiteral("客%1").arg(i), QString(), QString(), QString(), QString());
        Form1& w = *run.ctx().mainWindow;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(50);
        QHeaderView* rows = w.DBGrid1->verticalHeader();
        QVERIFY(rows->width() >= rows->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 6);
        // The five columns still fit beside it: no horizontal scrolling.
        QVERIFY(!w.DBGrid1->horizontalScrollBar()->isVisible());
    }

    void containsSearchAndNext()
    {
        RunningProgram run(FolderOptions{});
        store::Table& t = *run.ctx().person;
        t.cancel();
        for (const char* n : {"山田花子", "佐藤花子", "山田太郎", "100%_さん", "100X_さん", "花子"})
            addPerson(t, QString::fromUtf8(n), QString(), QString(), QString(), QString());
        t.first();
        Form1& w = *run.ctx().mainWindow;
        w.containsBox->setChecked(true);
        w.who->setText(QStringLiteral("花子"));
        QTest::mouseClick(w.searchbtn, Qt::LeftButton);
        // Name order (code point order): 佐藤花子 < 山田花子 < 花子.
        QStringList seen{w.simei->text()};
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(w.nextSearch, Qt::LeftButton);
            seen << w.simei->text();
        }
        QCOMPARE(seen, (QStringList{"佐藤花子", "山田花子", "花子"}));
        QTest::mouseClick(w.nextSearch, Qt::LeftButton);
        QCOMPARE(w.simei->text(), QStringLiteral("花子"));
        QCOMPARE(run.messageTexts().last(), QStringLiteral("これより後に「花子」を含む氏名はありません。"));

        // % and _ are matched as themselves.
        w.who->setText(QStringLiteral("0%_"));
        QTest::mouseClick(w.searchbtn, Qt::LeftButton);
        QCOMPARE(w.simei->text(), QStringLiteral("100%_さん"));
        QTest::mouseClick(w.nextSearch, Qt::LeftButton);
        QCOMPARE(w.simei->text(), QStringLiteral("100%_さん"));

        // The prefix search is as before.
        w.containsBox->setChecked(false);
        w.who->setText(QStringLiteral("山田"));
        QTest::mouseClick(w.searchbtn, Qt::LeftButton);
        QCOMPARE(w.simei->text(), QStringLiteral("山田太郎"));
    }

};

QTEST_MAIN(TestRegisterInput)
#include "TestRegisterInput.moc"
