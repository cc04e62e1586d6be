// Start-up: the two warnings, the title window and its minimum time, the order
// of windows, the tables opened.
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "AppFixture.h"
#include "app/MainUnit1.h"
#include "app/PersonGrid.h"
#include "widgets/ImageButton.h"
#include "widgets/ShapeButton.h"
#include "app/JapaneseTranslations.h"
#include "app/Title1.h"
#include "screens/EnvUnit.h"
#include "store/MansionTable.h"
#include "store/Table.h"
#include "reports/PageOutput.h"
#include "store/TextTable.h"

using namespace zevavir;
using namespace zevavir::test;

namespace {

const QString kScreenMessage = QStringLiteral(
    "画面サイズが規定値（800X600）以下です。この設定では、画面が全部表示できません。"
    "コントロールパネルの画面設定でサイズを変更して下さい！");
// Without a printer the runs write PDF files, and the message says where.
QString printerMessage() {
    return QStringLiteral("このPCにはプリンタが設定されていません。鑑定書などの印刷は、PDFファイルとして"
                          "「%1」に保存します。紙に印刷するときは、先にプリンタを設定して下さい。")
        .arg(QDir::toNativeSeparators(reports::documentsFolder()));
}

// Notes, in order, when a title window or the main window is shown or hidden,
// with the tick count of that moment.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(SteppingTicks* ticks) : ticks_(ticks) { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }

    struct Seen {
        QString what;
        qint64 tick;
        bool titleStillThere;
    };
    QList<Seen> seen;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show && e->type() != QEvent::Hide)
            return false;
        const QString kind = qobject_cast<Ttitlefrm*>(o) ? QStringLiteral("title")
                             : qobject_cast<Form1*>(o)   ? QStringLiteral("main")
                                                         : QString();
        if (kind.isEmpty())
            return false;
        bool title = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            title = title || (qobject_cast<Ttitlefrm*>(w) && w->isVisible());
        seen.append({kind + (e->type() == QEvent::Show ? QStringLiteral(" shown") : QStringLiteral(" hidden")),
                     ticks_->now, title});
        return false;
    }

