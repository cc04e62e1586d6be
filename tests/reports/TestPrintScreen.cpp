// The print screen's runs: which pages each button hands over, in which
// order, with which status texts, and how the preview switch and a missing
// picture change that. Pages go to a recording output here; the real queue
// and the no-printer file have tests of their own.
#include <QCheckBox>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ReportFixture.h"
#include "reports/PageOutput.h"
#include "reports/QRtaicyo2.h"
#include "reports/ReportPage.h"
#include "reports/tenpuUnit.h"
#include "widgets/dxfColorButton.h"

using namespace zevavir;
using namespace zevavir::reports;
using zevavir::test::ReportFixture;

namespace {

struct Recording {
    QStringList events;  // "print:<document>" or "preview:<document>"
};

class RecordingOutput : public PageOutput {
public:
    explicit RecordingOutput(Recording& r) : r_(r) {}
    void print(const ReportPage&, const QString& name) override { r_.events << "print:" + name; }
    void preview(const ReportPage&, const QString& name, const QString&) override { r_.events << "preview:" + name; }

private:
    Recording& r_;
};

QStringList bookletJobs(std::initializer_list<int> pages) {
    static const char* classes[] = {"TQRttl01", "TQRttl2frm", "TQRttl3frm", "TQRttl5frm", "TQRttl6frm",
                                    "TQRttl7frm", "TQRkantei6frm", "TQRkantei2frm", "TQRttl8frm", "TQRttlfrm9",
                                    "TQRttl10frm", "TQRkantei1frm", "TQRkantei3frm", "TQRttl11frm", "TQRttl12frm",
                                    "TQRttl13frm", "TQRttl14frm", "TQRkantei7frm", "TQRtaicyofrm2",
                                    "TQRtaicyofrm3", "TQRtaicyofrm4", "TQRkantei4frm", "TQRkantei5frm",
                                    "TQRkansyuufrm"};
    QStringList jobs;
    for (int n : pages)
        jobs << QStringLiteral("print:zevavir-p%1-%2").arg(n, 2, 10, QLatin1Char('0')).arg(classes[n - 1]);
    return jobs;
}

struct Screen {
    ReportFixture f;
    Recording recording;
    QStringList statuses;
    std::unique_ptr<Ttenpufrm> screen;
    Screen() {
        f.clientA();
        screen = std::make_unique<Ttenpufrm>(f.context, *f.disp, f.pages);
        screen->setOutputFactory([this](const QString&) { return std::make_unique<RecordingOutput>(recording); });
        QObject::connect(screen.get(), &Ttenpufrm::statusChanged, [this](const QString& s) { statuses << s; });
    }
};

}  // namespace

class TestPrintScreen : public QObject {
    Q_OBJECT
private slots:
    void layoutAndCaptions();
    void fullRunPrintsTheBookletInOrder();
    void sectionButtons_data();
    void sectionButtons();
    void coverIsPrintedDirectlyEvenWithPreview();
    void talismansPreviewedOneAfterAnother();
    void talismansPrintedWithoutPreview();
    void eachPreviewWindowIsClosedBeforeTheNextSheet();
    void missingPictureStopsTheRunAtItsPage();
    void clientWithoutMansionGetsTheWholeBooklet();
    void printYearIsFixedAtCreation();
    void stoppedDiagnosisRefusesTheChartPages_data();
    void stoppedDiagnosisRefusesTheChartPages();
    void screenNamesWhoseChartItPrints();
    void emptyAfterwordDetailsAreAskedAbout();
};

