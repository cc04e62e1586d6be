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
    void preview(const ReportPage&, const QString& name) override { r_.events << "preview:" + name; }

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
    QCOMPARE(seen, QStringList({"印刷プレビュー - zevavir-ohuda1-Tohuda1", "印刷プレビュー - zevavir-ohuda2-Tohuda2",
                                "印刷プレビュー - zevavir-ohuda3-Tohuda3"}));
}

void TestPrintScreen::missingPictureStopsTheRunAtItsPage() {
    Screen s;
    QVERIFY(QFile::remove(s.f.folder() + "/bmp/QR27-7.bmp"));
    s.screen->dxfColorButton1->click();
    QCOMPARE(s.recording.events, bookletJobs({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    QCOMPARE(s.screen->StaticText1->text(), QStringLiteral("２７宿の説明を印刷"));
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

QTEST_MAIN(TestPrintScreen)
#include "TestPrintScreen.moc"
