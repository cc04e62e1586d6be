// Backup and restore of a register of 100,000 clients (with its twelve
// indexes), the size a busy practitioner reaches. Run by hand:
//   build/bench/store/backup_bench
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "store/Backup.h"
#include "store/PersonTable.h"
#include "store/Restore.h"
#include "store/TableFiles.h"
#include "tools/seedgen/SeedWriter.h"

using namespace zevavir;
using namespace zevavir::store;

namespace {

constexpr int kClients = 100000;

struct Register {
    QTemporaryDir dir;
    QString home() const { return dir.path(); }
    QString backups() const { return backupFolder(dir.path()); }
    qint64 seconds = 0;  // moves each backup's name on by a second

    Register() {
        const QStringList family = {"佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村", "小林", "加藤"};
        const QStringList given = {"一郎", "花子", "健", "美咲", "翔太", "陽菜", "大輔", "さくら", "Ken", "ゆい"};
        std::vector<QVariantList> rows;
        rows.reserve(kClients);
        auto* random = QRandomGenerator::global();
        for (int i = 0; i < kClients; ++i) {
            const QString name = family[random->bounded(family.size())] + given[random->bounded(given.size())] +
                                 QString::number(random->bounded(1000));
            const QDate birth = QDate(1930, 1, 1).addDays(random->bounded(30000));
            rows.push_back({QVariant(), name, birth.toString("yyyy/M/d"), "09:00-11:00", i % 2 ? "男" : "女",
                            QString::number(i % 8 + 1), "大樹", "太陽", "山岳", "帝旺", "長生", "墓", "偏財", "印綬",
                            "", "初回は家族のことで相談。次回は仕事の相談の予定。", i % 28 + 1, "株式会社サンプル",
                            QString::number(i), "100-0001", "東京都千代田区千代田1-1", "03-0000-0000", ""});
        }
        QDir().mkpath(dir.filePath("jinmei"));
        seedgen::writeSeed(personLocation().path(home()), personSchema(), rows);
        { PersonTable t; t.openIn(home()); }  // the twelve indexes, as the program makes them
    }

    QDateTime nextMoment() { return QDateTime(QDate(2026, 12, 13), QTime(12, 0)).addSecs(++seconds); }

    void addClient() {
        PersonTable t;
        t.openIn(home());
        t.append();
        t.setValue("氏名", QStringLiteral("新しい客%1").arg(seconds));
        t.post();
    }
};

Register& reg() {
    static Register r;
    return r;
}

// The shutdown backup after a day's work: the register changed and is copied,
// checked and rotated.
void BM_BackupChangedRegister(benchmark::State& state) {
    Register& r = reg();
    for (auto _ : state) {
        state.PauseTiming();
        r.addClient();
        state.ResumeTiming();
        const BackupReport report = backupTables(r.home(), r.backups(), backupReason::shutdown, {}, r.nextMoment());
        if (report.copied.size() != 1)
            state.SkipWithError("the changed register was not copied");
    }
    state.counters["MB"] = QFileInfo(personLocation().path(r.home())).size() / 1e6;
}
BENCHMARK(BM_BackupChangedRegister)->Unit(benchmark::kMillisecond)->Iterations(5);

// Nothing changed since the last backup: known from the files alone.
void BM_BackupUnchangedRegister(benchmark::State& state) {
    Register& r = reg();
    backupTables(r.home(), r.backups(), backupReason::shutdown, {}, r.nextMoment());
    for (auto _ : state) {
        const BackupReport report = backupTables(r.home(), r.backups(), backupReason::shutdown, {}, r.nextMoment());
        if (!report.copied.isEmpty())
            state.SkipWithError("an unchanged register was copied");
    }
}
BENCHMARK(BM_BackupUnchangedRegister)->Unit(benchmark::kMillisecond)->Iterations(5);

// Putting a whole register back: the current state backed up first, the copy
// checked and swapped in.
void BM_RestoreRegister(benchmark::State& state) {
    Register& r = reg();
    const QString copy = listBackups(r.backups()).first().path;
    for (auto _ : state) {
        state.PauseTiming();
        r.addClient();  // a change since, so the backup first has something to copy
        state.ResumeTiming();
        const RestoreResult result = restoreTable(r.home(), copy, {}, r.nextMoment());
        if (!result.ok)
            state.SkipWithError(result.message.toUtf8().constData());
        state.PauseTiming();
        QFile::remove(result.keptAside);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreRegister)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
