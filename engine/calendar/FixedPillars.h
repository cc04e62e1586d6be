#pragma once
// Pillars of births up to 1921 (and the stand-in pillars for picking the
// conventional double hour): solar-term days approximated per year class
// (year mod 12), day pillars from periodic digit tables.
#include "engine/calendar/Tmandata.h"

namespace zevavir {

struct YearMonthCodes {
    int year = 0;   // stem [1, 10] or branch [1, 12] of the year pillar
    int month = 0;  // the same for the month pillar
    bool operator==(const YearMonthCodes&) const = default;
};

// Year branch and month branch of a date (mmdd = month * 100 + day).
YearMonthCodes yearmonthbranch(int mmdd, int year);
// Year stem and month stem of a date.
YearMonthCodes yearmonthstem(int mmdd, int year);
// Before the spring start that opens the stem year.
bool beforerissyun(int year, int mmdd);
// Before the day on which the month stem changes.
bool beforeterm(int year, int mmdd);
int daystem(int year, int month, int day);    // [1, 10]
int daybranch(int year, int month, int day);  // [1, 12]
// Day of `month` on which the solar month of the month branch begins (the
// month branch's own table), for `year`'s class.
int fixedtermday(int year, int month);  // [4, 9]

// Year, month and day pillars of the chart's year, month, day and mmdd, in
// the order yearmonthbranch, yearmonthstem, daystem, daybranch.
void fixeddatepillars(Tmandata& chart);

}  // namespace zevavir
