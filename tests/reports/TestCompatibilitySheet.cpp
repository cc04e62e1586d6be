// The compatibility sheet: both pages filled from two charts and the shipped
// readings, every element fitting with the longest names, the pair without a
// mansion saying why, and the two A4 landscape pages in one PDF.
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include "app/OwnerSettings.h"
#include "engine/ChartOverview.h"
#include "engine/interpret/Compatibility.h"
#include "reports/ChartSheet.h"
#include "reports/CompatibilitySheet.h"
#include "reports/PageOutput.h"
#include "store/CompatibilityTexts.h"
#include "store/TableFiles.h"

using namespace zevavir;
using namespace zevavir::reports;

namespace {

ChartOverview chart(const QString& name, int dayStem, int dayBranch, int runa) {
    ChartOverview o;
    o.available = true;
    o.name = name.toStdString();
    o.birthtext = "1988/12/31";
    o.age = 37;
    o.sex = 'F';
    o.timeText = "23:00-01:00";
    o.timeAssumed = true;
    for (int c = 0; c < 4; ++c) {
        o.pillars[size_t(c)] = {dayStem, dayBranch, dayStem, 3, 4, 5};
        o.pillars[size_t(c)].stem = (dayStem + c) % 10 + 1;
    }
    o.pillars[kDayPillar].stem = dayStem;
    o.pillars[kDayPillar].branch = dayBranch;
    for (int p = 1; p <= 5; ++p) o.phases[size_t(p)] = {1, 2, 100 + p * 37, p, 6 - p};
    o.pattern = "偏印格";
    o.classno = 7;
    o.runa = runa;
    o.mansion = runa ? "觜" : "";
    o.voids = {11, 12};
    return o;
}

const QString kLongA = QStringLiteral("勅使河原アレクサンドラ・エリザベート花");
const QString kLongB = QStringLiteral("長谷川左衛門之助太郎丸ジョナサン・次郎");

store::CompatibilityTexts shippedTexts(QTemporaryDir& home) {
    const store::TableLocation where = store::compatibilityTextLocation();
    QDir().mkpath(home.path() + QLatin1Char('/') + where.folder);
    QFile::copy(QStringLiteral(ZV_SEED_DIR "/") + where.folder + QLatin1Char('/') + where.tableName, where.path(home.path()));
    return store::CompatibilityTexts::read(home.path());
}

QString textOf(ReportPage& page, const QString& name) {
    if (page.findLabel(name)) return page.labelNamed(name).text;
    return page.textBoxNamed(name).text;
}

}  // namespace

class TestCompatibilitySheet : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    store::CompatibilityTexts texts_;

