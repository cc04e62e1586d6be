// Structural checks over every shipped calendar file and mansion row. The
// rules are written out here independently of the generator's code.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ShippedData.h"

using namespace zevavir::calgen::test;
namespace chr = std::chrono;

namespace {

int dayNumber(int y, int m, int d) {
    return static_cast<int>(chr::sys_days{chr::year{y} / chr::month(m) / chr::day(d)}.time_since_epoch().count());
}
std::string dateText(int n) {
    const chr::year_month_day ymd{chr::sys_days{chr::days{n}}};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d/%02u/%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return buf;
}
int cycleOf(int stem, int branch) {  // position 0..59 of a stem-branch pair
    for (int k = 0; k < 60; ++k)
        if (k % 10 + 1 == stem && k % 12 + 1 == branch) return k;
    return -1;
}

// Mansion numbers of the list (20 is unused) in the 27-mansion order.
const std::array<std::string, 29> kMansionNames = {"",   "昴", "畢", "觜", "参", "井", "鬼", "柳", "星", "張",
                                                   "翼", "軫", "角", "亢", "氐", "房", "心", "尾", "箕", "斗",
                                                   "",   "女", "虚", "危", "室", "壁", "奎", "婁", "胃"};
int mansion(const std::string& name) {
    for (int n = 1; n <= 28; ++n)
        if (n != 20 && kMansionNames[n] == name) return n;
    return 0;
}
int nextMansion(int n) { return n == 28 ? 1 : n == 19 ? 21 : n + 1; }
// Day 1 of lunar months 1..12.
const std::array<std::string, 13> kFirstDayMansion = {"", "室", "奎", "胃", "畢", "参", "鬼",
                                                      "張", "角", "氐", "心", "斗", "虚"};

class ShippedCalendar : public testing::Test {
protected:
    static void SetUpTestSuite() {
        files_.clear();
        for (int year = kFirstFileYear; year <= kLastFileYear; ++year) {
            std::string error;
            auto f = parseEto(readFileBytes(etoPath(year)), error);
            if (!f) {
                failures_.push_back(std::to_string(year) + ".eto: " + error);
                continue;
            }
            files_[year] = *f;
        }
    }
    void SetUp() override {
        ASSERT_TRUE(failures_.empty()) << failures_.front();
        ASSERT_EQ(files_.size(), static_cast<std::size_t>(kLastFileYear - kFirstFileYear + 1));
    }
    // Every calendar month of the range in order: (year, month index 0..11).
    template <typename F>
    void eachMonth(F f) {
        for (auto& [year, file] : files_)
            for (int i = 0; i < 12; ++i) f(year, i, file);
    }
    static inline std::map<int, EtoFile> files_;
    static inline std::vector<std::string> failures_;
};

}  // namespace

TEST_F(ShippedCalendar, YearLinesCarryTheEraOfDecember31AndTheYearPillar) {
    const std::map<int, std::string> eras = {{1921, "T10"}, {1925, "T14"}, {1926, "S1"},  {1985, "S60"},
                                             {1988, "S63"}, {1989, "H1"},  {2018, "H30"}, {2019, "R1"},
                                             {2101, "R83"}};
    for (const auto& [year, era] : eras)
        EXPECT_EQ(files_[year].era + std::to_string(files_[year].eraYear), era) << year;
    EXPECT_EQ(files_[1985].yearStem, 2);  // 乙丑
    EXPECT_EQ(files_[1985].yearBranch, 2);
    for (int year = kFirstFileYear + 1; year <= kLastFileYear; ++year) {
        const EtoFile& a = files_[year - 1];
        const EtoFile& b = files_[year];
        EXPECT_EQ(cycleOf(b.yearStem, b.yearBranch), (cycleOf(a.yearStem, a.yearBranch) + 1) % 60) << year;
        if (a.era == b.era) { EXPECT_EQ(b.eraYear, a.eraYear + 1) << year; }
        else { EXPECT_EQ(b.eraYear, 1) << year; }
    }
}

TEST_F(ShippedCalendar, MonthLengthsAreThoseOfTheGregorianCalendar) {
    eachMonth([](int year, int i, const EtoFile& f) {
        const auto last = chr::year_month_day_last{chr::year{year} / chr::month(i + 1) / chr::last}.day();
        EXPECT_EQ(f.months[i].days, static_cast<int>(static_cast<unsigned>(last))) << year << "/" << i + 1;
    });
}

