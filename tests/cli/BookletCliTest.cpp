// `zevavir booklet` as a user runs it: a file system that refuses the writes
// leaves no file and exit 1; a client without a mansion gets the reason on
// page 18; a mansion table that cannot be opened stops the booklet.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zevavir {
namespace {

namespace fs = std::filesystem;

struct CliResult {
    int status = -1;
    std::string err;
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The program folder the build laid out: calendar files, pictures and seeds.
fs::path builtProgramFolder() { return fs::path(ZV_EXECUTABLE).parent_path(); }

class BookletCli : public testing::Test {
protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() /
                ("zv-booklet-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(getpid()));
        fs::remove_all(home_);
        fs::create_directories(home_ / "out");
        // The shipped files are linked, not copied; the tables the run makes stay here.
        for (const auto& e : fs::directory_iterator(builtProgramFolder())) {
            const std::string name = e.path().filename().string();
            if (e.path().extension() == ".eto" || name == "bmp" || name == "BTN" || name == "seed")
                fs::create_symlink(e.path(), home_ / name);
        }
    }
    void TearDown() override { fs::remove_all(home_); }

    // Runs the executable with its stderr in a file; `fileSizeLimit` > 0 caps
    // every file the child writes (SIGXFSZ ignored, so writes fail with EFBIG).
    CliResult run(std::vector<std::string> args, rlim_t fileSizeLimit = 0) {
        const fs::path errFile = home_ / "stderr.txt";
        const pid_t pid = fork();
        if (pid == 0) {
            const int fd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd, 2);
            setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            if (fileSizeLimit > 0) {
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = fileSizeLimit;
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::vector<std::string> all{ZV_EXECUTABLE, "booklet"};
            all.insert(all.end(), args.begin(), args.end());
            for (std::string extra : {std::string("--today"), std::string("2024/7/7"), std::string("--home"), home_.string()})
                all.push_back(extra);
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        CliResult r;
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.err = readFile(errFile);
        return r;
    }

    std::string pdfText(const fs::path& pdf, int page) {
        const fs::path txt = home_ / "page.txt";
        const std::string cmd = "pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                pdf.string() + "' '" + txt.string() + "'";
        if (std::system(cmd.c_str()) != 0) return "<pdftotext failed>";
        std::string text = readFile(txt);
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    }

    fs::path home_;
};

TEST_F(BookletCli, FullFileSystemExitsOneAndLeavesNoFile) {
    const fs::path out = home_ / "out" / "booklet.pdf";
    // First a run without the cap, so the tables exist and only the PDF is refused.
    ASSERT_EQ(run({"--birth", "1960/7/7", "--sex", "男", "--name", "山田花子", "-o", (home_ / "first.pdf").string()}).status, 0);
    const CliResult r = run({"--birth", "1960/7/7", "--sex", "男", "--name", "山田花子", "-o", out.string()}, 64 * 1024);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_TRUE(fs::is_empty(home_ / "out")) << "a temporary file was left beside the target";
    EXPECT_NE(r.err.find(out.string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ファイルの大きさが上限を超えました"), std::string::npos) << r.err;
}

TEST_F(BookletCli, ClientWithoutMansionGetsTheReasonOnPage18) {
    const fs::path out = home_ / "out" / "booklet.pdf";
    const CliResult r = run({"--birth", "1909/7/7", "--sex", "男", "--name", "古川一郎", "-o", out.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("18ページ: お生まれの日（1909年7月7日）"), std::string::npos) << r.err;
    const std::string page18 = pdfText(out, 18);
    EXPECT_NE(page18.find("宿の暦が始まる1912年1月1日より前"), std::string::npos) << page18;
    EXPECT_EQ(page18.find("《宿曜経の二十七宿の盤》"), std::string::npos) << page18;
}

TEST_F(BookletCli, DamagedMansionTableStopsTheBooklet) {
    fs::create_directories(home_ / "runa");
    std::ofstream(home_ / "runa" / "RUNANO.DB") << std::string(4096, 'x');
    const fs::path out = home_ / "out" / "booklet.pdf";
    const CliResult r = run({"--birth", "1960/7/7", "--sex", "男", "-o", out.string()});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_NE(r.err.find("runa/RUNANO.DB"), std::string::npos) << r.err;
}

TEST_F(BookletCli, StoppedRunKeepsAFinishedPdfAndSaysWhere) {
    const fs::path bmp = home_ / "bmp-copy";
    fs::remove(home_ / "bmp");
    fs::copy(builtProgramFolder() / "bmp", bmp, fs::copy_options::recursive);
    fs::rename(bmp, home_ / "bmp");
    // 1960/7/7's mansion board goes missing.
    for (const auto& e : fs::directory_iterator(home_ / "bmp"))
        if (e.path().filename().string().rfind("QR27-", 0) == 0) fs::remove(e.path());
    const fs::path out = home_ / "out" / "booklet.pdf";
    const CliResult r = run({"--birth", "1960/7/7", "--sex", "男", "-o", out.string()});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("18ページで止まりました。それより前の 17 ページを"), std::string::npos) << r.err;
    ASSERT_TRUE(fs::exists(out));
    const std::string info = [&] {
        const fs::path txt = home_ / "info.txt";
        std::system(("pdfinfo '" + out.string() + "' > '" + txt.string() + "' 2>&1").c_str());
        return readFile(txt);
    }();
    EXPECT_NE(info.find("Pages:           17"), std::string::npos) << info;
    EXPECT_EQ(info.find("rror"), std::string::npos) << info;
}

}  // namespace
}  // namespace zevavir