private:
    SteppingTicks* ticks_;
};

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit()); }

    void machineChecks_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("printer");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("1024x600, printer") << QSize(1024, 600) << true << QStringList{};
        QTest::newRow("800x600, printer") << QSize(800, 600) << true << QStringList{};
        QTest::newRow("800x599") << QSize(800, 599) << true << QStringList{kScreenMessage};
        QTest::newRow("799x600") << QSize(799, 600) << true << QStringList{kScreenMessage};
        QTest::newRow("no printer") << QSize(1280, 800) << false << QStringList{printerMessage()};
        QTest::newRow("both") << QSize(640, 480) << false << QStringList{kScreenMessage, printerMessage()};
    }
    void machineChecks()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, printer);
        QFETCH(QStringList, expected);
        RunningProgram run(FolderOptions{}, screen, printer);
        QCOMPARE(run.messageTexts(), expected);
        // Start-up goes on after the warnings: the register is open and
        // every window exists.
        QVERIFY(run.ctx().person->isOpen());
        QVERIFY(run.ctx().window(QStringLiteral("InpForm")));
        QVERIFY(run.ctx().window(QStringLiteral("Tenvfrm")));
    }

    void titleIsGoneBeforeTheMainWindowShows()
    {
        FolderOptions options;
        QTemporaryDir dir;
        makeProgramFolder(dir, options);
        RecordingMessages messages;
        FixedClock clock;
        SteppingTicks ticks;
        WindowWatch watch(&ticks);
        StartupOptions o{dir.path(), MachineFacts{{1280, 800}, true}, &clock, &ticks, &messages, 2200};
        Program program(o);
        program.start();
        QCOMPARE(program.mainWindow()->flag->text(), QStringLiteral("2"));
        program.showMainWindow();

        QStringList order;
        for (const auto& s : watch.seen)
            order << s.what;
        QCOMPARE(order, (QStringList{QStringLiteral("title shown"), QStringLiteral("title hidden"),
                                     QStringLiteral("main shown")}));
        QVERIFY(!watch.seen.last().titleStillThere);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<Ttitlefrm*>(w));  // destroyed, not only hidden
        QVERIFY(messages.shown.empty());
    }

    void titleStaysForTheMinimumTime_data()
    {
        QTest::addColumn<qint64>("buildJump");  // how long building the engine's objects takes
        QTest::addColumn<qint64>("expectedAtLeast");
        QTest::addColumn<qint64>("expectedAtMost");
        QTest::newRow("fast start waits") << qint64(0) << qint64(2200) << qint64(2200 + 100);
        // Shown-to-hidden is counted after the jump here: no extra wait follows.
        QTest::newRow("slow start does not wait more") << qint64(5000) << qint64(0) << qint64(100);
    }
    void titleStaysForTheMinimumTime()
    {
        QFETCH(qint64, buildJump);
        QFETCH(qint64, expectedAtLeast);
        QFETCH(qint64, expectedAtMost);
        QTemporaryDir dir;
        makeProgramFolder(dir, FolderOptions{});
        RecordingMessages messages;
        FixedClock clock;
        SteppingTicks ticks;
        WindowWatch watch(&ticks);
        // The title window's show is the moment building begins: a slow build
        // moves the clock on by buildJump once.
        struct Jump : QObject {
            SteppingTicks* t;
            qint64 by;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (by && e->type() == QEvent::Show && qobject_cast<Ttitlefrm*>(o)) {
                    t->now += by;
                    by = 0;
                }
                return false;
            }
        } jump;
        jump.t = &ticks;
        jump.by = buildJump;
        qApp->installEventFilter(&jump);
        Program program(StartupOptions{dir.path(), MachineFacts{{1280, 800}, true}, &clock, &ticks, &messages, 2200});
        program.start();
        qApp->removeEventFilter(&jump);

        QCOMPARE(watch.seen.size(), 2);
        const qint64 shownFor = watch.seen[1].tick - watch.seen[0].tick;
        QVERIFY2(shownFor >= expectedAtLeast && shownFor <= expectedAtMost, qPrintable(QString::number(shownFor)));
    }

    void missingTitlePictureIsReportedAndStartGoesOn()
    {
        FolderOptions options;
        options.titlePicture = false;
        RunningProgram run(options);
        QCOMPARE(run.messageTexts().size(), 1);
        QVERIFY(run.messageTexts()[0].contains(QStringLiteral("Kairon.bmp")));
        QVERIFY(run.ctx().person->isOpen());
    }

    void unopenableRegisterIsReportedAndTheWindowStaysEmpty()
    {
        QTemporaryDir dir;
        makeProgramFolder(dir, FolderOptions{});
        QFile blocker(dir.path() + QStringLiteral("/jinmei"));  // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        RecordingMessages messages;
        FixedClock clock;
        SteppingTicks ticks;
        Program program(StartupOptions{dir.path(), MachineFacts{{1280, 800}, true}, &clock, &ticks, &messages, 0});
        program.start();
        QVERIFY(!messages.shown.empty());
        QVERIFY(!program.context().person->isOpen());
        Form1& w = *program.mainWindow();
        program.showMainWindow();
        const size_t before = messages.shown.size();
        for (auto* b : {w.gotop, w.golast, w.godel, w.memobtn, w.searchbtn, w.okbtn})
            QTest::mouseClick(b, Qt::LeftButton);
        QTest::mouseClick(w.gonnew, Qt::LeftButton);
        // No silent buttons: each press says why nothing happens, nothing crashes.
        QCOMPARE(messages.shown.size(), before + 7);
        for (size_t i = before; i < messages.shown.size(); ++i) {
            const QString text = QString::fromStdString(messages.shown[i].text);
            QVERIFY2(text.contains(QStringLiteral("jinmei/人名DB.db")) && text.contains(QStringLiteral("この操作はできません")),
                     qPrintable(text));
        }
        QCOMPARE(w.DBGrid1->model()->rowCount(), 0);
    }

    void tablesAndWindowsAfterStart()
    {
        RunningProgram run(FolderOptions{});
        ProgramContext& ctx = run.ctx();
        // The person table was made empty by the storage layer's start-up and
        // its first row is in edit state (a new row on an empty register).
        QVERIFY(ctx.person->isOpen());
        QCOMPARE(ctx.person->recordCount(), 0);
        QCOMPARE(ctx.person->state(), store::State::Insert);
        QVERIFY(ctx.runa->isOpen());
        QVERIFY(ctx.bunsyo->isOpen());
        QVERIFY(ctx.bunsyo2->isOpen());
        QVERIFY(ctx.reki);
        QCOMPARE(ctx.printYear, 2024);
        QVERIFY(ctx.mainWindow->kanlbl->text().isEmpty());
        // Created once and hidden, the main window included until it is shown.
        for (QWidget* w : ctx.windows)
            QVERIFY(!w->isVisible());
    }

    // Qt's own dialogs speak Japanese: Qt's catalogue for its standard texts,
    // the program's own table for what that catalogue leaves in English.
    void qtDialogsAreJapanese()
    {
        QVERIFY2(installJapaneseTranslations(*qApp), "Qt's Japanese catalogue (qt6-translations-l10n) is missing");
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList captions;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) captions << a->text().section(u'\t', 0, 0);  // without the shortcut
        QVERIFY2(captions.contains(QStringLiteral("貼り付け(&P)")), qPrintable(captions.join(u',')));
        // A gap of Qt's catalogue, filled by the program's own translation.
        QCOMPARE(QCoreApplication::translate("QPrintSettingsOutput", "Pages"), QStringLiteral("ページ指定"));
        // The driver's own option texts, which no catalogue reaches.
        QCOMPARE(translateDriverOption(QStringLiteral("Output Resolution")), QStringLiteral("出力解像度"));
        QCOMPARE(translateDriverOption(QStringLiteral("64 Characters")), QStringLiteral("64 文字"));
        QCOMPARE(translateDriverOption(QStringLiteral("ACME Turbo Mode")), QStringLiteral("ACME Turbo Mode"));
        // Only gaps: what Qt translates stays Qt's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    }

    // The mansion screens are created at start-up; the settings screen's two
    // buttons are how a practitioner reaches them.
    void mansionScreensOpenFromTheSettingsScreen()
    {
        RunningProgram run(FolderOptions{});
        ProgramContext& ctx = run.ctx();
        auto* settings = qobject_cast<Tenvfrm*>(ctx.window(QStringLiteral("Tenvfrm")));
        QVERIFY(settings);
        settings->show();
        QWidget* table = ctx.window(QStringLiteral("Trunadbfrm"));
        QWidget* list = ctx.window(QStringLiteral("TRunaForm"));
        QVERIFY(table && list);
        QVERIFY(!table->isVisible() && !list->isVisible());

        settings->scroller->ensureWidgetVisible(settings->runadbbtn);
        QTest::mouseClick(settings->runadbbtn, Qt::LeftButton);
        QVERIFY(table->isVisible());
        QCOMPARE(table->windowTitle(), QStringLiteral("27宿データベースカスタマイズ画面"));
        QVERIFY(!list->isVisible());

        settings->scroller->ensureWidgetVisible(settings->runalistbtn);
        QTest::mouseClick(settings->runalistbtn, Qt::LeftButton);
        QVERIFY(list->isVisible());
        QCOMPARE(list->windowTitle(), QStringLiteral("ルナ占星術の２７宿一覧"));
        table->hide();
        list->hide();
        settings->hide();
    }
};

QTEST_MAIN(TestStartup)
#include "TestStartup.moc"
