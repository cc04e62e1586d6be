// The chart sheet (命式表): what each cell holds after a real diagnosis, that
// every text fits its box with names of 0, 11 and 19 characters, that the
// current decade is shaded on paper, and the print screen's button and the
// full-run setting that print it.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include "ReportFixture.h"
#include "engine/Diagnosis.h"
#include "engine/calendar/manrekiu.h"
#include "reports/ChartSheet.h"
#include "reports/PageOutput.h"
#include "reports/tenpuUnit.h"
#include "screens/SettingsFile.h"
#include "widgets/dxfColorButton.h"

using namespace zevavir;
using namespace zevavir::reports;
using zevavir::test::ReportFixture;

namespace {

const QString kStems = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
const QString kBranches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
const QStringList kGods{"", "比肩", "食神", "偏財", "偏官", "偏印", "劫財", "傷官", "正財", "正官", "印綬"};
const QStringList kStages{"", "長生", "沐浴", "冠帯", "建禄", "帝旺", "衰", "病", "死", "墓", "絶", "胎", "養"};
QString stem(int c) { return c >= 1 && c <= 10 ? QString(kStems[c - 1]) : QString(); }
QString branch(int c) { return c >= 1 && c <= 12 ? QString(kBranches[c - 1]) : QString(); }

struct Client {
    QString birth, sex, time;
};
const Client kKnownHourMan{QStringLiteral("1959/5/7"), QStringLiteral("男"), QStringLiteral("11:00-13:00")};
const Client kUnknownHourWoman{QStringLiteral("1921/6/15"), QStringLiteral("女"), QStringLiteral("不明の場合")};
const Client kYearEnd{QStringLiteral("1999/12/31"), QStringLiteral("女"), QStringLiteral("21:00-23:00")};

// Runs the diagnosis into the fixture's context, as the main window does.
void diagnoseInto(ReportFixture& f, const QString& name, const Client& c) {
    Treki reki(ZV_SOURCE_DIR "/data/eto");
    DiagnosisInput in;
    in.name = name.toStdString();
    in.birth = c.birth.toStdString();
    in.sex = c.sex.toStdString();
    in.time = c.time.toStdString();
    in.today = {2024, 6, 1};
    RecordingMessages messages;
    f.context.diagnosis = diagnose(in, f.context.chart, reki, nullptr, messages);
    QVERIFY(f.context.diagnosis.completed);
}

QString text(const ReportPage& page, const QString& name) {
    const Label* l = page.findLabel(name);
    if (!l) qFatal("no label %s", qPrintable(name));
    return l->text;
}

// Every label and box text of a page, by name (or position when unnamed).
QStringList allTexts(const ReportPage& page) {
    QStringList out;
    for (const Element& e : page.bandElements()) {
        if (const Label* l = std::get_if<Label>(&e)) out << l->name + QLatin1Char('=') + l->text;
        if (const TextBox* t = std::get_if<TextBox>(&e)) out << t->name + QLatin1Char('=') + t->text;
    }
    return out;
}

struct Recording {
    QStringList jobs;
};
class RecordingOutput : public PageOutput {
public:
    explicit RecordingOutput(Recording& r) : r_(r) {}
    void print(const ReportPage&, const QString& name) override { r_.jobs << name; }

private:
    Recording& r_;
};

struct Screen {
    ReportFixture f;
    Recording recording;
    QStringList statuses;
    std::unique_ptr<Ttenpufrm> screen;
    explicit Screen(bool diagnosed = true) {
        if (diagnosed) diagnoseInto(f, QStringLiteral("山田太郎"), kKnownHourMan);
        screen = std::make_unique<Ttenpufrm>(f.context, *f.disp, f.pages);
        screen->setOutputFactory([this](const QString&) { return std::make_unique<RecordingOutput>(recording); });
        QObject::connect(screen.get(), &Ttenpufrm::statusChanged, [this](const QString& s) { statuses << s; });
    }
};

const QString kChartJob = QStringLiteral("zevavir-chart-ChartSheet");

}  // namespace

class TestChartSheet : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() {
        // The full-run setting is written to a settings file of this run only.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }

