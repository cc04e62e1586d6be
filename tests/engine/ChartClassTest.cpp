#include <gtest/gtest.h>

#include "HandSetChart.h"

namespace zevavir {
namespace {

using test::handSetChart;
using test::Pillars;

struct ClassCase {
    const char* what;
    Pillars pillars;  // year, month, day, hour (stem, branch), getuzokan
    const char* kakkyoku;
    int classno;
};

TEST(ChartClass, WorkedCharts) {
    const ClassCase cases[] = {
        {"甲子 丙寅 戊辰 庚申: first-class triple 戊丙甲", {1, 1, 3, 3, 5, 5, 7, 9, 5}, "建禄格", 1},
        {"乙酉 癸亥 丁巳: 偏印 and 偏官, rule 6", {2, 10, 10, 12, 4, 6, 1, 1, 9}, nullptr, 2},
        {"丁丑 壬午 甲申 乙卯, 丁: 従旺格, rule 21 gives 5 + adj", {4, 2, 9, 7, 1, 9, 2, 4, 4},
         "従旺格", 4},
        {"癸丑 癸卯 辛亥 壬午, 乙: 食神 twice, metal grade 3", {10, 2, 10, 4, 8, 12, 9, 7, 2},
         nullptr, 8},
        // 癸丑 壬寅 甲子 (印綬, 偏印, no triple): the hour decides the pattern,
        // and rule 21 comes before rule 22.
        {"癸丑 壬寅 甲子 庚午, 甲: 建禄格, rule 22 gives 6 + adj", {10, 2, 9, 3, 1, 1, 7, 7, 1},
         "建禄格", 5},
        {"癸丑 壬寅 甲子 甲子, 甲: 従強格, rule 21 gives 5 + adj", {10, 2, 9, 3, 1, 1, 1, 1, 1},
         "従強格", 4},
        {"甲子 甲戌 甲午: equal stems, rule 8", {1, 1, 1, 11, 1, 7, 1, 1, 1}, nullptr, 3},
    };
    for (const auto& c : cases) {
        const Tmandata chart = handSetChart(c.pillars);
        if (c.kakkyoku) {
            EXPECT_EQ(chart.kakkyoku, c.kakkyoku) << c.what;
        }
        EXPECT_EQ(chart.classno, c.classno) << c.what;
    }
}

TEST(ChartClass, FullChartsOfThe癸丑壬寅甲子Example) {
    const Tmandata normal = handSetChart({10, 2, 9, 3, 1, 1, 7, 7, 1});
    EXPECT_EQ(normal.nenkanhentu, 10);
    EXPECT_EQ(normal.getukanhentu, 5);
    EXPECT_EQ(normal.gokansu, (std::array<int32_t, 6>{0, 1, 0, 0, 1, 2}));
    EXPECT_EQ(normal.gosisu, (std::array<int32_t, 6>{0, 1, 1, 1, 1, 1}));  // 子午 clash drops both
    EXPECT_EQ(normal.goryoku, (std::array<int32_t, 6>{0, 3, 0, 0, 2, 4}));
    EXPECT_TRUE(kansatu(normal));

    const Tmandata follow = handSetChart({10, 2, 9, 3, 1, 1, 1, 1, 1});
    EXPECT_EQ(follow.gokansu, (std::array<int32_t, 6>{0, 2, 0, 0, 0, 2}));
    EXPECT_EQ(follow.gosisu, (std::array<int32_t, 6>{0, 1, 1, 1, 1, 3}));
    EXPECT_EQ(follow.goryoku, (std::array<int32_t, 6>{0, 6, 0, 0, 0, 16}));
    EXPECT_EQ(follow.gokyu, (std::array<int32_t, 6>{0, 3, 2, 2, 2, 4}));
}

TEST(ChartClass, RulesOnHandSetGods) {
    struct Case { int day, month, year, Y, M, G; const char* kakkyoku; int classno; };
    const Case cases[] = {
        {1, 2, 1, 3, 4, 3, "", 2},    // rule 2
        {1, 2, 1, 7, 3, 2, "", 3},    // rule 4 with G < 3
        {1, 2, 1, 7, 3, 3, "", 2},    // rule 4
        {1, 4, 7, 1, 1, 3, "", 3},    // third-class triple 甲丁庚
        {1, 2, 1, 3, 5, 3, "", 2},    // rule 9: 3 + adj
        {4, 4, 5, 1, 1, 3, "", 4},    // fourth-class triple 丁丁戊
        {1, 2, 1, 8, 1, 3, "", 3},    // rule 16: 4 + adj
        {1, 2, 1, 1, 9, 3, "", 4},    // rule 18: 5 + adj
        {8, 9, 6, 1, 1, 3, "", 5},    // rule 19: 辛 day, 壬 month
        {4, 5, 6, 1, 1, 3, "", 5},    // rule 20: 丁 day, 戊 month
        {1, 2, 1, 7, 2, 3, "", 3},    // rule 17: 4 + adj
        {1, 2, 1, 1, 1, 3, "従旺格", 4},  // rule 21: 5 + adj
        {1, 2, 1, 1, 10, 3, "従児格", 5},  // rule 22: 6 + adj
        {1, 2, 1, 1, 1, 4, "", 7},    // rule 23, G > 3
        {1, 2, 1, 1, 1, 3, "", 8},    // rule 23
    };
    for (const auto& c : cases) {
        Tmandata chart;
        chart.nitikan = uint8_t(c.day), chart.getukan = uint8_t(c.month), chart.nenkan = uint8_t(c.year);
        chart.nenkanhentu = uint8_t(c.Y), chart.getukanhentu = uint8_t(c.M);
        chart.gokyu[phaseOfStem(c.day)] = c.G;
        chart.kakkyoku = c.kakkyoku;
        setclass(chart);
        EXPECT_EQ(chart.classno, c.classno) << c.day << c.month << c.year << " Y" << c.Y << " M" << c.M;
    }
}

TEST(ChartClass, AdjustmentCounters) {
    Tmandata c;
    EXPECT_EQ(classadjust(c), -1);
    c.classcount1 = 2, c.classcount2 = 2;
    EXPECT_EQ(classadjust(c), 0);
    c.classcount1 = 4, c.classcount2 = 0;
    EXPECT_EQ(classadjust(c), 1);
}

}  // namespace
}  // namespace zevavir
