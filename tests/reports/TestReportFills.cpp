// What each page is filled with before it prints: which table and keys each
// box gets, the header, the pictures, the series and the afterword details.
#include <QtTest>

#include "ReportFixture.h"
#include "reports/Booklet.h"
#include "reports/BookletFill.h"
#include "reports/LifeRhythmGraph.h"
#include "reports/ReportPage.h"
#include "reports/PictureLoader.h"
#include "reports/QRTaicyoUnit3.h"
#include "reports/QRtaicyo2.h"
#include "reports/TextFit.h"
#include "store/MansionTable.h"
#include "store/TableFiles.h"

using namespace zevavir;
using namespace zevavir::reports;
using zevavir::test::ReportFixture;

class TestReportFills : public QObject {
    Q_OBJECT
private slots:
    void boxes_data();
    void boxes();
    void headerIsExact();
    void page7StemLabel();
    void page18Board();
    void page18WithoutMansionSaysWhy_data();
    void page18WithoutMansionSaysWhy();
    void missingBoardStopsWithItsName();
    void unreadableTalismanIsAMessageNotAnExit();
    void secondClientLeavesNoTraceOfFirst();
    void seriesAreReplacedNotAppended();
    void afterwordDetails();
    void nameLineNeverOverprints_data();
    void nameLineNeverOverprints();
    void longMailStopsAtTheUrl();
    void explanationPagesAreTheSameForEveryClient();
};

void TestReportFills::boxes_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    // Client A: 甲, month ten-god 偏財, day-branch ten-god 正官, mansion 7.
    const struct { int page, box; const char* text; } rows[] = {
        {7, 1, "db:SEIKAKU|甲"}, {7, 2, "db:YARUKI|甲"}, {7, 3, "db:SEISIN|甲"},
        {8, 1, "db:MOKU|偏財"}, {8, 2, "db:SIKARU|偏財"}, {8, 3, "db:MEIREI|偏財"},
        {12, 1, "db2:NOU10|偏財"}, {12, 2, "db2:KETENTUHEN|偏財"}, {12, 3, "db2:HAIGU|正官"},
        {13, 1, "db:TEKISYOKU|偏財"}, {13, 2, "db:JYOUSI|偏財"}, {13, 3, "db:BPARTNER|偏財"},
        {18, 1, "db2:TABU|甲"}, {18, 2, "db2:宿星|7"}, {18, 3, "db2:KENKO|甲"},
        {19, 1, "db:独立運|"}, {19, 2, "db:サービス運|"},
        {20, 1, "db:支配運|"}, {20, 2, "db:出世運|"},
        {21, 1, "db:アイデア運|"}, {21, 2, "db:リズム|"},
        {22, 1, "db:KUTISAKI|偏財"}, {22, 2, "db:YUJUHUDAN|偏財"}, {22, 3, "db:SEKININ|偏財"},
        {23, 1, "db:GEIJYUTU|偏財"}, {23, 2, "db:SYAKAI|偏財"}, {23, 3, "db:ARI|偏財"},
    };
    for (const auto& r : rows)
        QTest::addRow("page %d box %d", r.page, r.box) << r.page << r.box << QString::fromUtf8(r.text);
}

void TestReportFills::boxes() {
    static ReportFixture f;
    f.clientA();
    QFETCH(int, page);
    QFETCH(int, box);
    QFETCH(QString, text);
    ReportPage& p = prepareBookletPage(page, f.pages, f.context, *f.disp);
    QCOMPARE(p.textBoxNamed(QStringLiteral("QRRichText%1").arg(box)).text, text);
}

void TestReportFills::headerIsExact() {
    ReportFixture f;
    f.clientA();
    for (int page : {7, 8, 12, 13, 18, 19, 20, 21, 22, 23}) {
        ReportPage& p = prepareBookletPage(page, f.pages, f.context, *f.disp);
        QCOMPARE(p.labelNamed("QRName").text, QStringLiteral("山田花子様 1990/4/5 生まれの鑑定書"));
        QCOMPARE(p.labelNamed("QRKanlbl").text, QStringLiteral("甲甲庚庚"));
        QCOMPARE(p.labelNamed("QRSilbl").text, QStringLiteral("子午辰午"));
        QCOMPARE(p.labelNamed("QRkoyomilbl").text, QStringLiteral("干支暦"));
    }
}

