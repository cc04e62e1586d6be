#include <gtest/gtest.h>

#include <filesystem>

#include "Fixtures.h"
#include "engine/calendar/manrekiu.h"

namespace zevavir {
namespace {

using test::fixtureFolder;

TEST(Reader, LoadsThreeYearsIntoTheirSlots) {
    Treki reki(fixtureFolder("valid"));
    RecordingMessages msgs;
    ASSERT_EQ(reki.loadreki(3000, msgs), 0);
    EXPECT_TRUE(msgs.shown.empty());

    EXPECT_EQ(reki.slot(1).eraname, "平成");
    EXPECT_EQ(reki.slot(2).eraname, "令和");  // the era letter R
    EXPECT_EQ(reki.slot(3).eraname, "昭和");
    EXPECT_EQ(reki.slot(2).erayear, 982);
    EXPECT_EQ(reki.slot(2).yearstem, 7);
    EXPECT_EQ(reki.slot(2).yearbranch, 9);
    EXPECT_EQ(reki.slot(1).yearstem, 6);
    EXPECT_EQ(reki.slot(1).yearbranch, 8);

    // "6-3:4:6:28" and "5-5:1/24-30,29"
    const RekiMonth& feb = reki.slot(2).months[2];
    EXPECT_EQ(feb.stem, 6);
    EXPECT_EQ(feb.branch, 3);
    EXPECT_EQ(feb.termday, 4);
    EXPECT_EQ(feb.termbranch, 6);
    EXPECT_EQ(feb.days, 28);
    const RekiDay& mar = reki.slot(2).days[3];
    EXPECT_EQ(mar.stem, 5);
    EXPECT_EQ(mar.branch, 5);
    EXPECT_EQ(mar.lunarmonth, 1);
    EXPECT_EQ(mar.lunarday, 24);
    EXPECT_EQ(mar.lunarlength, 30);
    EXPECT_EQ(mar.nextlength, 29);
    // The last pair of the file too ("4-1:5:1:31", "5-11:10/13-29,30" in 2999).
    EXPECT_EQ(reki.slot(1).months[12].stem, 4);
    EXPECT_EQ(reki.slot(1).months[12].termbranch, 1);
    EXPECT_EQ(reki.slot(1).days[12].branch, 11);
    EXPECT_EQ(reki.slot(1).days[12].nextlength, 30);
}

struct BadFile {
    int year;
    std::string message;  // "" + path + suffix for the file-level messages
    bool withPath = false;
};

// Shown in test listings instead of the struct's raw bytes.
void PrintTo(const BadFile& f, std::ostream* os) { *os << f.year << ".eto"; }

class MalformedFile : public testing::TestWithParam<BadFile> {};

TEST_P(MalformedFile, StopsWithItsMessage) {
    const BadFile& c = GetParam();
    Treki reki(fixtureFolder("malformed"));
    RecordingMessages msgs;
    EXPECT_EQ(reki.loadslot(2, c.year, msgs), -1);
    ASSERT_EQ(msgs.shown.size(), 1u);
    const std::string expected =
        c.withPath ? "万暦データファイル：" + reki.filepath(c.year) + c.message : c.message;
    EXPECT_EQ(msgs.shown[0].text, expected);
    EXPECT_FALSE(msgs.shown[0].caption.has_value());
}

// Each file is the valid 3000.eto with one line spoiled (March's lines for
// the month and day checks).
INSTANTIATE_TEST_SUITE_P(
    EveryCheck, MalformedFile,
    testing::Values(
        BadFile{3101, "年データ異常 年号 err： s"},  // lower-case era letter
        BadFile{3102, "年データ異常 区切１(:) err"},
        BadFile{3103, "年データ異常 区切干支(-) err"},
        BadFile{3104, "年データ異常 １０干 err： 11"},
        BadFile{3105, "年データ異常 １２支 err： 0"},
        BadFile{3124, "年データ異常 数値 err： X"},
        BadFile{3106, "7-45431月データ異常 区切１(:) err"},
        BadFile{3107, "74:5:4:31月データ異常 区切干支(-) err"},
        BadFile{3108, "0-4:5:4:31月データ異常 １０干 err： 0"},
        BadFile{3123, "a-4:5:4:31月データ異常 数値 err： a"},
        BadFile{3109, "7-13:5:4:31月データ異常 １２支 err： 13"},
        BadFile{3110, "7-4:5月データ異常 区切２(:) err"},
        BadFile{3111, "7-4:5:4月データ異常 数値 err： "},  // no third ':': empty hour
        BadFile{3112, "7-4:5:13:31月データ異常 月始め１２支 err： 13"},
        BadFile{3113, "日データ異常 区切１(:) err"},
        BadFile{3114, "日データ異常 区切干支(-) err"},
        BadFile{3115, "11-5:1/24-30,29 Yno : 2 日データ異常 １０干 err： 11"},
        BadFile{3116, "5-0:1/24-30,29Yno : 2日データ異常 １２支 err： 0"},
        BadFile{3117, "日データ異常 区切２(/) err"},
        BadFile{3118, "日データ異常 区切３(-) err"},
        BadFile{3119, "日データ異常 区切４(-) err"},
        BadFile{3120, " 行数異常 err： 26行（年の行と12か月分の月・日の行で25行のはず）", true},
        BadFile{3121, " 行数異常 err： 27行（年の行と12か月分の月・日の行で25行のはず）", true},
        BadFile{3122, " 行数異常 err： 23行（年の行と12か月分の月・日の行で25行のはず）", true},
        BadFile{3199, "not found ?", true}),
    [](const testing::TestParamInfo<BadFile>& info) { return "year" + std::to_string(info.param.year); });

TEST(Reader, AcceptsEveryEraLetter) {
    Treki reki(fixtureFolder("malformed"));
    RecordingMessages msgs;
    ASSERT_EQ(reki.loadslot(2, 3130, msgs), 0);
    EXPECT_EQ(reki.slot(2).eraname, "明治");
    EXPECT_EQ(reki.slot(2).erayear, 45);
    ASSERT_EQ(reki.loadslot(3, 3131, msgs), 0);
    EXPECT_EQ(reki.slot(3).eraname, "大正");
    EXPECT_TRUE(msgs.shown.empty());
}

TEST(Reader, NeedsTheYearBeforeAndTheYearAfter) {
    Treki reki(fixtureFolder("valid"));
    RecordingMessages msgs;
    EXPECT_EQ(reki.loadreki(2999, msgs), -1);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "万暦データファイル：" + reki.filepath(2998) + "not found ?");
    // The last year that has a file cannot be loaded either.
    msgs.shown.clear();
    EXPECT_EQ(reki.loadreki(3001, msgs), -1);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "万暦データファイル：" + reki.filepath(3002) + "not found ?");
}

