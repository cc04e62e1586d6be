#include "cli/CompatCommand.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "cli/CommandLine.h"
#include "cli/DiagnoseCommand.h"
#include "cli/JsonWriter.h"
#include "cli/MansionSource.h"
#include "cli/ProgramFolder.h"
#include "engine/CompatibilityPair.h"
#include "engine/calendar/HourPillar.h"
#include "engine/calendar/TimeText.h"
#include "engine/calendar/manrekiu.h"
#include "reports/CompatibilitySheet.h"
#include "reports/PageOutput.h"
#include "screens/SettingsFile.h"
#include "store/CompatibilityTexts.h"
#include "store/TableFiles.h"

namespace zevavir::cli {
namespace {

const char* const kUsage =
    "使い方: zevavir compat --a-birth 生年月日 --a-sex 性別 [--a-time 時刻] [--a-name 氏名]\n"
    "        --b-birth 生年月日 --b-sex 性別 [--b-time 時刻] [--b-name 氏名]\n"
    "        [--today YYYY/MM/DD] [--home フォルダ] [--json] [-o 出力.pdf]\n"
    "  二人の相性（二十七宿の関係、日干・日支の関係、五行のバランス）を表示し、\n"
    "  -o を指定すると相性診断表 2 ページを PDF に書き出します。\n"
    "  --a-time, --b-time  時刻: 23:00-01:00, 01:00-03:00, ... 21:00-23:00, 不明の場合（省略時は不明）\n"
    "  --today             年齢を決める日（省略時は今日）\n"
    "  --json              結果を JSON で表示します\n";

int usageError(const std::string& why) {
    std::fprintf(stderr, "%s\n%s", why.c_str(), kUsage);
    return 2;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

std::string text(const QString& s) { return s.toStdString(); }

void clientJson(JsonWriter& j, const DiagnosisInput& input, const CompatibilityClient& c) {
    const ChartOverview& o = c.overview;
    const PillarView& day = o.pillars[kDayPillar];
    j.beginObject();
    j.key("name");
    j.value(input.name);
    j.key("birth");
    j.value(o.birthtext);
    j.key("sex");
    j.value(o.sex == 'M' ? "男" : "女");
    j.key("dayPillar");
    j.beginObject();
    j.key("stem");
    j.value(day.stem);
    j.key("branch");
    j.value(day.branch);
    j.key("text");
    j.value(std::string(stemname(day.stem)) + std::string(branchname(day.branch)));
    j.endObject();
    j.key("mansion");
    if (o.runa) {
        j.beginObject();
        j.key("number");
        j.value(o.runa);
        j.key("name");
        j.value(o.mansion);
        j.endObject();
    } else {
        j.null();
    }
    j.key("phases");
    j.beginObject();
    for (int p = 1; p <= 5; ++p) {
        j.key(phasename(p));
        j.value(o.phases[size_t(p)].power);
    }
    j.endObject();
    j.endObject();
}

std::string pairJson(const DiagnosisInput& a, const DiagnosisInput& b, const CompatibilityPair& pair) {
    const Compatibility& c = pair.relation;
    JsonWriter j;
    j.beginObject();
    j.key("a");
    clientJson(j, a, pair.clients[0]);
    j.key("b");
    clientJson(j, b, pair.clients[1]);
    j.key("mansion");
    if (c.mansion.available) {
        j.beginObject();
        j.key("a");
        j.value(relationName(c.mansion.aSeesB));
        j.key("b");
        j.value(relationName(c.mansion.bSeesA));
        j.key("distance");
        if (c.mansion.distance == MansionDistance::None)
            j.null();
        else
            j.value(distanceName(c.mansion.distance));
        j.key("steps");
        j.value(c.mansion.steps);
        j.endObject();
    } else {
        j.null();
    }
    j.key("mansionReason");
    if (c.mansion.available)
        j.null();
    else
        j.value(c.mansion.reason);
    j.key("stems");
    j.beginArray();
    for (std::string_view s : c.stems) j.value(s);
    j.endArray();
    j.key("branches");
    j.beginArray();
    for (BranchRelation r : c.branches.relations) j.value(branchRelationName(r));
    j.endArray();
    j.key("punishment");
    if (c.branches.punish == PunishKind::None)
        j.null();
    else
        j.value(punishKindName(c.branches.punish));
    j.endObject();
    return j.text();
}

std::string pairSummary(const CompatibilityPair& pair, const store::CompatibilityTexts& texts) {
    const ChartOverview& a = pair.clients[0].overview;
    const ChartOverview& b = pair.clients[1].overview;
    std::string out;
    for (size_t i = 0; i < 2; ++i) {
        const ChartOverview& o = pair.clients[i].overview;
        const PillarView& day = o.pillars[kDayPillar];
        out += std::string(i == 0 ? "A: " : "B: ") + (o.name.empty() ? "（氏名なし）" : o.name) + "  " + o.birthtext +
               "  日柱 " + std::string(stemname(day.stem)) + std::string(branchname(day.branch)) + "  宿 " +
               (o.runa ? std::string(o.mansion) : std::string("なし")) + "\n";
    }
    const Compatibility& c = pair.relation;
    for (size_t i = 0; i < 2; ++i) {
        const reports::RelationReading m =
            reports::mansionReading(i == 0 ? a : b, i == 0 ? b : a, c, i == 0, texts);
        if (!m.title.isEmpty()) out += "■" + text(m.title) + "\n" + text(m.text) + "\n";
    }
    if (!c.mansion.available) out += "■二十七宿の相性は出せません\n" + c.mansion.reason + "\n";
    for (const reports::RelationReading& r : reports::pillarReadings(a, b, c, texts))
        out += "■" + text(r.title) + "\n" + text(r.text) + "\n";
    return out;
}

}  // namespace

int runCompat(int argc, char** argv) {
    CommandLine line = readCommandLine(argc, argv,
                                       {"--a-birth", "--a-sex", "--a-time", "--a-name", "--b-birth", "--b-sex",
                                        "--b-time", "--b-name", "--today", "--home", "-o"},
                                       {"--json"});
    if (const auto status = line.endsHere(kUsage)) return *status;
    std::map<std::string, std::string>& opts = line.options;
    const bool json = line.has("--json");
    for (const char* side : {"--a-", "--b-"}) {
        const std::string p(side);
        if (!opts.count(p + "birth") || !opts.count(p + "sex"))
            return usageError(p + "birth と " + p + "sex を指定して下さい");
        if (!isSexText(opts[p + "sex"]))
            return usageError(p + "sex は 男 または 女 で指定して下さい: " + opts[p + "sex"]);
        if (readTimeText(opts[p + "time"]).kind == TimeKind::Unreadable)
            return usageError(p + "time は時刻の一覧の項目か時刻（12:30 など）で指定して下さい: " + opts[p + "time"]);
    }
    if (opts.count("-o") && opts["-o"].empty()) return usageError("-o に出力する PDF ファイルを指定して下さい");

    QDate today = QDate::currentDate();
    if (opts.count("--today")) {
        today = QDate::fromString(QString::fromStdString(opts["--today"]), QStringLiteral("yyyy/M/d"));
        if (!today.isValid()) return usageError("--today は YYYY/MM/DD で指定して下さい: " + opts["--today"]);
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const ProgramFolders folders = commandFolders(opts["--home"]);
    std::array<DiagnosisInput, 2> inputs;
    for (size_t i = 0; i < 2; ++i) {
        const std::string p = i == 0 ? "--a-" : "--b-";
        inputs[i].birth = opts[p + "birth"];
        inputs[i].sex = opts[p + "sex"];
        inputs[i].name = opts[p + "name"];
        inputs[i].time = opts[p + "time"];
        inputs[i].today = {today.year(), today.month(), today.day()};
    }
    Treki reki(folders.program.toStdString());
    // Without the mansion table the pair still gets its Four Pillars part.
    QString mansionProblem;
    auto mansions = openMansionSource(folders, mansionProblem);
    if (!mansions) std::fprintf(stderr, "%s\n", mansionProblem.toUtf8().constData());
    RecordingMessages messages;
    const CompatibilityPair pair = diagnosepair(inputs[0], inputs[1], reki, mansions.get(), messages);
    for (const Message& m : messages.shown) std::fprintf(stderr, "%s\n", m.text.c_str());
    if (!pair.completed) return fail(pair.failure);

    const QString problem = store::ensureTable(folders.userData, folders.program, store::compatibilityTextLocation());
    if (!problem.isEmpty()) std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
    const store::CompatibilityTexts texts = store::CompatibilityTexts::read(folders.userData);
    if (!texts.error().isEmpty()) std::fprintf(stderr, "%s\n", texts.error().toUtf8().constData());

    if (json)
        std::printf("%s\n", pairJson(inputs[0], inputs[1], pair).c_str());
    else
        std::fputs(pairSummary(pair, texts).c_str(), stdout);

    if (opts.count("-o")) {
        reports::CompatibilitySheet sheet;
        sheet.fill(pair.clients[0].overview, pair.clients[1].overview, pair.relation, texts,
                   readSettings(settingsFilePath()));
        const QString path = QFileInfo(QString::fromStdString(opts["-o"])).absoluteFilePath();
        try {
            reports::PdfRunOutput output(path, QStringLiteral("相性診断表"));
            for (const reports::ReportPage* page : sheet.pages()) output.print(*page, page->className());
            output.finish();
        } catch (const reports::OutputError& e) {
            return fail(text(e.message()));
        }
    }
    return 0;
}

}  // namespace zevavir::cli
