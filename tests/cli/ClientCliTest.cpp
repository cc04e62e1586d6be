// `zevavir export` and `zevavir import` run as a user runs them, with the
// registers compared row by row through sqlite3.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zevavir {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string shellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') q.append("'\\''");
        else q.push_back(c);
    }
    return q + "'";
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ClientCli : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("zv-client-cli-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    Outcome run(const std::string& program, const std::vector<std::string>& args) {
        std::string cmd = shellQuote(program);
        for (const auto& a : args) cmd.append(" ").append(shellQuote(a));
        const fs::path out = root_ / "stdout.txt", err = root_ / "stderr.txt";
        cmd.append(" >").append(shellQuote(out.string())).append(" 2>").append(shellQuote(err.string()));
        const int st = std::system(cmd.c_str());
        Outcome r;
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        r.out = slurp(out);
        r.err = slurp(err);
        return r;
    }
    Outcome zevavir(const std::vector<std::string>& args) { return run(ZV_EXECUTABLE, args); }

    fs::path registerOf(const fs::path& home) { return home / "jinmei" / "人名DB.db"; }

    // Every row of a register, No first, each value as an SQL literal (so a
    // real 7.0 and an integer 7 differ).
    std::string dump(const fs::path& home) {
        const Outcome r = run("sqlite3", {"-cmd", ".mode quote", registerOf(home).string(),
                                      "SELECT * FROM 人名DB ORDER BY No"});
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out;
    }
    void sql(const fs::path& home, const std::string& statement) {
        const Outcome r = run("sqlite3", {registerOf(home).string(), statement});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path p = root_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

    // A register with gaps in No (a client deleted), empty and odd values and
    // memos over several lines.
    fs::path originalRegister() {
        const std::string header =
            "No,氏名,生年月日,時刻,性別,CLASS,日干,月干,年干,日１２運,月１２運,年１２運,年干通変,月干通変,時干通変,"
            "備考,RUNA,会社名,CODE,郵便,住所,TEL,FAX\r\n";
        const std::string rows =
            "1,髙橋①子,1959/5/7,09:00-11:00,女,4,大樹,太陽,山岳,帝旺,長生,墓,偏財,印綬,,"
            "\"一行目, カンマ\r\n\"\"引用\"\"の行\",7,株式会社～,007,100-0001,東京都,03-1234-5678,\r\n"
            "2,消える人,1960/1/1,,男,,,,,,,,,,,,0,,,,,,\r\n"
            "3,\"Ann \"\"Q\"\"\",1959/2/30,14時ごろ,男,,,,,,,,,,,\"LFの\n改行\",12.5,,,,,,\r\n"
            "5,,,,,,,,,,,,,,,,0,,,,,,\r\n"
            "9,ｱｲｳ,1912/1/1,不明の場合,M,8,,,,,,,,,,\"\",28,,,,,,\r\n";
        const fs::path seed = write("seed.csv", "\xEF\xBB\xBF" + header + rows);
        const fs::path home = root_ / "original";
        const Outcome r = zevavir({"import", "--home", home.string(), "--from", seed.string(), "--today", "2024/4/1"});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_NE(r.out.find("5 人を読み込みました"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("5 行目「生年月日」"), std::string::npos) << r.out;  // 2/30, warned only
        sql(home, "DELETE FROM 人名DB WHERE No = 2");
        return home;
    }

    fs::path root_;
};

TEST_F(ClientCli, ExportThenImportIntoAnEmptyFolderGivesTheSameRows) {
    const fs::path original = originalRegister();
    const std::string before = dump(original);
    ASSERT_NE(before.find("'髙橋①子'"), std::string::npos) << before;
    ASSERT_EQ(before.find("'消える人'"), std::string::npos);
    for (const char* encoding : {"utf-8", "cp932"}) {
        SCOPED_TRACE(encoding);
        const fs::path file = root_ / (std::string("clients-") + encoding + ".csv");
        const Outcome ex = zevavir({"export", "--home", original.string(), "--to", file.string(), "--encoding", encoding});
        ASSERT_EQ(ex.status, 0) << ex.err;
        EXPECT_NE(ex.out.find("4 人を"), std::string::npos) << ex.out;
        EXPECT_EQ(slurp(file).rfind("\xEF\xBB\xBF", 0) == 0, std::string(encoding) == "utf-8");

        const fs::path copy = root_ / (std::string("copy-") + encoding);  // does not exist yet
        const Outcome im = zevavir({"import", "--home", copy.string(), "--from", file.string()});
        ASSERT_EQ(im.status, 0) << im.out << im.err;
        EXPECT_EQ(dump(copy), before);

        // The next new client is numbered past the kept ones.
        sql(copy, "INSERT INTO 人名DB (氏名) VALUES ('次')");
        const Outcome next = run("sqlite3", {registerOf(copy).string(), "SELECT No FROM 人名DB WHERE 氏名 = '次'"});
        EXPECT_EQ(next.out, "10\n");
    }
}

TEST_F(ClientCli, NameTooLongImportsNothingAndNamesTheLine) {
    const fs::path target = originalRegister();
    const std::string before = dump(target);
    const fs::path file = write("long.csv",
                                "\xEF\xBB\xBF氏名,生年月日,性別\r\n山田,1959/5/7,女\r\nあいうえおかきくけ,1960/1/1,男\r\n");
    for (bool dryRun : {true, false}) {
        std::vector<std::string> args{"import", "--home", target.string(), "--from", file.string()};
        if (dryRun) args.push_back("--dry-run");
        const Outcome r = zevavir(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("何も読み込みませんでした"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("3 行目「氏名」"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("2 行目"), std::string::npos) << r.err;
        EXPECT_EQ(dump(target), before);
    }
}

TEST_F(ClientCli, IntoANonEmptyRegisterTheNewNumbersAreListed) {
    const fs::path target = originalRegister();  // No 1 3 5 9, sequence at 9
    const fs::path file = write("more.csv", "\xEF\xBB\xBFNo,氏名,生年月日,性別\r\n1,新,1970/3/3,女\r\n3,新2,1970/3/4,男\r\n");

    const Outcome dry = zevavir({"import", "--home", target.string(), "--from", file.string(), "--dry-run"});
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_NE(dry.out.find("確認のみ"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("2 行目: 1 → 10"), std::string::npos) << dry.out;
    EXPECT_EQ(dump(target).find("'新'"), std::string::npos);

    const Outcome r = zevavir({"import", "--home", target.string(), "--from", file.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("2 行目: 1 → 10"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("3 行目: 3 → 11"), std::string::npos) << r.out;
    const std::string after = dump(target);
    EXPECT_NE(after.find("10,'新','1970/3/3'"), std::string::npos) << after;
    EXPECT_NE(after.find("11,'新2'"), std::string::npos) << after;
}

TEST_F(ClientCli, WrongUseIsToldInJapanese) {
    EXPECT_EQ(zevavir({"export"}).status, 2);
    const Outcome enc = zevavir({"export", "--to", (root_ / "x.csv").string(), "--encoding", "latin1"});
    EXPECT_EQ(enc.status, 2);
    EXPECT_NE(enc.err.find("utf-8 か cp932"), std::string::npos) << enc.err;
    const Outcome missing = zevavir({"export", "--home", (root_ / "none").string(), "--to", (root_ / "x.csv").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("顧客の登録"), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(root_ / "x.csv"));
}

}  // namespace
}  // namespace zevavir
