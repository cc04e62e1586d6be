#include "cli/Usage.h"

#include <map>

namespace zevavir::cli {

namespace {

// One line per subcommand; a subcommand without a line here is still listed.
const std::map<std::string_view, std::string_view>& summaries() {
    static const std::map<std::string_view, std::string_view> lines{
        {"diagnose", "生年月日から命式を診断して表示します（窓なし）"},
        {"booklet", "鑑定書 24 ページを 1 つの PDF に書き出します"},
        {"sheets", "表紙とお符を 1 つの PDF に書き出します"},
        {"chart-sheet", "命式表 1 ページを PDF に書き出します"},
        {"compat", "二人の相性を診断し、相性診断表 2 ページを PDF に書き出します"},
        {"backup", "変更のあったテーブルをバックアップします"},
        {"backups", "バックアップの一覧を表示します"},
        {"restore", "バックアップからテーブルを元に戻します"},
        {"export", "顧客名簿を CSV ファイルに書き出します"},
        {"import", "CSV ファイルから顧客を名簿に読み込みます"},
        {"check", "すべてのテーブルが壊れていないか調べます"},
    };
    return lines;
}

}  // namespace

void printUsage(std::FILE* out, std::span<const std::string_view> names) {
    std::fputs("使い方: zevavir [--home フォルダ]          窓を開いてプログラムを起動します\n"
               "        zevavir <サブコマンド> [オプション]\n"
               "        zevavir --version                 バージョンを表示します\n"
               "        zevavir --help                    この説明を表示します\n"
               "サブコマンド:\n",
               out);
    for (const std::string_view name : names) {
        const auto line = summaries().find(name);
        std::fprintf(out, "  %-12.*s%.*s\n", int(name.size()), name.data(),
                     line == summaries().end() ? 0 : int(line->second.size()),
                     line == summaries().end() ? "" : line->second.data());
    }
    std::fputs("各サブコマンドのオプション: zevavir <サブコマンド> --help\n"
               "例: zevavir diagnose --birth 1959/5/7 --sex 男 --json\n",
               out);
}

}  // namespace zevavir::cli
