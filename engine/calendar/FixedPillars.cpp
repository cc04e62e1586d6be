#include "engine/calendar/FixedPillars.h"

#include <array>

#include "engine/calendar/DayNumber.h"

namespace zevavir {

namespace {

// Start day of the solar month beginning in each calendar month, by year
// class; January's month is 丑, February's 寅, ..., December's 子.
constexpr std::array<std::array<int, 12>, 12> T1 = {{
    {6, 5, 6, 5, 6, 6, 7, 8, 8, 8, 8, 7},
    {6, 4, 6, 5, 6, 6, 8, 8, 8, 9, 8, 8},
    {6, 4, 6, 5, 6, 6, 8, 8, 8, 9, 8, 8},
    {6, 5, 6, 6, 6, 7, 8, 8, 9, 9, 8, 8},
    {6, 5, 6, 5, 6, 6, 7, 8, 8, 9, 8, 7},
    {6, 4, 6, 5, 6, 6, 7, 8, 8, 9, 8, 8},
    {6, 5, 6, 5, 6, 6, 7, 8, 8, 9, 8, 8},
    {6, 5, 6, 5, 6, 6, 7, 8, 8, 9, 8, 8},
    {7, 5, 6, 5, 6, 6, 7, 8, 8, 9, 8, 8},
    {6, 4, 6, 5, 6, 6, 7, 8, 8, 9, 8, 8},
    {6, 4, 6, 5, 6, 6, 7, 8, 8, 9, 8, 8},
    {6, 5, 7, 6, 6, 7, 8, 8, 9, 9, 8, 8},
}};

// Day on which the month stem changes, by year class. A table of its own:
// in a few classes it is a day off T1, and on such a day stem and branch of
// the month come from different solar months.
constexpr std::array<std::array<int, 12>, 12> T2 = {{
    {6, 5, 6, 5, 6, 6, 7, 8, 8, 8, 8, 7},
    {6, 4, 6, 5, 6, 6, 7, 8, 8, 9, 8, 8},
    {6, 4, 6, 5, 6, 6, 8, 8, 8, 9, 8, 8},
    {6, 5, 6, 6, 6, 7, 8, 8, 9, 9, 8, 8},
    {6, 5, 6, 5, 6, 6, 7, 8, 8, 9, 8, 7},
    {6, 4, 6, 5, 6, 6, 7, 8, 8, 9, 8, 8},
    {6, 5, 6, 6, 6, 6, 8, 8, 8, 9, 8, 8},
    {6, 5, 7, 6, 7, 7, 8, 9, 9, 9, 8, 8},
    {7, 5, 6, 5, 6, 6, 7, 8, 8, 9, 8, 7},
    {6, 4, 6, 5, 6, 6, 7, 8, 8, 9, 8, 8},
    {6, 4, 6, 5, 6, 6, 8, 8, 8, 9, 8, 8},
    {6, 5, 7, 6, 6, 7, 8, 8, 9, 9, 8, 8},
}};

// Day stems repeat every 40 years: digit d for each month, stem = (d + day) mod 10.
constexpr std::array<const char*, 40> D = {
    "454556678899", "019001123344", "564556678899", "019001123344", "565667789900",
    "120112234455", "675667789900", "120112234455", "676778890011", "231223345566",
    "786778890011", "231223345566", "787889901122", "342334456677", "897889901122",
    "342334456677", "898990012233", "453445567788", "908990012233", "453445567788",
    "909001123344", "564556678899", "019001123344", "564556678899", "010112234455",
    "675667789900", "120112234455", "675667789900", "121223345566", "786778890011",
    "231223345566", "786778890011", "232334456677", "897889901122", "342334456677",
    "897889901122", "343445567788", "908990012233", "453445567788", "908990012233",
};

// Day branches repeat every 16 years: hex digit d, branch = (d + day) mod 12.
constexpr std::array<const char*, 16> B = {
    "61617283a4b5", "c7b6c718394a", "5c4b5c618293", "a594a5b61728",
    "3a3a4b5c7182", "948394a5c617", "2918293a5b6c", "72617283a4b5",
    "c7c718294a5b", "615c617293a4", "b6a5b6c72839", "4b3a4b5c7182",
    "9494a5b61728", "3a293a4b6c71", "83728394b5c6", "18c718294a5b",
};

int hexDigit(char c) { return c >= 'a' ? c - 'a' + 10 : c - '0'; }

int monthIndex(int month) { return month >= 1 && month <= 12 ? month - 1 : 0; }

}  // namespace

YearMonthCodes yearmonthbranch(int mmdd, int year) {
    const auto& starts = T1[floorMod(year, 12)];
    int monthBranch = 1;  // before the 丑 start in January: 子
    for (int m = 1; m <= 12; ++m)
        if (m * 100 + starts[m - 1] <= mmdd) monthBranch = m % 12 + 1;
    const bool beforeSpring = mmdd < 200 + starts[1];
    const int y = beforeSpring ? year - 1 : year;
    return {yearPillar(y).branch, monthBranch};
}

bool beforerissyun(int year, int mmdd) {
    switch (floorMod(year, 12)) {
    case 1: case 2: case 5: case 9: case 10: return mmdd < 204;
    default: return mmdd < 205;
    }
}

bool beforeterm(int year, int mmdd) {
    const int month = mmdd / 100, day = mmdd % 100;
    return day < T2[floorMod(year, 12)][monthIndex(month)];
}

YearMonthCodes yearmonthstem(int mmdd, int year) {
    const int y = beforerissyun(year, mmdd) ? year - 1 : year;
    const int yearStem = yearPillar(y).stem;
    static constexpr int base[5] = {8, 10, 2, 4, 6};
    const int month = mmdd / 100;
    int s = floorMod(month - 1 + base[floorMod(year - 1312, 5)], 10);
    if (s == 0) s = 10;
    if (beforeterm(year, mmdd)) {
        --s;
        if (s == 0) s = 10;
    }
    return {yearStem, s};
}

int daystem(int year, int month, int day) {
    const int d = D[floorMod(year, 40)][monthIndex(month)] - '0';
    const int s = floorMod(d + day, 10);
    return s == 0 ? 10 : s;
}

int daybranch(int year, int month, int day) {
    const int d = hexDigit(B[floorMod(year, 16)][monthIndex(month)]);
    const int b = floorMod(d + day, 12);
    return b == 0 ? 12 : b;
}

int fixedtermday(int year, int month) { return T1[floorMod(year, 12)][monthIndex(month)]; }

void fixeddatepillars(Tmandata& chart) {
    const auto branches = yearmonthbranch(chart.mmdd, chart.year);
    chart.nensi = static_cast<uint8_t>(branches.year);
    chart.getusi = static_cast<uint8_t>(branches.month);
    const auto stems = yearmonthstem(chart.mmdd, chart.year);
    chart.nenkan = static_cast<uint8_t>(stems.year);
    chart.getukan = static_cast<uint8_t>(stems.month);
    chart.nitikan = static_cast<uint8_t>(daystem(chart.year, chart.month, chart.day));
    chart.nitisi = static_cast<uint8_t>(daybranch(chart.year, chart.month, chart.day));
}

}  // namespace zevavir
