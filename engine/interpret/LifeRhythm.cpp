#include "engine/interpret/LifeRhythm.h"

#include <stdexcept>

#include "engine/calendar/DayNumber.h"
#include "engine/calendar/Relations.h"

namespace zevavir {

namespace {
// Values by kind (rows 1..5) and ten-god code (columns 1..10).
constexpr int kValues[6][11] = {
    {},
    {0, 9, 4, 8, 5, 2, 10, 6, 7, 4, 1},
    {0, 3, 10, 4, 6, 5, 2, 9, 5, 7, 8},
    {0, 5, 3, 10, 7, 4, 6, 4, 9, 4, 2},
    {0, 7, 3, 7, 10, 5, 8, 2, 4, 9, 2},
    {0, 1, 6, 7, 5, 10, 2, 7, 4, 3, 9},
};
}  // namespace

RhythmSeries rhythmseries(int printYear, int kind, int dayStem, int nensa) {
    if (kind < 1 || kind > 5) throw std::out_of_range("運のリズムの種類 " + std::to_string(kind) + " はありません");
    if (dayStem < 1 || dayStem > 10)
        throw std::out_of_range("運のリズムに日干 " + std::to_string(dayStem) + " は使えません");
    // The stem changes at the calendar new year here, not at the spring start.
    const int s0 = yearPillar(printYear).stem;
    RhythmSeries series;
    for (int i = 0; i < kRhythmYears; ++i) {
        int s = (s0 + i) % 10;
        if (s == 0) s = 10;
        series[i].label = std::to_string(nensa + i) + "才";
        series[i].value = kValues[kind][hentu(dayStem, s)];
    }
    return series;
}

}  // namespace zevavir