void TestPrintScreen::layoutAndCaptions() {
    Screen s;
    Ttenpufrm& w = *s.screen;
    QCOMPARE(w.windowTitle(), QStringLiteral("Kaironのzevavirの印刷画面"));
    QCOMPARE(w.size(), QSize(592, 389));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0, 0, 64));
    QCOMPARE(w.btn01->geometry(), QRect(28, 16, 160, 33));
    QCOMPARE(w.btn07->text(), QStringLiteral("あとがき印刷"));
    QCOMPARE(w.btn07->geometry(), QRect(28, 256, 160, 33));
    QCOMPARE(w.dxfColorButton1->text(), QStringLiteral("上の内容を\n一括印刷実行"));
    QCOMPARE(w.dxfColorButton1->geometry(), QRect(40, 308, 145, 41));
    QCOMPARE(w.BitBtn1->text(), QStringLiteral("表紙１枚の印刷"));
    QCOMPARE(w.BitBtn2->geometry(), QRect(308, 144, 160, 32));
    QCOMPARE(w.prev1->text(), QStringLiteral("プレビューする"));
    QVERIFY(w.prev1->isChecked());
    QCOMPARE(w.StaticText1->text(), QStringLiteral("印刷状況がここに表示されます。"));
    QCOMPARE(w.StaticText1->geometry(), QRect(0, 369, 592, 20));
    QVERIFY(!w.isVisible());
    w.showAfterDiagnosis();
    QVERIFY(w.isVisible());
    w.BitBtn3->click();
    QVERIFY(!w.isVisible());
}

void TestPrintScreen::fullRunPrintsTheBookletInOrder() {
    Screen s;
    s.screen->dxfColorButton1->click();
    QCOMPARE(s.recording.events, bookletJobs({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                              21, 22, 23, 24}));
    QCOMPARE(s.statuses, QStringList({"最初にを印刷", "十干の説明を印刷", "能力・通変星を印刷", "２７宿の説明を印刷",
                                      "グラフを印刷", "アリとキリギリスを印刷", "印刷完了しました。"}));
    QCOMPARE(s.screen->StaticText1->text(), QStringLiteral("印刷完了しました。"));
    QVERIFY(s.f.messages.shown.empty());
}

void TestPrintScreen::sectionButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("jobs");
    QTest::addColumn<QStringList>("statuses");
    QTest::newRow("btn01") << "btn01" << bookletJobs({1, 2, 3}) << QStringList{"最初にを印刷"};
    QTest::newRow("btn02") << "btn02" << bookletJobs({4, 5, 6, 7}) << QStringList{"十干の説明・性格説明を印刷"};
    QTest::newRow("btn03") << "btn03" << bookletJobs({8, 9, 10, 11, 12, 13}) << QStringList{"能力・通変星を印刷"};
    QTest::newRow("btn04") << "btn04" << bookletJobs({18}) << QStringList{};
    QTest::newRow("btn05") << "btn05" << bookletJobs({19, 20, 21}) << QStringList{"グラフを印刷"};
    QTest::newRow("btn06") << "btn06" << bookletJobs({22, 23})
                           << QStringList{"ランキングを印刷。", "アリとキリギリスを印刷"};
    QTest::newRow("btn07") << "btn07" << bookletJobs({24}) << QStringList{"あとがきを印刷。"};
}

void TestPrintScreen::sectionButtons() {
    QFETCH(QString, button);
    QFETCH(QStringList, jobs);
    QFETCH(QStringList, statuses);
    Screen s;
    s.screen->StaticText1->setText(QStringLiteral("前の状態"));
    const QHash<QString, QPushButton*> buttons{{"btn01", s.screen->btn01}, {"btn02", s.screen->btn02},
                                               {"btn03", s.screen->btn03}, {"btn04", s.screen->btn04},
                                               {"btn05", s.screen->btn05}, {"btn06", s.screen->btn06},
                                               {"btn07", s.screen->btn07}};
    QPushButton* b = buttons.value(button);
    QVERIFY(b);
    b->click();
    QCOMPARE(s.recording.events, jobs);
    QCOMPARE(s.statuses, statuses);
    QCOMPARE(s.screen->StaticText1->text(), statuses.isEmpty() ? QStringLiteral("前の状態") : statuses.last());
}

void TestPrintScreen::coverIsPrintedDirectlyEvenWithPreview() {
    Screen s;
    QVERIFY(s.screen->prev1->isChecked());
    s.screen->BitBtn1->click();
    QCOMPARE(s.recording.events, QStringList{"print:zevavir-cover-Thyousifrm"});
    QCOMPARE(s.statuses, QStringList{});
}

void TestPrintScreen::talismansPreviewedOneAfterAnother() {
    Screen s;
    s.screen->BitBtn2->click();
    QCOMPARE(s.recording.events, QStringList({"preview:zevavir-ohuda1-Tohuda1", "preview:zevavir-ohuda2-Tohuda2",
                                              "preview:zevavir-ohuda3-Tohuda3"}));
    QCOMPARE(s.statuses, QStringList{});
}