    void fillAndFit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("time");
        const QString eleven = QStringLiteral("長谷川左衛門之助太郎丸");
        const QString nineteen = QStringLiteral("勅使河原アレクサンドラ・エリザベート花");
        QCOMPARE(eleven.size(), 11);
        QCOMPARE(nineteen.size(), 19);
        for (const QString& name : {QString(), eleven, nineteen})
            for (const Client& c : {kKnownHourMan, kUnknownHourWoman, kYearEnd})
                QTest::newRow(qPrintable(QStringLiteral("%1 chars, %2").arg(name.size()).arg(c.birth)))
                    << name << c.birth << c.sex << c.time;
    }
    void fillAndFit() {
        QFETCH(QString, name);
        QFETCH(QString, birth);
        QFETCH(QString, sex);
        QFETCH(QString, time);
        ReportFixture f;
        diagnoseInto(f, name, {birth, sex, time});
        const ReportPage& page = prepareChartSheet(f.pages, f.context);
        const Tmandata& c = f.context.chart;
        const DiagnosisResult& r = f.context.diagnosis;

        QCOMPARE(unfittedElements(page), QStringList());
        QCOMPARE(text(page, "QRName"), name + QStringLiteral("様 ") + birth + QStringLiteral(" 生まれの命式表"));
        QCOMPARE(text(page, "QRKanlbl"), QString::fromStdString(r.kanlbl));
        QCOMPARE(text(page, "QRSilbl"), QString::fromStdString(r.silbl));
        QCOMPARE(text(page, "hour.stem") + text(page, "day.stem") + text(page, "month.stem") + text(page, "year.stem"),
                 QString::fromStdString(r.kanlbl));
        QCOMPARE(text(page, "hour.branch") + text(page, "day.branch") + text(page, "month.branch") +
                     text(page, "year.branch"),
                 QString::fromStdString(r.silbl));
        QCOMPARE(text(page, "month.hidden"), stem(c.getuzokan));
        QCOMPARE(text(page, "day.hidden"), stem(c.nitizokan));
        QCOMPARE(text(page, "year.stemGod"), kGods[c.nenkanhentu]);
        QCOMPARE(text(page, "month.stemGod"), kGods[c.getukanhentu]);
        QCOMPARE(text(page, "day.stemGod"), QStringLiteral("日主"));
        QCOMPARE(text(page, "month.hiddenGod"), kGods[c.getuzokanhentu]);
        QCOMPARE(text(page, "day.hiddenGod"), kGods[c.nitizokanhentu]);
        QCOMPARE(text(page, "year.stage"), kStages[c.nenun]);
        QCOMPARE(text(page, "month.stage"), kStages[c.getuun]);
        QCOMPARE(text(page, "day.stage"), kStages[c.nitiun]);
        QVERIFY(!text(page, "hour.stemGod").isEmpty());
        QVERIFY(!text(page, "hour.stage").isEmpty());
        for (int p = 1; p <= 5; ++p)
            QVERIFY(text(page, QStringLiteral("phase%1.text").arg(p))
                        .startsWith(QStringLiteral("力 %1　%2級").arg(c.goryoku[p]).arg(c.gokyu[p])));
        QCOMPARE(text(page, "pattern"), QString::fromStdString(c.kakkyoku));
        QCOMPARE(text(page, "class"), QString::number(c.classno));

        QVERIFY(r.luck.available);
        for (int i = 0; i < 10; ++i) {
            const LuckDecade& d = r.luck.decades[size_t(i)];
            QCOMPARE(text(page, QStringLiteral("luck%1.pillar").arg(i)), stem(d.stem) + QLatin1Char('\n') + branch(d.branch));
            QCOMPARE(text(page, QStringLiteral("luck%1.age").arg(i)), QStringLiteral("%1歳").arg(d.from.years));
        }
        QCOMPARE(text(page, "luckTitle").contains(QStringLiteral("概算")), r.luck.approximate);
        QCOMPARE(text(page, "year0.year"), QStringLiteral("2024"));
        QCOMPARE(text(page, "year9.year"), QStringLiteral("2033"));
        const QString notes = page.findTextBox(QStringLiteral("notes"))->text;
        QCOMPARE(notes.contains(QStringLiteral("時刻不明")), time == QStringLiteral("不明の場合"));
        QCOMPARE(notes.contains(QStringLiteral("概算")), r.luck.approximate);
    }

    void refillLeavesNoTraceOfTheLastClient() {
        ReportFixture f;
        diagnoseInto(f, QStringLiteral("勅使河原アレクサンドラ・エリザベート花"), kUnknownHourWoman);
        prepareChartSheet(f.pages, f.context);
        diagnoseInto(f, QStringLiteral("山田"), kKnownHourMan);
        const QStringList refilled = allTexts(prepareChartSheet(f.pages, f.context));
        ReportFixture fresh;
        diagnoseInto(fresh, QStringLiteral("山田"), kKnownHourMan);
        QCOMPARE(refilled, allTexts(prepareChartSheet(fresh.pages, fresh.context)));
    }

    void fitMeasurementNamesWhatOverflows() {
        ReportFixture f;
        diagnoseInto(f, QStringLiteral("山田"), kKnownHourMan);
        ReportPage& page = prepareChartSheet(f.pages, f.context);
        page.labelNamed(QStringLiteral("pattern")).text = QStringLiteral("とても長い格局の名前");
        page.textBoxNamed(QStringLiteral("notes")).text = QString(20, QLatin1Char('\n')) + QStringLiteral("末尾");
        const QStringList unfitted = unfittedElements(page);
        QCOMPARE(unfitted.size(), 2);
        QVERIFY(unfitted[0].startsWith(QStringLiteral("pattern:")));
        QVERIFY(unfitted[1].startsWith(QStringLiteral("notes:")));
    }

    void currentDecadeIsShadedOnPaper() {
        ReportFixture f;
        diagnoseInto(f, QStringLiteral("山田"), kKnownHourMan);
        const ReportPage& page = prepareChartSheet(f.pages, f.context);
        // 1959/5/7 on 2024/6/1 is 65 years 0 months old.
        int expected = -1;
        for (int i = 0; i < 10; ++i) {
            const LuckAge from = f.context.diagnosis.luck.decades[size_t(i)].from;
            const int months = 65 * 12, start = from.years * 12 + from.months;
            if (months >= start && months < start + 120) expected = i;
        }
        QVERIFY(expected >= 0);
        constexpr double pxPerMm = 4;
        QImage image(int(297 * pxPerMm), int(210 * pxPerMm), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(pxPerMm, pxPerMm);
        page.render(painter);
        painter.end();
        // Just inside the top-left corner of each decade's pillar cell (band at 10 mm).
        for (int i = 0; i < 10; ++i) {
            const QPointF at(10 + 125 + 18 + 12.4 * i + 1.2, 10 + 35.5 + 7 + 1.2);
            const QColor seen = image.pixelColor((at * pxPerMm).toPoint());
            QCOMPARE(seen == QColor(0xff, 0xe8, 0x99), i == expected);
        }
    }

    void onePagePdf() {
        ReportFixture f;
        diagnoseInto(f, QStringLiteral("山田"), kKnownHourMan);
        const QString path = f.folder() + QStringLiteral("/chart.pdf");
        PdfRunOutput out(path);
        out.print(prepareChartSheet(f.pages, f.context), ChartSheet::kClassName);
        out.finish();
        QCOMPARE(out.pages(), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
    }

    void printScreenButtonLeavesEveryControlInPlace() {
        Screen s;
        Ttenpufrm& w = *s.screen;
        const std::pair<QWidget*, QRect> designed[] = {
            {w.btn01, {28, 16, 160, 33}},   {w.btn02, {28, 56, 160, 33}},   {w.btn03, {28, 96, 160, 33}},
            {w.btn04, {28, 136, 160, 33}},  {w.btn05, {28, 176, 160, 33}},  {w.btn06, {28, 216, 160, 33}},
            {w.btn07, {28, 256, 160, 33}},  {w.dxfColorButton1, {40, 308, 145, 41}},
            {w.BitBtn1, {308, 40, 160, 33}}, {w.BitBtn2, {308, 144, 160, 32}}, {w.prev1, {472, 148, 113, 25}},
            {w.BitBtn4, {370, 321, 89, 33}}, {w.BitBtn3, {480, 320, 89, 33}}, {w.StaticText1, {0, 369, 592, 20}},
        };
        QCOMPARE(w.size(), QSize(592, 389));
        for (const auto& [control, rect] : designed) {
            QCOMPARE(control->geometry(), rect);
            QVERIFY(!w.chartbtn->geometry().intersects(rect));
            QVERIFY(!w.chartInRun->geometry().intersects(rect));
        }
        // Nor over the two notes, the client line or the open-folder button.
        for (QWidget* added : {static_cast<QWidget*>(w.clientLabel), static_cast<QWidget*>(w.openFolderButton)}) {
            QVERIFY(!w.chartbtn->geometry().intersects(added->geometry()));
            QVERIFY(!w.chartInRun->geometry().intersects(added->geometry()));
        }
        for (QLabel* note : w.findChildren<QLabel*>())
            if (note->text().startsWith(QStringLiteral("→"))) {
                QVERIFY(!w.chartbtn->geometry().intersects(note->geometry()));
                QVERIFY(!w.chartInRun->geometry().intersects(note->geometry()));
            }
        QVERIFY(QRect(QPoint(0, 0), w.size()).contains(w.chartInRun->geometry()));
        QCOMPARE(w.chartbtn->text(), QStringLiteral("命式表の印刷"));

        w.chartbtn->click();
        QCOMPARE(s.recording.jobs, QStringList{kChartJob});
        QCOMPARE(s.statuses, QStringList({"命式表を印刷", "命式表を印刷しました。"}));
        QVERIFY(s.f.messages.shown.empty());
    }

    void withoutADiagnosisTheButtonSaysSo() {
        Screen s(false);
        s.screen->chartbtn->click();
        QVERIFY(s.recording.jobs.isEmpty());
        QCOMPARE(s.f.messages.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(s.f.messages.shown[0].text), NoChartError::message());
    }

    void fullRunAppendsTheSheetOnlyWhenSet() {
        QFile::remove(settingsFilePath());
        {
            Screen s;
            QVERIFY(!s.screen->chartInRun->isChecked());  // off by default: the 24 pages as they are
            s.screen->dxfColorButton1->click();
            QCOMPARE(s.recording.jobs.size(), 24);
            QVERIFY(!s.recording.jobs.contains(kChartJob));
            QCOMPARE(s.statuses.last(), QStringLiteral("印刷完了しました。"));

            s.screen->chartInRun->setChecked(true);
            QVERIFY(readChartSheetInFullRun(settingsFilePath()));
            s.recording.jobs.clear();
            s.statuses.clear();
            QTest::qWait(QApplication::doubleClickInterval() + 50);  // a new press, not a double-click
            s.screen->dxfColorButton1->click();
            QCOMPARE(s.recording.jobs.size(), 25);
            QCOMPARE(s.recording.jobs.last(), kChartJob);
            QCOMPARE(s.statuses.mid(s.statuses.size() - 2),
                     QStringList({"命式表を印刷", "印刷完了しました。"}));
        }
        // The next start of the print screen reads the setting back; the
        // owner details in the same file are left as they were.
        QVERIFY(!writeSettings(settingsFilePath(), OwnerSettings{QStringLiteral("一太郎鑑定事務所"), {}, {}, {}}));
        Screen again;
        QVERIFY(again.screen->chartInRun->isChecked());
        QCOMPARE(readSettings(settingsFilePath()).title, QStringLiteral("一太郎鑑定事務所"));
        again.screen->chartInRun->setChecked(false);
        QVERIFY(!readChartSheetInFullRun(settingsFilePath()));
        QCOMPARE(readSettings(settingsFilePath()).title, QStringLiteral("一太郎鑑定事務所"));
    }
};

QTEST_MAIN(TestChartSheet)
#include "TestChartSheet.moc"
