// Time and peak memory of the printed output: the 24-page booklet and the
// cover with the three talisman sheets, written as PDF with the real artwork.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "app/DispUnit1.h"
#include "app/ProgramContext.h"
#include "engine/Diagnosis.h"
#include "engine/calendar/manrekiu.h"
#include "engine/interpret/Tinfo10.h"
#include "engine/interpret/Tinfohentu.h"
#include "reports/BookletPdf.h"
#include "reports/ReportPages.h"
#include "store/MansionTable.h"
#include "store/TableFiles.h"
#include "store/TextTable.h"

using namespace zevavir;

namespace {

// Reads the process's peak resident size from getrusage and divides by 1024, so 204800 KiB reports
// as 200.0. The value is the high-water mark of the whole process so far, so a benchmark that runs
// after a heavier one reports at least that earlier peak.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// A program folder of its own: the build's pictures, calendar files and
// seeds, with tables made from the seeds.
struct Bench {
    // The temporary folder serves as the program folder and is removed when the Bench is
    // destroyed; bench() keeps its Bench alive until exit.
    QTemporaryDir dir;
    ProgramContext context;
    // Members rather than locals, because the context holds raw pointers to the two text tables
    // and those pointers must stay valid for as long as the Bench lives.
    store::TextTable bunsyo, bunsyo2;
    store::MansionTable runa;
    std::unique_ptr<TDispSub> disp;
    reports::ReportPages pages;

    // The order matters: links come before ensureTables so the tables are built from the linked
    // seeds, the tables are opened before the context points at them, and diagnose fills
    // context.chart before TDispSub is built from the context and the pages are created.
    Bench() {
        const QString home = dir.path();
        for (const char* link : {"bmp", "seed"})
            QFile::link(QStringLiteral(ZV_PROGRAM_DIR "/") + link, home + '/' + link);
        // ensureTables returns a list of problems, and any one of them aborts the run, so no
        // benchmark measures a folder with missing tables.
        for (const QString& problem : store::ensureTables(home)) qFatal("%s", qPrintable(problem));
        context.programFolder = home;
        context.printYear = 2026;
        bunsyo.openIn(home, "db");
        bunsyo2.openIn(home, "db2");
        runa.openIn(home);
        context.bunsyo = &bunsyo;
        context.bunsyo2 = &bunsyo2;
        // The calendar is read from the build's folder directly, not from the linked temporary
        // one.
        Treki reki(ZV_PROGRAM_DIR);
        RecordingMessages messages;
        DiagnosisInput input;
        input.name = "山田太郎";
        input.birth = "1984/3/12";
        input.sex = "男";
        // A fixed "today" keeps the diagnosis, and with it the pages, the same whatever day the
        // benchmark runs.
        input.today = {2026, 12, 12};
        const DiagnosisResult result = diagnose(input, context.chart, reki, &runa, messages);
        if (!result.completed) qFatal("diagnosis failed");
        disp = std::make_unique<TDispSub>(context);
        disp->setPillarLines(QString::fromStdString(result.kanlbl), QString::fromStdString(result.silbl));
        pages.createAll();
    }
};

// A function-local static, so it is built on the first call only and shared by the booklet and
// sheets benchmarks. Because each benchmark calls it before its timed loop, the setup cost stays
// out of the timings.
Bench& bench() {
    static Bench b;
    return b;
}

// The same client, with every text the booklet prints for them 1 MB long: the
// pages lay out only what their boxes can show, so this costs about as much
// as the booklet above.
Bench& hugeTextBench() {
    // A second, separate Bench, so enlarging its texts leaves the one returned by bench()
    // untouched.
    static Bench made;
    // The lambda initialises a static, so the tables are filled once, on the first call, after
    // made is already constructed.
    static const bool filled = [] {
        // Holds the key2 values the booklet looks up for this client: three chart names, the
        // mansion number as text, and an empty string, so rows with an empty key2 match as well.
        const QSet<QString> key2s{QString::fromUtf8(tinfo10().name(made.context.chart.nitikan).data()),
                                  QString::fromUtf8(tinfohentu().name(made.context.chart.getukanhentu).data()),
                                  QString::fromUtf8(tinfohentu().name(made.context.chart.nitizokanhentu).data()),
                                  QString::number(made.context.chart.runa), QString()};
        // 1 << 20 gives 1,048,576 copies of the same character.
        const QString huge = QString(1 << 20, QChar(0x3042));
        for (store::TextTable* table : {&made.bunsyo, &made.bunsyo2}) {
            const int key2 = table->fieldIndex(QStringLiteral("key2"));
            // Every row from 0 to recordCount is read before any edit, and each matching row is
            // then reached again through its bookmark.
            for (const store::Table::Row& row : table->rows(0, table->recordCount())) {
                if (!key2s.contains(row.values.at(key2).toString())) continue;
                // Each matching row goes through its own move, edit, set and post, so every change
                // is stored before the next row is reached.
                table->gotoBookmark(row.bookmark);
                table->edit();
                table->setValue(QStringLiteral("memo"), huge);
                table->post();
            }
        }
        return true;
    }();
    (void)filled;
    return made;
}

void BM_BookletPdf(benchmark::State& state) {
    Bench& b = bench();
    const QString out = b.dir.filePath("booklet.pdf");
    // Each iteration overwrites the same file, so pdf_KB below measures the last write.
    for (auto _ : state) reports::writeBookletPdf(b.pages, b.context, *b.disp, out);
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["pdf_KB"] = double(QFile(out).size()) / 1024.0;
}
BENCHMARK(BM_BookletPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BookletPdfWithHugeTexts(benchmark::State& state) {
    Bench& b = hugeTextBench();
    const QString out = b.dir.filePath("booklet-huge.pdf");
    // The same pages and display object as the plain booklet; only the table texts differ.
    for (auto _ : state) reports::writeBookletPdf(b.pages, b.context, *b.disp, out);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_BookletPdfWithHugeTexts)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CoverAndTalismansPdf(benchmark::State& state) {
    Bench& b = bench();
    const QString out = b.dir.filePath("sheets.pdf");
    // This output takes no display object, only the pages and the context.
    for (auto _ : state) reports::writeSheetsPdf(b.pages, b.context, out);
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["pdf_KB"] = double(QFile(out).size()) / 1024.0;
}
BENCHMARK(BM_CoverAndTalismansPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen is set only when the variable is unset, so a platform chosen by the caller is
    // kept; it has to be set before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication removes the Qt options it recognises from argc and argv first, so the benchmark
    // library sees only what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