void TestReportFills::page7StemLabel() {
    ReportFixture f;
    f.clientA();
    QCOMPARE(prepareBookletPage(7, f.pages, f.context, *f.disp).labelNamed("QR10kan").text, QStringLiteral("甲"));
    f.clientB();
    QCOMPARE(prepareBookletPage(7, f.pages, f.context, *f.disp).labelNamed("QR10kan").text, QStringLiteral("乙"));
}

void TestReportFills::page18Board() {
    ReportFixture f;
    f.clientA();
    const QImage board = prepareBookletPage(18, f.pages, f.context, *f.disp).pictureNamed("QRImage1").image;
    QVERIFY(!board.isNull());
    QCOMPARE(board.pixelColor(5, 5), test::boardColour(7));
    f.clientB();
    QCOMPARE(prepareBookletPage(18, f.pages, f.context, *f.disp).pictureNamed("QRImage1").image.pixelColor(5, 5),
             test::boardColour(27));
}

bool fitsBox(const TextBox& box) {
    return measureTextFit(box.text, box.family, box.pt, box.rect.width(), box.rect.height()).fits();
}

// A mansion table covering 1912/01/01 to 1912/01/05 with 1912/01/03 edited away.
std::unique_ptr<store::MansionTable> shortMansionTable(const QString& root) {
    QDir().mkpath(root + QStringLiteral("/runa"));
    store::createTableFile(store::mansionLocation().path(root), store::mansionSchema());
    auto table = std::make_unique<store::MansionTable>();
    table->openIn(root);
    for (int day : {1, 2, 4, 5}) {
        table->append();
        table->setValue(QStringLiteral("yymmdd"), store::MansionTable::keyText(1912, 1, day));
        table->setValue(QStringLiteral("runa"), day);
        table->post();
    }
    return table;
}

void TestReportFills::page18WithoutMansionSaysWhy_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("reason");
    QTest::newRow("before the table") << 1909 << 7 << 7 << QStringLiteral("宿の暦が始まる1912年1月1日より前");
    QTest::newRow("after the table") << 1912 << 2 << 1 << QStringLiteral("宿の暦が終わる1912年1月5日より後");
    QTest::newRow("row edited away") << 1912 << 1 << 3 << QStringLiteral("宿の表が編集されて、この日の行が抜けている");
    QTest::newRow("not a date") << 1912 << 2 << 30 << QStringLiteral("暦にない日付");
}

void TestReportFills::page18WithoutMansionSaysWhy() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, reason);
    ReportFixture f;
    f.clientA();
    auto mansions = shortMansionTable(f.folder());
    f.context.runa = mansions.get();
    ReportPage& before = prepareBookletPage(18, f.pages, f.context, *f.disp);
    QCOMPARE(before.labelNamed("QRBoardCaption").text, QStringLiteral("《宿曜経の二十七宿の盤》"));

    // The lookup found no row for the date: the page says why instead of
    // showing an empty board under its caption.
    Tmandata& c = f.context.chart;
    c.year = year;
    c.month = uint8_t(month);
    c.day = uint8_t(day);
    c.runa = 0;
    RecordingMessages shown;
    QCOMPARE(mansions->getruna(year, month, day, shown), 0);
    QCOMPARE(shown.shown.size(), size_t(1));
    ReportPage& p = prepareBookletPage(18, f.pages, f.context, *f.disp);
    QVERIFY(p.pictureNamed("QRImage1").image.isNull());
    QCOMPARE(p.labelNamed("QRBoardCaption").text, QString());
    const QString note = p.textBoxNamed("QRRichText2").text;
    QVERIFY2(note.contains(QStringLiteral("%1年%2月%3日").arg(year).arg(month).arg(day)), qPrintable(note));
    QVERIFY2(note.contains(reason), qPrintable(note));
    QVERIFY2(fitsBox(p.textBoxNamed("QRRichText2")), qPrintable(note));
    QCOMPARE(p.textBoxNamed("QRRichText1").text, QStringLiteral("db2:TABU|甲"));
    QCOMPARE(p.textBoxNamed("QRRichText3").text, QStringLiteral("db2:KENKO|甲"));
    if (year == 1909)  // the message the diagnosis showed for a date before the table
        QCOMPARE(QString::fromStdString(shown.shown[0].text),
                 QStringLiteral("1912年以前の万年暦データがありませんのでルナ占星術と相性診断はできません。"));
}

