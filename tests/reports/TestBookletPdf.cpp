// The pages as they come out: text fit measured the way the boxes print, and
// a generated booklet read back with pdftotext, page by page.
#include <QProcess>
#include <QtTest>

#include "ReportFixture.h"
#include "reports/Booklet.h"
#include "reports/BookletFill.h"
#include "reports/PageOutput.h"
#include "reports/PageTexts.h"
#include "reports/ReportFonts.h"
#include "reports/TextFit.h"

using namespace zevavir;
using namespace zevavir::reports;
using zevavir::test::ReportFixture;

namespace {

QString pdfPageText(const QString& pdf, int page) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString withoutSpaces(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

}  // namespace

class TestBookletPdf : public QObject {
    Q_OBJECT
private slots:
    void textFit_data();
    void textFit();
    void pageTextsFormat();
    void bookletPagesReadBack();
    void tooLongTextPrintsOnlyWholeLinesThatFit();
};

void TestBookletPdf::textFit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("pt");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("fitting");
    const QString full40 = QString(40, QChar(0x3042));  // あ
    QTest::newRow("40 full-width in 142.5 mm") << full40 << 10.0 << 142.5 << 49.0 << 1 << 1;
    QTest::newRow("41 wrap to two lines") << full40 + QChar(0x3042) << 10.0 << 142.5 << 49.0 << 2 << 2;
    QTest::newRow("34 in 121 mm") << QString(34, QChar(0x3042)) << 10.0 << 121.0 << 72.5 << 1 << 1;
    QTest::newRow("35 in 121 mm") << QString(35, QChar(0x3042)) << 10.0 << 121.0 << 72.5 << 2 << 2;
    QTest::newRow("blank lines count") << "一\n\n三" << 10.0 << 142.5 << 49.0 << 3 << 3;
    // 4.23 mm a line at 10 pt: 49 mm holds 11 lines, 4.2 mm none.
    // Lines are counted up to one more than the box holds: what lies further
    // cannot print, and is never laid out.
    QTest::newRow("49 mm holds 11") << QString("行\n").repeated(19) + "行" << 10.0 << 142.5 << 49.0 << 12 << 11;
    QTest::newRow("12 lines in 11") << QString("行\n").repeated(11) + "行" << 10.0 << 142.5 << 49.0 << 12 << 11;
    QTest::newRow("1 MB on one line") << QString(1 << 20, QChar(0x3042)) << 10.0 << 142.5 << 49.0 << 12 << 11;
    QTest::newRow("4.2 mm holds none") << "行" << 10.0 << 142.5 << 4.2 << 1 << 0;
    // 4.66 mm a line at 11 pt: 22 mm holds 4.
    QTest::newRow("11 pt") << QString("行\n").repeated(5) + "行" << 11.0 << 123.0 << 22.0 << 5 << 4;
    QTest::newRow("empty") << QString() << 10.0 << 142.5 << 49.0 << 0 << 0;
}

void TestBookletPdf::textFit() {
    QFETCH(QString, text);
    QFETCH(double, pt);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, lines);
    QFETCH(int, fitting);
    const TextFit fit = measureTextFit(text, kMincho, pt, width, height);
    QCOMPARE(fit.lines, lines);
    QCOMPARE(fit.fittingLines, fitting);
    QCOMPARE(fit.fits(), lines == fitting);
}

void TestBookletPdf::pageTextsFormat() {
    const QStringList entries = parsePageTexts(QStringLiteral(
        "# 見出しのコメント\r\n@ 1\r\n\r\n一行目\r\n\r\n二段落目\r\n\r\n# 次の箱\r\n@ 3\r\n三番目\r\n"));
    QCOMPARE(entries, QStringList({"一行目\n\n二段落目", QString(), "三番目"}));
    QVERIFY(pageTextFile("TQRttlfrm9") == QStringLiteral("QRttl9"));
    QCOMPARE(pageText(QStringLiteral("TQRkantei6frm"), 1), QString());  // no running texts

    // The shipped texts are compiled in as they stand in data/pages.
    int checked = 0;
    for (const QString& name : {"TQRttl01", "TQRttl2frm", "TQRttl5frm", "TQRttl11frm", "TQRkansyuufrm"}) {
        QFile source(QStringLiteral(ZV_SOURCE_DIR "/data/pages/%1.txt").arg(pageTextFile(name)));
        if (!source.open(QIODevice::ReadOnly)) continue;
        const QStringList expected = parsePageTexts(QString::fromUtf8(source.readAll()));
        for (int box = 1; box <= expected.size(); ++box) QCOMPARE(pageText(name, box), expected[box - 1]);
        ++checked;
    }
    if (checked == 0) QSKIP("no page texts in data/pages yet");
}

