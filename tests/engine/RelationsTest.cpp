#include <gtest/gtest.h>

#include "engine/calendar/Relations.h"

namespace zevavir {
namespace {

// The ten-god table against its rule: relation of the phases along the
// producing cycle, then same or different yin/yang.
TEST(Relations, HentuFollowsThePhaseRule) {
    for (int day = 1; day <= 10; ++day)
        for (int stem = 1; stem <= 10; ++stem) {
            const int dp = (day + 1) / 2, sp = (stem + 1) / 2;
            const int rel = (sp - dp + 5) % 5;  // 0 same, 1 produced, 2 controlled, 3 controls, 4 produces
            const int expected = rel + 1 + (day % 2 == stem % 2 ? 0 : 5);
            EXPECT_EQ(hentu(day, stem), expected) << day << "," << stem;
        }
    EXPECT_EQ(hentu(1, 1), 1);   // 比肩
    EXPECT_EQ(hentu(1, 2), 6);   // 劫財
    EXPECT_EQ(hentu(3, 1), 5);   // 偏印
    EXPECT_EQ(hentu(0, 1), 0);
    EXPECT_EQ(hentu(1, 11), 0);
}

TEST(Relations, JuniunRunsForwardFromTheBirthBranch) {
    // 長生 branch of each stem's row: 甲乙 亥, 丙丁戊 寅, 庚辛 巳, 己壬癸 申.
    const int start[11] = {0, 12, 12, 3, 3, 3, 9, 6, 6, 9, 9};
    for (int stem = 1; stem <= 10; ++stem)
        for (int branch = 1; branch <= 12; ++branch)
            EXPECT_EQ(juniun(stem, branch), (branch - start[stem] + 12) % 12 + 1)
                << stem << "," << branch;
    EXPECT_EQ(juniun(2, 7), 8);  // 乙 in 午: 死, as 甲
    EXPECT_EQ(juniun(6, 9), 1);  // 己 in 申: 長生, as 壬
    EXPECT_EQ(juniun(5, 3), 1);  // 戊 in 寅: 長生, as 丙
    EXPECT_EQ(juniun(0, 1), 0);
    EXPECT_EQ(juniun(1, 13), 0);
}

TEST(Relations, HiddenStems) {
    EXPECT_EQ(zokan(0), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(zokan(13), (std::array<int, 3>{0, 0, 0}));
    for (int single : {1, 4, 10}) {  // 子 卯 酉
        EXPECT_EQ(zokan(single)[1], 0);
        EXPECT_EQ(zokan(single)[2], 0);
    }
    EXPECT_EQ(zokan(2), (std::array<int, 3>{6, 8, 10}));   // 丑: 己 辛 癸
    EXPECT_EQ(zokan(12), (std::array<int, 3>{9, 1, 5}));   // 亥: 壬 甲 戊
    const int mains[13] = {0, 10, 6, 1, 2, 5, 3, 4, 6, 7, 8, 5, 9};
    for (int b = 1; b <= 12; ++b) EXPECT_EQ(zokan(b)[0], mains[b]) << b;
}

TEST(Relations, MonthHiddenStemByDate) {
    struct Case { int month, day, stem; };
    const Case cases[] = {
        {1, 1, 10}, {1, 18, 10}, {1, 19, 6}, {2, 3, 6}, {2, 4, 1}, {3, 11, 1}, {3, 12, 2},
        {4, 17, 2}, {4, 18, 5}, {5, 5, 5}, {5, 6, 3}, {6, 12, 3}, {6, 13, 4}, {7, 19, 4},
        {7, 20, 6}, {8, 6, 6}, {8, 7, 7}, {9, 14, 7}, {9, 15, 8}, {10, 20, 8}, {10, 21, 5},
        {11, 6, 5}, {11, 7, 9}, {12, 13, 9}, {12, 14, 10}, {12, 31, 10},
        {2, 30, 1},  // accepted by the birth date check; lies in the 甲 period
        {0, 5, 0}, {13, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getuzokanof(c.month, c.day), c.stem) << c.month << "/" << c.day;
}

}  // namespace
}  // namespace zevavir
