#include <gtest/gtest.h>

#include <string>

#include "Fixtures.h"
#include "engine/Diagnosis.h"
#include "engine/calendar/HourPillar.h"
#include "engine/calendar/LuckPillars.h"
#include "engine/calendar/manrekiu.h"

namespace zevavir {
namespace {

// Term moments of the fixture calendar used below (term day, double hour TB):
// 2999 December 5 子 (TB 1); 3000 January 6 寅, February 4 巳, March 5 卯,
// April 6 申, December 5 子; 3001 January 6 巳. Year 2999 is 己 (yin), 3000
// 庚 (yang); the 3000 pillar starts at the February term.
class LuckPillarsTest : public testing::Test {
protected:
    DiagnosisResult run(const std::string& birth, int timeno, const std::string& sex) {
        DiagnosisInput in;
        in.birth = birth;
        in.sex = sex;
        in.time = std::string(kTimeItems.at(timeno));
        in.today = {3001, 1, 1};  // the fixture years lie in the future
        return diagnose(in, chart, reki, nullptr, shown);
    }
    Treki reki{test::fixtureFolder("valid")};
    Tmandata chart;
    RecordingMessages shown;
};

TEST(LuckDirection, ManWithYangYearAndWomanWithYinYearGoForward) {
    struct Case {
        int yearStem;
        bool male;
        LuckDirection expected;
    } const cases[] = {
        {1, true, LuckDirection::Forward},    // 甲, man
        {9, false, LuckDirection::Backward},  // 壬, woman
        {2, true, LuckDirection::Backward},   // 乙, man
        {10, false, LuckDirection::Forward},  // 癸, woman
    };
    for (const auto& c : cases)
        EXPECT_EQ(luckdirection(c.yearStem, c.male), c.expected) << c.yearStem << " " << c.male;
}

// Distances in double hours worked out by hand from the term moments above;
// months of age = distance / 3 to the nearest month.
TEST_F(LuckPillarsTest, StartAgeFromTheTermInTheDirectionOfTravel) {
    struct Case {
        const char* what;
        const char* birth;
        int timeno;
        const char* sex;
        LuckDirection direction;
        int distance;
        LuckAge start;
    } const cases[] = {
        {"in the term's own double hour: that term is still ahead", "3000/3/5", 3, "男",
         LuckDirection::Forward, 0, {0, 0}},
        {"in the term's own double hour, backward: the whole month", "3000/3/5", 3, "女",
         LuckDirection::Backward, 29 * 12 - 2, {9, 7}},
        {"term day, one double hour after the term", "3000/3/5", 4, "男",
         LuckDirection::Forward, 32 * 12 + 4, {10, 9}},
        {"term day, one double hour after the term, backward", "3000/3/5", 4, "女",
         LuckDirection::Backward, 1, {0, 0}},
        {"term day, two double hours before the term (2/3 month rounds up)", "3000/3/5", 1, "男",
         LuckDirection::Forward, 2, {0, 1}},
        {"just after the term (next day 子)", "3000/3/6", 0, "女", LuckDirection::Backward, 9, {0, 3}},
        {"just after the term, forward", "3000/3/6", 0, "男", LuckDirection::Forward, 31 * 12 + 8,
         {10, 7}},
        {"just before the term (day before, 亥)", "3000/3/4", 11, "男", LuckDirection::Forward, 4,
         {0, 1}},
        {"just before the term, backward", "3000/3/4", 11, "女", LuckDirection::Backward, 28 * 12 + 6,
         {9, 6}},
        {"January before its term, yin year of 2999: back to 2999 December", "3000/1/3", 0, "男",
         LuckDirection::Backward, 29 * 12, {9, 8}},
        {"January before its term, woman of a yin year: ahead to January 6", "3000/1/3", 0, "女",
         LuckDirection::Forward, 3 * 12 + 2, {1, 1}},
        {"December after its term: ahead to 3001 January", "3000/12/20", 6, "男",
         LuckDirection::Forward, 17 * 12 - 1, {5, 8}},
        {"December after its term, backward", "3000/12/20", 6, "女", LuckDirection::Backward,
         15 * 12 + 6, {5, 2}},
    };
    for (const auto& c : cases) {
        const DiagnosisResult r = run(c.birth, c.timeno, c.sex);
        ASSERT_TRUE(r.completed) << c.what;
        const LuckPillars& luck = r.luck;
        ASSERT_TRUE(luck.available) << c.what;
        EXPECT_EQ(luck.direction, c.direction) << c.what;
        EXPECT_EQ(luck.distance, c.distance) << c.what;
        EXPECT_EQ(luck.start, c.start) << c.what;
        EXPECT_FALSE(luck.approximate) << c.what;
        EXPECT_EQ(luck.decades[0].from, c.start) << c.what;
        EXPECT_EQ(luck.decades[9].from, (LuckAge{c.start.years + 90, c.start.months})) << c.what;
    }
}

// The term counts the way the month pillar does: a birth in the term's own
// double hour keeps the old month pillar, and its forward distance is 0.
TEST_F(LuckPillarsTest, TermHourBelongsToTheMonthThatEnds) {
    DiagnosisResult r = run("3000/3/5", 3, "男");
    EXPECT_EQ(chart.getusi, 3);  // still the February record's month
    EXPECT_EQ(r.luck.distance, 0);
    r = run("3000/3/5", 4, "男");
    EXPECT_EQ(chart.getusi, 4);  // the March record's month
    EXPECT_EQ(r.luck.distance, 32 * 12 + 4);
}

TEST(LuckAge, ThreeDoubleHoursMakeAMonth) {
    // 1/3 of a month rounds down, 2/3 up; 35 / 3 = 11.67 makes a whole year.
    const struct {
        int distance;
        LuckAge age;
    } cases[] = {{0, {0, 0}}, {1, {0, 0}}, {2, {0, 1}}, {3, {0, 1}}, {4, {0, 1}}, {5, {0, 2}},
                 {34, {0, 11}}, {35, {1, 0}}, {36, {1, 0}}, {37, {1, 0}}, {360, {10, 0}}, {-3, {0, 0}}};
    for (const auto& c : cases) EXPECT_EQ(luckage(c.distance), c.age) << c.distance;
}

// Decades step from the month pillar across 癸亥 → 甲子 (and back); ten-god
// and stage are read for the day stem from the tables by hand.
TEST(LuckDecades, StepThroughTheCycleOfSixtyBothWays) {
    Treki reki(test::fixtureFolder("valid"));
    RecordingMessages shown;
    ASSERT_EQ(reki.loadreki(3000, shown), 0);
    Tmandata c;
    c.year = 3000;
    c.month = 3;
    c.day = 10;
    c.timeno = 0;
    c.nenkan = 7;  // 庚: yang year

    c.getukan = 9;  // 壬戌
    c.getusi = 11;
    c.nitikan = 1;  // 甲
    const LuckPillars forward = luckpillars(c, reki, "男", false, false);
    ASSERT_TRUE(forward.available);
    EXPECT_EQ(forward.direction, LuckDirection::Forward);
    const int fwd[10][4] = {
        {10, 12, 10, 1}, {1, 1, 1, 2}, {2, 2, 6, 3}, {3, 3, 2, 4}, {4, 4, 7, 5},
        {5, 5, 3, 6},    {6, 6, 8, 7}, {7, 7, 4, 8}, {8, 8, 9, 9}, {9, 9, 5, 10},
    };
    for (int i = 0; i < 10; ++i) {
        const LuckDecade& d = forward.decades[i];
        EXPECT_EQ((std::array<int, 4>{d.stem, d.branch, d.tengod, d.stage}),
                  (std::array<int, 4>{fwd[i][0], fwd[i][1], fwd[i][2], fwd[i][3]}))
            << "forward decade " << i + 1;
    }

    c.getukan = 2;  // 乙丑
    c.getusi = 2;
    c.nitikan = 3;  // 丙
    const LuckPillars backward = luckpillars(c, reki, "女", false, false);
    ASSERT_TRUE(backward.available);
    EXPECT_EQ(backward.direction, LuckDirection::Backward);
    const int bwd[10][4] = {
        {1, 1, 5, 11}, {10, 12, 9, 10}, {9, 11, 4, 9}, {8, 10, 8, 8}, {7, 9, 3, 7},
        {6, 8, 7, 6},  {5, 7, 2, 5},    {4, 6, 6, 4},  {3, 5, 1, 3},  {2, 4, 10, 2},
    };
    for (int i = 0; i < 10; ++i) {
        const LuckDecade& d = backward.decades[i];
        EXPECT_EQ((std::array<int, 4>{d.stem, d.branch, d.tengod, d.stage}),
                  (std::array<int, 4>{bwd[i][0], bwd[i][1], bwd[i][2], bwd[i][3]}))
            << "backward decade " << i + 1;
    }
}

// Births up to 1921: term days of the fixed tables, whole days only.
TEST_F(LuckPillarsTest, FixedTablePathCountsWholeDaysAndIsApproximate) {
    // 1909 (己酉, yin): July's month begins on the 8th, so a man born on July 7
    // goes back to June 6: 31 days = 124 months.
    DiagnosisResult r = run("1909/7/7", 6, "男");
    ASSERT_TRUE(r.luck.available);
    EXPECT_EQ(r.luck.direction, LuckDirection::Backward);
    EXPECT_EQ(r.luck.distance, 31 * 12);
    EXPECT_EQ(r.luck.start, (LuckAge{10, 4}));
    EXPECT_TRUE(r.luck.approximate);
    // The chart shows month 辛午 (stem and branch change on different days
    // there); the decades step from the branch's own month 庚午: 己巳, 戊辰.
    EXPECT_EQ(chart.getukan, 8);
    EXPECT_EQ(chart.getusi, 7);
    EXPECT_EQ(chart.nitikan, 5);  // 戊
    EXPECT_EQ(r.luck.decades[0], (LuckDecade{{10, 4}, 6, 6, 6, 4}));
    EXPECT_EQ(r.luck.decades[1], (LuckDecade{{20, 4}, 5, 5, 1, 3}));

    // A woman born on the term day itself (July 8, month 辛未) goes forward
    // to August 8: again 31 days.
    r = run("1909/7/8", 0, "女");
    ASSERT_TRUE(r.luck.available);
    EXPECT_EQ(r.luck.direction, LuckDirection::Forward);
    EXPECT_EQ(r.luck.distance, 31 * 12);
    EXPECT_EQ(chart.getukan, 8);
    EXPECT_EQ(chart.getusi, 8);
    EXPECT_EQ(chart.nitikan, 6);  // 己
    EXPECT_EQ(r.luck.decades[0], (LuckDecade{{10, 4}, 9, 9, 8, 1}));  // 壬申, 正財, 長生

    // Backward from a term day: distance 0.
    r = run("1909/7/8", 0, "男");
    EXPECT_EQ(r.luck.distance, 0);
    EXPECT_EQ(r.luck.start, (LuckAge{0, 0}));
}

TEST_F(LuckPillarsTest, UnknownTimeIsApproximate) {
    DiagnosisInput in;
    in.birth = "3000/3/5";
    in.sex = "男";
    in.time = "不明の場合";
    in.today = {3001, 1, 1};
    const DiagnosisResult r = diagnose(in, chart, reki, nullptr, shown);
    ASSERT_TRUE(r.completed);
    ASSERT_TRUE(r.luck.available);
    EXPECT_TRUE(r.luck.approximate);
    EXPECT_FALSE(run("3000/3/5", 4, "男").luck.approximate);
}

// Any other 性別 text still gives the chart (as a woman's) but no luck
// pillars, and the diagnosis shows no extra message for it.
TEST_F(LuckPillarsTest, SexOtherThanManOrWomanGivesNoLuckPillars) {
    for (const char* sex : {"male", "不明", "男性"}) {
        const DiagnosisResult r = run("3000/3/5", 4, sex);
        ASSERT_TRUE(r.completed) << sex;
        EXPECT_FALSE(r.luck.available) << sex;
        EXPECT_EQ(r.luck.message, "性別が「男」「女」のどちらでもないため、大運を出せません。") << sex;
        EXPECT_TRUE(r.messages.empty()) << sex;
        EXPECT_EQ(chart.sex, 'F') << sex;
    }
}

TEST_F(LuckPillarsTest, StoppedRunHasNoLuckPillars) {
    const DiagnosisResult r = run("3000/13/5", 4, "男");
    EXPECT_FALSE(r.completed);
    EXPECT_FALSE(r.luck.available);
}

}  // namespace
}  // namespace zevavir
