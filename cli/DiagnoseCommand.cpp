#include "cli/DiagnoseCommand.h"

#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "cli/ChartJson.h"
#include "cli/CommandLine.h"
#include "cli/MansionSource.h"
#include "cli/ProgramFolder.h"
#include "engine/Diagnosis.h"
#include "engine/calendar/TimeText.h"
#include "engine/calendar/TextCut.h"
#include "engine/calendar/manrekiu.h"

namespace zevavir::cli {

namespace {

const char* const kUsage =
    "使い方: zevavir diagnose --birth 生年月日 --sex 性別 [--time 時刻] [--name 氏名]\n"
    "        [--today YYYY/MM/DD] [--print-year YYYY] [--home フォルダ] [--json]\n"
    "  --birth       生年月日（例 1959/5/7）\n"
    "  --sex         性別: 男 または 女\n"
    "  --time        時刻: 23:00-01:00, 01:00-03:00, ... 21:00-23:00, 不明の場合（省略時は不明）\n"
    "                または時計の時刻（12:30、12時30分）\n"
    "  --name        氏名\n"
    "  --today       年齢を数える日（省略時は今日）\n"
    "  --print-year  運のリズムの開始年（省略時は今日の年）\n"
    "  --home        万年暦データ（YYYY.eto）とテーブルのあるプログラムフォルダ\n"
    "                （省略時は実行ファイルのフォルダ。インストール時は ~/.local/share/zevavir のテーブル）\n"
    "  --json        結果を JSON で出力\n";

int usageError(const std::string& why) {
    std::fprintf(stderr, "%s\n%s", why.c_str(), kUsage);
    return 2;
}

std::optional<CivilDate> parseDate(std::string_view text) {
    const auto s1 = text.find('/');
    const auto s2 = s1 == std::string_view::npos ? s1 : text.find('/', s1 + 1);
    if (s2 == std::string_view::npos) return std::nullopt;
    CivilDate d;
    if (!toInt(text.substr(0, s1), d.year) || !toInt(text.substr(s1 + 1, s2 - s1 - 1), d.month) ||
        !toInt(text.substr(s2 + 1), d.day))
        return std::nullopt;
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) return std::nullopt;
    return d;
}

CivilDate localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

}  // namespace

int runDiagnose(int argc, char** argv) {
    CommandLine line = readCommandLine(argc, argv,
                                       {"--birth", "--sex", "--time", "--name", "--today", "--print-year", "--home"},
                                       {"--json"});
    if (const auto status = line.endsHere(kUsage)) return *status;
    std::map<std::string, std::string>& opts = line.options;
    const bool json = line.has("--json");
    if (!opts.count("--birth")) return usageError("--birth を指定して下さい");
    if (!opts.count("--sex")) return usageError("--sex を指定して下さい");
    if (!isSexText(opts["--sex"])) return usageError("--sex は 男 または 女 で指定して下さい: " + opts["--sex"]);

    DiagnosisInput input;
    input.birth = opts["--birth"];
    input.sex = opts["--sex"];
    input.name = opts["--name"];
    input.time = opts["--time"];
    // A time that names no time would silently count as unknown; on the
    // command line that is more likely a typing slip.
    if (readTimeText(input.time).kind == TimeKind::Unreadable)
        return usageError("--time は時刻の一覧の項目か時計の時刻（12:30）で指定して下さい: " + input.time);

    input.today = localToday();
    if (opts.count("--today")) {
        const auto d = parseDate(opts["--today"]);
        if (!d) return usageError("--today は YYYY/MM/DD で指定して下さい: " + opts["--today"]);
        input.today = *d;
    }
    int printYear = input.today.year;
    if (opts.count("--print-year") && (!toInt(opts["--print-year"], printYear) || printYear < 1))
        return usageError("--print-year は西暦の年で指定して下さい: " + opts["--print-year"]);

    const ProgramFolders folders = commandFolders(opts["--home"]);
    Treki reki(folders.program.toStdString());
    QString mansionProblem;
    auto mansions = openMansionSource(folders, mansionProblem);
    // The chart alone needs no mansion table: without one the diagnosis
    // reports mansion 0 (the booklet, which prints the mansion, stops instead).
    if (!mansions) std::fprintf(stderr, "%s\n", qPrintable(mansionProblem));
    Tmandata chart;
    RecordingMessages messages;
    const DiagnosisResult result = diagnose(input, chart, reki, mansions.get(), messages);

    const std::string out = json ? chartJson(chart, result, printYear) : chartSummary(chart, result);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return result.completed ? 0 : 1;
}

}  // namespace zevavir::cli
