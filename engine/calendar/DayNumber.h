#pragma once
// Days since 1970-01-01 of a Gregorian date: the one count through which
// term moments and births are compared. A day past the month's end (2/30,
// which the birth date check lets through) simply runs on into the next month.
#include <cstdint>

namespace zevavir {

constexpr int64_t daynumber(int year, int month, int day) {
    const int64_t y = month <= 2 ? year - 1 : year;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;                          // [0, 399]
    const int64_t mp = month > 2 ? month - 3 : month + 9;       // [0, 11]
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;           // [0, 365]
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;  // [0, 146096]
    return era * 146097 + doe - 719468;
}

static_assert(daynumber(1970, 1, 1) == 0);
static_assert(daynumber(2000, 1, 1) == 10957);
static_assert(daynumber(2000, 3, 1) - daynumber(2000, 2, 28) == 2);  // 2000 is a leap year
static_assert(daynumber(1900, 3, 1) - daynumber(1900, 2, 28) == 1);  // 1900 is not

}  // namespace zevavir
