#include "cli/CheckCommand.h"

#include <cstdio>
#include <string>

#include <QCoreApplication>
#include <QDir>

#include "cli/CommandLine.h"
#include "cli/ProgramFolder.h"
#include "store/IntegrityCheck.h"

namespace zevavir::cli {

namespace {

const char* const kCheckUsage =
    "使い方: zevavir check [--home フォルダ]\n"
    "  すべてのテーブルを読んで壊れていないか調べ、テーブルごとに 1 行で結果を表示します。\n"
    "  壊れたテーブルがあれば終了コード 1、すべて正常なら 0 を返します。\n"
    "  --home  プログラムフォルダ（省略時は実行ファイルのフォルダ、インストール版では利用者のデータフォルダ）\n";

void print(std::FILE* out, const QString& text) { std::fprintf(out, "%s\n", text.toUtf8().constData()); }

}  // namespace

int runCheck(int argc, char** argv) {
    const CommandLine line = readCommandLine(argc, argv, {"--home"});
    if (const auto status = line.endsHere(kCheckUsage)) return *status;
    const auto home = line.options.find("--home");
    QCoreApplication app(argc, argv);
    const QString folder = QDir(commandFolders(home == line.options.end() ? std::string() : home->second).userData).absolutePath();
    bool allSound = true;
    for (const store::TableHealth& h : store::checkTables(folder)) {
        const QString name = h.table.displayName();
        switch (h.status) {
        case store::TableHealth::Status::Sound:
            print(stdout, QStringLiteral("正常: %1").arg(name));
            break;
        case store::TableHealth::Status::Missing:
            // A table not made yet is made at the next start; nothing is lost.
            print(stdout, QStringLiteral("まだありません: %1（次の起動で作られます）").arg(name));
            break;
        case store::TableHealth::Status::Damaged:
            allSound = false;
            print(stdout, QStringLiteral("壊れています: %1（%2）").arg(name, h.detail));
            break;
        case store::TableHealth::Status::Unreadable:
            allSound = false;
            print(stdout, QStringLiteral("読めません: %1（%2）").arg(name, h.detail));
            break;
        }
    }
    if (!allSound)
        print(stderr, QStringLiteral("壊れたテーブルは zevavir restore か設定画面の「バックアップ」の窓で、バックアップから元に戻せます（zevavir backups で一覧）。"));
    return allSound ? 0 : 1;
}

}  // namespace zevavir::cli
