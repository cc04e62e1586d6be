#include "cli/ChartSheetCommand.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/ProgramContext.h"
#include "cli/ClientOptions.h"
#include "cli/CommandLine.h"
#include "cli/MansionSource.h"
#include "cli/ProgramFolder.h"
#include "engine/Diagnosis.h"
#include "engine/calendar/manrekiu.h"
#include "reports/ChartSheet.h"
#include "reports/PageOutput.h"
#include "reports/ReportPages.h"
#include "screens/SettingsFile.h"

namespace zevavir::cli {
namespace {

const char* const kUsage =
    "使い方: zevavir chart-sheet --birth 生年月日 --sex 性別 [--time 時刻] [--name 氏名]\n"
    "        [--today YYYY/MM/DD] [--print-year YYYY] [--home フォルダ] -o 出力.pdf\n"
    "  命式表 1 ページを PDF に書き出します。\n"
    "  --time        時刻: 23:00-01:00, 01:00-03:00, ... 21:00-23:00, 不明の場合（省略時は不明）\n"
    "  --today       年齢と現在の大運を決める日（省略時は今日）\n"
    "  --print-year  流年の最初の年（省略時は今日の年）\n";

int usageError(const std::string& why) {
    std::fprintf(stderr, "%s\n%s", why.c_str(), kUsage);
    return 2;
}

int fail(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    return 1;
}

}  // namespace

int runChartSheet(int argc, char** argv) {
    CommandLine line = readCommandLine(
        argc, argv, {"--birth", "--sex", "--time", "--name", "--today", "--print-year", "--home", "-o"});
    if (const auto status = line.endsHere(kUsage)) return *status;
    std::map<std::string, std::string>& opts = line.options;
    if (!opts.count("-o") || opts["-o"].empty()) return usageError("-o で出力する PDF ファイルを指定して下さい");
    const std::optional<ClientOptions> client = readClientOptions(opts, kUsage);
    if (!client) return 2;

    // Pages only: Qt's offscreen platform unless the caller chose one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const ProgramFolders folders = commandFolders(opts["--home"]);
    ProgramContext context;
    context.programFolder = folders.program;
    context.userDataFolder = folders.userData;
    FixedClock clock(client->today);
    context.clock = &clock;
    context.printYear = client->printYear;
    context.settings = readSettings(settingsFilePath());

    Treki reki(folders.program.toStdString());
    // The chart stands without the mansion table: the sheet then shows no
    // mansion, and says why on stderr.
    QString mansionProblem;
    auto mansions = openMansionSource(folders, mansionProblem);
    if (!mansions) fail(mansionProblem);
    RecordingMessages messages;
    context.diagnosis = diagnose(client->input, context.chart, reki, mansions.get(), messages);
    for (const Message& m : messages.shown) std::fprintf(stderr, "%s\n", m.text.c_str());
    if (!context.diagnosis.completed) return fail(QStringLiteral("診断できませんでした。命式表は作られていません。"));

    reports::ReportPages pages;
    const QString path = QFileInfo(QString::fromStdString(opts["-o"])).absoluteFilePath();
    try {
        reports::PdfRunOutput output(path, QString::fromStdString(context.chart.simei) + QStringLiteral(" 命式表"));
        output.print(reports::prepareChartSheet(pages, context), reports::ChartSheet::kClassName);
        output.finish();
    } catch (const reports::OutputError& e) {
        return fail(e.message());
    }
    return 0;
}

}  // namespace zevavir::cli
