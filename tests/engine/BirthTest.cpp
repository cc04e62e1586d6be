#include <gtest/gtest.h>

#include "engine/calendar/Birth.h"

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

INSTANTIATE_TEST_SUITE_P(
    EveryCheck, MalformedBirth,
    testing::Values(
        BadBirth{"1959-5-7", std::nullopt, "生年月日データ異常 : //"},
        BadBirth{"", std::nullopt, "生年月日データ異常 : //"},
        BadBirth{"1959/5", "入力不足", kHint},
        BadBirth{"1959/13/7", "月のデータ異常", kHint},
        BadBirth{"1959/0/7", "月のデータ異常", kHint},
        BadBirth{"1959/5/32", "日のデータ異常", kHint},
        BadBirth{"1959/5/0", "日のデータ異常", kHint},
        BadBirth{"1311/12/31", "万年暦制限", "万年暦が１３１２年より小さい年には対応していません"},
        // The year is the first four characters, whatever they are.
        BadBirth{"59/5/7", std::nullopt, "生年月日データ異常 : 59/5/5/7"},
        BadBirth{"1959/x/7", std::nullopt, "生年月日データ異常 : 1959/x/7"},
        BadBirth{"1959/5/", std::nullopt, "生年月日データ異常 : 1959/5/"},
        BadBirth{"1959/5/7/", std::nullopt, "生年月日データ異常 : 1959/5/7/"},
        BadBirth{"1959/ 5/7", std::nullopt, "生年月日データ異常 : 1959/ 5/7"},
        BadBirth{"1959/99999999999/7", std::nullopt, "生年月日データ異常 : 1959/99999999999/7"},
        // Full-width digits are characters, not bytes: the cut stays whole.
        BadBirth{"１９５９/5/7", std::nullopt, "生年月日データ異常 : １９５９/5/7"},
        BadBirth{"年/5/7", std::nullopt, "生年月日データ異常 : 年/5//5/7"}),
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

TEST(Birth, FailedTextAfterTheSlashCheckIsKept) {
    Tmandata chart;
    chart.sex = 'M';
    RecordingMessages msgs;
    EXPECT_FALSE(setbirth(chart, "1959/13/7", kToday, msgs));
    EXPECT_EQ(chart.birthtext, "1959/13/7");
    EXPECT_FALSE(setbirth(chart, "1959-5-7", kToday, msgs));
    EXPECT_EQ(chart.birthtext, "1959/13/7");  // refused before the text is taken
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
        {"2024/3/1", {2024, 1, 1}, 0, -1},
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
    // The day is not checked against the month's length.
    ASSERT_TRUE(setbirth(chart, "1959/2/31", kToday, msgs));
    EXPECT_EQ(chart.day, 31);
    ASSERT_TRUE(setbirth(chart, "1312/1/1", kToday, msgs));
    EXPECT_TRUE(msgs.shown.empty());
    setmmdd(chart);
    EXPECT_EQ(chart.mmdd, 101);
}

}  // namespace
}  // namespace zevavir
