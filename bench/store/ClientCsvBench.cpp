// Clients to and from a spreadsheet file with a register of 100,000 clients:
// the whole export, and the whole import (every row checked, then stored in
// one transaction) into an empty register.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "store/ClientExport.h"
#include "store/ClientImport.h"
#include "store/PersonTable.h"
#include "store/TableFiles.h"
#include "tools/seedgen/SeedWriter.h"

using namespace zevavir;
using namespace zevavir::store;

namespace {

constexpr int kClients = 100000;

// A register of 100,000 clients with every field filled the way a diagnosed
// client's row is, and memos over two lines.
struct Register {
    // One folder holds the register, the two CSV files and the import target.
    QTemporaryDir dir;

    Register() {
        const QStringList family = {"佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村", "小林", "髙橋"};
        const QStringList given = {"一郎", "花子", "健", "美咲", "翔太", "陽菜", "大輔", "さくら", "Ken", "ゆい"};
        // The times are cycled by i % 4, so every fourth client gets the last value, which is not
        // a time range.
        const QStringList times = {"23:00-01:00", "09:00-11:00", "13:00-15:00", "不明の場合"};
        std::vector<QVariantList> rows;
        rows.reserve(kClients);
        auto* random = QRandomGenerator::global();
        for (int i = 0; i < kClients; ++i) {
            const QDate birth = QDate(1930, 1, 1).addDays(random->bounded(30000));
            // Fields follow personSchema's order, with an empty first field. The memo holds a CRLF
            // line break and double quotes, so the export has to carry fields that span lines and
            // contain quote marks.
            rows.push_back({QVariant(), family[random->bounded(family.size())] + given[random->bounded(given.size())],
                            birth.toString("yyyy/M/d"), times[i % times.size()], i % 2 ? "男" : "女",
                            QString::number(i % 8 + 1), "大樹", "太陽", "山岳", "帝旺", "長生", "墓", "人指向-独立",
                            "納得支配-堅実", "", QStringLiteral("来店 %1 回目、\r\n次回は \"春\" に。").arg(i % 9), i % 28 + 1,
                            "株式会社 見本", QString::number(i), "100-0001", "東京都千代田区1-1", "03-1234-5678", ""});
        }
        QDir().mkpath(dir.filePath("jinmei"));
        seedgen::writeSeed(personLocation().path(dir.path()), personSchema(), rows);
        { PersonTable t; t.openIn(dir.path()); }  // the twelve indexes, once
    }
    // One file per encoding, so the two arguments never overwrite each other's output: Utf8 maps
    // to utf8.csv and any other value to cp932.csv.
    QString csv(CsvEncoding e) const { return dir.filePath(e == CsvEncoding::Utf8 ? "utf8.csv" : "cp932.csv"); }
};

Register& reg() {
    static Register r;
    return r;
}

void BM_ExportClients(benchmark::State& state) {
    const auto encoding = static_cast<CsvEncoding>(state.range(0));
    PersonTable t;
    t.openIn(reg().dir.path());
    // Each iteration writes the whole register out to the file again.
    for (auto _ : state)
        benchmark::DoNotOptimize(exportClients(t, reg().csv(encoding), encoding));
    state.counters["clients"] = t.recordCount();
}
// The benchmark runs twice, with arguments 0 and 1, each cast to CsvEncoding.
BENCHMARK(BM_ExportClients)->Arg(0)->Arg(1)->ArgNames({"cp932"})->Unit(benchmark::kMillisecond)->Iterations(3);

// Into an empty register, made afresh (not timed) for each run.
void BM_ImportClients(benchmark::State& state) {
    // The file for this encoding is exported here, untimed, so the import does not depend on the
    // export benchmark having run first.
    const auto encoding = static_cast<CsvEncoding>(state.range(0));
    {
        PersonTable t;
        t.openIn(reg().dir.path());
        exportClients(t, reg().csv(encoding), encoding);
    }
    const QString home = reg().dir.filePath("target");
    int imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Removing the target and making its table anew, while timing is paused, gives every
        // import an empty register.
        QDir(home).removeRecursively();
        ensureTable(home, personLocation());
        // t is declared inside the loop, so the table is closed at the end of each iteration while
        // timing is running.
        auto t = std::make_unique<PersonTable>();
        t->openIn(home);
        ImportOptions o;
        // A fixed date keeps the import's outcome the same whatever day it runs.
        o.today = QDate(2024, 4, 1);
        state.ResumeTiming();
        const ImportReport report = importClients(*t, reg().csv(encoding), o);
        if (!report.imported)
            state.SkipWithError("the import was refused");
        // The counter reports the rows stored by the last import.
        imported = t->recordCount();
    }
    state.counters["clients"] = imported;
}
BENCHMARK(BM_ImportClients)->Arg(0)->Arg(1)->ArgNames({"cp932"})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
