#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CommandRun.h"
#include "MiniJson.h"

namespace zevavir {
namespace {

namespace fs = std::filesystem;
using test::Json;
using test::JsonParser;

using CliRun = test::CommandRun;
using test::runZevavir;

bool validUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// A program folder of its own for each test, holding the made-up calendar
// years 2999..3001, so nothing is written into the sources.
class DiagnoseCli : public testing::Test {
protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() /
                ("zv-cli-home-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(home_);
        fs::create_directories(home_);
        for (const auto& f : fs::directory_iterator(std::string(ZV_ENGINE_FIXTURES) + "/valid"))
            fs::copy_file(f.path(), home_ / f.path().filename());
    }
    void TearDown() override { fs::remove_all(home_); }

    // Runs diagnose --json with the given options and parses what it prints.
    Json diagnoseJson(std::vector<std::string> args, int expectedStatus) {
        args.insert(args.begin(), "diagnose");
        // The made-up year 3000 lies after 2024: those tests name their own today.
        if (std::find(args.begin(), args.end(), "--today") == args.end())
            for (std::string extra : {"--today", "2024/7/7"}) args.push_back(extra);
        for (std::string extra : {"--json", "--print-year", "2024", "--home"})
            args.push_back(extra);
        args.push_back(home_.string());
        const CliRun r = runZevavir(args);
        EXPECT_EQ(r.status, expectedStatus) << r.out << r.err;
        EXPECT_TRUE(validUtf8(r.out));
        return JsonParser::parse(r.out);
    }

