// The zevavir command line: `zevavir <subcommand> [options]`.
#include <sys/stat.h>

#include <cstdio>
#include <iterator>
#include <string_view>

#include "app/Startup.h"
#include "app/Version.h"
#include "cli/BackupCommands.h"
#include "cli/ClientCommands.h"
#include "cli/ChartSheetCommand.h"
#include "cli/CheckCommand.h"
#include "cli/CompatCommand.h"
#include "cli/DiagnoseCommand.h"
#include "cli/ReportCommands.h"
#include "cli/Usage.h"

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
    {"backup", zevavir::cli::runBackup},
    {"restore", zevavir::cli::runRestore},
    {"backups", zevavir::cli::runBackups},
    {"export", zevavir::cli::runExport},
    {"import", zevavir::cli::runImport},
    {"chart-sheet", zevavir::cli::runChartSheet},
    {"compat", zevavir::cli::runCompat},
    {"check", zevavir::cli::runCheck},
};

void printUsage(std::FILE* out) {
    std::string_view names[std::size(kSubcommands)];
    for (std::size_t i = 0; i < std::size(kSubcommands); ++i) names[i] = kSubcommands[i].name;
    zevavir::cli::printUsage(out, names);
}

}  // namespace

int main(int argc, char** argv) {
    // Tables, settings and written PDFs hold birth data and notes: whatever
    // this program creates is the owner's alone (files 0600, folders 0700).
    ::umask(077);
    if (argc < 2 || std::string_view(argv[1]) == "--home") return zevavir::runApplication(argc, argv);
    if (argc < 2) {
        printUsage(stdout);
        return 0;
    }
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h") {
        printUsage(stdout);
        return 0;
    }
    if (name == "--version") {
        std::printf("zevavir %s\n", ZEVAVIR_VERSION);
        return 0;
    }
    for (const auto& s : kSubcommands)
        if (s.name == name) return s.run(argc - 1, argv + 1);
    std::fprintf(stderr, "不明なサブコマンドです: %s\n", argv[1]);
    printUsage(stderr);
    return 2;
}
