/*
 * Runs three command-line subcommands: making a backup, restoring one copy, and listing the
 * copies. Each parses its arguments with readCommandLine, turns extra or missing words into an
 * error, and lets endsHere print the usage or the error and return before any Qt application
 * exists. It then resolves the program folder from --home, calls the store layer, and prints the
 * report one line per item, with problems on stderr. The exit status is 0 when the report or
 * result is ok and 1 otherwise.
 */
#include "cli/BackupCommands.h"

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "cli/CommandLine.h"
#include "cli/ProgramFolder.h"
#include "screens/BackupSettings.h"
#include "screens/SettingsFile.h"
#include "store/Backup.h"
#include "store/Restore.h"

namespace zevavir::cli {

namespace {

// Each usage text goes to endsHere for help and for argument errors.
const char* const kBackupUsage =
    "使い方: zevavir backup [--to フォルダ] [--home フォルダ]\n"
    "  前回のバックアップから変わったテーブルを写します。\n"
    "  --to    写す先（省略時はデータの横の backup フォルダ）\n"
    "  --home  プログラムフォルダ（省略時は実行ファイルのフォルダ、インストール版では利用者のデータフォルダ）\n";
const char* const kRestoreUsage =
    "使い方: zevavir restore ファイル [--home フォルダ]\n"
    "  バックアップの写しをテーブルに戻します（今の状態は先にバックアップします）。\n"
    "  ほかのプログラムがそのテーブルを開いている間は戻しません。\n"
    "  --home  プログラムフォルダ（省略時は実行ファイルのフォルダ、インストール版では利用者のデータフォルダ）\n";
const char* const kBackupsUsage =
    "使い方: zevavir backups [--home フォルダ]\n"
    "  バックアップの一覧（新しい順）を表示します。\n"
    "  --home  プログラムフォルダ（省略時は実行ファイルのフォルダ、インストール版では利用者のデータフォルダ）\n";

// The folder holding the tables: --home DIR, the executable's folder, or the
// user's data folder of an installed program.
QString programFolder(const CommandLine& a) {
    // Without --home an empty string is passed, and commandFolders picks the default folder; only
    // its userData is used.
    const auto it = a.options.find("--home");
    return QDir(commandFolders(it == a.options.end() ? std::string() : it->second).userData).absolutePath();
}

void print(std::FILE* out, const QString& text) { std::fprintf(out, "%s\n", text.toUtf8().constData()); }

// From 1 MiB up the size is shown in MB with one decimal, so 1572864 gives "1.5 MB". Below that it
// rounds up to whole KB: 1 byte or 1024 bytes give "1 KB", 1025 gives "2 KB" and 0 gives "0 KB".
QString sizeText(qint64 bytes) {
    if (bytes >= 1024 * 1024)
        return QString::number(bytes / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
    return QString::number((bytes + 1023) / 1024) + QStringLiteral(" KB");
}

}  // namespace

int runBackup(int argc, char** argv) {
    CommandLine a = readCommandLine(argc, argv, {"--to", "--home"}, {}, true);
    // The extra-words error is set only when parsing found none, so the first error is the one
    // reported.
    if (a.error.empty() && !a.words.empty())
        a.error = "余分な引数があります。";
    // endsHere yields a status when help was asked for or an error was found; otherwise the
    // command goes on.
    if (const auto status = a.endsHere(kBackupUsage))
        return *status;
    // The application object is created only once the arguments have been accepted.
    QCoreApplication app(argc, argv);
    const QString home = programFolder(a);
    const auto to = a.options.find("--to");
    // A relative --to is resolved against the current directory.
    const QString destination =
        to == a.options.end() ? store::backupFolder(home) : QDir(QString::fromStdString(to->second)).absolutePath();
    const store::BackupReport report = store::backupTables(home, destination, store::backupReason::manual,
                                                           readBackupPolicy(settingsFilePath()));
    for (const QString& copy : report.copied) print(stdout, QStringLiteral("写しました: %1").arg(copy));
    for (const QString& table : report.unchanged) print(stdout, QStringLiteral("変更なし: %1").arg(table));
    for (const QString& removed : report.removed) print(stdout, QStringLiteral("古い写しを消しました: %1").arg(removed));
    for (const QString& problem : report.problems) print(stderr, problem);
    // Nothing copied, nothing unchanged and no problems means no table was found in the folder.
    if (report.ok() && report.copied.isEmpty() && report.unchanged.isEmpty())
        print(stdout, QStringLiteral("バックアップするテーブルがありません（%1）。").arg(home));
    return report.ok() ? 0 : 1;
}

int runRestore(int argc, char** argv) {
    CommandLine a = readCommandLine(argc, argv, {"--home"}, {}, true);
    // The word count is not checked when help was asked for, so help still prints; otherwise
    // exactly one word is required.
    if (a.error.empty() && !a.help && a.words.size() != 1)
        a.error = a.words.empty() ? "戻すバックアップのファイルを指定してください。" : "戻すファイルは一つだけ指定してください。";
    if (const auto status = a.endsHere(kRestoreUsage))
        return *status;
    QCoreApplication app(argc, argv);
    // This is reached only with exactly one word, the backup file.
    const QString file = QFileInfo(QString::fromStdString(a.words.front())).absoluteFilePath();
    const store::RestoreResult result =
        store::restoreTable(programFolder(a), file, readBackupPolicy(settingsFilePath()));
    // restoreTable first backs up the current state, and those copies are listed before the result
    // message.
    for (const QString& copy : result.before.copied) print(stdout, QStringLiteral("今の状態を写しました: %1").arg(copy));
    print(result.ok ? stdout : stderr, result.message);
    return result.ok ? 0 : 1;
}

int runBackups(int argc, char** argv) {
    CommandLine a = readCommandLine(argc, argv, {"--home"}, {}, true);
    if (a.error.empty() && !a.words.empty())
        a.error = "余分な引数があります。";
    if (const auto status = a.endsHere(kBackupsUsage))
        return *status;
    QCoreApplication app(argc, argv);
    const QString folder = store::backupFolder(programFolder(a));
    const QList<store::BackupCopy> copies = store::listBackups(folder);
    if (copies.isEmpty()) {
        print(stdout, QStringLiteral("バックアップはまだありません（%1）。").arg(folder));
        return 0;
    }
    print(stdout, QStringLiteral("日時\tテーブル\t大きさ\t顧客数\tきっかけ\tファイル"));
    for (const store::BackupCopy& c : copies) {
        // A negative count is shown as "-".
        const int clients = store::clientCountOf(c.path);
        // The fields are tab-separated in the same order as the header line above.
        print(stdout, QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                          .arg(c.taken.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")), c.table.displayName(),
                               sizeText(c.size), clients < 0 ? QStringLiteral("-") : QString::number(clients),
                               c.reason.isEmpty() ? QStringLiteral("-") : c.reason, c.path));
    }
    return 0;
}

}  // namespace zevavir::cli