void TestReportFills::missingBoardStopsWithItsName() {
    ReportFixture f;
    f.clientA();
    QVERIFY(QFile::remove(f.folder() + "/bmp/QR27-7.bmp"));
    try {
        prepareBookletPage(18, f.pages, f.context, *f.disp);
        QFAIL("a missing board must stop the page");
    } catch (const PictureError& e) {
        QCOMPARE(e.file(), QStringLiteral("bmp/QR27-7.bmp"));
        QVERIFY(e.message().contains(QStringLiteral("bmp/QR27-7.bmp")));
    }
}

void TestReportFills::unreadableTalismanIsAMessageNotAnExit() {
    ReportFixture f;
    QVERIFY(!prepareTalismanSheet(2, f.pages, f.context).pictureNamed("QRImage1").image.isNull());
    for (const QByteArray& bytes : {QByteArray("not a picture"), QByteArrayLiteral("\xFF\xD8\xFF\xE0 truncated")}) {
        QFile file(f.folder() + "/bmp/daigan.jpg");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        try {
            prepareTalismanSheet(2, f.pages, f.context);
            QFAIL("an unreadable JPEG must stop the sheet");
        } catch (const PictureError& e) {
            QCOMPARE(e.file(), QStringLiteral("bmp/daigan.jpg"));
            QVERIFY(e.message().contains(QStringLiteral("読み込めません")));
        }
    }
}

void TestReportFills::secondClientLeavesNoTraceOfFirst() {
    ReportFixture f;
    f.clientA();
    for (int n = 1; n <= 24; ++n) prepareBookletPage(n, f.pages, f.context, *f.disp);
    // Client B's month ten-god has no KUTISAKI text: that box must end empty, not keep A's.
    f.setMemo("db", "KUTISAKI", "正財", QString());
    f.clientB();
    for (int n = 1; n <= 24; ++n) prepareBookletPage(n, f.pages, f.context, *f.disp);
    for (const BookletPage& bp : bookletPages()) {
        const ReportPage& p = f.pages.page(bp.className);
        for (const auto* list : {&p.bandElements(), &p.pageElements()})
            for (const Element& e : *list) {
                QString text;
                if (auto* l = std::get_if<Label>(&e)) text = l->text;
                if (auto* t = std::get_if<TextBox>(&e)) text = t->text;
                QVERIFY2(!text.contains(QStringLiteral("山田花子")) && !text.contains(QStringLiteral("|甲")) &&
                             !text.contains(QStringLiteral("|偏財")) && !text.contains(QStringLiteral("|正官")) &&
                             !text.contains(QStringLiteral("宿星|7")) && text != QStringLiteral("甲甲庚庚"),
                         qPrintable(QStringLiteral("page %1: %2").arg(bp.number).arg(text)));
            }
    }
    QCOMPARE(f.pages.page("TQRkantei4frm").textBoxNamed("QRRichText1").text, QString());
}