TEST_F(ShippedCalendar, DayPillarsRunOnByOneEveryDayAcrossMonthsAndFiles) {
    EXPECT_EQ(files_[2000].days[0].stem, 5);  // 2000-01-01 戊午
    EXPECT_EQ(files_[2000].days[0].branch, 7);
    int expected = -1;
    eachMonth([&](int year, int i, const EtoFile& f) {
        const int k = cycleOf(f.days[i].stem, f.days[i].branch);
        ASSERT_GE(k, 0) << year << "/" << i + 1;
        if (expected >= 0) { EXPECT_EQ(k, expected) << year << "/" << i + 1; }
        expected = (k + f.months[i].days) % 60;
    });
}

TEST_F(ShippedCalendar, MonthPillarsFollowTheYearStemAndTermsFallEarlyInTheMonth) {
    // Stem of the 寅 month (February) by the year stem: 甲己→丙 乙庚→戊 丙辛→庚 丁壬→壬 戊癸→甲.
    const std::array<int, 11> tigerStem = {0, 3, 5, 7, 9, 1, 3, 5, 7, 9, 1};
    int expectedStem = 0;
    eachMonth([&](int year, int i, const EtoFile& f) {
        const EtoMonth& m = f.months[i];
        EXPECT_EQ(m.branch, (i + 1) % 12 + 1) << year << "/" << i + 1;
        if (i == 1) { EXPECT_EQ(m.stem, tigerStem[f.yearStem]) << year; }
        if (expectedStem) { EXPECT_EQ(m.stem, expectedStem) << year << "/" << i + 1; }
        expectedStem = m.stem % 10 + 1;
        EXPECT_GE(m.termDay, 3) << year << "/" << i + 1;
        EXPECT_LE(m.termDay, 9) << year << "/" << i + 1;
        EXPECT_GE(m.termBranch, 1);
        EXPECT_LE(m.termBranch, 12);
    });
}

TEST_F(ShippedCalendar, TermDaysAndHoursMatchPublishedMoments) {
    struct Case {
        int year, month, day, branch;
        const char* why;
    };
    const std::vector<Case> cases = {
        {2019, 1, 6, 1, "小寒 00:39 → 子"},
        {2019, 2, 4, 7, "立春 12:14 → 午"},
        {2019, 10, 8, 12, "寒露 23:06 → on its own day, 亥"},
        {2021, 2, 3, 12, "立春 23:59 → on its own day, 亥"},
        {2024, 2, 4, 10, "立春 17:27 → 酉"},
        {2025, 2, 3, 12, "立春 23:10 → on its own day, 亥"},
    };
    for (const Case& c : cases) {
        const EtoMonth& m = files_[c.year].months[c.month - 1];
        EXPECT_EQ(m.termDay, c.day) << c.year << " " << c.why;
        EXPECT_EQ(m.termBranch, c.branch) << c.year << " " << c.why;
    }
}

// Lunar months chained through LL and NL from one calendar month to the next.
TEST_F(ShippedCalendar, LunarMonthsLast29Or30DaysAndAgreeAcrossMonthsAndFiles) {
    bool first = true;
    int prevStart = 0, prevLength = 0, prevNext = 0, prevMonth = 0;
    eachMonth([&](int year, int i, const EtoFile& f) {
        const EtoDay& d = f.days[i];
        const std::string at = std::to_string(year) + "/" + std::to_string(i + 1);
        EXPECT_TRUE(d.lunarLength == 29 || d.lunarLength == 30) << at;
        EXPECT_TRUE(d.nextLength == 29 || d.nextLength == 30) << at;
        EXPECT_GE(d.lunarMonth, 1) << at;
        EXPECT_LE(d.lunarMonth, 12) << at;
        EXPECT_GE(d.lunarDay, 1) << at;
        EXPECT_LE(d.lunarDay, d.lunarLength) << at;
        const int start = dayNumber(year, i + 1, 1) - (d.lunarDay - 1);
        if (!first) {
            if (start == prevStart) {  // still the same lunar month
                EXPECT_EQ(d.lunarMonth, prevMonth) << at;
                EXPECT_EQ(d.lunarLength, prevLength) << at;
                EXPECT_EQ(d.nextLength, prevNext) << at;
            } else if (start == prevStart + prevLength) {  // the month after
                EXPECT_EQ(d.lunarLength, prevNext) << at;
                EXPECT_TRUE(d.lunarMonth == prevMonth || d.lunarMonth == prevMonth % 12 + 1) << at;
            } else {  // a whole lunar month lay between two 1sts
                EXPECT_EQ(start, prevStart + prevLength + prevNext) << at;
                EXPECT_NE(d.lunarMonth, prevMonth) << at;
            }
        }
        first = false;
        prevStart = start;
        prevLength = d.lunarLength;
        prevNext = d.nextLength;
        prevMonth = d.lunarMonth;
    });
}

