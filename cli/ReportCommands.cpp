#include "cli/ReportCommands.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <map>
#include <string>

#include "app/DispUnit1.h"
#include "app/ProgramContext.h"
#include "cli/MansionSource.h"
#include "cli/ClientOptions.h"
#include "cli/CommandLine.h"
#include "cli/ProgramFolder.h"
#include "engine/Diagnosis.h"
#include "engine/calendar/manrekiu.h"
#include "reports/BookletPdf.h"
#include "reports/MansionNote.h"
#include "reports/PageOutput.h"
#include "reports/PictureLoader.h"
#include "reports/ReportPages.h"
#include "screens/SettingsFile.h"
#include "store/ShippedTexts.h"
#include "store/StoreError.h"
#include "store/TableFiles.h"
#include "store/TextTable.h"

namespace zevavir::cli {
namespace {

const char* const kBookletUsage =
    "使い方: zevavir booklet --birth 生年月日 --sex 性別 [--time 時刻] [--name 氏名]\n"
    "        [--today YYYY/MM/DD] [--print-year YYYY] [--home フォルダ] -o 出力.pdf\n"
    "  鑑定書 24 ページを順に 1 つの PDF に書き出します。\n";
const char* const kSheetsUsage =
    "使い方: zevavir sheets [--home フォルダ] -o 出力.pdf\n"
    "  表紙とお符 3 枚を 1 つの PDF に書き出します。\n";

using Options = std::map<std::string, std::string>;

// The command line of a subcommand that writes a PDF: -o is required.
std::optional<int> readPdfCommand(int argc, char** argv, std::initializer_list<std::string_view> valued,
                                  const char* usage, Options& options) {
    CommandLine line = readCommandLine(argc, argv, valued);
    if (const auto status = line.endsHere(usage)) return status;
    if (!line.has("-o")) {
        std::fprintf(stderr, "-o で出力する PDF ファイルを指定して下さい\n%s", usage);
        return 2;
    }
    options = std::move(line.options);
    return std::nullopt;
}

// The window-less subcommands draw pages only: Qt's offscreen platform
// unless the caller chose one.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

int fail(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return 1;
}

// What a finished run tells the caller: nothing when the whole document was
// written; otherwise where it stopped and what was kept (exit 1).
int reportRun(const reports::PdfRunResult& run) {
    if (run.complete()) return 0;
    fail(run.stopReason);
    if (run.pages > 0)
        return fail(QStringLiteral("PDFは不完全です：%1で止まりました。それより前の %2 ページを %3 に保存しました。")
                        .arg(run.stoppedAt)
                        .arg(run.pages)
                        .arg(QDir::toNativeSeparators(run.fileName)));
    return fail(QStringLiteral("%1で止まったため、PDFファイルは作られていません。").arg(run.stoppedAt));
}

}  // namespace

int runBooklet(int argc, char** argv) {
    Options opts;
    if (const auto status = readPdfCommand(
            argc, argv, {"--birth", "--sex", "--time", "--name", "--today", "--print-year", "--home", "-o"},
            kBookletUsage, opts))
        return *status;
    const std::optional<ClientOptions> client = readClientOptions(opts, kBookletUsage);
    if (!client) return 2;
    const ProgramFolders folders = commandFolders(opts["--home"]);
    auto app = makeApplication(argc, argv);

    ProgramContext context;
    context.programFolder = folders.program;
    context.userDataFolder = folders.userData;
    FixedClock clock(client->today);
    context.clock = &clock;
    context.printYear = client->printYear;
    context.settings = readSettings(settingsFilePath());

    Treki reki(folders.program.toStdString());
    QString mansionProblem;
    auto mansions = openMansionSource(folders, mansionProblem);
    if (!mansions) {
        fail(mansionProblem);
        return fail(QStringLiteral("宿の表を開けないため診断できません。鑑定書は作られていません。"));
    }
    context.runa = mansions.get();
    RecordingMessages messages;
    const DiagnosisResult result = diagnose(client->input, context.chart, reki, mansions.get(), messages);
    for (const Message& m : messages.shown) std::fprintf(stderr, "%s\n", m.text.c_str());
    if (!result.completed) return fail(QStringLiteral("診断できませんでした。鑑定書は作られていません。"));
    context.diagnosis = result;
    if (context.chart.runa == 0)
        std::fprintf(stderr, "18ページ: %s\n", qPrintable(reports::noMansionNote(context.chart, mansions.get())));

    store::TextTable bunsyo, bunsyo2;
    try {
        for (const QString& problem : store::ensureTables(context.userDataFolder, context.programFolder)) fail(problem);
        // As the window's start-up does: unedited texts take this version's.
        const QString textUpdate = store::shippedTextMessage(
            {store::updateShippedTexts(context.userDataFolder, context.programFolder, store::textLocation()),
             store::updateShippedTexts(context.userDataFolder, context.programFolder, store::siblingTextLocation())});
        if (!textUpdate.isEmpty()) fail(textUpdate);
        bunsyo.openIn(context.userDataFolder, QStringLiteral("db"));
        bunsyo2.openIn(context.userDataFolder, QStringLiteral("db2"));
    } catch (const store::StoreError& e) {
        return fail(e.message());
    }
    context.bunsyo = &bunsyo;
    context.bunsyo2 = &bunsyo2;
    TDispSub disp(context);
    disp.setPillarLines(QString::fromStdString(result.kanlbl), QString::fromStdString(result.silbl));

    reports::ReportPages pages;
    pages.createAll();
    const QString outPath = QFileInfo(QString::fromStdString(opts["-o"])).absoluteFilePath();
    try {
        return reportRun(reports::writeBookletPdf(pages, context, disp, outPath));
    } catch (const reports::OutputError& e) {
        return fail(e.message());
    }
}

int runSheets(int argc, char** argv) {
    Options opts;
    if (const auto status = readPdfCommand(argc, argv, {"--home", "-o"}, kSheetsUsage, opts)) return *status;
    const ProgramFolders folders = commandFolders(opts["--home"]);
    auto app = makeApplication(argc, argv);
    ProgramContext context;
    context.programFolder = folders.program;
    context.userDataFolder = folders.userData;
    reports::ReportPages pages;
    pages.createAll();
    try {
        return reportRun(
            reports::writeSheetsPdf(pages, context, QFileInfo(QString::fromStdString(opts["-o"])).absoluteFilePath()));
    } catch (const reports::OutputError& e) {
        return fail(e.message());
    }
}

}  // namespace zevavir::cli
