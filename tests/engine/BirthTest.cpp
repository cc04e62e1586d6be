#include <gtest/gtest.h>

#include "engine/calendar/Birth.h"
#include "engine/calendar/BirthDate.h"
#include "engine/calendar/TimeText.h"

namespace zevavir {
namespace {

const CivilDate kToday{2024, 5, 7};

struct BadBirth {
    std::string text;
    std::optional<std::string> caption;
    std::string message;
};

// Shown in test listings instead of the struct's raw bytes.
void PrintTo(const BadBirth& b, std::ostream* os) { *os << '"' << b.text << '"'; }

class MalformedBirth : public testing::TestWithParam<BadBirth> {};

TEST_P(MalformedBirth, StopsWithItsMessageAndKeepsTheDate) {
    const BadBirth& c = GetParam();
    Tmandata chart;
    chart.sex = 'F';
    chart.year = 1900;
    chart.month = 3;
    chart.day = 4;
    RecordingMessages msgs;
    EXPECT_FALSE(setbirth(chart, c.text, kToday, msgs));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].caption, c.caption);
    EXPECT_EQ(msgs.shown[0].text, c.message);
    EXPECT_EQ(chart.year, 1900);
    EXPECT_EQ(chart.month, 3);
    EXPECT_EQ(chart.day, 4);
}

const std::string kHint = "生年月日を 1959/5/7 の形式で入力して下さい";

const std::string kDataWithHint = "\n" + kHint;

INSTANTIATE_TEST_SUITE_P(
    EveryCheck, MalformedBirth,
    testing::Values(
        BadBirth{"1959-5-7", std::nullopt, "生年月日データ異常 : 「1959-5-7」は日付として読めません。" + kDataWithHint},
        BadBirth{"abc", std::nullopt, "生年月日データ異常 : 「abc」は日付として読めません。" + kDataWithHint},
        BadBirth{"", "入力不足", "生年月日が入力されていません。" + kHint},
        BadBirth{"1959/5", "入力不足", kHint},
        BadBirth{"1959/13/7", "月のデータ異常", kHint},
        BadBirth{"1985/13/1", "月のデータ異常", kHint},
        BadBirth{"1959/0/7", "月のデータ異常", kHint},
        BadBirth{"1959/5/32", "日のデータ異常", kHint},
        BadBirth{"1959/5/0", "日のデータ異常", kHint},
        BadBirth{"1311/12/31", "万年暦制限", "万年暦が１３１２年より小さい年には対応していません"},
        // The year is the first four characters, whatever they are.
        BadBirth{"59/5/7", std::nullopt, "生年月日データ異常 : 59/5/5/7" + kDataWithHint},
        BadBirth{"19590/5/7", std::nullopt, "生年月日データ異常 : 19590/5/7" + kDataWithHint},
        BadBirth{"1959/x/7", std::nullopt, "生年月日データ異常 : 1959/x/7" + kDataWithHint},
        BadBirth{"1959/5/", std::nullopt, "生年月日データ異常 : 1959/5/" + kDataWithHint},
        BadBirth{"1959/5/7/", std::nullopt, "生年月日データ異常 : 1959/5/7/" + kDataWithHint},
        BadBirth{"1959/ 5/7", std::nullopt, "生年月日データ異常 : 1959/ 5/7" + kDataWithHint},
        BadBirth{"1959/99999999999/7", std::nullopt, "生年月日データ異常 : 1959/99999999999/7" + kDataWithHint},
        BadBirth{"年/5/7", std::nullopt, "生年月日データ異常 : 年/5//5/7" + kDataWithHint},
        // Days the month does not have, by the Gregorian rules of every year.
        BadBirth{"1959/2/29", "日のデータ異常",
                 "生年月日 1959/2/29 という日はありません（1959年2月は28日までです）。" + kDataWithHint},
        BadBirth{"2023/2/29", "日のデータ異常",
                 "生年月日 2023/2/29 という日はありません（2023年2月は28日までです）。" + kDataWithHint},
        BadBirth{"1900/2/29", "日のデータ異常",
                 "生年月日 1900/2/29 という日はありません（1900年2月は28日までです）。" + kDataWithHint},
        BadBirth{"1959/2/31", "日のデータ異常",
                 "生年月日 1959/2/31 という日はありません（1959年2月は28日までです）。" + kDataWithHint},
        BadBirth{"1959/4/31", "日のデータ異常",
                 "生年月日 1959/4/31 という日はありません（1959年4月は30日までです）。" + kDataWithHint},
        BadBirth{"1959/11/31", "日のデータ異常",
                 "生年月日 1959/11/31 という日はありません（1959年11月は30日までです）。" + kDataWithHint},
        // After today (2024/05/07): the message names the date taken as today.
        BadBirth{"2024/5/8", "生年月日の確認",
                 "生年月日 2024/5/8 は今日（2024/05/07）より後の日付です。パソコンの日付を確かめてください。"},
        BadBirth{"2030/1/1", "生年月日の確認",
                 "生年月日 2030/1/1 は今日（2024/05/07）より後の日付です。パソコンの日付を確かめてください。"},
        // Full-width digits and slash are read as half-width ones.
        BadBirth{"２０３０／１／１", "生年月日の確認",
                 "生年月日 2030/1/1 は今日（2024/05/07）より後の日付です。パソコンの日付を確かめてください。"}),
    [](const testing::TestParamInfo<BadBirth>& info) { return "text" + std::to_string(info.index); });

TEST(Birth, SexIsCheckedFirst) {
    Tmandata chart;  // sex not set
    RecordingMessages msgs;
    EXPECT_FALSE(setbirth(chart, "1959/5/7", kToday, msgs));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].caption, "入力不足");
    EXPECT_EQ(msgs.shown[0].text, "性別が指定されていません");
    EXPECT_EQ(chart.birthtext, "");
}