void TestPrintScreen::talismansPrintedWithoutPreview() {
    Screen s;
    s.screen->prev1->setChecked(false);
    s.screen->BitBtn2->click();
    QCOMPARE(s.recording.events, QStringList({"print:zevavir-ohuda1-Tohuda1", "print:zevavir-ohuda2-Tohuda2",
                                              "print:zevavir-ohuda3-Tohuda3"}));
}

void TestPrintScreen::eachPreviewWindowIsClosedBeforeTheNextSheet() {
    Screen s;
    const QString pdf = s.f.folder() + "/talismans.pdf";
    s.screen->setOutputFactory([&](const QString&) { return std::make_unique<PdfRunOutput>(pdf); });
    QStringList seen;
    int mostOpen = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QList<QPrintPreviewDialog*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible()) open << d;
        mostOpen = std::max(mostOpen, int(open.size()));
        for (QPrintPreviewDialog* d : open) {
            seen << d->windowTitle();
            d->reject();
        }
    });
    closer.start(50);
    s.screen->BitBtn2->click();  // returns only after the third preview is closed
    closer.stop();
    QCOMPARE(mostOpen, 1);
    QCOMPARE(s.statuses, QStringList{});  // previews only: no file to announce
    QVERIFY(!QFile::exists(pdf));
    // Captions in the practitioner's words, never an internal object name.
    QCOMPARE(seen, QStringList({"印刷プレビュー - お符の1枚目", "印刷プレビュー - お符の2枚目", "印刷プレビュー - お符の3枚目"}));
}

