#include "engine/calendar/YearPillars.h"

#include "engine/calendar/Relations.h"

namespace zevavir {

namespace {
int positiveMod(int a, int n) { return ((a % n) + n) % n; }
}  // namespace

std::array<YearPillar, 10> yearpillars(int firstYear, int dayStem) {
    std::array<YearPillar, 10> years{};
    for (int i = 0; i < 10; ++i) {
        YearPillar& y = years[i];
        y.year = firstYear + i;
        // 4 AD was 甲子; the cycle has run on one place a year since.
        y.stem = positiveMod(y.year - 4, 10) + 1;
        y.branch = positiveMod(y.year - 4, 12) + 1;
        y.tengod = hentu(dayStem, y.stem);
    }
    return years;
}

}  // namespace zevavir