TEST(Birth, RefusedTextLeavesTheChartAsItWas) {
    Tmandata chart;
    chart.sex = 'M';
    RecordingMessages msgs;
    ASSERT_TRUE(setbirth(chart, "1959/5/7", kToday, msgs));
    EXPECT_FALSE(setbirth(chart, "1959/13/7", kToday, msgs));
    EXPECT_FALSE(setbirth(chart, "1959/2/29", kToday, msgs));
    EXPECT_EQ(chart.birthtext, "1959/5/7");
    EXPECT_EQ(chart.day, 7);
}

struct AgeCase {
    std::string birth;
    CivilDate today;
    int nensa, age;
};

TEST(Birth, AgesCountFullYearsOnToday) {
    const AgeCase cases[] = {
        {"1959/5/7", {2024, 5, 6}, 65, 64},
        {"1959/5/7", {2024, 5, 7}, 65, 65},
        {"1959/5/7", {2024, 4, 30}, 65, 64},
        {"1959/5/7", {2024, 6, 1}, 65, 65},
        {"1959/12/31", {2024, 12, 31}, 65, 65},
        {"2024/1/1", {2024, 1, 1}, 0, 0},
        {"2024/1/1", {2024, 12, 31}, 0, 0},
    };
    for (const auto& c : cases) {
        Tmandata chart;
        chart.sex = 'M';
        RecordingMessages msgs;
        ASSERT_TRUE(setbirth(chart, c.birth, c.today, msgs)) << c.birth;
        EXPECT_EQ(chart.nensa, c.nensa) << c.birth;
        EXPECT_EQ(chart.age, c.age) << c.birth << " on " << c.today.month << "/" << c.today.day;
    }
}

TEST(Birth, AcceptsTheFormAndSetsTheDate) {
    Tmandata chart;
    chart.sex = 'F';
    RecordingMessages msgs;
    ASSERT_TRUE(setbirth(chart, "1959/05/07", kToday, msgs));
    EXPECT_EQ(chart.birthtext, "1959/05/07");
    EXPECT_EQ(chart.year, 1959);
    EXPECT_EQ(chart.month, 5);
    EXPECT_EQ(chart.day, 7);
    // 29 February in leap years, century rule included; today itself.
    for (const char* leap : {"2024/2/29", "2000/2/29", "1600/2/29", "1912/2/29"}) {
        ASSERT_TRUE(setbirth(chart, leap, kToday, msgs)) << leap;
        EXPECT_EQ(chart.day, 29);
    }
    ASSERT_TRUE(setbirth(chart, "2024/5/7", kToday, msgs));
    // Full-width digits and slash, and spaces around, read as half-width.
    ASSERT_TRUE(setbirth(chart, "　１９５９／５／７ ", kToday, msgs));
    EXPECT_EQ(chart.birthtext, "1959/5/7");
    EXPECT_EQ(chart.year, 1959);
    EXPECT_EQ(chart.day, 7);
    ASSERT_TRUE(setbirth(chart, "1312/1/1", kToday, msgs));
    EXPECT_TRUE(msgs.shown.empty());
    setmmdd(chart);
    EXPECT_EQ(chart.mmdd, 101);
}

TEST(BirthDate, ReadingForOtherCallers) {
    const BirthDateReading ok = readBirthDate("１９８５／４／１２", kToday);
    ASSERT_TRUE(ok.ok);
    EXPECT_EQ(ok.text, "1985/4/12");
    EXPECT_EQ(ok.date, (CivilDate{1985, 4, 12}));
    const BirthDateReading bad = readBirthDate("1985/4/31", kToday);
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.caption, "日のデータ異常");
    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_EQ(daysInMonth(2100, 2), 28);
    EXPECT_EQ(daysInMonth(1959, 9), 30);
}

struct TimeCase {
    std::string text;
    TimeKind kind;
    int timeno;
};

TEST(TimeText, ItemsClockTimesAndUnknown) {
    const TimeCase cases[] = {
        {"23:00-01:00", TimeKind::Item, 0},
        {"21:00-23:00", TimeKind::Item, 11},
        {"12:30", TimeKind::Clock, 6},
        {"9:05", TimeKind::Clock, 5},
        {"09:05", TimeKind::Clock, 5},
        {"0:30", TimeKind::Clock, 0},
        {"23:00", TimeKind::Clock, 0},
        {"22:59", TimeKind::Clock, 11},
        {"1:00", TimeKind::Clock, 1},
        {"2:59", TimeKind::Clock, 1},
        {"3:00", TimeKind::Clock, 2},
        {"12時30分", TimeKind::Clock, 6},
        {"12時", TimeKind::Clock, 6},
        {"５時５分", TimeKind::Clock, 3},
        {"１２：３０", TimeKind::Clock, 6},
        {"", TimeKind::Unknown, 12},
        {"不明の場合", TimeKind::Unknown, 12},
        {"不明", TimeKind::Unknown, 12},
        {"abc", TimeKind::Unreadable, 12},
        {"24:00", TimeKind::Unreadable, 12},
        {"12:60", TimeKind::Unreadable, 12},
        {"12:3", TimeKind::Unreadable, 12},
        {"昼ごろ", TimeKind::Unreadable, 12},
        {"12時半", TimeKind::Unreadable, 12},
    };
    for (const auto& c : cases) {
        const TimeReading r = readTimeText(c.text);
        EXPECT_EQ(r.kind, c.kind) << c.text;
        EXPECT_EQ(r.timeno, c.timeno) << c.text;
    }
}

}  // namespace
}  // namespace zevavir
