#pragma once
// Gregorian dates and the day number every other calendar meets through:
// days since 1970-01-01 (Howard Hinnant's algorithms).
#include <cstdint>

namespace zevavir::calgen {

struct CivilDate {
    int year = 0;
    int month = 0;  // [1, 12]
    int day = 0;    // [1, 31]
    bool operator==(const CivilDate&) const = default;
};

constexpr int64_t daysFromCivil(CivilDate d) {
    const int64_t y = d.month <= 2 ? d.year - 1 : d.year;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;                                    // [0, 399]
    const int64_t mp = d.month > 2 ? d.month - 3 : d.month + 9;           // [0, 11]
    const int64_t doy = (153 * mp + 2) / 5 + d.day - 1;                   // [0, 365]
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
    return era * 146097 + doe - 719468;
}

constexpr CivilDate civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    return {y, m, d};
}

constexpr int daysInMonth(int year, int month) {
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : lengths[month - 1];
}

// Julian date of 00:00 of day number 0 (1970-01-01).
constexpr double kJulianDateOfDay0 = 2440587.5;

static_assert(daysFromCivil({2000, 1, 1}) == 10957);
static_assert(civilFromDays(10957) == CivilDate{2000, 1, 1});

}  // namespace zevavir::calgen
