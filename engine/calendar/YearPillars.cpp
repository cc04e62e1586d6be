#include "engine/calendar/YearPillars.h"

#include "engine/calendar/DayNumber.h"
#include "engine/calendar/Relations.h"

namespace zevavir {

std::array<YearPillar, 10> yearpillars(int firstYear, int dayStem) {
    std::array<YearPillar, 10> years{};
    for (int i = 0; i < 10; ++i) {
        YearPillar& y = years[i];
        y.year = firstYear + i;
        const Pillar p = yearPillar(y.year);
        y.stem = p.stem;
        y.branch = p.branch;
        y.tengod = hentu(dayStem, y.stem);
    }
    return years;
}

}  // namespace zevavir
