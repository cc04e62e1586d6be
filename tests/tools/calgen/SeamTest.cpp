// Where the program switches from its fixed tables (births up to 1921) to the
// calendar files (from 1922), both must tell the same story: the periodic day
// tables hold for 1901..2099, and the fixed term days of 1921 and 1922 are
// the computed ones.
#include <gtest/gtest.h>

#include <string>

#include "ShippedData.h"
#include "engine/calendar/FixedPillars.h"

using namespace zevavir::calgen::test;

TEST(FixedAndCalendarMethods, DayPillarsOfEveryFirstOfMonthAgreeUpTo2099) {
    for (int year = kFirstFileYear; year <= 2099; ++year) {
        std::string error;
        const auto file = parseEto(readFileBytes(etoPath(year)), error);
        ASSERT_TRUE(file) << year << ": " << error;
        for (int month = 1; month <= 12; ++month) {
            EXPECT_EQ(file->days[month - 1].stem, zevavir::daystem(year, month, 1)) << year << "/" << month;
            EXPECT_EQ(file->days[month - 1].branch, zevavir::daybranch(year, month, 1)) << year << "/" << month;
        }
    }
}

TEST(FixedAndCalendarMethods, SolarMonthsBeginOnTheSameDaysAt1921And1922) {
    for (int year : {1921, 1922}) {
        std::string error;
        const auto file = parseEto(readFileBytes(etoPath(year)), error);
        ASSERT_TRUE(file) << year << ": " << error;
        for (int month = 1; month <= 12; ++month) {
            const EtoMonth& m = file->months[month - 1];
            const int before = m.branch == 1 ? 12 : m.branch - 1;
            EXPECT_EQ(zevavir::yearmonthbranch(month * 100 + m.termDay, year).month, m.branch) << year << "/" << month;
            EXPECT_EQ(zevavir::yearmonthbranch(month * 100 + m.termDay - 1, year).month, before)
                << year << "/" << month;
        }
    }
}