void TestPrintScreen::missingPictureStopsTheRunAtItsPage() {
    Screen s;
    QVERIFY(QFile::remove(s.f.folder() + "/bmp/QR27-7.bmp"));
    s.screen->dxfColorButton1->click();
    QCOMPARE(s.recording.events, bookletJobs({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    // The status line says the run is incomplete and where it stopped.
    QCOMPARE(s.screen->StaticText1->text(), QStringLiteral("18ページで止まりました。それより前のページだけ印刷しました。"));
    QCOMPARE(int(s.f.messages.shown.size()), 1);
    QVERIFY(QString::fromStdString(s.f.messages.shown[0].text).contains(QStringLiteral("bmp/QR27-7.bmp")));

    // A missing talisman picture stops the talisman run after the sheets before it.
    s.recording.events.clear();
    QVERIFY(QFile::remove(s.f.folder() + "/bmp/syobai.jpg"));
    s.screen->BitBtn2->click();
    QCOMPARE(s.recording.events, QStringList{"preview:zevavir-ohuda1-Tohuda1"});
    QVERIFY(QString::fromStdString(s.f.messages.shown.back().text).contains(QStringLiteral("bmp/syobai.jpg")));
}

void TestPrintScreen::clientWithoutMansionGetsTheWholeBooklet() {
    Screen s;
    s.f.context.chart.runa = 0;
    s.screen->dxfColorButton1->click();
    QCOMPARE(s.recording.events.size(), 24);
    QCOMPARE(s.screen->StaticText1->text(), QStringLiteral("印刷完了しました。"));
    QVERIFY(s.f.messages.shown.empty());
}

void TestPrintScreen::printYearIsFixedAtCreation() {
    Screen s;
    QCOMPARE(s.screen->printYear(), 2024);
    s.f.clock.date = QDate(2031, 1, 1);  // a later day of the same program run
    s.screen->btn05->click();
    // 2024 is a 甲 year: with day stem 甲 the first point is 比肩, 9 in kind 1.
    const auto& page = static_cast<TQRtaicyofrm2&>(s.f.pages.page("TQRtaicyofrm2"));
    QCOMPARE(page.Series1->points().front().value, 9.0);
    QCOMPARE(page.Series1->points().front().label, QStringLiteral("34才"));
}

void TestPrintScreen::stoppedDiagnosisRefusesTheChartPages_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("refused");
    for (const char* b : {"btn02", "btn03", "btn04", "btn05", "btn06", "dxfColorButton1"})
        QTest::newRow(b) << QString::fromLatin1(b) << true;
    for (const char* b : {"btn01", "btn07", "BitBtn1", "BitBtn2"}) QTest::newRow(b) << QString::fromLatin1(b) << false;
}

// A diagnosis that stopped, at whatever step, leaves no chart to print from:
// the buttons whose pages carry the chart refuse until one completes; the
// explanation pages, the afterword, the cover and the talismans still print.
void TestPrintScreen::stoppedDiagnosisRefusesTheChartPages() {
    QFETCH(QString, button);
    QFETCH(bool, refused);
    Screen s;
    s.screen->prev1->setChecked(false);
    s.f.context.diagnosis.completed = false;
    const QMap<QString, QAbstractButton*> byName{
        {"btn01", s.screen->btn01}, {"btn02", s.screen->btn02}, {"btn03", s.screen->btn03},
        {"btn04", s.screen->btn04}, {"btn05", s.screen->btn05}, {"btn06", s.screen->btn06},
        {"btn07", s.screen->btn07}, {"BitBtn1", s.screen->BitBtn1}, {"BitBtn2", s.screen->BitBtn2},
        {"dxfColorButton1", s.screen->dxfColorButton1}};
    QAbstractButton* b = byName.value(button);
    QVERIFY(b);
    b->click();
    if (refused) {
        QCOMPARE(s.recording.events, QStringList{});
        QCOMPARE(s.f.messages.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(s.f.messages.shown[0].text), QStringLiteral("診断が完了していないため印刷できません。"));
    } else {
        QVERIFY(!s.recording.events.isEmpty());
        QVERIFY(s.f.messages.shown.empty());
    }

    // Once a diagnosis completes the same button prints (a new press, not a
    // double-click).
    s.f.context.diagnosis.completed = true;
    s.recording.events.clear();
    s.f.messages.shown.clear();
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    b->click();
    QVERIFY(!s.recording.events.isEmpty());
    QVERIFY(s.f.messages.shown.empty());
}

void TestPrintScreen::screenNamesWhoseChartItPrints() {
    Screen s;
    s.screen->showClient();
    QCOMPARE(s.screen->clientLabel->text(), QStringLiteral("鑑定する方：山田花子 様（1990/4/5 生まれ）"));
    QVERIFY(s.screen->clientLabel->toolTip().isEmpty());
    // No mansion: the screen says page 18 carries the reason, and shows it.
    s.f.context.chart.runa = 0;
    s.f.context.chart.year = 1909;
    s.f.context.chart.month = 7;
    s.f.context.chart.day = 7;
    s.screen->showClient();
    QVERIFY(s.screen->clientLabel->text().contains(QStringLiteral("18ページには盤の代わりに理由")));
    QVERIFY(s.screen->clientLabel->toolTip().contains(QStringLiteral("1909年7月7日")));
    s.f.context.diagnosis.completed = false;
    s.screen->showClient();
    QVERIFY(s.screen->clientLabel->text().startsWith(QStringLiteral("診断が完了していません。")));
}

// Page 24 with no publisher details: the screen says so before printing and
// offers the settings screen; declining prints the page as it is.
void TestPrintScreen::emptyAfterwordDetailsAreAskedAbout() {
    Screen s;
    s.f.context.settings = {};
    QWidget settings;
    s.f.context.windows.insert(QStringLiteral("Tenvfrm"), &settings);
    QStringList asked;
    bool openSettings = true;
    s.screen->setQuestion([&](const QString& text) {
        asked << text;
        return openSettings;
    });
    s.screen->btn07->click();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked[0].contains(QStringLiteral("発行元")));
    QCOMPARE(s.recording.events, QStringList{});
    QVERIFY(settings.isVisible());

    openSettings = false;
    QTest::qWait(QApplication::doubleClickInterval() + 50);  // new presses, not double-clicks
    s.screen->btn07->click();
    QCOMPARE(s.recording.events, bookletJobs({24}));

    // With any detail filled in, nothing is asked.
    asked.clear();
    s.recording.events.clear();
    s.f.context.settings.tel = QStringLiteral("03 1234 5678");
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    s.screen->btn07->click();
    QVERIFY(asked.isEmpty());
    QCOMPARE(s.recording.events, bookletJobs({24}));
    s.f.context.windows.remove(QStringLiteral("Tenvfrm"));
}

QTEST_MAIN(TestPrintScreen)
#include "TestPrintScreen.moc"
