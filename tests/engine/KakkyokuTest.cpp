#include <gtest/gtest.h>

#include "HandSetChart.h"

namespace zevavir {
namespace {

using test::handSetChart;

TEST(Kakkyoku, WorkedCharts) {
    // 甲子 丙寅 戊辰 庚申, 戊: wood is strongest and controls earth (殺);
    // test 2 holds (戊 for day 戊), 比肩 gives 建禄格.
    EXPECT_EQ(handSetChart({1, 1, 3, 3, 5, 5, 7, 9, 5}).kakkyoku, "建禄格");
    // 丁丑 壬午 甲申 乙卯, 丁: only wood has power (旺), metal has no stem.
    const Tmandata follow = handSetChart({4, 2, 9, 7, 1, 9, 2, 4, 4});
    EXPECT_FALSE(kansatu(follow));
    EXPECT_EQ(follow.kakkyoku, "従旺格");
}

// Strength results set directly, so that one test decides alone.
Tmandata strength(int nitikan, int getuzokan, int strongest, std::array<int, 5> powers,
                  std::array<int, 5> grades) {
    Tmandata c;
    c.nitikan = uint8_t(nitikan);
    c.getuzokan = uint8_t(getuzokan);
    c.getuzokanhentu = uint8_t(hentu(nitikan, getuzokan));
    for (int p = 1; p <= 5; ++p) {
        c.goryoku[p] = powers[p - 1];
        c.gokyu[p] = grades[p - 1];
        c.gokansu[p] = powers[p - 1] > 0 ? 1 : 0;
    }
    c.gojun[1] = {strongest, c.goryoku[strongest]};
    return c;
}

TEST(Kakkyoku, YangDayKeptByItsMonthHiddenStem) {
    // Day 丙 (fire), only earth has power: R = 児 and nothing but test 2 can hold.
    const std::array<int, 5> powers{0, 0, 5, 0, 0}, grades{2, 2, 4, 2, 2};
    struct Case { int getuzokan; const char* pattern; };
    const Case cases[] = {{3, "建禄格"}, {5, "食神格"}, {4, "従児格"}};
    for (const auto& c : cases) {
        Tmandata chart = strength(3, c.getuzokan, 3, powers, grades);
        setkakkyoku(chart);
        EXPECT_EQ(chart.kakkyoku, c.pattern) << c.getuzokan;
    }
    // A yin day (丁) never passes test 2.
    Tmandata yin = strength(4, 4, 3, powers, grades);
    setkakkyoku(yin);
    EXPECT_EQ(yin.kakkyoku, "従児格");
}

TEST(Kakkyoku, RelationWordsAndTheirTests) {
    struct Case {
        const char* what;
        int day, getuzokan, strongest;
        std::array<int, 5> powers, grades;
        const char* pattern;
    };
    const Case cases[] = {
        // Day 乙 (wood, yin), resource water strongest: 強.
        {"強, own grade 2 (test 12)", 2, 10, 5, {1, 0, 0, 0, 4}, {2, 2, 2, 3, 4}, "印綬格"},
        {"強, own grade 3, nothing else", 2, 10, 5, {1, 0, 0, 0, 4}, {3, 2, 2, 2, 4}, "従強格"},
        {"強 with officer power 2 (test 10)", 2, 9, 5, {1, 0, 0, 2, 4}, {3, 2, 2, 1, 4}, "印綬格"},
        // 偏印 names 印綬格 too (day 甲, 壬); 旺 kept by officer power 2 (test 6).
        {"旺 with officer, 偏印", 1, 9, 1, {6, 0, 0, 2, 2}, {5, 2, 2, 3, 4}, "印綬格"},
        // Day 庚 (metal), wood strongest (財), own power 2 (test 16).
        {"財 with own power", 7, 1, 1, {8, 0, 0, 2, 0}, {4, 2, 2, 3, 2}, "偏財格"},
        {"財 alone", 8, 1, 1, {8, 0, 0, 1, 0}, {4, 2, 2, 3, 2}, "従財格"},
        // Day 己 (earth), wood strongest (殺); fire is its resource (test 21).
        {"殺 with resource", 6, 1, 1, {8, 2, 0, 0, 0}, {4, 3, 2, 2, 2}, "正官格"},
        {"殺 alone", 6, 1, 1, {8, 0, 1, 0, 0}, {4, 2, 3, 2, 2}, "従殺格"},
    };
    for (const auto& c : cases) {
        Tmandata chart = strength(c.day, c.getuzokan, c.strongest, c.powers, c.grades);
        setkakkyoku(chart);
        EXPECT_EQ(chart.kakkyoku, c.pattern) << c.what;
    }
}

}  // namespace
}  // namespace zevavir