TEST_F(ShippedCalendar, MansionRowsCoverEveryDayAndRunOnExceptAtLunarMonthStarts) {
    std::string error;
    const std::vector<MansionRow> rows = readMansionRows(error);
    ASSERT_TRUE(error.empty()) << error;
    const int first = dayNumber(1912, 1, 1);
    const int last = dayNumber(2100, 12, 31);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(last - first + 1));

    // Lunar month starts known from the calendar files, with their numbers
    // where a month holds a 1st of a calendar month.
    std::map<int, int> starts;  // day number → lunar month number (0: not known)
    eachMonth([&](int year, int i, const EtoFile& f) {
        const EtoDay& d = f.days[i];
        const int start = dayNumber(year, i + 1, 1) - (d.lunarDay - 1);
        starts[start] = d.lunarMonth;
        starts.try_emplace(start + d.lunarLength, 0);
        starts.try_emplace(start + d.lunarLength + d.nextLength, 0);
    });
    std::set<int> firstDayMansions;
    for (int m = 1; m <= 12; ++m) firstDayMansions.insert(mansion(kFirstDayMansion[m]));

    int lastBreak = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int day = first + static_cast<int>(k);
        ASSERT_EQ(rows[k].date, dateText(day));
        const int n = rows[k].number;
        ASSERT_TRUE(n >= 1 && n <= 28 && n != 20) << rows[k].date;
        const bool runsOn = k > 0 && n == nextMansion(rows[k - 1].number);
        const bool known = day >= dayNumber(kFirstFileYear, 1, 1);
        if (known) {
            auto it = starts.find(day);
            const bool isStart = it != starts.end();
            // A month start runs on by chance when the month before had the
            // length that leads to the next start's mansion.
            if (!isStart) { EXPECT_TRUE(runsOn) << rows[k].date << " does not run on and starts no lunar month"; }
            if (isStart && it->second != 0) {
                EXPECT_EQ(n, mansion(kFirstDayMansion[it->second])) << rows[k].date << " month " << it->second;
            }
            if (isStart) { EXPECT_TRUE(firstDayMansions.contains(n)) << rows[k].date; }
        } else if (!runsOn && k > 0) {
            EXPECT_TRUE(firstDayMansions.contains(n)) << rows[k].date;
            // Breaks lie whole lunar months apart (a start may run on by chance).
            const int gap = day - lastBreak;
            if (lastBreak) { EXPECT_TRUE(gap % 29 <= gap / 29) << rows[k].date << " " << gap << " days after a break"; }
            lastBreak = day;
        }
    }
}

TEST_F(ShippedCalendar, MansionsOfDaysWithKnownLunarDates) {
    std::string error;
    const std::vector<MansionRow> rows = readMansionRows(error);
    ASSERT_TRUE(error.empty()) << error;
    std::map<std::string, int> byDate;
    for (const MansionRow& r : rows) byDate[r.date] = r.number;
    struct Case {
        const char* date;
        const char* mansion;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"1985/02/20", "室", "1/1"},    {"2034/02/19", "室", "1/1"},       {"2024/02/10", "室", "1/1"},
        {"2024/02/11", "壁", "1/2"},    {"2024/02/14", "胃", "1/5"},       {"2024/02/15", "昴", "1/6, order wraps"},
        {"1984/11/23", "心", "閏10/1"}, {"2033/12/22", "斗", "閏11/1"},   {"2012/04/21", "胃", "閏3/1"},
        {"2100/12/31", "", "last row present"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(byDate.contains(c.date)) << c.date;
        if (*c.mansion) { EXPECT_EQ(byDate[c.date], mansion(c.mansion)) << c.date << " " << c.why; }
    }
    EXPECT_FALSE(byDate.contains("1911/12/31"));
    EXPECT_FALSE(byDate.contains("2101/01/01"));
}
