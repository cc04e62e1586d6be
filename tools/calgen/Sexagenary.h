#pragma once
// Stems 1..10 (甲..癸) and branches 1..12 (子..亥) of days, years and solar months.
#include <cstdint>

namespace zevavir::calgen {

struct Pillar {
    int stem = 0;    // [1, 10]
    int branch = 0;  // [1, 12]
    bool operator==(const Pillar&) const = default;
};

// Position 0..59 in the cycle of sixty (0 = 甲子).
constexpr Pillar pillarOfCycle(int64_t n) {
    const int64_t k = ((n % 60) + 60) % 60;
    return {static_cast<int>(k % 10) + 1, static_cast<int>(k % 12) + 1};
}

// Day numbers count from 1970-01-01, which was 辛巳 (cycle position 17).
constexpr Pillar dayPillar(int64_t dayNumber) { return pillarOfCycle(dayNumber + 17); }

// The sexagenary year that begins at the spring start (立春) of Gregorian year y.
constexpr Pillar yearPillar(int year) { return pillarOfCycle(static_cast<int64_t>(year) - 4); }

// Pillar of the solar month with the given branch in the sexagenary year whose
// stem is yearStem: the 寅 month of a 甲 or 己 year is 丙寅, of 乙/庚 戊寅,
// of 丙/辛 庚寅, of 丁/壬 壬寅, of 戊/癸 甲寅; later months step on by one.
constexpr Pillar monthPillar(int yearStem, int monthBranch) {
    const int tigerStem = (2 * ((yearStem - 1) % 5) + 2) % 10 + 1;
    const int monthsAfterTiger = (monthBranch - 3 + 12) % 12;
    return {(tigerStem - 1 + monthsAfterTiger) % 10 + 1, monthBranch};
}

static_assert(dayPillar(10957) == Pillar{5, 7});   // 2000-01-01 戊午
static_assert(yearPillar(1985) == Pillar{2, 2});   // 乙丑
static_assert(monthPillar(1, 3) == Pillar{3, 3});  // 甲 year: 丙寅
static_assert(monthPillar(5, 3) == Pillar{1, 3});  // 戊 year: 甲寅
static_assert(monthPillar(1, 2) == Pillar{4, 2});  // 甲 year's 丑 month: 丁丑

}  // namespace zevavir::calgen
