#include <gtest/gtest.h>

#include <set>

#include "engine/calendar/VoidBranches.h"
#include "engine/calendar/YearPillars.h"

namespace zevavir {
namespace {

TEST(YearPillars, TenYearsFromThePrintYear) {
    // 2026 is 丙午; the stems wrap from 癸 (2033) to 甲 (2034). Ten-gods for day
    // stem 甲 from the table by hand.
    const auto years = yearpillars(2026, 1);
    const int expected[10][3] = {{3, 7, 2}, {4, 8, 7},   {5, 9, 3},  {6, 10, 8}, {7, 11, 4},
                                 {8, 12, 9}, {9, 1, 5}, {10, 2, 10}, {1, 3, 1},  {2, 4, 6}};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(years[i], (YearPillar{2026 + i, expected[i][0], expected[i][1], expected[i][2]}))
            << 2026 + i;
    }
    EXPECT_EQ(yearpillars(1985, 1)[0].stem, 2);  // 乙丑
    EXPECT_EQ(yearpillars(1985, 1)[0].branch, 2);
    EXPECT_EQ(yearpillars(1984, 0)[0].tengod, 0);  // no day stem, no ten-god
}

TEST(VoidBranches, EachDecadeOfTenLeavesOutTwoBranches) {
    // The six decades, by their first (甲) and last (癸) day.
    const struct {
        const char* decade;
        int firstBranch, lastBranch;
        std::array<int, 2> empty;
    } cases[] = {
        {"甲子旬", 1, 10, {11, 12}}, {"甲戌旬", 11, 8, {9, 10}}, {"甲申旬", 9, 6, {7, 8}},
        {"甲午旬", 7, 4, {5, 6}},    {"甲辰旬", 5, 2, {3, 4}},   {"甲寅旬", 3, 12, {1, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(voidbranches(1, c.firstBranch), c.empty) << c.decade;
        EXPECT_EQ(voidbranches(10, c.lastBranch), c.empty) << c.decade;
    }
}

TEST(VoidBranches, AreTheBranchesTheDecadeDoesNotReach) {
    // Walk each decade of the cycle day by day and collect the branches it uses.
    for (int start = 0; start < 60; start += 10) {
        std::set<int> used;
        for (int k = start; k < start + 10; ++k) used.insert(k % 12 + 1);
        std::array<int, 2> left{};
        int n = 0;
        for (int b = 1; b <= 12; ++b)
            if (!used.count(b) && n < 2) left[n++] = b;
        for (int k = start; k < start + 10; ++k)
            EXPECT_EQ(voidbranches(k % 10 + 1, k % 12 + 1), left) << "cycle position " << k;
    }
    EXPECT_EQ(voidbranches(1, 2), (std::array<int, 2>{0, 0}));   // 甲丑 is no pillar
    EXPECT_EQ(voidbranches(0, 1), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(voidbranches(1, 13), (std::array<int, 2>{0, 0}));
}

}  // namespace
}  // namespace zevavir
