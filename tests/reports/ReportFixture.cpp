#include "ReportFixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include "reports/PictureFiles.h"
#include "store/TableFiles.h"

namespace zevavir::test {
namespace {

const QStringList kStems{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const QStringList kGods{"比肩", "食神", "偏財", "偏官", "偏印", "劫財", "傷官", "正財", "正官", "印綬"};

void writePicture(const QString& path, QColor colour) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    if (!image.save(path, jpeg ? "JPG" : "BMP")) qFatal("cannot write fixture picture %s", qPrintable(path));
}

void addRow(store::TextTable& table, const QString& key1, const QString& key2, const QString& memo) {
    table.append();
    table.setValue(QStringLiteral("Key1"), key1);
    table.setValue(QStringLiteral("key2"), key2);
    table.setValue(QStringLiteral("memo"), memo);
    table.post();
}

// Text tables holding every key pair the pages ask for, in both tables, so a
// box shows which table answered.
QString filledTables() {
    static QTemporaryDir dir;
    const QString root = dir.path();
    for (const QString& folder : {QStringLiteral("db"), QStringLiteral("db2")}) {
        QDir().mkpath(root + '/' + folder);
        store::createTableFile(root + '/' + folder + QStringLiteral("/bunsyo.db"), store::textSchema());
    }
    store::TextTable db, db2;
    db.openIn(root, QStringLiteral("db"));
    db2.openIn(root, QStringLiteral("db2"));
    const QStringList byStem{"SEIKAKU", "YARUKI", "SEISIN", "TABU", "KENKO"};
    const QStringList byGod{"MOKU", "SIKARU", "MEIREI", "TEKISYOKU", "JYOUSI", "BPARTNER", "KUTISAKI",
                            "YUJUHUDAN", "SEKININ", "GEIJYUTU", "SYAKAI", "ARI", "NOU10", "KETENTUHEN", "HAIGU"};
    const QStringList byNothing{"独立運", "サービス運", "支配運", "出世運", "アイデア運", "リズム"};
    for (auto [table, name] : {std::pair{&db, "db"}, std::pair{&db2, "db2"}}) {
        const QString prefix = QString::fromLatin1(name) + ':';
        for (const QString& k : byStem)
            for (const QString& s : kStems) addRow(*table, k, s, prefix + k + '|' + s);
        for (const QString& k : byGod)
            for (const QString& g : kGods) addRow(*table, k, g, prefix + k + '|' + g);
        for (const QString& k : byNothing) addRow(*table, k, QString(), prefix + k + '|');
        for (int n = 1; n <= 28; ++n)
            if (n != 20) addRow(*table, QStringLiteral("宿星"), QString::number(n), prefix + "宿星|" + QString::number(n));
    }

    db.close();
    db2.close();
    return root;
}

}  // namespace

QColor boardColour(int runa) { return QColor(runa * 9, 200 - runa * 5, 40); }

ReportFixture::ReportFixture() {
    const QString root = dir.path();
    for (const QString& file : reports::PictureFiles::all()) writePicture(root + '/' + file, QColor(120, 160, 200));
    for (int n = 1; n <= 28; ++n)
        if (n != 20) writePicture(root + '/' + reports::PictureFiles::mansionBoard(n), boardColour(n));

    // The tables are filled once per test program and copied: posting a few
    // hundred rows for every test case would only make the tests slow.
    static const QString tables = filledTables();
    for (const QString& folder : {QStringLiteral("db"), QStringLiteral("db2")}) {
        QDir().mkpath(root + '/' + folder);
        QFile::copy(tables + '/' + folder + QStringLiteral("/bunsyo.db"), root + '/' + folder + QStringLiteral("/bunsyo.db"));
    }
    bunsyo = std::make_unique<store::TextTable>();
    bunsyo->openIn(root, QStringLiteral("db"));
    bunsyo2 = std::make_unique<store::TextTable>();
    bunsyo2->openIn(root, QStringLiteral("db2"));

    context.programFolder = root;
    context.clock = &clock;
    context.messages = &messages;
    context.printYear = 2024;
    // A practitioner who has filled in the afterword's details (the print screen
    // asks before printing page 24 without them).
    context.settings.title = QStringLiteral("テスト鑑定室");
    context.bunsyo = bunsyo.get();
    context.bunsyo2 = bunsyo2.get();
    disp = std::make_unique<TDispSub>(context);
    pages.createAll();
}

void ReportFixture::setMemo(const QString& folder, const QString& key1, const QString& key2, const QString& memo) {
    store::TextTable& table = folder == QLatin1String("db") ? *bunsyo : *bunsyo2;
    if (table.find(key1, key2)) {
        table.edit();
        table.setValue(QStringLiteral("memo"), memo);
        table.post();
    } else {
        addRow(table, key1, key2, memo);
    }
}

void ReportFixture::clientA() {
    Tmandata& c = context.chart;
    context.diagnosis.completed = true;
    c.simei = "山田花子";
    c.birthtext = "1990/4/5";
    c.nitikan = 1;
    c.getukanhentu = 3;
    c.nitizokanhentu = 9;
    c.runa = 7;
    c.nensa = 34;
    disp->setPillarLines(QStringLiteral("甲甲庚庚"), QStringLiteral("子午辰午"));
}

void ReportFixture::clientB() {
    Tmandata& c = context.chart;
    context.diagnosis.completed = true;
    c.simei = "佐藤一郎";
    c.birthtext = "1961/12/1";
    c.nitikan = 2;
    c.getukanhentu = 8;
    c.nitizokanhentu = 2;
    c.runa = 27;
    c.nensa = 63;
    disp->setPillarLines(QStringLiteral("丙乙己辛"), QStringLiteral("戌卯亥丑"));
}

}  // namespace zevavir::test