void TestReportFills::seriesAreReplacedNotAppended() {
    ReportFixture f;
    f.clientA();  // day stem 甲, nensa 34; print year 2024 is a 甲 year
    auto& p19 = static_cast<TQRtaicyofrm2&>(f.pages.page("TQRtaicyofrm2"));
    auto& p21 = static_cast<TQRtaicyofrm4&>(f.pages.page("TQRtaicyofrm4"));
    for (int run = 0; run < 2; ++run) {
        prepareBookletPage(19, f.pages, f.context, *f.disp);
        prepareBookletPage(21, f.pages, f.context, *f.disp);
    }
    const auto& points = p19.Series1->points();
    QCOMPARE(int(points.size()), 36);
    QCOMPARE(int(p19.Series2->points().size()), 36);
    QCOMPARE(points.front().label, QStringLiteral("34才"));
    QCOMPARE(points.back().label, QStringLiteral("69才"));
    for (int i : {0, 10, 20, 30}) QCOMPARE(points[size_t(i)].value, 9.0);  // 比肩 in kind 1
    QCOMPARE(points[1].value, 10.0);                                      // 劫財
    QCOMPARE(int(p21.circle->slices().size()), 5);
    QCOMPARE(p21.circle->slices().front().name, QStringLiteral("仕事・出世"));
    QCOMPARE(p21.circle->slices().front().color, QColor(0, 0, 255));
    QCOMPARE(p21.circle->slices().back().name, QStringLiteral("学習・好奇心"));
}

void TestReportFills::afterwordDetails() {
    ReportFixture f;
    f.context.settings = {QStringLiteral("一太郎鑑定事務所"), QStringLiteral("03 1234 5678"),
                          QStringLiteral("https://example.jp/"), QStringLiteral("info@example.jp")};
    ReportPage& p = prepareBookletPage(24, f.pages, f.context, *f.disp);
    QCOMPARE(p.labelNamed("QRttl").text, QStringLiteral("一太郎鑑定事務所"));
    QCOMPARE(p.labelNamed("QRtel").text, QStringLiteral("03 1234 5678"));
    QCOMPARE(p.labelNamed("QRURL").text, QStringLiteral("https://example.jp/"));
    QCOMPARE(p.labelNamed("QRmail").text, QStringLiteral("info@example.jp"));
    QVERIFY(p.labelNamed("QRmail").rightEdge);
    QCOMPARE(p.labelNamed("QRURL").fixedWidth, 56.5);
    f.context.settings = {};
    prepareBookletPage(24, f.pages, f.context, *f.disp);
    QCOMPARE(p.labelNamed("QRttl").text, QString());
    QCOMPARE(p.labelNamed("QRmail").text, QString());
}

void TestReportFills::explanationPagesAreTheSameForEveryClient() {
    ReportFixture f;
    auto snapshot = [&](int n) {
        QStringList texts;
        const ReportPage& p = prepareBookletPage(n, f.pages, f.context, *f.disp);
        for (const Element& e : p.bandElements()) {
            if (auto* l = std::get_if<Label>(&e)) texts << l->text;
            if (auto* t = std::get_if<TextBox>(&e)) texts << t->text;
        }
        return texts;
    };
    for (int n : {1, 2, 3, 4, 5, 6, 9, 10, 11, 14, 15, 16, 17}) {
        f.clientA();
        const QStringList a = snapshot(n);
        f.clientB();
        QCOMPARE(snapshot(n), a);
    }
}

namespace {

// Where an element prints, in band millimetres; empty for what prints nothing.
QRectF printedRect(const Element& e) {
    return std::visit(
        [](const auto& x) -> QRectF {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, Label>) return x.text.isEmpty() ? QRectF() : layOutLabel(x).rect;
            else if constexpr (std::is_same_v<T, Picture>) return x.image.isNull() && x.file.isEmpty() ? QRectF() : x.rect;
            else if constexpr (std::is_same_v<T, Shape>) return x.rect.height() > 0 ? x.rect : x.rect.adjusted(0, 0, 0, 0.3);
            else return x.rect;
        },
        e);
}

}  // namespace

