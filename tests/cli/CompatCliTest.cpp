// `zevavir compat` run as a user would: the JSON of both sides' relations and
// the distance, the pair without a mansion, the two-page sheet, usage errors.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "CommandRun.h"
#include "MiniJson.h"

namespace zevavir {
namespace {

namespace fs = std::filesystem;
using test::Json;

using CompatRun = test::CommandRun;
using test::capture;

class CompatCli : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("zv-compat-cli-" + std::to_string(getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The program folder of the build (calendar files, seeds), settings of this test only.
    CompatRun compat(std::vector<std::string> args) {
        args.insert(args.begin(), "compat");
        return test::runZevavir(args, {{"XDG_CONFIG_HOME", dir_.string()}});
    }

    fs::path dir_;
};

const std::vector<std::string> kHanako = {"--a-birth", "1980/5/7", "--a-sex", "女", "--a-name", "山田花子"};

TEST_F(CompatCli, JsonGivesBothSidesAndTheDistance) {
    std::vector<std::string> args = kHanako;
    for (const char* a : {"--b-birth", "1978/11/23", "--b-sex", "男", "--b-name", "佐藤一郎", "--today", "2026/12/13", "--json"})
        args.push_back(a);
    const CompatRun r = compat(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = test::JsonParser::parse(r.out);
    // 1980/5/7: 庚辰, mansion 23 危; 1978/11/23: 己丑, mansion 11 軫. From 23 to 11 is
    // 16 steps along the ring without 20: A sees 友, B sees 衰 at 27 - 16 = 11, 中距離.
    EXPECT_EQ(j["a"]["dayPillar"]["text"].s, "庚辰");
    EXPECT_EQ(j["a"]["mansion"]["number"].n, 23);
    EXPECT_EQ(j["b"]["dayPillar"]["text"].s, "己丑");
    EXPECT_EQ(j["b"]["mansion"]["number"].n, 11);
    EXPECT_EQ(j["mansion"]["a"].s, "友");
    EXPECT_EQ(j["mansion"]["b"].s, "衰");
    EXPECT_EQ(j["mansion"]["distance"].s, "中距離");
    EXPECT_EQ(j["mansionReason"].kind, Json::Null);
    EXPECT_EQ(j["stems"].items.size(), 0u);    // 庚 and 己
    EXPECT_EQ(j["branches"].items.size(), 0u);  // 辰 and 丑
}

TEST_F(CompatCli, AClientWithoutAMansionGetsTheFourPillarsAndWhy) {
    std::vector<std::string> args = kHanako;
    // 1908/11/23: 壬午 — no mansion before 1912; 庚辰 and 壬午 have no relation either.
    for (const char* a : {"--b-birth", "1908/11/23", "--b-sex", "男", "--b-name", "古川", "--json"}) args.push_back(a);
    const CompatRun r = compat(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = test::JsonParser::parse(r.out);
    EXPECT_EQ(j["mansion"].kind, Json::Null);
    EXPECT_NE(j["mansionReason"].s.find("古川様は1912年より前"), std::string::npos) << j["mansionReason"].s;
    EXPECT_EQ(j["b"]["dayPillar"]["text"].s, "壬午");
    // The diagnosis's own "no compatibility" notice is not passed on.
    EXPECT_EQ(r.err.find("相性診断はできません"), std::string::npos) << r.err;

    // The summary carries the same reason and the day-pillar reading.
    args.pop_back();
    const CompatRun text = compat(args);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("二十七宿の相性は出せません"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("干合・支合・冲・害・刑のいずれもなし"), std::string::npos) << text.out;
}

TEST_F(CompatCli, WritesTheTwoPageSheet) {
    const fs::path out = dir_ / "相性.pdf";
    std::vector<std::string> args = kHanako;
    for (const std::string& a : std::vector<std::string>{"--b-birth", "1985/3/3", "--b-sex", "男", "--b-name",
                                "勅使河原アレクサンドラ・エリザベート花", "--json", "-o", out.string()})
        args.push_back(a);
    const CompatRun r = compat(args);
    ASSERT_EQ(r.status, 0) << r.err;
    int status = -1;
    const std::string info = capture("pdfinfo " + test::shellQuoted(out.string()), &status);
    ASSERT_EQ(status, 0);
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    EXPECT_NE(info.find("842 x 595 pts (A4)"), std::string::npos) << info;
    const std::string text = capture("pdftotext -layout " + test::shellQuoted(out.string()) + " -", &status);
    EXPECT_NE(text.find("相性診断表"), std::string::npos);
    EXPECT_NE(text.find("勅使河原アレクサンドラ・エリザベート花様"), std::string::npos) << text;
}

TEST_F(CompatCli, UsageErrorsWriteNothing) {
    const fs::path out = dir_ / "x.pdf";
    const std::vector<std::vector<std::string>> bad = {
        {"--a-birth", "1980/5/7", "--a-sex", "女", "-o", out.string()},                                   // no B
        {"--a-birth", "1980/5/7", "--b-birth", "1980/5/7", "--b-sex", "男", "-o", out.string()},          // no --a-sex
        {"--a-birth", "1980/5/7", "--a-sex", "女", "--b-birth", "1980/5/7", "--b-sex", "男", "--b-time", "ひる",
         "-o", out.string()},
        {"--a-birth", "1980/5/7", "--a-sex", "女", "--b-birth", "1980/5/7", "--b-sex", "男", "--colour", "red"},
    };
    for (const auto& args : bad) {
        const CompatRun r = compat(args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find("使い方"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(out));
    }
    const CompatRun stop = compat({"--a-birth", "1980/13/7", "--a-sex", "女", "--b-birth", "1980/5/7", "--b-sex", "男",
                             "-o", out.string()});
    EXPECT_EQ(stop.status, 1) << stop.err;
    EXPECT_NE(stop.err.find("相性は診断できませんでした"), std::string::npos) << stop.err;
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace zevavir
