// The chart window: after 診断 it shows the whole chart beside the register,
// cell for cell what `zevavir diagnose --json` reports for the same client,
// for two contrasting clients one after the other in the same window.
// With ZV_CHART_SHOTS set to a folder (and a real display, e.g. under
// xvfb-run with QT_QPA_PLATFORM=xcb) it also saves what the screen shows.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "AppFixture.h"
#include "app/ChartWindow.h"
#include "app/MainUnit1.h"
#include "app/PersonGrid.h"
#include "reports/PageOutput.h"
#include "reports/tenpuUnit.h"
#include "store/Table.h"
#include "tests/cli/MiniJson.h"
#include "widgets/ImageButton.h"
#include "widgets/ShapeButton.h"

using namespace zevavir;
using namespace zevavir::test;

namespace {

const QString kStems = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
const QString kBranches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
const QStringList kGods{"", "比肩", "食神", "偏財", "偏官", "偏印", "劫財", "傷官", "正財", "正官", "印綬"};
const QStringList kStages{"", "長生", "沐浴", "冠帯", "建禄", "帝旺", "衰", "病", "死", "墓", "絶", "胎", "養"};
// Main hidden stem of each branch 子..亥.
constexpr int kMainHidden[13] = {0, 10, 6, 1, 2, 5, 3, 4, 6, 7, 8, 5, 9};

QString stem(long long code) { return code >= 1 && code <= 10 ? QString(kStems[int(code) - 1]) : QString(); }
QString branch(long long code) { return code >= 1 && code <= 12 ? QString(kBranches[int(code) - 1]) : QString(); }

// Ten-god of `other` for `day`, from the phases: same, output, wealth,
// officer, resource; the first five for the same polarity.
int tengod(int day, int other) {
    const int relation = ((other + 1) / 2 - (day + 1) / 2 + 5) % 5;
    return relation + (day % 2 == other % 2 ? 1 : 6);
}
// Twelve-stage of `day` in `br`: the row of its yang partner's 長生 branch.
int stage(int day, int br) {
    static const int birthBranch[11] = {0, 12, 12, 3, 3, 3, 9, 6, 6, 9, 9};  // 亥 寅 巳 申
    return (br - birthBranch[day] + 12) % 12 + 1;
}

struct Client {
    QString name, birth;
    int sexIndex, timeIndex;
    QString sex, time;
};

Json diagnoseJson(const QString& home, const Client& c) {
    QProcess p;
    p.start(QStringLiteral(ZV_EXECUTABLE),
            {QStringLiteral("diagnose"), QStringLiteral("--json"), QStringLiteral("--birth"), c.birth,
             QStringLiteral("--sex"), c.sex, QStringLiteral("--time"), c.time, QStringLiteral("--name"), c.name,
             QStringLiteral("--today"), QStringLiteral("2024/04/01"), QStringLiteral("--print-year"),
             QStringLiteral("2024"), QStringLiteral("--home"), home});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        throw std::runtime_error("diagnose failed: " + p.readAllStandardError().toStdString());
    return JsonParser::parse(p.readAllStandardOutput().toStdString());
}

FolderOptions chartFolder() {
    FolderOptions o;
    o.calendarYears = {1920, 1921, 1922, 1958, 1959, 1960};
    o.mansions = {{QStringLiteral("1959/05/07"), 7}, {QStringLiteral("1921/06/15"), 3}};
    return o;
}

}  // namespace

