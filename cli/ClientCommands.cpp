#include "cli/ClientCommands.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "cli/CommandLine.h"
#include "cli/ProgramFolder.h"
#include "screens/BackupSettings.h"
#include "store/ClientExport.h"
#include "store/ClientImport.h"
#include "store/PersonTable.h"
#include "store/StoreError.h"
#include "store/TableFiles.h"

namespace zevavir::cli {
namespace {

const char* const kExportUsage =
    "使い方: zevavir export --to 出力.csv [--encoding utf-8|cp932] [--home フォルダ]\n"
    "  顧客の登録をすべて CSV ファイルに書き出します（既定は BOM 付き UTF-8）。\n";
const char* const kImportUsage =
    "使い方: zevavir import --from 入力.csv [--dry-run] [--encoding utf-8|cp932] [--today YYYY/MM/DD]\n"
    "        [--home フォルダ]\n"
    "  CSV ファイルの顧客を登録に読み込みます。--dry-run は確認だけで何も書き込みません。\n"
    "  文字コードは BOM か内容から判断します。--encoding で指定もできます。\n";

using Options = std::map<std::string, std::string>;

void print(std::FILE* out, const QString& text) {
    std::fprintf(out, "%s\n", text.toUtf8().constData());
}

bool readEncoding(const Options& opts, const char* usage, std::optional<store::CsvEncoding>& encoding) {
    const auto it = opts.find("--encoding");
    if (it == opts.end())
        return true;
    encoding = store::encodingNamed(QString::fromStdString(it->second));
    if (!encoding) {
        std::fprintf(stderr, "--encoding は utf-8 か cp932 で指定して下さい: %s\n%s", it->second.c_str(), usage);
        return false;
    }
    return true;
}

// The folder holding the tables: --home DIR, the executable's folder, or the
// user's data folder of an installed program.
QString programFolder(const Options& opts) {
    const auto it = opts.find("--home");
    return QDir(commandFolders(it != opts.end() ? it->second : std::string()).userData).absolutePath();
}

// The path as given, taken relative to the folder the command was started in.
QString filePath(const std::string& given) {
    return QDir::current().absoluteFilePath(QString::fromStdString(given));
}

}  // namespace

int runExport(int argc, char** argv) {
    CommandLine line = readCommandLine(argc, argv, {"--to", "--encoding", "--home"});
    if (const auto status = line.endsHere(kExportUsage))
        return *status;
    Options& opts = line.options;
    if (!opts.count("--to")) {
        std::fprintf(stderr, "--to で書き出す CSV ファイルを指定して下さい\n%s", kExportUsage);
        return 2;
    }
    std::optional<store::CsvEncoding> encoding;
    if (!readEncoding(opts, kExportUsage, encoding))
        return 2;
    QCoreApplication app(argc, argv);
    const QString home = programFolder(opts);
    const QString to = filePath(opts["--to"]);
    try {
        if (!QFileInfo::exists(store::personLocation().path(home))) {
            print(stderr, QStringLiteral("フォルダ「%1」に顧客の登録（%2）がありません。")
                              .arg(home, store::personLocation().displayName()));
            return 1;
        }
        store::PersonTable table;
        table.openIn(home);
        const store::CsvEncoding chosen = encoding.value_or(store::CsvEncoding::Utf8);
        const int count = store::exportClients(table, to, chosen);
        print(stdout, QStringLiteral("%1 人を「%2」に書き出しました（%3）。").arg(count).arg(to, store::encodingLabel(chosen)));
    } catch (const store::StoreError& e) {
        print(stderr, e.message());
        return 1;
    }
    return 0;
}

int runImport(int argc, char** argv) {
    CommandLine line = readCommandLine(argc, argv, {"--from", "--encoding", "--home", "--today"}, {"--dry-run"});
    if (const auto status = line.endsHere(kImportUsage))
        return *status;
    Options& opts = line.options;
    if (!opts.count("--from")) {
        std::fprintf(stderr, "--from で読み込む CSV ファイルを指定して下さい\n%s", kImportUsage);
        return 2;
    }
    store::ImportOptions options;
    if (!readEncoding(opts, kImportUsage, options.encoding))
        return 2;
    options.dryRun = opts.count("--dry-run") > 0;
    options.today = QDate::currentDate();
    if (opts.count("--today")) {
        options.today = QDate::fromString(QString::fromStdString(opts["--today"]), QStringLiteral("yyyy/M/d"));
        if (!options.today.isValid()) {
            std::fprintf(stderr, "--today は YYYY/MM/DD で指定して下さい: %s\n", opts["--today"].c_str());
            return 2;
        }
    }
    QCoreApplication app(argc, argv);
    const QString home = programFolder(opts);
    store::ImportReport report;
    try {
        // An empty program folder gets its empty register, as at start-up.
        if (const QString problem = store::ensureTable(home, store::personLocation()); !problem.isEmpty()) {
            print(stderr, problem);
            return 1;
        }
        // The register as it was, kept before anything is written into it.
        if (!options.dryRun) {
            const store::BackupReport backup = backupBeforeChange(home, store::backupReason::beforeImport);
            if (!backup.ok()) {
                for (const QString& problem : backup.problems)
                    print(stderr, problem);
                print(stderr, QStringLiteral("バックアップができなかったため、読み込みを中止しました。"));
                return 1;
            }
        }
        store::PersonTable table;
        table.openIn(home);
        report = store::importClients(table, filePath(opts["--from"]), options);
    } catch (const store::StoreError& e) {
        print(stderr, e.message());
        return 1;
    }
    const QStringList lines = report.describe(options.dryRun);
    std::FILE* out = report.problems.isEmpty() ? stdout : stderr;
    for (const QString& line : lines)
        print(out, line);
    return report.problems.isEmpty() ? 0 : 1;
}

}  // namespace zevavir::cli