private slots:
    void initTestCase() {
        texts_ = shippedTexts(home_);
        QVERIFY2(texts_.error().isEmpty(), qPrintable(texts_.error()));
        QVERIFY(!texts_.text(store::stemTextKey()).isEmpty());
    }

    void fillAndFit_data() {
        QTest::addColumn<QString>("nameA");
        QTest::addColumn<QString>("nameB");
        QTest::addColumn<int>("stemB");
        QTest::addColumn<int>("branchB");
        QTest::addColumn<int>("runaB");
        QTest::addColumn<int>("readings");
        QCOMPARE(kLongA.size(), 19);
        // A: 甲寅, mansion 3.
        for (const auto& [a, b] : {std::pair{QString(), QString()}, {kLongA, kLongB}}) {
            const QString n = a.isEmpty() ? QStringLiteral("no names") : QStringLiteral("long names");
            // 己申: 干合, 冲 and 刑 (三刑), the most relations two day pillars can have.
            QTest::newRow(qPrintable(n + QStringLiteral(", three relations"))) << a << b << 6 << 9 << 8 << 3;
            // 乙卯: none; the same mansion (命).
            QTest::newRow(qPrintable(n + QStringLiteral(", no relation"))) << a << b << 2 << 4 << 3 << 1;
            // Without a mansion on B's side.
            QTest::newRow(qPrintable(n + QStringLiteral(", no mansion"))) << a << b << 6 << 12 << 0 << 2;
        }
    }
    void fillAndFit() {
        QFETCH(QString, nameA);
        QFETCH(QString, nameB);
        QFETCH(int, stemB);
        QFETCH(int, branchB);
        QFETCH(int, runaB);
        QFETCH(int, readings);
        const ChartOverview a = chart(nameA, 1, 3, 3);
        const ChartOverview b = chart(nameB, stemB, branchB, runaB);
        const Compatibility c = compatibility(a, 1988, b, runaB ? 1988 : 1900);
        CompatibilitySheet sheet;
        OwnerSettings owner;
        owner.title = QStringLiteral("占いの館　相談室");
        sheet.fill(a, b, c, texts_, owner);

        QCOMPARE(unfittedElements(sheet.facts()), QStringList());
        QCOMPARE(unfittedElements(sheet.readings()), QStringList());

        const QString names = textOf(sheet.facts(), QStringLiteral("names"));
        QVERIFY(names.contains(nameA) && names.contains(nameB));
        QCOMPARE(textOf(sheet.readings(), QStringLiteral("names")), names);
        QCOMPARE(textOf(sheet.facts(), QStringLiteral("b.day.stem")), QString::fromUtf8(stemname(stemB).data()));
        QCOMPARE(textOf(sheet.facts(), QStringLiteral("owner")), owner.title);
        for (int i = 0; i < CompatibilitySheet::kPillarReadings; ++i) {
            const QString text = textOf(sheet.readings(), QStringLiteral("pillar%1.text").arg(i));
            QCOMPARE(!text.isEmpty(), i < readings);
        }
        const QString headA = textOf(sheet.readings(), QStringLiteral("a.mansionHead"));
        const QString textA = textOf(sheet.readings(), QStringLiteral("a.mansionText"));
        const QString textB = textOf(sheet.readings(), QStringLiteral("b.mansionText"));
        if (runaB) {
            const MansionPair p = mansionpair(3, runaB);
            QVERIFY(headA.endsWith(store::mansionTextKey(p.aSeesB, p.distance).second));
            QCOMPARE(textA, texts_.text(store::mansionTextKey(p.aSeesB, p.distance)));
            QCOMPARE(textB, texts_.text(store::mansionTextKey(p.bSeesA, p.distance)));
        } else {
            QCOMPARE(headA, QStringLiteral("二十七宿の相性は出せません"));
            QVERIFY(textA.contains(QStringLiteral("1912年より前")));
            QVERIFY(textB.isEmpty());
        }
    }

    void refillLeavesNothingBehind() {
        CompatibilitySheet sheet;
        const ChartOverview a = chart(kLongA, 1, 3, 3);
        const ChartOverview three = chart(kLongB, 6, 9, 8);
        const ChartOverview none = chart(QStringLiteral("森"), 2, 4, 0);
        sheet.fill(a, three, compatibility(a, 1988, three, 1988), texts_, {});
        sheet.fill(a, none, compatibility(a, 1988, none, 1988), texts_, {});
        QVERIFY(!textOf(sheet.facts(), QStringLiteral("names")).contains(kLongB));
        QVERIFY(textOf(sheet.readings(), QStringLiteral("pillar1.text")).isEmpty());
        QVERIFY(textOf(sheet.readings(), QStringLiteral("b.mansionText")).isEmpty());
    }

    void twoLandscapePagesInOnePdf() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("相性.pdf"));
        const ChartOverview a = chart(kLongA, 1, 3, 3);
        const ChartOverview b = chart(kLongB, 6, 9, 8);
        CompatibilitySheet sheet;
        sheet.fill(a, b, compatibility(a, 1988, b, 1988), texts_, {});
        PdfRunOutput out(path, QStringLiteral("相性診断表"));
        for (const ReportPage* page : sheet.pages()) out.print(*page, page->className());
        out.finish();
        QCOMPARE(out.pages(), 2);
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        // Two pages, each A4 landscape: 842 × 595 points.
        QCOMPARE(bytes.count("/MediaBox [0 0 842.000000 595.000000]"), 2);
    }
};

QTEST_MAIN(TestCompatibilitySheet)
#include "TestCompatibilitySheet.moc"
