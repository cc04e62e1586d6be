// The chart overview's own reckoning: the age on a day in years and months,
// the decade that age falls in, and the hour pillar's display-only readings.
#include <gtest/gtest.h>

#include "engine/ChartOverview.h"

namespace zevavir {
namespace {

TEST(ChartOverview, AgeCountsCompletedMonths) {
    struct Case {
        CivilDate today;
        LuckAge age;
    };
    // Born 1990/4/15.
    const Case cases[] = {
        {{1990, 4, 15}, {0, 0}},   {{1990, 5, 14}, {0, 0}},  {{1990, 5, 15}, {0, 1}},
        {{2024, 4, 14}, {33, 11}}, {{2024, 4, 15}, {34, 0}}, {{2025, 1, 1}, {34, 8}},
        {{1980, 1, 1}, {0, 0}},  // before the birth: nothing negative
    };
    for (const Case& c : cases)
        EXPECT_EQ(ageon(1990, 4, 15, c.today), c.age) << c.today.year << "/" << c.today.month << "/" << c.today.day;
}

TEST(ChartOverview, CurrentDecadeByMonthsOfAge) {
    LuckPillars luck;
    luck.available = true;
    for (int i = 0; i < 10; ++i) luck.decades[size_t(i)].from = {3 + 10 * i, 4};
    struct Case {
        LuckAge now;
        int decade;
    };
    const Case cases[] = {
        {{3, 3}, -1},   // before the first decade begins
        {{3, 4}, 0},    {{13, 3}, 0}, {{13, 4}, 1}, {{64, 10}, 6},
        {{93, 4}, 9},   {{103, 3}, 9},
        {{103, 4}, -1},  // past the tenth
    };
    for (const Case& c : cases) EXPECT_EQ(currentdecade(luck, c.now), c.decade) << c.now.years << "y" << c.now.months;
    luck.available = false;
    EXPECT_EQ(currentdecade(luck, {50, 0}), -1);
}

TEST(ChartOverview, HourPillarReadingsAreForDisplayOnly) {
    // Day 甲子, hour 丙寅: 食神 and 建禄 shown; the record keeps no hour ten-god.
    Tmandata chart;
    chart.simei = "試験";
    chart.year = 1990;
    chart.month = 4;
    chart.day = 15;
    chart.nitikan = 1;
    chart.nitisi = 1;
    chart.jikan = 3;
    chart.jisi = 3;
    chart.getuzokan = 5;
    DiagnosisResult result;
    result.completed = true;
    const ChartOverview o = chartoverview(chart, result, {2024, 6, 1}, 2024);
    ASSERT_TRUE(o.available);
    EXPECT_EQ(o.pillars[kHourPillar].stemGod, 2);         // 食神
    EXPECT_EQ(o.pillars[kHourPillar].stage, 4);           // 建禄: 甲 in 寅
    EXPECT_EQ(o.pillars[kHourPillar].hiddenStem, 1);      // 寅's main hidden stem 甲
    EXPECT_EQ(o.pillars[kDayPillar].stemGod, 0);          // the day stem itself
    EXPECT_EQ(o.pillars[kMonthPillar].hiddenStem, 5);     // the five-season stem, as the record holds it
    EXPECT_EQ(o.voids, (std::array<int, 2>{11, 12}));     // 甲子旬: 戌亥
    EXPECT_EQ(o.years[0].year, 2024);
    EXPECT_FALSE(chartoverview(chart, DiagnosisResult{}, {2024, 6, 1}, 2024).available);
}

}  // namespace
}  // namespace zevavir
