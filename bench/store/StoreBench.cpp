// The table layer against the sizes a practitioner reaches: 100,000 clients,
// the full mansion table, full text tables.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "store/MansionTable.h"
#include "store/PersonTable.h"
#include "store/TableFiles.h"
#include "store/TableModel.h"
#include "store/TextTable.h"
#include "tools/seedgen/SeedWriter.h"

using namespace zevavir;
using namespace zevavir::store;

namespace {

constexpr int kClients = 100000;

// A program folder with 100,000 clients (indexes not yet made), the mansion
// table and a text table, made once per run.
struct Register {
    QTemporaryDir dir;
    QString bare;  // the person table as written, before any open made its indexes
    QStringList names;

    Register() {
        const QStringList family = {"佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村", "小林", "加藤",
                                    "吉田", "山田", "佐々木", "山口", "松本", "井上", "木村", "林", "斎藤", "清水"};
        const QStringList given = {"一郎", "花子", "健", "美咲", "翔太", "陽菜", "大輔", "さくら", "Ken", "ゆい"};
        std::vector<QVariantList> rows;
        rows.reserve(kClients);
        auto* random = QRandomGenerator::global();
        for (int i = 0; i < kClients; ++i) {
            const QString name = family[random->bounded(family.size())] + given[random->bounded(given.size())] +
                                 QString::number(random->bounded(1000));
            names << name;
            const QDate birth = QDate(1930, 1, 1).addDays(random->bounded(30000));
            rows.push_back({QVariant(), name, birth.toString("yyyy/M/d"), "09:00-11:00", i % 2 ? "男" : "女",
                            QString::number(i % 8 + 1), "大樹", "太陽", "山岳", "帝旺", "長生", "墓", "偏財", "印綬",
                            "", "メモ", i % 28 + 1, "会社", QString::number(i), "", "", "", ""});
        }
        bare = dir.filePath("bare.db");
        seedgen::writeSeed(bare, personSchema(), rows);
        QDir().mkpath(dir.filePath("jinmei"));
        QFile::copy(bare, personLocation().path(dir.path()));
        { PersonTable t; t.openIn(dir.path()); }  // makes the twelve indexes once

        const QString seeds = QStringLiteral(ZV_SEED_DIR);
        QDir().mkpath(dir.filePath("seed/runa"));
        QDir().mkpath(dir.filePath("seed/db"));
        if (!QFile::copy(seeds + "/runa/RUNANO.DB", dir.filePath("seed/runa/RUNANO.DB"))) {
            std::vector<QVariantList> days;
            int n = 0;
            for (QDate d(1912, 1, 1); d <= QDate(2100, 12, 31); d = d.addDays(1), ++n)
                days.push_back({d.toString("yyyy/MM/dd"), n % 27 + 1 >= 20 ? n % 27 + 2 : n % 27 + 1, ""});
            seedgen::writeSeed(dir.filePath("seed/runa/RUNANO.DB"), mansionSchema(), days);
        }
        // A full text table: every key pair the booklet asks for, each with a
        // text of about a page box.
        std::vector<QVariantList> texts;
        const QStringList stems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
        const QStringList gods = {"比肩", "食神", "偏財", "偏官", "偏印", "劫財", "傷官", "正財", "正官", "印綬"};
        const QString body = QString("あなたの性情は大樹のように穏やかで、").repeated(20);
        int no = 0;
        for (const char* k : {"SEIKAKU", "YARUKI", "SEISIN"})
            for (const QString& s : stems)
                texts.push_back({++no, k, s, "", "", body, ""});
        for (const char* k : {"MOKU", "SIKARU", "MEIREI", "TEKISYOKU", "JYOUSI", "BPARTNER", "KUTISAKI", "YUJUHUDAN",
                              "SEKININ", "GEIJYUTU", "SYAKAI", "ARI"})
            for (const QString& g : gods)
                texts.push_back({++no, k, g, "", "", body, ""});
        for (const char* k : {"独立運", "サービス運", "支配運", "出世運", "アイデア運", "リズム"})
            texts.push_back({++no, k, "", "", "", body, ""});
        seedgen::writeSeed(dir.filePath("seed/db/bunsyo.db"), textSchema(), texts);
        ensureTables(dir.path());
    }
};

Register& reg() {
    static Register r;
    return r;
}

// Drops the file's pages from the operating system's cache: the next read
// comes from the disk, as at the first start after a reboot.
void evictFromCache(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// Arg 1: cold, the register's file evicted from the cache before each open.
void BM_OpenPersonTable(benchmark::State& state) {
    Register& r = reg();
    const bool cold = state.range(0) != 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            evictFromCache(personLocation().path(r.dir.path()));
            state.ResumeTiming();
        }
        PersonTable t;
        // Checks the layout, quick-checks every page, ensures the twelve
        // indexes, lands on the first row.
        t.openIn(r.dir.path());
        benchmark::DoNotOptimize(t.recordCount());
    }
}
BENCHMARK(BM_OpenPersonTable)->Arg(0)->Arg(1)->ArgNames({"cold"})->Unit(benchmark::kMillisecond);

