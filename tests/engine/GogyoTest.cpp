#include <gtest/gtest.h>

#include "engine/interpret/Gogyo.h"

namespace zevavir {
namespace {

using Five = std::array<int, 5>;  // wood, fire, earth, metal, water

Five phases(const std::array<int32_t, 6>& a) { return {a[1], a[2], a[3], a[4], a[5]}; }

Tmandata chartOf(int nenkan, int nensi, int getukan, int getusi, int nitikan, int nitisi,
                 int jikan, int jisi, int getuzokan) {
    Tmandata c;
    c.nenkan = uint8_t(nenkan), c.nensi = uint8_t(nensi);
    c.getukan = uint8_t(getukan), c.getusi = uint8_t(getusi);
    c.nitikan = uint8_t(nitikan), c.nitisi = uint8_t(nitisi);
    c.jikan = uint8_t(jikan), c.jisi = uint8_t(jisi);
    c.getuzokan = uint8_t(getuzokan);
    return c;
}

struct GogyoCase {
    const char* what;
    Tmandata chart;
    Five stems, branches, powers, grades;
    Five ranking;  // phases, strongest first
};

TEST(Gogyo, WorkedCharts) {
    const GogyoCase cases[] = {
        {"甲子 丙寅 戊辰 庚申, 戊: nothing combines or clashes",
         chartOf(1, 1, 3, 3, 5, 5, 7, 9, 5), {1, 1, 1, 1, 0}, {2, 1, 1, 1, 3},
         {4, 2, 3, 2, 0}, {5, 3, 4, 2, 1}, {1, 3, 2, 4, 5}},
        {"丙子 庚寅 甲辰 己巳, 戊: 甲己 change to earth twice",
         chartOf(3, 1, 7, 3, 1, 5, 6, 6, 5), {0, 1, 2, 1, 0}, {2, 2, 1, 1, 2},
         {0, 4, 6, 2, 0}, {1, 4, 5, 2, 1}, {3, 2, 4, 1, 5}},
        {"same chart, 甲: the change fails, 己 counts twice",
         chartOf(3, 1, 7, 3, 1, 5, 6, 6, 1), {1, 1, 2, 1, 0}, {2, 2, 1, 1, 2},
         {9, 4, 4, 2, 0}, {5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}},
        {"丁丑 壬午 甲申 乙卯, 丁: 壬丁 fails, neither counted",
         chartOf(4, 2, 9, 7, 1, 9, 2, 4, 4), {2, 0, 0, 0, 0}, {1, 1, 1, 2, 2},
         {4, 0, 0, 0, 0}, {4, 2, 2, 2, 2}, {1, 2, 3, 4, 5}},
        {"癸丑 癸卯 辛亥 壬午, 乙: two phases",
         chartOf(10, 2, 10, 4, 8, 12, 9, 7, 2), {0, 0, 0, 1, 3}, {2, 1, 1, 1, 2},
         {0, 0, 0, 2, 12}, {2, 2, 2, 3, 4}, {5, 4, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        Tmandata chart = c.chart;
        setgogyo(chart);
        EXPECT_EQ(phases(chart.gokansu), c.stems) << c.what;
        EXPECT_EQ(phases(chart.gosisu), c.branches) << c.what;
        EXPECT_EQ(phases(chart.goryoku), c.powers) << c.what;
        EXPECT_EQ(phases(chart.gokyu), c.grades) << c.what;
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(chart.gojun[r].phase, c.ranking[r - 1]) << c.what << " rank " << r;
            EXPECT_EQ(chart.gojun[r].power, chart.goryoku[c.ranking[r - 1]]) << c.what;
        }
    }
}

TEST(Gogyo, FailedMonthYearChanges) {
    // 庚午 乙卯 丙寅 戊子, 乙: 乙庚 (metal) fails, the month stem counts once.
    Tmandata metal = chartOf(7, 7, 2, 4, 3, 3, 5, 1, 2);
    setgogyo(metal);
    EXPECT_EQ(phases(metal.gokansu), (Five{1, 1, 1, 0, 0}));
    // Month 丙 and year 辛 (water) with 甲: neither is counted.
    Tmandata water = chartOf(8, 5, 3, 5, 5, 5, 5, 5, 1);
    setgogyo(water);
    EXPECT_EQ(phases(water.gokansu), (Five{0, 0, 2, 0, 0}));
    // ... and with 壬 the change succeeds for both.
    water.getuzokan = 9;
    setgogyo(water);
    EXPECT_EQ(phases(water.gokansu), (Five{0, 0, 2, 0, 2}));
}

TEST(Gogyo, BranchTies) {
    // Year 子 and month 丑 combine; the day (寅) does not clash with 丑.
    Tmandata tied = chartOf(1, 1, 1, 2, 1, 3, 1, 3, 1);
    EXPECT_FALSE(nensiok(tied));
    EXPECT_FALSE(getusiok(tied));
    EXPECT_TRUE(nitisiok(tied));
    EXPECT_TRUE(jisiok(tied));
    // Year 子, month 子, day 午, hour 未: the clash and the combination break
    // each other; all four count.
    Tmandata broken = chartOf(1, 1, 1, 1, 1, 7, 1, 8, 1);
    EXPECT_TRUE(nensiok(broken));
    EXPECT_TRUE(getusiok(broken));
    EXPECT_TRUE(nitisiok(broken));
    EXPECT_TRUE(jisiok(broken));
    // Hour 午 clashes with day 子, nothing rescues it.
    Tmandata clash = chartOf(1, 3, 1, 3, 1, 1, 1, 7, 1);
    EXPECT_FALSE(jisiok(clash));
    EXPECT_FALSE(nitisiok(clash));
    EXPECT_TRUE(getusiok(clash));
}

TEST(Gogyo, PairsAndRanking) {
    EXPECT_EQ(kangou(1, 6), 3);
    EXPECT_EQ(kangou(7, 2), 4);
    EXPECT_EQ(kangou(3, 8), 5);
    EXPECT_EQ(kangou(9, 4), 1);
    EXPECT_EQ(kangou(5, 10), 2);
    EXPECT_EQ(kangou(1, 1), 0);
    EXPECT_EQ(kangou(0, 5), 0);
    EXPECT_TRUE(sicyu(1, 7));
    EXPECT_TRUE(sicyu(12, 6));
    EXPECT_FALSE(sicyu(0, 6));
    EXPECT_TRUE(sigou(2, 1));
    EXPECT_TRUE(sigou(12, 3));
    EXPECT_FALSE(sigou(1, 3));

    struct Rank { Five powers, order; };
    const Rank ranks[] = {
        {{2, 2, 0, 2, 0}, {1, 2, 4, 3, 5}},
        {{1, 3, 3, 0, 3}, {2, 3, 5, 1, 4}},
    };
    for (const auto& r : ranks) {
        Tmandata c;
        for (int p = 1; p <= 5; ++p) c.gojun[p] = {p, r.powers[p - 1]};
        sortgojun(c, 5);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(c.gojun[i].phase, r.order[i - 1]) << i;
    }
}

}  // namespace
}  // namespace zevavir
