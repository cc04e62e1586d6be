// `zevavir chart-sheet` run as a user would: a one-page A4 landscape PDF for
// a good client, a clear message and no file for a bad one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "CommandRun.h"

namespace zevavir {
namespace {

namespace fs = std::filesystem;

using test::capture;
using test::CommandRun;

class ChartSheetCli : public testing::Test {
protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() /
                ("zv-chart-cli-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home_);
        fs::create_directories(home_);
        for (int year : {1958, 1959, 1960})
            fs::copy_file(fs::path(ZV_CALENDAR_DATA) / (std::to_string(year) + ".eto"),
                          home_ / (std::to_string(year) + ".eto"));
    }
    void TearDown() override { fs::remove_all(home_); }

    CommandRun chartSheet(std::vector<std::string> args) {
        args.insert(args.begin(), "chart-sheet");
        return test::runZevavir(args, {{"XDG_CONFIG_HOME", home_.string()}});
    }
    std::vector<std::string> client(const std::string& name, const fs::path& out) {
        return {"--birth", "1959/5/7", "--sex", "男", "--time", "11:00-13:00", "--name", name,
                "--today", "2024/4/1", "--home", home_.string(), "-o", out.string()};
    }

    fs::path home_;
};

TEST_F(ChartSheetCli, WritesOneA4LandscapePage) {
    for (const std::string name : {"", "長谷川左衛門之助太郎丸", "勅使河原アレクサンドラ・エリザベート花"}) {
        const fs::path out = home_ / "命式表.pdf";
        fs::remove(out);
        const CommandRun r = chartSheet(client(name, out));
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(fs::exists(out));
        // A chart is personal data: the owner's alone, whatever the umask.
        EXPECT_EQ(fs::status(out).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
        int status = -1;
        const std::string info = capture("pdfinfo " + test::shellQuoted(out.string()), &status);
        ASSERT_EQ(status, 0) << "pdfinfo (poppler-utils) could not read the file";
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        EXPECT_NE(info.find("842 x 595 pts (A4)"), std::string::npos) << info;
        // The page carries the client's chart as text.
        const std::string text = capture("pdftotext -layout " + test::shellQuoted(out.string()) + " -", &status);
        EXPECT_NE(text.find("命式表"), std::string::npos);
        EXPECT_NE(text.find(name + "様 1959/5/7 生まれの命式表"), std::string::npos) << text;
    }
}

TEST_F(ChartSheetCli, UsageErrorsWriteNothing) {
    const fs::path out = home_ / "x.pdf";
    const std::vector<std::vector<std::string>> bad = {
        {"--birth", "1959/5/7", "--sex", "男"},                                   // no -o
        {"--sex", "男", "-o", out.string()},                                      // no --birth
        {"--birth", "1959/5/7", "--sex", "男", "--time", "ひる", "-o", out.string()},  // names no time
        {"--birth", "1959/5/7", "--sex", "男", "--colour", "red", "-o", out.string()},
        {"--birth", "1959/5/7", "--sex", "男", "--today", "昨日", "-o", out.string()},
    };
    for (const auto& args : bad) {
        const CommandRun r = chartSheet(args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find("使い方"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(ChartSheetCli, FailedDiagnosisWritesNoFile) {
    const fs::path out = home_ / "x.pdf";
    // A date that is no date, and a year whose calendar file is missing.
    for (const std::string birth : {"1959/13/1", "1970/1/1"}) {
        const CommandRun r = chartSheet({"--birth", birth, "--sex", "女", "--home", home_.string(), "-o", out.string()});
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find("命式表は作られていません"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(out));
    }
}

}  // namespace
}  // namespace zevavir