void TestReportFills::nameLineNeverOverprints_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("secondLine");
    const QString eleven = QStringLiteral("長谷川右京之介左衛門尉");   // 11 characters
    const QString nineteen = QStringLiteral("マクシミリアン・ジョナサン・ウィリアム");  // 19 characters
    Q_ASSERT(eleven.size() == 11 && nineteen.size() == 19);
    for (bool second : {false, true}) {
        const char* suffix = second ? " + time-unknown line" : "";
        QTest::newRow(qPrintable(QStringLiteral("no name%1").arg(suffix))) << QString() << second;
        QTest::newRow(qPrintable(QStringLiteral("11 characters%1").arg(suffix))) << eleven << second;
        QTest::newRow(qPrintable(QStringLiteral("19 characters%1").arg(suffix))) << nineteen << second;
    }
}

// The header's name line, measured on every page that carries it: it never
// covers 干支暦, the stems and branches, a heading or a box; it is set no
// smaller than the floor, and an 11-character name still prints whole.
void TestReportFills::nameLineNeverOverprints() {
    QFETCH(QString, name);
    QFETCH(bool, secondLine);
    ReportFixture f;
    f.clientA();
    f.context.chart.simei = name.toStdString();
    for (int number : {7, 8, 12, 13, 18, 19, 20, 21, 22, 23}) {
        ReportPage& page = prepareBookletPage(number, f.pages, f.context, *f.disp);
        Label& line = page.labelNamed("QRName");
        if (secondLine) {
            // As the data-entry work will print it on page 7: a second line under the name.
            line.text += QStringLiteral("\n（生まれた時刻が不明のため、時柱は推定です）");
            TDispSub::fitNameLine(page);
        }
        QCOMPARE(line.text.startsWith(QStringLiteral("様")), false);
        QCOMPARE(line.text.contains(QStringLiteral("様 ")), !name.isEmpty());
        const LabelLayout printed = layOutLabel(line);
        QVERIFY(printed.pt >= TDispSub::kNameFloorPt);
        if (name.size() <= 11 && !secondLine)
            QVERIFY2(!printed.lines.join(QString()).contains(QChar(0x2026)), qPrintable(printed.lines.join('|')));
        for (const auto* list : {&page.bandElements(), &page.pageElements()})
            for (const Element& e : *list) {
                if (const Label* l = std::get_if<Label>(&e); l && l->name == QStringLiteral("QRName")) continue;
                const QRectF other = printedRect(e);
                if (other.isEmpty() || other.contains(printed.rect)) continue;  // a frame around the header
                QVERIFY2(!other.intersects(printed.rect),
                         qPrintable(QStringLiteral("page %1: %2 covers (%3,%4 %5x%6)")
                                        .arg(number)
                                        .arg(printed.lines.join('|'))
                                        .arg(other.x())
                                        .arg(other.y())
                                        .arg(other.width())
                                        .arg(other.height())));
            }
    }
}

void TestReportFills::longMailStopsAtTheUrl() {
    ReportFixture f;
    f.context.settings = {QStringLiteral("一太郎鑑定事務所"), QStringLiteral("03 1234 5678"),
                          QStringLiteral("https://www.example.jp/kantei/ichitaro/profile/index.html"),
                          QStringLiteral("ichitaro.kantei.office.reservations@mail.example.co.jp")};
    ReportPage& page = prepareBookletPage(24, f.pages, f.context, *f.disp);
    const Label& url = page.labelNamed("QRURL");
    const LabelLayout mail = layOutLabel(page.labelNamed("QRmail"));
    QVERIFY2(mail.rect.left() >= url.pos.x() + url.fixedWidth, qPrintable(QString::number(mail.rect.left())));
    QCOMPARE(mail.rect.right(), 255.0);
    QVERIFY(mail.pt >= 7);
    // A usual address keeps its size and prints whole.
    f.context.settings.email = QStringLiteral("info@example.jp");
    prepareBookletPage(24, f.pages, f.context, *f.disp);
    const LabelLayout usual = layOutLabel(page.labelNamed("QRmail"));
    QCOMPARE(usual.pt, 9.0);
    QCOMPARE(usual.lines, QStringList{QStringLiteral("info@example.jp")});
}

QTEST_MAIN(TestReportFills)
#include "TestReportFills.moc"
