// The compatibility sheet end to end, as the window and `zevavir compat -o`
// make it: both clients diagnosed, the readings read from their table, both
// pages filled and written as one PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/OwnerSettings.h"
#include "engine/CompatibilityPair.h"
#include "engine/calendar/manrekiu.h"
#include "reports/CompatibilitySheet.h"
#include "reports/PageOutput.h"
#include "store/CompatibilityTexts.h"
#include "store/MansionTable.h"
#include "store/TableFiles.h"

using namespace zevavir;

namespace {

// The setup runs once, untimed: only the seed folder is linked, with no pictures. The timed loop
// covers both diagnoses, reading the texts, filling the sheet and writing the PDF.
void BM_CompatibilitySheetPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString home = dir.path();
    QFile::link(QStringLiteral(ZV_PROGRAM_DIR "/seed"), home + QStringLiteral("/seed"));
    for (const QString& problem : store::ensureTables(home)) qFatal("%s", qPrintable(problem));
    store::MansionTable runa;
    runa.openIn(home);
    Treki reki(ZV_PROGRAM_DIR);
    DiagnosisInput a, b;
    a.name = "勅使河原アレクサンドラ・エリザベート花";
    a.birth = "1984/3/12";
    a.sex = "女";
    b.name = "長谷川左衛門之助太郎丸";
    b.birth = "1979/10/1";
    b.sex = "男";
    // Only the second client has a birth time; the first keeps its default.
    b.time = "07:00-09:00";
    // Both share one fixed date, so the result does not change with the day of the run.
    a.today = b.today = {2026, 12, 13};
    const QString out = dir.filePath(QStringLiteral("compat.pdf"));
    for (auto _ : state) {
        RecordingMessages messages;
        // The pair is diagnosed inside the loop, so the diagnosis counts in every iteration.
        const CompatibilityPair pair = diagnosepair(a, b, reki, &runa, messages);
        if (!pair.completed) qFatal("diagnosis failed");
        // The readings are read again from the folder on every iteration, so the file read is part
        // of the time.
        const store::CompatibilityTexts texts = store::CompatibilityTexts::read(home);
        reports::CompatibilitySheet sheet;
        sheet.fill(pair.clients[0].overview, pair.clients[1].overview, pair.relation, texts, OwnerSettings{});
        // The pages are printed in the order pages() returns them, each under its class name, and
        // finish() completes the one file.
        reports::PdfRunOutput output(out, QStringLiteral("相性診断表"));
        for (const reports::ReportPage* page : sheet.pages()) output.print(*page, page->className());
        output.finish();
    }
    // The file size after the last iteration.
    state.counters["pdf_KB"] = double(QFile(out).size()) / 1024.0;
}
BENCHMARK(BM_CompatibilitySheetPdf)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
