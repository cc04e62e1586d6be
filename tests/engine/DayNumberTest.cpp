#include <gtest/gtest.h>

#include "engine/calendar/DayNumber.h"

namespace zevavir {
namespace {

// A count that walks the calendar one day at a time, to hold the closed
// formulas against.
TEST(DayNumber, AgreesWithADayByDayWalkFrom1582To2500) {
    int64_t n = daysFromCivil(1582, 10, 15);
    for (int year = 1582; year <= 2500; ++year) {
        for (int month = year == 1582 ? 10 : 1; month <= 12; ++month) {
            for (int day = year == 1582 && month == 10 ? 15 : 1; day <= daysInMonth(year, month); ++day) {
                ASSERT_EQ(daysFromCivil(year, month, day), n) << year << "/" << month << "/" << day;
                ASSERT_EQ(civilFromDays(n), (CivilDate{year, month, day})) << n;
                ++n;
            }
        }
    }
}

TEST(DayNumber, RoundTripsFarIntoThePastAndTheFuture) {
    // Across several 400-year cycles on both sides of 0000-03-01.
    for (int64_t n = -1'200'000; n <= 1'200'000; n += 7) {
        const CivilDate d = civilFromDays(n);
        ASSERT_GE(d.month, 1);
        ASSERT_LE(d.month, 12);
        ASSERT_GE(d.day, 1);
        ASSERT_LE(d.day, daysInMonth(d.year, d.month));
        ASSERT_EQ(daysFromCivil(d), n) << d.year << "/" << d.month << "/" << d.day;
    }
}

TEST(DayNumber, LeapYearsAndMonthLengths) {
    const struct {
        int year;
        bool leap;
    } years[] = {{1600, true}, {1700, false}, {1900, false}, {1984, true},
                 {2000, true}, {2023, false}, {2100, false}, {-4, true}, {-100, false}};
    for (const auto& y : years) {
        EXPECT_EQ(isLeapYear(y.year), y.leap) << y.year;
        EXPECT_EQ(daysInMonth(y.year, 2), y.leap ? 29 : 28) << y.year;
    }
    EXPECT_EQ(daysInMonth(2023, 4), 30);
    EXPECT_EQ(daysInMonth(2023, 12), 31);
}

TEST(DayNumber, FloorModAndDivRoundDownForNegatives) {
    EXPECT_EQ(floorMod(-1, 12), 11);
    EXPECT_EQ(floorMod(-12, 12), 0);
    EXPECT_EQ(floorMod(25, 12), 1);
    EXPECT_EQ(floorDiv(-1, 400), -1);
    EXPECT_EQ(floorDiv(-400, 400), -1);
    EXPECT_EQ(floorDiv(399, 400), 0);
}

TEST(Sexagenary, DaysYearsAndMonthsOfTheCycle) {
    // Day pillars of dates whose 干支 almanacs print.
    EXPECT_EQ(dayPillar(daysFromCivil(1970, 1, 1)), (Pillar{8, 6}));  // 辛巳
    EXPECT_EQ(dayPillar(daysFromCivil(2000, 1, 1)), (Pillar{5, 7}));  // 戊午
    EXPECT_EQ(dayPillar(daysFromCivil(2024, 1, 1)), (Pillar{1, 1}));  // 甲子
    // The cycle turns every 60 days, whatever side of day 0.
    for (int64_t n : {-100000, -61, -1, 0, 59, 12345})
        EXPECT_EQ(dayPillar(n), dayPillar(n + 60)) << n;
    EXPECT_EQ(yearPillar(1984), (Pillar{1, 1}));  // 甲子
    EXPECT_EQ(yearPillar(2024), (Pillar{1, 5}));  // 甲辰
    EXPECT_EQ(yearPillar(1921), (Pillar{8, 10}));  // 辛酉
    EXPECT_EQ(yearPillar(3), (Pillar{10, 12}));    // 癸亥, the year before 4 AD
    // Month pillars: 丙寅 of a 甲 year, 庚寅 of a 辛 year, and 甲子, the 子
    // month at the end of a 癸 year.
    EXPECT_EQ(monthPillar(1, 3), (Pillar{3, 3}));
    EXPECT_EQ(monthPillar(8, 3), (Pillar{7, 3}));
    EXPECT_EQ(monthPillar(10, 1), (Pillar{1, 1}));
}

}  // namespace
}  // namespace zevavir
