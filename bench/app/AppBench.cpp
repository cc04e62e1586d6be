// The register with 100,000 clients: how long the main window takes to come
// up after the title window, and what scrolling the grid costs per page.
// Run: QT_QPA_PLATFORM=offscreen bench_app
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <optional>

#include "app/MainUnit1.h"
#include "app/PersonGrid.h"
#include "app/Startup.h"
#include "store/MansionTable.h"
#include "store/PersonTable.h"
#include "store/TableFiles.h"
#include "store/TextTable.h"

using namespace zevavir;

namespace {

constexpr int kClients = 100'000;

// A program folder whose register holds kClients rows, written in one
// transaction straight into the table file.
const QString& bigFolder()
{
    static QTemporaryDir dir;
    static const QString folder = dir.path();
    static bool made = false;
    if (made)
        return folder;
    made = true;
    auto create = [&](const store::TableLocation& loc, const store::Schema& schema) {
        QDir().mkpath(QFileInfo(loc.path(folder)).absolutePath());
        store::createTableFile(loc.path(folder), schema);
    };
    create(store::personLocation(), store::personSchema());
    create(store::mansionLocation(), store::mansionSchema());
    create(store::textLocation(), store::textSchema());
    create(store::siblingTextLocation(), store::textSchema());
    create(store::compatibilityTextLocation(), store::textSchema());

    const store::Schema schema = store::personSchema();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fill"));
        db.setDatabaseName(store::personLocation().path(folder));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("BEGIN"));
        QStringList cols, marks;
        for (const store::Field& f : schema.fields) {
            if (f.type == store::FieldType::AutoInc)
                continue;
            cols << QLatin1Char('"') + f.name + QLatin1Char('"');
            marks << QStringLiteral("?");
        }
        q.prepare(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                      .arg(schema.sqlName, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        const QStringList images{"大樹", "草花", "太陽", "灯火", "山岳", "田園", "鉄", "宝石", "河", "雨"};
        for (int i = 0; i < kClients; ++i) {
            for (int c = 0; c < cols.size(); ++c) {
                const store::Field& f = schema.fields[c + 1];
                QVariant v;
                if (f.name == QStringLiteral("氏名"))
                    v = QStringLiteral("顧客%1").arg(i, 6, 10, QLatin1Char('0'));
                else if (f.name == QStringLiteral("生年月日"))
                    v = QStringLiteral("%1/%2/%3").arg(1930 + i % 70).arg(1 + i % 12).arg(1 + i % 28);
                else if (f.name == QStringLiteral("性別"))
                    v = i % 2 ? QStringLiteral("女") : QStringLiteral("男");
                else if (f.name == QStringLiteral("日干"))
                    v = images[i % 10];
                else if (f.type == store::FieldType::Text || f.type == store::FieldType::Memo)
                    v = QStringLiteral("");  // empty, not NULL
                else
                    v = 0;
                q.addBindValue(v);
            }
            if (!q.exec())
                qFatal("filling the register failed: %s", qPrintable(q.lastError().text()));
        }
        q.exec(QStringLiteral("COMMIT"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
    // The first open ever makes the twelve indexes; every later start finds
    // them, and that is the start timed here.
    store::PersonTable person;
    person.openIn(folder);
    person.close();
    return folder;
}

class Silent : public Messages {
public:
    void show(const std::string&, const std::optional<std::string>&) override {}
};

StartupOptions options(Silent& silent)
{
    StartupOptions o;
    o.programFolder = bigFolder();
    o.facts = MachineFacts{{1280, 800}, true};
    o.messages = &silent;
    o.minimumTitleMs = 0;  // only the work after the title window is timed
    return o;
}

// Start-up with the title time set aside, then the main window shown and
// painted once.
void BM_MainWindowOpens(benchmark::State& state)
{
    Silent silent;
    const StartupOptions o = options(silent);
    std::optional<Program> program;
    for (auto _ : state) {
        program.emplace(o);
        program->start();
        program->showMainWindow();
        const QPixmap shot = program->mainWindow()->grab();
        benchmark::DoNotOptimize(shot.cacheKey());
        state.PauseTiming();
        program.reset();  // closing the tables and windows is not part of opening
        state.ResumeTiming();
    }
    state.counters["clients"] = kClients;
}
BENCHMARK(BM_MainWindowOpens)->Unit(benchmark::kMillisecond)->Iterations(5);

// One page of the grid scrolled and painted, walking down the whole register.
void BM_GridScrollPage(benchmark::State& state)
{
    Silent silent;
    Program program(options(silent));
    program.start();
    program.showMainWindow();
    PersonGrid* grid = program.mainWindow()->DBGrid1;
    QApplication::processEvents();
    QScrollBar* bar = grid->verticalScrollBar();
    const int page = std::max(1, bar->pageStep());
    int value = 0;
    for (auto _ : state) {
        value += page;
        if (value > bar->maximum())
            value = 0;
        bar->setValue(value);
        const QPixmap shot = grid->viewport()->grab();  // paints every visible cell
        benchmark::DoNotOptimize(shot.cacheKey());
    }
    state.counters["rows_per_page"] = page;
    state.counters["rows"] = grid->model()->rowCount();
    state.counters["scroll_max"] = bar->maximum();
}
BENCHMARK(BM_GridScrollPage)->Unit(benchmark::kMillisecond)->Iterations(2000);

// Jumping anywhere: random positions across all 100,000 rows.
void BM_GridJump(benchmark::State& state)
{
    Silent silent;
    Program program(options(silent));
    program.start();
    program.showMainWindow();
    PersonGrid* grid = program.mainWindow()->DBGrid1;
    QApplication::processEvents();
    QScrollBar* bar = grid->verticalScrollBar();
    quint32 seed = 12345;
    for (auto _ : state) {
        seed = seed * 1664525u + 1013904223u;
        bar->setValue(int(seed % quint32(bar->maximum() + 1)));
        const QPixmap shot = grid->viewport()->grab();
        benchmark::DoNotOptimize(shot.cacheKey());
    }
}
BENCHMARK(BM_GridJump)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QElapsedTimer fill;
    fill.start();
    bigFolder();
    std::fprintf(stderr, "register of %d clients written in %lld ms\n", kClients, fill.elapsed());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
