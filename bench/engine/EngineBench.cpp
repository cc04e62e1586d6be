// Whole diagnoses, as the diagnose button runs them, one thread.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Diagnosis.h"
#include "engine/calendar/LuckPillars.h"
#include "engine/calendar/VoidBranches.h"
#include "engine/calendar/YearPillars.h"
#include "engine/calendar/manrekiu.h"

namespace zevavir {
namespace {

class NoMessages : public Messages {
public:
    void show(const std::string&, const std::optional<std::string>&) override {}
};

std::vector<DiagnosisInput> inputs(int year, int count) {
    static const char* const times[] = {"23:00-01:00", "05:00-07:00", "11:00-13:00", "19:00-21:00", ""};
    std::vector<DiagnosisInput> list;
    for (int i = 0; i < count; ++i) {
        DiagnosisInput in;
        in.name = "山田 花子";
        in.birth = std::to_string(year - (year <= 1921 ? i % 60 : 0)) + "/" +
                   std::to_string(i % 12 + 1) + "/" + std::to_string(i % 28 + 1);
        in.sex = i % 2 ? "男" : "女";
        in.time = times[i % 5];
        // After every birth: the made-up calendar years lie in the future.
        in.today = {year <= 2024 ? 2024 : year + 1, 7, 7};
        list.push_back(in);
    }
    return list;
}

void runDiagnoses(benchmark::State& state, const std::vector<DiagnosisInput>& list, Treki& reki) {
    Tmandata chart;
    NoMessages messages;
    std::size_t i = 0, failed = 0;
    for (auto _ : state) {
        const DiagnosisResult r = diagnose(list[i], chart, reki, nullptr, messages);
        failed += !r.completed;
        benchmark::DoNotOptimize(chart.classno);
        if (++i == list.size()) i = 0;
    }
    if (failed) state.SkipWithError("a diagnosis did not complete");
    state.SetItemsProcessed(state.iterations());
}

// Birth years 1862..1921: tables only.
void BM_DiagnoseFixed(benchmark::State& state) {
    Treki reki(".");
    runDiagnoses(state, inputs(1921, 240), reki);
}
BENCHMARK(BM_DiagnoseFixed);

// Birth year 3000 of the test calendar: the three years 2999..3001 are read
// once and kept; every diagnosis asks whether their files have changed.
void BM_DiagnoseCalendar(benchmark::State& state) {
    Treki reki(std::string(ZV_ENGINE_FIXTURES) + "/valid");
    runDiagnoses(state, inputs(3000, 240), reki);
}
BENCHMARK(BM_DiagnoseCalendar);

// What the luck pillars, the yearly pillars and the void branches add to one
// diagnosis: the three computed again on charts the diagnosis left complete.
void runLuck(benchmark::State& state, const std::vector<DiagnosisInput>& list, Treki& reki,
             bool fixedPath) {
    Tmandata chart;
    NoMessages messages;
    std::vector<Tmandata> charts;
    for (const auto& in : list) {
        if (!diagnose(in, chart, reki, nullptr, messages).completed) {
            state.SkipWithError("a diagnosis did not complete");
            return;
        }
        charts.push_back(chart);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const Tmandata& c = charts[i];
        const bool assumed = list[i].time.empty();
        const LuckPillars luck = luckpillars(c, reki, list[i].sex, fixedPath, assumed);
        const auto years = yearpillars(2024, c.nitikan);
        const auto empty = voidbranches(c.nitikan, c.nitisi);
        benchmark::DoNotOptimize(luck.decades[9].stage);
        benchmark::DoNotOptimize(years[9].tengod);
        benchmark::DoNotOptimize(empty[1]);
        if (++i == charts.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LuckYearsVoidFixed(benchmark::State& state) {
    Treki reki(".");
    runLuck(state, inputs(1921, 240), reki, true);
}
BENCHMARK(BM_LuckYearsVoidFixed);

// Every chart of year 3000, so the calendar loaded last serves them all.
void BM_LuckYearsVoidCalendar(benchmark::State& state) {
    Treki reki(std::string(ZV_ENGINE_FIXTURES) + "/valid");
    runLuck(state, inputs(3000, 240), reki, false);
}
BENCHMARK(BM_LuckYearsVoidCalendar);

// Every shipped year (1921..2101) read into one reader: the time of reading
// them all once, and the heap the kept years hold (glibc's count of bytes in
// use, before the reader and after the last load).
void BM_KeepEveryShippedYear(benchmark::State& state) {
    std::size_t years = 0, bytes = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        auto reki = std::make_unique<Treki>(ZV_ETO_DATA);
        NoMessages messages;
        for (int year = 1922; year <= 2100; ++year) {
            if (reki->loadreki(year, messages) != 0) {
                state.SkipWithError("a shipped year did not load");
                return;
            }
        }
        years = reki->keptYears();
        bytes = mallinfo2().uordblks - before;
        state.PauseTiming();  // taking the folder's watch down is not reading
        reki.reset();
        state.ResumeTiming();
    }
    state.counters["years"] = static_cast<double>(years);
    state.counters["kept_bytes"] = static_cast<double>(bytes);
    state.counters["bytes_per_year"] = years ? static_cast<double>(bytes) / years : 0;
}
BENCHMARK(BM_KeepEveryShippedYear)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zevavir

BENCHMARK_MAIN();
