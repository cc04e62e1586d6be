#include <gtest/gtest.h>

#include "engine/calendar/FixedPillars.h"
#include "engine/calendar/HourPillar.h"

namespace zevavir {
namespace {

struct FixedCase {
    int year, month, day;
    int nenkan, nensi, getukan, getusi, nitikan, nitisi;
};

// Stems 甲1 乙2 丙3 丁4 戊5 己6 庚7 辛8 壬9 癸10; branches 子1 .. 亥12.
TEST(FixedPillars, WorkedDates) {
    const FixedCase cases[] = {
        {1909, 7, 7, 6, 10, 8, 7, 5, 5},    // 己酉 辛午 戊辰: branch and stem from different months
        {1909, 7, 8, 6, 10, 8, 8, 6, 6},    // 己酉 辛未 己巳
        {1909, 2, 3, 5, 9, 2, 2, 1, 7},     // 戊申 乙丑 甲午: before the spring start
        {1909, 2, 4, 6, 10, 3, 3, 2, 8},    // 己酉 丙寅 乙未
        {1921, 12, 31, 8, 10, 7, 1, 5, 5},  // 辛酉 庚子 戊辰
        {1915, 3, 5, 2, 4, 5, 3, 2, 8},     // class 7: 乙卯 戊寅 乙未
        {1915, 3, 6, 2, 4, 5, 4, 3, 9},     // T1 starts 卯 on the 6th, T2 moves the stem on the 7th
        {1915, 3, 7, 2, 4, 6, 4, 4, 10},    // 己卯 丁酉
    };
    for (const auto& c : cases) {
        Tmandata chart;
        chart.year = c.year;
        chart.month = static_cast<uint8_t>(c.month);
        chart.day = static_cast<uint8_t>(c.day);
        chart.mmdd = c.month * 100 + c.day;
        fixeddatepillars(chart);
        const std::string at = std::to_string(c.year) + "/" + std::to_string(c.month) + "/" +
                               std::to_string(c.day);
        EXPECT_EQ(chart.nenkan, c.nenkan) << at;
        EXPECT_EQ(chart.nensi, c.nensi) << at;
        EXPECT_EQ(chart.getukan, c.getukan) << at;
        EXPECT_EQ(chart.getusi, c.getusi) << at;
        EXPECT_EQ(chart.nitikan, c.nitikan) << at;
        EXPECT_EQ(chart.nitisi, c.nitisi) << at;
    }
}

TEST(FixedPillars, DayPillarTablesAgreeWithTheDayCount) {
    EXPECT_EQ(daystem(2000, 1, 1), 5);   // 戊
    EXPECT_EQ(daybranch(2000, 1, 1), 7); // 午
    // Walking day by day through 1901..2099 the pillar advances by one each day.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int stem = daystem(1901, 1, 1), branch = daybranch(1901, 1, 1);
    for (int y = 1901; y <= 2099; ++y)
        for (int m = 1; m <= 12; ++m) {
            const int n = kDays[m - 1] + (m == 2 && y % 4 == 0 ? 1 : 0);
            for (int d = 1; d <= n; ++d) {
                ASSERT_EQ(daystem(y, m, d), stem) << y << "/" << m << "/" << d;
                ASSERT_EQ(daybranch(y, m, d), branch) << y << "/" << m << "/" << d;
                stem = stem % 10 + 1;
                branch = branch % 12 + 1;
            }
        }
}

TEST(FixedPillars, SpringStartByYearClass) {
    // Classes 1, 2, 5, 9, 10 start on February 4, the rest on the 5th.
    EXPECT_TRUE(beforerissyun(1909, 203));
    EXPECT_FALSE(beforerissyun(1909, 204));
    EXPECT_TRUE(beforerissyun(1908, 204));
    EXPECT_FALSE(beforerissyun(1908, 205));
    // The year stem of 1312 before the spring start is that of 1311 (辛).
    EXPECT_EQ(yearmonthstem(101, 1312).year, 8);
    EXPECT_EQ(yearmonthstem(301, 1312).year, 9);
    // Before the 丑 start in January the month is 子.
    EXPECT_EQ(yearmonthbranch(105, 1909).month, 1);
    EXPECT_EQ(yearmonthbranch(106, 1909).month, 2);
}

TEST(HourPillar, StemFollowsTheDayStemGroup) {
    struct Case { int dayStem, timeno, stem, branch; };
    const Case cases[] = {
        {1, 0, 1, 1},    // 甲 day, 23:00-01:00: 甲子
        {6, 0, 1, 1},    // 己 shares 甲's start
        {2, 0, 3, 1},    // 乙: 丙子
        {3, 11, 6, 12},  // 丙: 戊子 .. 己亥
        {4, 6, 3, 7},    // 丁: 庚子 + 6 = 丙午
        {5, 1, 10, 2},   // 戊: 壬子, 癸丑
        {10, 2, 1, 3},   // 癸: 壬子 + 2 wraps to 甲寅
    };
    for (const auto& c : cases)
        EXPECT_EQ(hourcodes(c.dayStem, c.timeno), (HourCodes{c.stem, c.branch}))
            << c.dayStem << "," << c.timeno;
    EXPECT_EQ(hourcodes(1, 12), HourCodes{});  // unknown time: no hour pillar
    EXPECT_EQ(hourcodes(1, -1), HourCodes{});

    Tmandata chart;
    chart.jikan = 9;
    chart.jisi = 9;
    chart.timeno = 12;
    hourpillar(chart, 1);
    EXPECT_EQ(chart.jikan, 9);  // left as it was
    chart.timeno = 3;
    hourpillar(chart, 1);
    EXPECT_EQ(chart.jikan, 4);
    EXPECT_EQ(chart.jisi, 4);
}

TEST(HourPillar, ConventionalDoubleHourTable) {
    EXPECT_EQ(conventionalhour(1, 1), 9);     // 子 month, 甲 day: 申 "15:00-17:00"
    EXPECT_EQ(kTimeItems[conventionalhour(1, 1) - 1], "15:00-17:00");
    EXPECT_EQ(conventionalhour(1, 10), 1);
    EXPECT_EQ(conventionalhour(3, 8), 12);
    EXPECT_EQ(conventionalhour(6, 4), 2);
    EXPECT_EQ(conventionalhour(12, 10), 11);
    EXPECT_EQ(conventionalhour(11, 6), 12);
    EXPECT_EQ(conventionalhour(0, 1), 0);
    EXPECT_EQ(conventionalhour(1, 11), 0);
    EXPECT_EQ(timeItemIndex("23:00-01:00"), 0);
    EXPECT_EQ(timeItemIndex("不明の場合"), 12);
    EXPECT_EQ(timeItemIndex("11:00-13:0"), -1);
}

}  // namespace
}  // namespace zevavir
