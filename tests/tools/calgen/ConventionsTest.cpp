// The double hour written for a term moment: 子 23:00–00:59 … 亥 21:00–22:59,
// except that a term in 23:00–23:59 stays on its own day as 亥.
#include <gtest/gtest.h>

#include "CalendarFiles.h"

using zevavir::calgen::termHourBranch;

TEST(Conventions, DoubleHourOfATermMoment) {
    const struct {
        int h, m, s;
        int branch;
    } cases[] = {
        {0, 0, 0, 1},    {0, 59, 59, 1},  // 子, the early half
        {1, 0, 0, 2},    {2, 59, 59, 2},  // 丑
        {3, 0, 0, 3},    {11, 0, 0, 7},   {12, 59, 59, 7},  {13, 0, 0, 8},
        {21, 0, 0, 12},  {22, 59, 59, 12},                  // 亥
        {23, 0, 0, 12},  {23, 59, 59, 12},                  // late 子 counted as 亥 of the same day
    };
    for (const auto& c : cases)
        EXPECT_EQ(termHourBranch(c.h * 3600.0 + c.m * 60.0 + c.s), c.branch) << c.h << ":" << c.m << ":" << c.s;
}