    fs::path home_;
};

TEST_F(DiagnoseCli, WorkedExampleAsJson) {
    const Json j = diagnoseJson({"--birth", "1909/7/7", "--sex", "男", "--time", "11:00-13:00",
                                 "--name", "山田 花子"},
                                0);
    EXPECT_EQ(j["nenkan"].n, 6);
    EXPECT_EQ(j["nensi"].n, 10);
    EXPECT_EQ(j["getukan"].n, 8);
    EXPECT_EQ(j["getusi"].n, 7);
    EXPECT_EQ(j["nitikan"].n, 5);
    EXPECT_EQ(j["nitisi"].n, 5);
    EXPECT_EQ(j["jikan"].n, 5);
    EXPECT_EQ(j["jisi"].n, 7);
    EXPECT_EQ(j["getuzokan"].n, 4);
    EXPECT_EQ(j["simei"].s, "山田 花子");
    EXPECT_EQ(j["sex"].s, "M");
    EXPECT_EQ(j["age"].n, 115);
    EXPECT_EQ(j["kakkyoku"].s, "従旺格");
    EXPECT_EQ(j["classno"].n, 4);
    EXPECT_TRUE(j["ok"].b);
    // Per-phase arrays, wood to water; the ranking as [phase, power] pairs.
    ASSERT_EQ(j["gokansu"].items.size(), 5u);
    EXPECT_EQ(j["gokansu"][2].n, 3);  // earth: 戊 戊 己
    EXPECT_EQ(j["goryoku"][2].n, 6);
    ASSERT_EQ(j["gojun"].items.size(), 5u);
    EXPECT_EQ(j["gojun"][0][0].n, 3);
    EXPECT_EQ(j["gojun"][0][1].n, 6);

    EXPECT_EQ(j["labels"]["name"].s, "山田 花子 1909/7/7  満115才");
    EXPECT_EQ(j["labels"]["kanlbl"].s, "戊戊辛己");
    EXPECT_EQ(j["labels"]["silbl"].s, "午辰午酉");
    EXPECT_EQ(j["labels"]["zokanlbl"].s, "(丁)");

    const Json& person = j["person"];
    EXPECT_EQ(person["時刻"].s, "11:00-13:00");  // the time was given
    EXPECT_FALSE(j["timeAssumed"].b);
    EXPECT_EQ(j["assumedTime"].kind, Json::Null);
    EXPECT_EQ(person["CLASS"].s, "4");
    EXPECT_EQ(person["日干"].s, "山岳");
    EXPECT_EQ(person["月干通変"].s, "開放-鋭敏");
    EXPECT_EQ(person["RUNA"].kind, Json::Number);

    // Five series of 36 points from the print year; 2024 is a 甲 year and
    // 甲 is 偏官 for a 戊 day: kind 1 gives 5.
    ASSERT_EQ(j["rhythm"].items.size(), 5u);
    for (const Json& series : j["rhythm"].items) ASSERT_EQ(series.items.size(), 36u);
    EXPECT_EQ(j["rhythm"][0][0][0].s, "115才");
    EXPECT_EQ(j["rhythm"][0][0][1].n, 5);
    EXPECT_EQ(j["rhythm"][0][35][0].s, "150才");
}

TEST_F(DiagnoseCli, FixedMethodDates) {
    struct Case { const char* birth; int nenkan, nensi, getukan, getusi, nitikan, nitisi; };
    const Case cases[] = {
        {"1909/7/8", 6, 10, 8, 8, 6, 6},
        {"1909/2/3", 5, 9, 2, 2, 1, 7},
        {"1909/2/4", 6, 10, 3, 3, 2, 8},
        {"1921/12/31", 8, 10, 7, 1, 5, 5},
    };
    for (const auto& c : cases) {
        const Json j = diagnoseJson({"--birth", c.birth, "--sex", "女", "--time", "23:00-01:00"}, 0);
        EXPECT_EQ(j["nenkan"].n, c.nenkan) << c.birth;
        EXPECT_EQ(j["nensi"].n, c.nensi) << c.birth;
        EXPECT_EQ(j["getukan"].n, c.getukan) << c.birth;
        EXPECT_EQ(j["getusi"].n, c.getusi) << c.birth;
        EXPECT_EQ(j["nitikan"].n, c.nitikan) << c.birth;
        EXPECT_EQ(j["nitisi"].n, c.nitisi) << c.birth;
        EXPECT_EQ(j["jisi"].n, 1) << c.birth;  // 子 hour of the same day
        EXPECT_EQ(j["sex"].s, "F");
    }
}

// The real calendar: 1985/4/12 is a 乙丑 (yin) year, so a woman goes forward,
// from the 巳 double hour to May 5 (term in 亥): 23 days and 6 double hours
// = 282 double hours = 94 months of age. Month 庚辰, day 辛巳 (甲戌旬).
TEST_F(DiagnoseCli, LuckYearlyPillarsAndVoidBranches) {
    for (const char* year : {"1984", "1985", "1986"})
        fs::copy_file(fs::path(ZV_CALENDAR_DATA) / (std::string(year) + ".eto"),
                      home_ / (std::string(year) + ".eto"));
    const Json j = diagnoseJson({"--birth", "1985/4/12", "--sex", "女", "--time", "09:00-11:00"}, 0);
    ASSERT_EQ(j["getukan"].n, 7);
    ASSERT_EQ(j["nitikan"].n, 8);
    const Json& luck = j["luck"];
    EXPECT_EQ(luck["direction"].s, "forward");
    EXPECT_EQ(luck["start"]["years"].n, 7);
    EXPECT_EQ(luck["start"]["months"].n, 10);
    EXPECT_FALSE(luck["approximate"].b);
    ASSERT_EQ(luck["decades"].items.size(), 10u);
    // 辛巳 比肩 長生 first, 庚寅 劫財 絶 last (for the day stem 辛).
    const long long first[] = {7, 10, 8, 6, 1, 1}, last[] = {97, 10, 7, 3, 6, 10};
    for (const auto& [i, want] : {std::pair{0, first}, std::pair{9, last}}) {
        const Json& d = luck["decades"][i];
        const long long got[] = {d["from"]["years"].n, d["from"]["months"].n, d["stem"].n,
                                 d["branch"].n,        d["tengod"].n,         d["stage"].n};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(got[k], want[k]) << "decade " << i << " field " << k;
    }
    // Ten years from the print year 2024 (甲辰, 正財 for 辛) to 2033 (癸丑, 食神).
    ASSERT_EQ(j["years"].items.size(), 10u);
    EXPECT_EQ(j["years"][0]["year"].n, 2024);
    EXPECT_EQ(j["years"][0]["stem"].n, 1);
    EXPECT_EQ(j["years"][0]["branch"].n, 5);
    EXPECT_EQ(j["years"][0]["tengod"].n, 8);
    EXPECT_EQ(j["years"][9]["year"].n, 2033);
    EXPECT_EQ(j["years"][9]["stem"].n, 10);
    EXPECT_EQ(j["years"][9]["branch"].n, 2);
    EXPECT_EQ(j["years"][9]["tengod"].n, 2);
    ASSERT_EQ(j["void"].items.size(), 2u);
    EXPECT_EQ(j["void"][0].n, 9);   // 申
    EXPECT_EQ(j["void"][1].n, 10);  // 酉
    EXPECT_TRUE(j["messages"].items.empty());
}

TEST_F(DiagnoseCli, LuckIsApproximateOrMissingWhenTheRunStopped) {
    // Fixed tables and an unknown time: approximate.
    Json j = diagnoseJson({"--birth", "1909/7/7", "--sex", "男", "--time", "11:00-13:00"}, 0);
    EXPECT_TRUE(j["luck"]["approximate"].b);
    EXPECT_EQ(j["luck"]["direction"].s, "backward");
    j = diagnoseJson({"--birth", "3000/3/5", "--sex", "女", "--today", "3001/1/1"}, 0);
    EXPECT_TRUE(j["luck"]["approximate"].b);

    // A stopped run has none of the three, and no extra message.
    j = diagnoseJson({"--birth", "1959/13/7", "--sex", "男"}, 1);
    EXPECT_EQ(j["luck"].kind, Json::Null);
    EXPECT_EQ(j["years"].kind, Json::Null);
    EXPECT_EQ(j["void"].kind, Json::Null);
    EXPECT_EQ(j["messages"].items.size(), 1u);
}

struct Stop {
    std::vector<std::string> args;
    const char* caption;  // nullptr: a plain message
    std::string text;
};

TEST_F(DiagnoseCli, UnknownTimeStaysUnknownAndSaysWhichHourWasAssumed) {
    for (const Json& j : {diagnoseJson({"--birth", "1909/7/7", "--sex", "男"}, 0),
                          diagnoseJson({"--birth", "1909/7/7", "--sex", "男", "--time", "不明の場合"}, 0)}) {
        EXPECT_EQ(j["person"]["時刻"].s, "不明の場合");
        EXPECT_TRUE(j["timeAssumed"].b);
        EXPECT_EQ(j["assumedTime"].s, "07:00-09:00");
        EXPECT_EQ(j["timeno"].n, 4);
    }
}

TEST_F(DiagnoseCli, ClockTimesAreReadAsTheirDoubleHour) {
    const Json j = diagnoseJson({"--birth", "1909/7/7", "--sex", "男", "--time", "12:30"}, 0);
    EXPECT_EQ(j["timeno"].n, 6);
    EXPECT_EQ(j["person"]["時刻"].s, "11:00-13:00");
    EXPECT_FALSE(j["timeAssumed"].b);
}

TEST_F(DiagnoseCli, ImpossibleAndFutureBirthDatesAreRefused) {
    const std::string hint = "\n生年月日を 1959/5/7 の形式で入力して下さい";
    const Stop stops[] = {
        {{"--birth", "1959/2/29", "--sex", "男"}, "日のデータ異常",
         "生年月日 1959/2/29 という日はありません（1959年2月は28日までです）。" + hint},
        {{"--birth", "1959/2/31", "--sex", "男"}, "日のデータ異常",
         "生年月日 1959/2/31 という日はありません（1959年2月は28日までです）。" + hint},
        {{"--birth", "1959/4/31", "--sex", "女", "--time", "11:00-13:00"}, "日のデータ異常",
         "生年月日 1959/4/31 という日はありません（1959年4月は30日までです）。" + hint},
        {{"--birth", "2023/2/29", "--sex", "男"}, "日のデータ異常",
         "生年月日 2023/2/29 という日はありません（2023年2月は28日までです）。" + hint},
        {{"--birth", "1900/2/29", "--sex", "男"}, "日のデータ異常",
         "生年月日 1900/2/29 という日はありません（1900年2月は28日までです）。" + hint},
        {{"--birth", "2050/1/1", "--sex", "男", "--today", "2024/6/1"}, "生年月日の確認",
         "生年月日 2050/1/1 は今日（2024/06/01）より後の日付です。パソコンの日付を確かめてください。"},
        {{"--birth", "2030/1/1", "--sex", "女"}, "生年月日の確認",
         "生年月日 2030/1/1 は今日（2024/07/07）より後の日付です。パソコンの日付を確かめてください。"},
        {{"--birth", "abc", "--sex", "女"}, nullptr, "生年月日データ異常 : 「abc」は日付として読めません。" + hint},
    };
    for (const auto& s : stops) {
        const Json j = diagnoseJson(s.args, 1);
        EXPECT_FALSE(j["ok"].b) << s.args[1];
        EXPECT_EQ(j["rhythm"].kind, Json::Null) << s.args[1];
        ASSERT_EQ(j["messages"].items.size(), 1u) << s.args[1];
        if (s.caption) {
            EXPECT_EQ(j["messages"][0]["caption"].s, s.caption) << s.args[1];
        }
        EXPECT_EQ(j["messages"][0]["text"].s, s.text) << s.args[1];
    }
    // Full-width digits are read; 29 February of a leap year is a real day.
    const Json wide = diagnoseJson({"--birth", "１９０９／７／７", "--sex", "男", "--time", "11:00-13:00"}, 0);
    EXPECT_EQ(wide["birthtext"].s, "1909/7/7");
    EXPECT_EQ(wide["classno"].n, 4);
}

TEST_F(DiagnoseCli, CalendarMethodFromTheProgramFolder) {
    // Made-up year 3000: March's term on the 5th in the 卯 double hour.
    Json j = diagnoseJson({"--birth", "3000/3/5", "--sex", "男", "--time", "05:00-07:00", "--today", "3001/1/1"}, 0);
    EXPECT_EQ(j["labels"]["kanlbl"].s, "癸壬己庚");
    EXPECT_EQ(j["labels"]["silbl"].s, "卯申寅申");
    j = diagnoseJson({"--birth", "3000/3/5", "--sex", "男", "--time", "07:00-09:00", "--today", "3001/1/1"}, 0);
    EXPECT_EQ(j["getukan"].n, 7);
    EXPECT_EQ(j["getusi"].n, 4);
    // February's spring term on the 4th in 巳: last year's pillar until then.
    j = diagnoseJson({"--birth", "3000/2/4", "--sex", "男", "--time", "09:00-11:00", "--today", "3001/1/1"}, 0);
    EXPECT_EQ(j["nenkan"].n, 6);
    EXPECT_EQ(j["nensi"].n, 8);
    j = diagnoseJson({"--birth", "3000/2/4", "--sex", "男", "--time", "11:00-13:00", "--today", "3001/1/1"}, 0);
    EXPECT_EQ(j["nenkan"].n, 7);
    EXPECT_EQ(j["nensi"].n, 9);
}

TEST_F(DiagnoseCli, StoppedRunsReportTheirMessage) {
    const std::string hint = "生年月日を 1959/5/7 の形式で入力して下さい";
    const Stop stops[] = {
        {{"--birth", "1959-5-7", "--sex", "男"}, nullptr,
         "生年月日データ異常 : 「1959-5-7」は日付として読めません。\n" + hint},
        {{"--birth", "", "--sex", "男"}, "入力不足", "生年月日が入力されていません。" + hint},
        {{"--birth", "1959/5", "--sex", "男"}, "入力不足", hint},
        {{"--birth", "1959/13/7", "--sex", "男"}, "月のデータ異常", hint},
        {{"--birth", "1959/5/32", "--sex", "男"}, "日のデータ異常", hint},
        {{"--birth", "1200/5/7", "--sex", "男"}, "万年暦制限", "万年暦が１３１２年より小さい年には対応していません"},
        {{"--birth", "59/5/7", "--sex", "男"}, nullptr, "生年月日データ異常 : 59/5/5/7\n" + hint},
        {{"--birth", "1959/5/x", "--sex", "男", "--time", "01:00-03:00"}, nullptr,
         "生年月日データ異常 : 1959/5/x\n" + hint},
        {{"--birth", "1922/1/1", "--sex", "男", "--time", "01:00-03:00"}, nullptr, ""},  // no 1921.eto
    };
    for (const auto& s : stops) {
        const Json j = diagnoseJson(s.args, 1);
        EXPECT_FALSE(j["ok"].b) << s.args[1];
        EXPECT_EQ(j["rhythm"].kind, Json::Null);
        ASSERT_FALSE(j["messages"].items.empty()) << s.args[1];
        const Json& m = j["messages"][0];
        if (s.caption) EXPECT_EQ(m["caption"].s, s.caption) << s.args[1];
        else EXPECT_EQ(m["caption"].kind, Json::Null) << s.args[1];
        if (!s.text.empty()) EXPECT_EQ(m["text"].s, s.text) << s.args[1];
        else EXPECT_EQ(m["text"].s, "万暦データファイル：" + (home_ / "1921.eto").string() + "not found ?");
    }
}

TEST_F(DiagnoseCli, MalformedCalendarFileStopsTheRun) {
    fs::copy_file(std::string(ZV_ENGINE_FIXTURES) + "/malformed/3108.eto", home_ / "3000.eto",
                  fs::copy_options::overwrite_existing);
    const Json j = diagnoseJson({"--birth", "3000/6/1", "--sex", "男", "--time", "01:00-03:00", "--today", "3001/1/1"}, 1);
    EXPECT_EQ(j["messages"][0]["text"].s, "0-4:5:4:31月データ異常 １０干 err： 0");
    EXPECT_EQ(j["nenkan"].n, 0);
}

TEST_F(DiagnoseCli, TextIsEscapedAndKeptValid) {
    const std::string name = std::string("a\"b\\c\nd\te") + "\x01" + "\xff" + "名";
    const Json j = diagnoseJson({"--birth", "1909/7/7", "--sex", "男", "--name", name}, 0);
    EXPECT_EQ(j["simei"].s, std::string("a\"b\\c\nd\te") + "\x01" + "\xEF\xBF\xBD" + "名");
}

TEST_F(DiagnoseCli, UsageErrors) {
    const std::vector<std::vector<std::string>> bad = {
        {"diagnose"},
        {"diagnose", "--birth", "1909/7/7"},
        {"diagnose", "--sex", "男"},
        {"diagnose", "--birth", "1909/7/7", "--sex", "男", "--colour", "red"},
        {"diagnose", "--birth", "1909/7/7", "--sex"},
        {"diagnose", "--birth", "1909/7/7", "--sex", "男", "--today", "2024-07-07"},
        {"diagnose", "--birth", "1909/7/7", "--sex", "男", "--time", "11:00-13:0"},
        {"diagnose", "--birth", "1909/7/7", "--sex", "男", "--print-year", "next"},
        {"diagnose", "--birth", "1909/7/7", "--sex", "男", "--time", "昼ごろ"},
        // The sex is exactly 男 or 女.
        {"diagnose", "--birth", "1909/7/7", "--sex", "M"},
        {"diagnose", "--birth", "1909/7/7", "--sex", "男性"},
        {"diagnose", "--birth", "1909/7/7", "--sex", " 男"},
        {"diagnose", "--birth", "1909/7/7", "--sex", ""},
        {"booklet", "--birth", "1909/7/7", "--sex", "M", "-o", "out.pdf"},
        {"booklet", "--birth", "1909/7/7", "--sex", "男", "--time", "昼ごろ", "-o", "out.pdf"},
        {"no-such-subcommand"},
    };
    for (const auto& args : bad) {
        const CliRun r = runZevavir(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_TRUE(r.out.empty()) << args.back();
        EXPECT_NE(r.err.find("使い方"), std::string::npos) << args.back();
    }
}

TEST_F(DiagnoseCli, ReadableSummary) {
    const CliRun r = runZevavir({"diagnose", "--birth", "1909/7/7", "--sex", "男", "--time",
                              "11:00-13:00", "--today=2024/7/7", "--home", home_.string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("干支: 戊戊辛己"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("格局: 従旺格"), std::string::npos) << r.out;
    const CliRun stop = runZevavir({"diagnose", "--birth", "1959/13/7", "--sex", "男", "--home", home_.string()});
    EXPECT_EQ(stop.status, 1);
    EXPECT_NE(stop.out.find("【月のデータ異常】"), std::string::npos) << stop.out;
}

}  // namespace
}  // namespace zevavir
