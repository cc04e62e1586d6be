// The zevavir command line: `zevavir <subcommand> [options]`.
#include <cstdio>
#include <string_view>

#include "app/Startup.h"
#include "cli/ChartSheetCommand.h"
#include "cli/DiagnoseCommand.h"
#include "cli/ReportCommands.h"

namespace {

struct Subcommand {
    std::string_view name;
    int (*run)(int argc, char** argv);  // argv[0] is the subcommand name
};

// One line per subcommand.
constexpr Subcommand kSubcommands[] = {
    {"diagnose", zevavir::cli::runDiagnose},
    {"booklet", zevavir::cli::runBooklet},
    {"sheets", zevavir::cli::runSheets},
    {"chart-sheet", zevavir::cli::runChartSheet},
};

void printUsage(std::FILE* out) {
    std::fputs("使い方: zevavir <サブコマンド> [オプション]\n"
               "サブコマンド:\n",
               out);
    for (const auto& s : kSubcommands) std::fprintf(out, "  %.*s\n", int(s.name.size()), s.name.data());
    std::fputs("例: zevavir diagnose --birth 1959/5/7 --sex 男 --json\n", out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) == "--home") return zevavir::runApplication(argc, argv);
    if (argc < 2) {
        printUsage(stdout);
        return 0;
    }
    const std::string_view name = argv[1];
    for (const auto& s : kSubcommands)
        if (s.name == name) return s.run(argc - 1, argv + 1);
    std::fprintf(stderr, "不明なサブコマンドです: %s\n", argv[1]);
    printUsage(stderr);
    return 2;
}