class TestChartWindow : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

    // A press soon after the last one ended counts as a double-click and is
    // dropped, so each diagnosis here is a press of its own.
    static void pressDiagnose(Form1& w) {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(w.okbtn, Qt::LeftButton);
    }

    static void enterClient(Form1& w, const Client& c) {
        w.simei->clear();
        typeText(w.simei, c.name);
        w.birthday->clear();
        QTest::keyClicks(w.birthday, c.birth);
        w.sex->setCurrentIndex(c.sexIndex);
        w.timeb->setCurrentIndex(c.timeIndex);
    }

    static void compareWithJson(TChartWindow& cw, const Json& j) {
        auto text = [&](const QString& name) {
            QLabel* l = cw.cell(name);
            if (!l) qFatal("no cell %s", qPrintable(name));
            return l->text();
        };
        const int day = int(j["nitikan"].n);
        QVERIFY(cw.findChild<QLabel*>(QStringLiteral("nameLine"))->text().startsWith(
            QString::fromStdString(j["simei"].s) + QStringLiteral(" 様　") + QString::fromStdString(j["birthtext"].s)));

        struct Column {
            const char* name;
            long long stem, branch, hidden, stemGod, hiddenGod, stage;
        };
        const long long hourHidden = kMainHidden[j["jisi"].n], yearHidden = kMainHidden[j["nensi"].n];
        const Column columns[] = {
            {"hour", j["jikan"].n, j["jisi"].n, hourHidden, tengod(day, int(j["jikan"].n)), tengod(day, int(hourHidden)),
             stage(day, int(j["jisi"].n))},
            {"day", j["nitikan"].n, j["nitisi"].n, j["nitizokan"].n, 0, j["nitizokanhentu"].n, j["nitiun"].n},
            {"month", j["getukan"].n, j["getusi"].n, j["getuzokan"].n, j["getukanhentu"].n, j["getuzokanhentu"].n,
             j["getuun"].n},
            {"year", j["nenkan"].n, j["nensi"].n, yearHidden, j["nenkanhentu"].n, tengod(day, int(yearHidden)),
             j["nenun"].n},
        };
        for (const Column& c : columns) {
            const QString n = QString::fromLatin1(c.name) + QLatin1Char('.');
            QCOMPARE(text(n + "stem"), stem(c.stem));
            QCOMPARE(text(n + "branch"), branch(c.branch));
            QCOMPARE(text(n + "hidden"), stem(c.hidden));
            QCOMPARE(text(n + "stemGod"), c.stemGod ? kGods[int(c.stemGod)] : QStringLiteral("日主"));
            QCOMPARE(text(n + "hiddenGod"), kGods[int(c.hiddenGod)]);
            QCOMPARE(text(n + "stage"), kStages[int(c.stage)]);
        }
        // The pillar cells read as the main window's pillar lines do.
        QCOMPARE(text("hour.stem") + text("day.stem") + text("month.stem") + text("year.stem"),
                 QString::fromStdString(j["labels"]["kanlbl"].s));

        long long strongest = 1;
        for (int p = 0; p < 5; ++p) strongest = std::max(strongest, j["goryoku"][p].n);
        for (int p = 1; p <= 5; ++p) {
            QCOMPARE(cw.phaseBar(p)->value(), int(j["goryoku"][p - 1].n));
            QCOMPARE(cw.phaseBar(p)->maximum(), int(strongest));
            QVERIFY(text(QStringLiteral("phase%1.text").arg(p))
                        .startsWith(QStringLiteral("力 %1　%2級").arg(j["goryoku"][p - 1].n).arg(j["gokyu"][p - 1].n)));
        }
        QCOMPARE(text("pattern"), QString::fromStdString(j["kakkyoku"].s));
        QCOMPARE(text("class"), QString::number(j["classno"].n));
        QVERIFY(text("mansion").endsWith(QStringLiteral("（%1）").arg(j["runa"].n)));
        QCOMPARE(text("void"), branch(j["void"][0].n) + branch(j["void"][1].n));

        const Json& luck = j["luck"];
        QCOMPARE(cw.findChild<QLabel*>(QStringLiteral("luckTitle"))->text().contains(QStringLiteral("概算")),
                 luck["approximate"].b);
        // The decade the client is in on 2024/04/01, counted here from the birth date.
        const QDate birth = QDate::fromString(QString::fromStdString(j["birthtext"].s), QStringLiteral("yyyy/M/d"));
        const int ageMonths = (2024 - birth.year()) * 12 + (4 - birth.month()) - (1 < birth.day() ? 1 : 0);
        int current = -1;
        for (int i = 0; i < 10; ++i) {
            const Json& d = luck["decades"][size_t(i)];
            const int from = int(d["from"]["years"].n * 12 + d["from"]["months"].n);
            if (ageMonths >= from && ageMonths < from + 120) current = i;
            const QString n = QStringLiteral("luck%1.").arg(i);
            QCOMPARE(text(n + "age"), QStringLiteral("%1歳").arg(d["from"]["years"].n));
            QCOMPARE(text(n + "pillar"), stem(d["stem"].n) + branch(d["branch"].n));
            QCOMPARE(text(n + "god"), kGods[int(d["tengod"].n)]);
            QCOMPARE(text(n + "stage"), kStages[int(d["stage"].n)]);
        }
        QVERIFY(current >= 0);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(cw.cell(QStringLiteral("luck%1.pillar").arg(i))->accessibleDescription() == QStringLiteral("現在の大運"),
                     i == current);
        for (int i = 0; i < 10; ++i) {
            const Json& y = j["years"][size_t(i)];
            const QString n = QStringLiteral("year%1.").arg(i);
            QCOMPARE(text(n + "year"), QString::number(y["year"].n));
            QCOMPARE(text(n + "pillar"), stem(y["stem"].n) + branch(y["branch"].n));
            QCOMPARE(text(n + "god"), kGods[int(y["tengod"].n)]);
        }
    }

    static void saveScreen(const QString& file) {
        const QString folder = qEnvironmentVariable("ZV_CHART_SHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        QTest::qWait(300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + file);
    }

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit()); }

    void twoContrastingClientsAsTheJsonReports() {
        RunningProgram run(chartFolder());
        Form1& w = *run.ctx().mainWindow;
        run.program->showMainWindow();
        auto& cw = *qobject_cast<TChartWindow*>(run.ctx().window(QStringLiteral("TChartWindow")));
        QVERIFY(!cw.isVisible());

        // A man with a known hour, calendar-file pillars; then a woman of 1921
        // (fixed tables) whose hour is unknown: approximate luck, assumed hour.
        const Client clients[] = {
            {QStringLiteral("山田太郎"), QStringLiteral("1959/5/7"), 0, 6, QStringLiteral("男"), QStringLiteral("11:00-13:00")},
            // The longest name the register holds (16 bytes of code page 932).
            {QStringLiteral("勅使河原左衛門花"), QStringLiteral("1921/6/15"), 1, 12, QStringLiteral("女"),
             QStringLiteral("不明の場合")},
        };
        int shots = 0;
        for (const Client& c : clients) {
            if (run.ctx().person->recordCount() > 0) run.ctx().person->append();
            enterClient(w, c);
            pressDiagnose(w);
            QCOMPARE(run.messageTexts(), QStringList{});
            QVERIFY(cw.isVisible());
            const Json j = diagnoseJson(run.dir.path(), c);
            compareWithJson(cw, j);
            if (QTest::currentTestFailed()) return;
            const QString timeLine = cw.findChild<QLabel*>(QStringLiteral("timeLine"))->text();
            QCOMPARE(timeLine.contains(QStringLiteral("時刻不明")), c.timeIndex == 12);
            // The hour the chart stands on: the assumed one when the time is unknown.
            QVERIFY(timeLine.contains(QString::fromStdString(j["timeAssumed"].b ? j["assumedTime"].s
                                                                                : j["person"]["時刻"].s)));
            // The hour's ten-god is shown but never written to the register.
            QVERIFY(run.ctx().person->text(QStringLiteral("時干通変")).isEmpty());
            // Beside the register, not over it, where the screen has room for both.
            const QRect grid(w.DBGrid1->mapToGlobal(QPoint(0, 0)), w.DBGrid1->size());
            if (cw.screen()->availableGeometry().width() >= w.frameGeometry().width() + cw.frameGeometry().width())
                QVERIFY2(!cw.frameGeometry().intersects(grid), "the chart window covers the register");
            // Even the longest name stays inside the window's width.
            QCOMPARE(cw.width(), int(TChartWindow::kWidth));
            for (QLabel* l : cw.findChildren<QLabel*>())
                QVERIFY2(l->geometry().right() < cw.width(), qPrintable(l->objectName()));
            saveScreen(QStringLiteral("chart-%1.png").arg(++shots));
        }

        // Every element has a name a screen reader can give.
        for (QWidget* e : cw.findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(e) || qobject_cast<QProgressBar*>(e))
                QVERIFY2(!e->accessibleName().isEmpty(), qPrintable(e->objectName()));
    }

    void placedBesideTheMainWindow_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QPoint>("chart");
        QTest::addColumn<QPoint>("mainShift");
        const QSize mainSize(790, 600);
        QTest::newRow("wide screen: right of it") << QRect(0, 0, 1920, 1080) << QRect(QPoint(565, 240), mainSize)
                                                 << QPoint(1355, 240) << QPoint();
        QTest::newRow("main at the right: left of it") << QRect(0, 0, 1920, 1080) << QRect(QPoint(1100, 100), mainSize)
                                                      << QPoint(620, 100) << QPoint();
        QTest::newRow("1280 wide, centred: main slides left") << QRect(0, 0, 1280, 800) << QRect(QPoint(245, 100), mainSize)
                                                             << QPoint(795, 100) << QPoint(-240, 0);
        QTest::newRow("too narrow: at the right edge") << QRect(0, 0, 1024, 768) << QRect(QPoint(117, 40), mainSize)
                                                      << QPoint(544, 40) << QPoint();
        QTest::newRow("kept on screen vertically") << QRect(0, 0, 1920, 700) << QRect(QPoint(0, 400), mainSize)
                                                  << QPoint(790, 0) << QPoint();
    }
    void placedBesideTheMainWindow() {
        QFETCH(QRect, screen);
        QFETCH(QRect, main);
        QFETCH(QPoint, chart);
        QFETCH(QPoint, mainShift);
        const ChartPlacement p = placeBeside(screen, main, QSize(480, 700));
        QCOMPARE(p.chart, chart);
        QCOMPARE(p.mainShift, mainShift);
        // Whenever both fit, the chart never covers the main window.
        if (screen.width() >= main.width() + 480) QVERIFY(!QRect(p.chart, QSize(480, 700)).intersects(main.translated(p.mainShift)));
    }

    void runningProgramPrintsTheChartSheet() {
        RunningProgram run(chartFolder());
        Form1& w = *run.ctx().mainWindow;
        run.program->showMainWindow();
        // The real print screen this time, its pages into a PDF of the test's own.
        auto* screen = qobject_cast<Ttenpufrm*>(run.ctx().window(QStringLiteral("Ttenpufrm")));
        QVERIFY(screen);
        run.ctx().showPrintScreen = [screen] { screen->showAfterDiagnosis(); };
        const QString pdf = run.dir.path() + QStringLiteral("/chart.pdf");
        int pages = 0;
        screen->setOutputFactory([&](const QString&) {
            auto out = std::make_unique<reports::PdfRunOutput>(pdf);
            return std::unique_ptr<reports::PageOutput>(std::move(out));
        });
        connect(screen, &Ttenpufrm::pagePrinted, this, [&pages](const QString&) { ++pages; });

        enterClient(w, {QStringLiteral("山田太郎"), QStringLiteral("1959/5/7"), 0, 6, {}, {}});
        pressDiagnose(w);
        QVERIFY(screen->isVisible());
        QVERIFY(run.ctx().window(QStringLiteral("TChartWindow"))->isVisible());
        saveScreen(QStringLiteral("print-screen.png"));
        QTest::mouseClick(screen->chartbtn, Qt::LeftButton);
        QCOMPARE(pages, 1);
        // A file output names its file in the status line, as for the booklet.
        QVERIFY(screen->StaticText1->text().endsWith(QDir::toNativeSeparators(pdf)));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        QCOMPARE(run.messageTexts(), QStringList{});
    }

    void chartButtonBringsTheWindowBack() {
        RunningProgram run(chartFolder());
        Form1& w = *run.ctx().mainWindow;
        run.program->showMainWindow();
        auto& cw = *qobject_cast<TChartWindow*>(run.ctx().window(QStringLiteral("TChartWindow")));
        // Before any diagnosis the window says so instead of showing stale cells.
        QTest::mouseClick(w.chartbtn, Qt::LeftButton);
        QVERIFY(cw.isVisible());
        QCOMPARE(cw.findChild<QLabel*>(QStringLiteral("nameLine"))->text(), QStringLiteral("まだ診断していません。"));
        QVERIFY(cw.cell(QStringLiteral("day.stem"))->text().isEmpty());
        cw.close();

        enterClient(w, {QStringLiteral("山田太郎"), QStringLiteral("1959/5/7"), 0, 6, {}, {}});
        pressDiagnose(w);
        const QString dayStem = cw.cell(QStringLiteral("day.stem"))->text();
        QVERIFY(!dayStem.isEmpty());
        cw.close();
        QVERIFY(!cw.isVisible());
        QTest::mouseClick(w.chartbtn, Qt::LeftButton);
        QVERIFY(cw.isVisible());
        QCOMPARE(cw.cell(QStringLiteral("day.stem"))->text(), dayStem);

        // A run that stops (no sex) leaves nothing to show as if it were whole.
        run.ctx().person->append();
        enterClient(w, {QStringLiteral("名無し"), QStringLiteral("1959/5/7"), -1, 6, {}, {}});
        run.ctx().person->setValue(QStringLiteral("性別"), QString());
        pressDiagnose(w);
        QVERIFY(!run.ctx().diagnosis.completed);
        QTest::mouseClick(w.chartbtn, Qt::LeftButton);
        QCOMPARE(cw.findChild<QLabel*>(QStringLiteral("nameLine"))->text(), QStringLiteral("まだ診断していません。"));
    }
};

QTEST_MAIN(TestChartWindow)
#include "TestChartWindow.moc"