void TestBookletPdf::bookletPagesReadBack() {
    ReportFixture f;
    f.clientA();
    f.context.settings.title = QStringLiteral("一太郎鑑定事務所");
    const QString pdf = f.folder() + "/booklet.pdf";
    {
        PdfRunOutput out(pdf);
        for (const BookletPage& p : bookletPages())
            out.print(prepareBookletPage(p.number, f.pages, f.context, *f.disp), p.className);
        out.finish();
    }
    struct Expect { int page; QStringList texts; };
    const QString header = QStringLiteral("山田花子様1990/4/5生まれの鑑定書");
    const Expect expected[] = {
        {1, {"《Kaironのzevavirとは》", "■占星術の発祥・発展と日本との関係", "西洋占星術", "インド占星術"}},
        {2, {"■権力とzevavir", "■Kaironの歴史"}},
        {4, {"第一章陰陽五行によるあなたの性格", "■zevavirの占断技法の基礎"}},
        {6, {"十干の起源", "性格を司るのが十干"}},
        {7, {header, "甲甲庚庚", "子午辰午", "■あなたの性情を司る十干", "db:SEIKAKU|甲", "なのじゃ！"}},
        {8, {header, "■あなたのヤル気を刺激するためには？", "db:MOKU|偏財"}},
        {9, {"第二章通変星によるあなたの能力", "比肩・劫財"}},
        {12, {header, "■配偶者への行動は？", "db2:HAIGU|正官"}},
        {13, {header, "■あなたの個性を生かす適職は？"}},
        {14, {"第三章二十七宿によるあなたの感性"}},
        {17, {"＜組織に束縛されない柔軟なKairon＞"}},
        {18, {header, "《宿曜経の二十七宿の盤》", "db2:宿星|7", "db2:KENKO|甲"}},
        {19, {header, "第四章総合的に見るあなたの人生グラフ", "zevavirによる生涯の活力度指数", "独立・実行運のリズム",
              "奉仕運・表現運リズム", "34才"}},
        {20, {header, "支配運・財運のリズム", "仕事運・出世運リズム"}},
        {21, {header, "学習・好奇心運のリズム", "スタート", "■リズムは、繰り返す", "仕事・出世"}},
        {22, {header, "■口先度ランキング", "ランキングで悟りを得るのじゃ"}},
        {23, {header, "《アリの心》・・見て見ぬ振りはできない心", "db:ARI|偏財"}},
        {24, {"■発行元", "一太郎鑑定事務所", "TEL", "URL"}},
    };
    for (const Expect& e : expected) {
        const QString text = withoutSpaces(pdfPageText(pdf, e.page));
        for (const QString& t : e.texts)
            QVERIFY2(text.contains(withoutSpaces(t)), qPrintable(QStringLiteral("page %1 lacks %2").arg(e.page).arg(t)));
    }
    for (int page = 1; page <= 24; ++page) {
        const QStringList lines = pdfPageText(pdf, page).split('\n', Qt::SkipEmptyParts);
        QStringList numbers;
        for (const QString& l : lines) numbers << l.trimmed().split(QRegularExpression("\\s+")).last();
        QVERIFY2(numbers.contains(QString::number(page)), qPrintable(QStringLiteral("page number %1").arg(page)));
        // The header belongs to the appraisal and graph pages only.
        const bool headed = QList<int>{7, 8, 12, 13, 18, 19, 20, 21, 22, 23}.contains(page);
        QCOMPARE(withoutSpaces(pdfPageText(pdf, page)).contains(header), headed);
    }
}

void TestBookletPdf::tooLongTextPrintsOnlyWholeLinesThatFit() {
    ReportFixture f;
    f.clientA();
    QStringList lines;
    for (int i = 1; i <= 20; ++i) lines << QStringLiteral("行%1").arg(i, 2, 10, QLatin1Char('0'));
    f.setMemo("db", "SEIKAKU", "甲", lines.join('\n'));
    const QString pdf = f.folder() + "/page7.pdf";
    {
        PdfRunOutput out(pdf);
        out.print(prepareBookletPage(7, f.pages, f.context, *f.disp), "p7");
        out.finish();
    }
    const QString text = pdfPageText(pdf, 1);
    // 49 mm at 10 pt holds 11 lines; the heading below stays where it is.
    QVERIFY(text.contains(QStringLiteral("行11")));
    QVERIFY(!text.contains(QStringLiteral("行12")));
    QVERIFY(text.contains(QStringLiteral("■あなたの家族、上司、周囲の方へ")));
    QVERIFY(text.contains(QStringLiteral("db:YARUKI|甲")));
}

QTEST_MAIN(TestBookletPdf)
#include "TestBookletPdf.moc"