TEST(Reader, FailedLoadLeavesEarlierSlotsInPlace) {
    Treki reki(fixtureFolder("valid"));
    RecordingMessages msgs;
    ASSERT_EQ(reki.loadreki(3000, msgs), 0);
    EXPECT_EQ(reki.loadreki(2999, msgs), -1);  // stops at slot 1 (2998 missing)
    EXPECT_EQ(reki.slot(2).erayear, 982);
    EXPECT_EQ(reki.slot(3).eraname, "昭和");
}

TEST(Reader, YearsUpTo1921LoadNoPreviousYear) {
    const auto empty = std::filesystem::temp_directory_path() / "zv-reader-empty";
    std::filesystem::create_directories(empty);
    Treki reki(empty.string());
    RecordingMessages msgs;
    EXPECT_EQ(reki.loadreki(1921, msgs), -1);
    EXPECT_EQ(reki.loadreki(1922, msgs), -1);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].text, "万暦データファイル：" + reki.filepath(1921) + "not found ?");
    EXPECT_EQ(msgs.shown[1].text, "万暦データファイル：" + reki.filepath(1921) + "not found ?");
}

TEST(Reader, RangeChecks) {
    for (int n : {1, 10}) EXPECT_EQ(Treki::checkkan(n), 0) << n;
    for (int n : {0, 11, -1}) EXPECT_EQ(Treki::checkkan(n), -1) << n;
    for (int n : {1, 12}) EXPECT_EQ(Treki::checksi(n), 0) << n;
    for (int n : {0, 13}) EXPECT_EQ(Treki::checksi(n), -1) << n;
}

}  // namespace
}  // namespace zevavir
