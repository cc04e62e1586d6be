#pragma once
// The one count of days every calendar computation meets through, in the
// engine and in the calendar generator alike: days since 1970-01-01 on the
// proleptic Gregorian calendar, both ways, and the sexagenary (干支) day, year
// and solar month that hang on it. The comment beside each intermediate value
// gives its range.
//
// Dates are reckoned from 1 March, so that the leap day is the last day of a
// reckoning year, and in cycles of 400 Gregorian years, which are exactly
// 146097 days long; within a cycle every step is plain integer arithmetic.
#include <cstdint>

#include "engine/calendar/CivilDate.h"

namespace zevavir {

// a modulo n in [0, n) whatever the sign of a (n > 0).
constexpr int64_t floorMod(int64_t a, int64_t n) { return (a % n + n) % n; }

// a / n rounded towards minus infinity (n > 0).
constexpr int64_t floorDiv(int64_t a, int64_t n) { return (a - floorMod(a, n)) / n; }

constexpr bool isLeapYear(int year) {
    return floorMod(year, 4) == 0 && (floorMod(year, 100) != 0 || floorMod(year, 400) == 0);
}

// month [1, 12] -> [28, 31]
constexpr int daysInMonth(int year, int month) {
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

namespace daynumber_detail {
constexpr int64_t kDaysPerCycle = 146097;       // 400 * 365 + 97 leap days
constexpr int64_t kDay0FromCycleStart = 719468;  // 0000-03-01 .. 1970-01-01
// Days from 1 March to the first of the month that is `m` months on (m [0, 11]):
// the month lengths from March, 31 30 31 30 31 31 30 31 30 31 31 (29), follow
// (153 m + 2) / 5 exactly.
constexpr int64_t daysBeforeMonth(int64_t m) { return (153 * m + 2) / 5; }
}  // namespace daynumber_detail

// Day number of a date; month [1, 12]. A day past the month's end (2/30, which
// the birth date check lets through) simply runs on into the next month.
constexpr int64_t daysFromCivil(int year, int month, int day) {
    using namespace daynumber_detail;
    const int64_t y = month <= 2 ? int64_t{year} - 1 : int64_t{year};  // year that began on 1 March
    const int64_t cycle = floorDiv(y, 400);
    const int64_t yearOfCycle = y - cycle * 400;                                // [0, 399]
    const int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;          // [0, 11]
    const int64_t dayOfYear = daysBeforeMonth(monthFromMarch) + day - 1;       // [0, 365]
    const int64_t dayOfCycle =
        yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear;  // [0, 146096]
    return cycle * kDaysPerCycle + dayOfCycle - kDay0FromCycleStart;
}

constexpr int64_t daysFromCivil(CivilDate d) { return daysFromCivil(d.year, d.month, d.day); }

// The date of a day number; the inverse of daysFromCivil for real dates.
constexpr CivilDate civilFromDays(int64_t days) {
    using namespace daynumber_detail;
    const int64_t fromCycleZero = days + kDay0FromCycleStart;
    const int64_t cycle = floorDiv(fromCycleZero, kDaysPerCycle);
    const int64_t dayOfCycle = fromCycleZero - cycle * kDaysPerCycle;  // [0, 146096]
    // Take out the leap days before dayOfCycle (one per 4 years, less one per
    // 100, plus the cycle's last day) so that whole years are 365 days.
    const int64_t yearOfCycle =
        (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / 146096) / 365;  // [0, 399]
    const int64_t dayOfYear =
        dayOfCycle - (yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100);  // [0, 365]
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;                   // [0, 11]
    const int day = static_cast<int>(dayOfYear - daysBeforeMonth(monthFromMarch) + 1);  // [1, 31]
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int year = static_cast<int>(cycle * 400 + yearOfCycle + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// --- The cycle of sixty -------------------------------------------------

// A stem [1, 10] (甲..癸) and a branch [1, 12] (子..亥).
struct Pillar {
    int stem = 0;
    int branch = 0;
    bool operator==(const Pillar&) const = default;
};

// Position n of the cycle, any integer (0 and every multiple of 60 = 甲子).
constexpr Pillar pillarOfCycle(int64_t n) {
    const int64_t k = floorMod(n, 60);  // [0, 59]
    return {static_cast<int>(k % 10) + 1, static_cast<int>(k % 12) + 1};
}

// 1970-01-01 was 辛巳, position 17.
constexpr Pillar dayPillar(int64_t dayNumber) { return pillarOfCycle(dayNumber + 17); }

// The sexagenary year that begins at the spring start (立春) of Gregorian
// year y: 4 AD was 甲子, and the cycle runs on one place a year.
constexpr Pillar yearPillar(int year) { return pillarOfCycle(int64_t{year} - 4); }

// Pillar of the solar month with the given branch [1, 12] in the sexagenary
// year whose stem is yearStem [1, 10]: the 寅 month of a 甲 or 己 year is 丙寅,
// of 乙/庚 戊寅, of 丙/辛 庚寅, of 丁/壬 壬寅, of 戊/癸 甲寅; later months
// step on by one.
constexpr Pillar monthPillar(int yearStem, int monthBranch) {
    const int tigerStem = (2 * ((yearStem - 1) % 5) + 2) % 10 + 1;  // [1, 10]
    const int monthsAfterTiger = (monthBranch - 3 + 12) % 12;       // [0, 11]
    return {(tigerStem - 1 + monthsAfterTiger) % 10 + 1, monthBranch};
}

static_assert(daysFromCivil(1970, 1, 1) == 0);
static_assert(daysFromCivil(2000, 1, 1) == 10957);
static_assert(civilFromDays(10957) == CivilDate{2000, 1, 1});
static_assert(civilFromDays(-1) == CivilDate{1969, 12, 31});
static_assert(daysFromCivil(2000, 3, 1) - daysFromCivil(2000, 2, 28) == 2);  // 2000 is a leap year
static_assert(daysFromCivil(1900, 3, 1) - daysFromCivil(1900, 2, 28) == 1);  // 1900 is not
static_assert(daysFromCivil(1984, 2, 30) == daysFromCivil(1984, 3, 1));
static_assert(dayPillar(10957) == Pillar{5, 7});   // 2000-01-01 戊午
static_assert(yearPillar(1985) == Pillar{2, 2});   // 乙丑
static_assert(monthPillar(1, 3) == Pillar{3, 3});  // 甲 year: 丙寅
static_assert(monthPillar(5, 3) == Pillar{1, 3});  // 戊 year: 甲寅
static_assert(monthPillar(1, 2) == Pillar{4, 2});  // 甲 year's 丑 month: 丁丑

}  // namespace zevavir
