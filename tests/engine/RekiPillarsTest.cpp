#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/calendar/RekiPillars.h"

namespace zevavir {
namespace {

// The fixture year 3000: year 庚申 (2999: 己未). January "5-2:6:3:31" (戊丑,
// term on the 6th in 寅), first day 己巳; February "6-3:4:6:28" (己寅, term
// on the 4th in 巳), first day 庚子; March "7-4:5:4:31" (庚卯, term on the
// 5th in 卯), first day 戊辰; December 2999 "4-1:5:1:31" (丁子).
struct RekiCase {
    const char* what;
    int month, day, timeno;
    int nenkan, nensi, getukan, getusi, nitikan, nitisi, jikan, jisi;
};

TEST(RekiPillars, TermDayHourAndYearChange) {
    const RekiCase cases[] = {
        {"term day, in the term's double hour: previous month", 3, 5, 3, 7, 9, 6, 3, 9, 9, 10, 4},
        {"term day, one double hour later: the new month", 3, 5, 4, 7, 9, 7, 4, 9, 9, 1, 5},
        {"day before the term", 3, 4, 11, 7, 9, 6, 3, 8, 8, 6, 12},
        {"spring term day, in its hour: last year's 丑 month", 2, 4, 5, 6, 8, 5, 2, 10, 4, 4, 6},
        {"spring term day, one hour later: this year", 2, 4, 6, 7, 9, 6, 3, 10, 4, 5, 7},
        {"January after its term: this January, last year's pillar", 1, 20, 0, 6, 8, 5, 2, 5, 1, 9, 1},
        {"January before its term: last December", 1, 3, 0, 6, 8, 4, 1, 8, 8, 5, 1},
        {"February 31 stops at the month's end: March 1's day", 2, 31, 6, 7, 9, 6, 3, 5, 5, 5, 7},
    };
    Treki reki(test::fixtureFolder("valid"));
    RecordingMessages msgs;
    ASSERT_EQ(reki.loadreki(3000, msgs), 0);
    for (const auto& c : cases) {
        Tmandata chart;
        chart.year = 3000;
        chart.month = static_cast<uint8_t>(c.month);
        chart.day = static_cast<uint8_t>(c.day);
        chart.timeno = c.timeno;
        rekipillars(chart, reki);
        EXPECT_EQ(chart.nenkan, c.nenkan) << c.what;
        EXPECT_EQ(chart.nensi, c.nensi) << c.what;
        EXPECT_EQ(chart.getukan, c.getukan) << c.what;
        EXPECT_EQ(chart.getusi, c.getusi) << c.what;
        EXPECT_EQ(chart.nitikan, c.nitikan) << c.what;
        EXPECT_EQ(chart.nitisi, c.nitisi) << c.what;
        EXPECT_EQ(chart.jikan, c.jikan) << c.what;
        EXPECT_EQ(chart.jisi, c.jisi) << c.what;
    }
}

TEST(RekiPillars, SolarMonthAndSlot) {
    EXPECT_EQ(solarmonth(1, false).month, 1);
    EXPECT_EQ(solarmonth(1, false).slot, 1);
    EXPECT_EQ(solarmonth(1, true).month, 12);
    EXPECT_EQ(solarmonth(1, true).slot, 1);
    EXPECT_EQ(solarmonth(7, true).month, 6);
    EXPECT_EQ(solarmonth(7, true).slot, 2);
    EXPECT_EQ(solarmonth(7, false).month, 7);
}

}  // namespace
}  // namespace zevavir