// The first open of a register whose indexes do not exist yet.
void BM_OpenPersonTableMakingIndexes(benchmark::State& state) {
    Register& r = reg();
    const QString path = r.dir.filePath("first/jinmei/人名DB.db");
    for (auto _ : state) {
        state.PauseTiming();
        QDir().mkpath(r.dir.filePath("first/jinmei"));
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + suffix);
        QFile::copy(r.bare, path);
        state.ResumeTiming();
        PersonTable t;
        t.openIn(r.dir.filePath("first"));
        benchmark::DoNotOptimize(t.recordCount());
    }
}
BENCHMARK(BM_OpenPersonTableMakingIndexes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NameSearch(benchmark::State& state) {
    Register& r = reg();
    PersonTable t;
    t.openIn(r.dir.path());
    t.setIndex("simei");
    auto* random = QRandomGenerator::global();
    for (auto _ : state) {
        const QString& name = r.names[random->bounded(r.names.size())];
        t.findNearest(name.left(random->bounded(1, name.size() + 1)));
        benchmark::DoNotOptimize(t.text("氏名"));
    }
}
BENCHMARK(BM_NameSearch)->Unit(benchmark::kMicrosecond);

// "Contains" search in name order: 検索 (the first match) and 次を検索 (the
// next one after it). A given name in the middle of the name matches one
// client in ten; a text no name holds scans the whole register.
void BM_ContainsSearch(benchmark::State& state) {
    Register& r = reg();
    PersonTable t;
    t.openIn(r.dir.path());
    t.setIndex("simei");
    const QString text = state.range(0) ? QStringLiteral("該当なし") : QStringLiteral("花子");
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.findContaining(QStringLiteral("氏名"), text, false));
        benchmark::DoNotOptimize(t.findContaining(QStringLiteral("氏名"), text, true));
    }
}
BENCHMARK(BM_ContainsSearch)->Arg(0)->Arg(1)->ArgNames({"noMatch"})->Unit(benchmark::kMicrosecond);

// The same search with the register's grid attached: the grid finds the row's
// position to follow the cursor.
void BM_NameSearchWithGrid(benchmark::State& state) {
    Register& r = reg();
    PersonTable t;
    t.openIn(r.dir.path());
    t.setIndex("simei");
    TableModel model(&t, {"氏名", "生年月日", "性別", "日干", "月干通変"});
    auto* random = QRandomGenerator::global();
    for (auto _ : state) {
        const QString& name = r.names[random->bounded(r.names.size())];
        t.findNearest(name.left(random->bounded(1, name.size() + 1)));
        benchmark::DoNotOptimize(model.currentRow());
    }
}
BENCHMARK(BM_NameSearchWithGrid)->Unit(benchmark::kMicrosecond);

void BM_NextPrior(benchmark::State& state) {
    Register& r = reg();
    PersonTable t;
    t.openIn(r.dir.path());
    if (state.range(0))
        t.setIndex("simei");
    t.moveTo(kClients / 2);
    bool forward = true;
    for (auto _ : state) {
        forward ? t.next() : t.prior();
        forward = !forward;
        benchmark::DoNotOptimize(t.text("氏名"));
    }
}
BENCHMARK(BM_NextPrior)->Arg(0)->Arg(1)->ArgNames({"nameOrder"})->Unit(benchmark::kMicrosecond);

void BM_GridScrollRandomRow(benchmark::State& state) {
    Register& r = reg();
    PersonTable t;
    t.openIn(r.dir.path());
    t.setIndex("simei");
    TableModel model(&t, {"氏名", "生年月日", "性別", "日干", "月干通変"});
    auto* random = QRandomGenerator::global();
    for (auto _ : state) {
        const int row = random->bounded(model.rowCount());
        for (int i = row; i < std::min(row + 30, model.rowCount()); ++i)  // one screenful
            benchmark::DoNotOptimize(model.data(model.index(i, 0)));
    }
}
BENCHMARK(BM_GridScrollRandomRow)->Unit(benchmark::kMicrosecond);

void BM_MansionLookup(benchmark::State& state) {
    MansionTable t;
    t.openIn(reg().dir.path());
    RecordingMessages messages;
    auto* random = QRandomGenerator::global();
    for (auto _ : state) {
        const QDate d = QDate(1912, 1, 1).addDays(random->bounded(60000));
        benchmark::DoNotOptimize(t.getruna(d.year(), d.month(), d.day(), messages));
    }
    state.counters["rows"] = t.recordCount();
}
BENCHMARK(BM_MansionLookup)->Unit(benchmark::kMicrosecond);

// A text lookup over a full text table; the worst case is a key that is not there.
void BM_TextLookup(benchmark::State& state) {
    TextTable t;
    t.openIn(reg().dir.path(), "db");
    const bool missing = state.range(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(missing ? t.find("リズム", "甲") : t.find("ARI", "印綬"));
    state.counters["rows"] = t.recordCount();
}
BENCHMARK(BM_TextLookup)->Arg(0)->Arg(1)->ArgNames({"missing"})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    reg();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
