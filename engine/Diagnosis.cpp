#include "engine/Diagnosis.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/calendar/Birth.h"
#include "engine/calendar/FixedPillars.h"
#include "engine/calendar/HourPillar.h"
#include "engine/calendar/LuckPillars.h"
#include "engine/calendar/RekiPillars.h"
#include "engine/calendar/TimeText.h"
#include "engine/calendar/Relations.h"
#include "engine/calendar/manrekiu.h"
#include "engine/interpret/ChartClass.h"
#include "engine/interpret/Gogyo.h"
#include "engine/interpret/Kakkyoku.h"
#include "engine/interpret/Thoun.h"
#include "engine/interpret/Tinfo10.h"
#include "engine/interpret/Tinfo12.h"
#include "engine/interpret/Tinfohentu.h"

namespace zevavir {

namespace {

// Shows every message to the caller's sink and keeps it for the result.
class KeepingMessages : public Messages {
public:
    KeepingMessages(Messages& out, std::vector<Message>& kept) : out_(out), kept_(kept) {}
    void show(const std::string& text, const std::optional<std::string>& caption) override {
        kept_.push_back({caption, text});
        out_.show(text, caption);
    }

private:
    Messages& out_;
    std::vector<Message>& kept_;
};

// Reports effects when there is an observer.
DiagnosisObserver& observerOr(DiagnosisObserver* observer) {
    static DiagnosisObserver none;
    return observer ? *observer : none;
}

bool usesFixedMethod(int year) { return year <= 1921; }

void run(const DiagnosisInput& input, Tmandata& chart, Treki& reki, MansionLookup* mansions,
         Messages& messages, DiagnosisObserver& obs, DiagnosisResult& result) {
    // Step 2: sex.
    if (input.sex.empty()) {
        messages.show("性別が設定されていません。");
        return;
    }
    chart.sex = input.sex == "男" ? 'M' : 'F';

    // Step 3: the double hour. A list item or a clock time gives it; an
    // unknown time (or a stored text that names no time, after a message)
    // takes the conventional double hour, which the chart uses while 時刻
    // keeps saying "unknown".
    const TimeReading time = readTimeText(input.time);
    int timeno = time.timeno;
    if (time.kind == TimeKind::Unreadable)
        messages.show("時刻「" + input.time + "」は時刻として読めないため、時刻不明として診断します。");
    if (time.kind == TimeKind::Item || time.kind == TimeKind::Clock) {
        obs.timeSelected(timeno);
    } else {
        if (!setbirth(chart, input.birth, input.today, messages)) return;
        obs.birthShown(chart.birthtext);
        setmmdd(chart);
        fixeddatepillars(chart);  // the fixed-date month branch, whatever the year
        timeno = conventionalhour(chart.getusi, chart.nitikan) - 1;
        result.timeAssumed = true;
        result.assumedTime = std::string(kTimeItems.at(timeno));
        obs.timeAssumed(timeno);
    }

    // Step 4.
    chart.clear();
    // Step 5.
    chart.simei = input.name;
    chart.timeno = timeno;
    chart.timeassumed = result.timeAssumed;

    // Step 6.
    if (!setbirth(chart, input.birth, input.today, messages)) return;
    obs.birthShown(chart.birthtext);
    result.nameLabel = chart.simei + " " + chart.birthtext + "  満" + std::to_string(chart.age) + "才";
    obs.nameLabelShown(result.nameLabel);

    // Step 7.
    setmmdd(chart);

    // Step 8: the four pillars.
    if (usesFixedMethod(chart.year)) {
        fixeddatepillars(chart);
        hourpillar(chart, chart.nitikan);
    } else {
        if (reki.loadreki(chart.year, messages) != 0) return;
        rekipillars(chart, reki);
    }

    // Step 9: main hidden stems.
    chart.getuzokan = static_cast<uint8_t>(getuzokanof(chart.month, chart.day));
    chart.nitizokan = static_cast<uint8_t>(zokan(chart.nitisi)[0]);
    // Step 10: ten-gods relative to the day stem.
    chart.nenkanhentu = static_cast<uint8_t>(hentu(chart.nitikan, chart.nenkan));
    chart.getukanhentu = static_cast<uint8_t>(hentu(chart.nitikan, chart.getukan));
    chart.getuzokanhentu = static_cast<uint8_t>(hentu(chart.nitikan, chart.getuzokan));
    chart.nitizokanhentu = static_cast<uint8_t>(hentu(chart.nitikan, chart.nitizokan));
    // Step 11: twelve-stages of the day stem.
    chart.nenun = static_cast<uint8_t>(juniun(chart.nitikan, chart.nensi));
    chart.getuun = static_cast<uint8_t>(juniun(chart.nitikan, chart.getusi));
    chart.nitiun = static_cast<uint8_t>(juniun(chart.nitikan, chart.nitisi));
    // Steps 12, 13.
    setgogyo(chart);
    setkakkyoku(chart);

    // Step 14: the pillar labels, hour first.
    const Tinfo10& stems = tinfo10();
    const Tinfo12& branches = tinfo12();
    result.kanlbl.clear();
    for (int s : {chart.jikan, chart.nitikan, chart.getukan, chart.nenkan})
        result.kanlbl += stems.name(s);
    result.silbl.clear();
    for (int b : {chart.jisi, chart.nitisi, chart.getusi, chart.nensi})
        result.silbl += branches.name(b);
    result.zokanlbl = "(";
    result.zokanlbl += stems.name(chart.getuzokan);
    result.zokanlbl += ")";
    obs.pillarsShown(result.kanlbl, result.silbl, result.zokanlbl);

    // Step 15: the mansion; a missing date has shown its message and gives 0.
    chart.runa = mansions ? mansions->getruna(chart.year, chart.month, chart.day, messages) : 0;
    obs.mansionFound(chart.runa);

    // Step 16.
    setclass(chart);

    // Step 17: every value is looked up before the first is written, so a
    // range error leaves the person record without half the results.
    if (chart.classno < 1 || chart.classno > 8)
        throw std::out_of_range("区分 " + std::to_string(chart.classno) + " は 1〜8 の範囲外です");
    const Thoun& stages = thoun();
    const Tinfohentu& gods = tinfohentu();
    const std::pair<const char*, std::string> fields[] = {
        {"CLASS", std::to_string(chart.classno)},
        {"日干", std::string(stems.image(chart.nitikan))},
        {"月干", std::string(stems.image(chart.getukan))},
        {"年干", std::string(stems.image(chart.nenkan))},
        {"日１２運", std::string(stages.type(chart.nitiun))},
        {"月１２運", std::string(stages.type(chart.getuun))},
        {"年１２運", std::string(stages.type(chart.nenun))},
        {"年干通変", std::string(gods.nouryokutype(chart.nenkanhentu))},
        {"月干通変", std::string(gods.nouryokutype(chart.getukanhentu))},
        {"RUNA", std::to_string(chart.runa)},
    };
    for (const auto& [field, value] : fields) {
        result.personFields.emplace_back(field, value);
        obs.personField(field, value);
    }
    // Luck pillars from the same pillars and calendar; they show and write
    // nothing, so the driver's effects stay as they were.
    result.luck = luckpillars(chart, reki, input.sex, usesFixedMethod(chart.year), result.timeAssumed);
    result.completed = true;
}

}  // namespace

DiagnosisResult diagnose(const DiagnosisInput& input, Tmandata& chart, Treki& reki,
                         MansionLookup* mansions, Messages& messages,
                         DiagnosisObserver* observer) {
    DiagnosisResult result;
    KeepingMessages keeping(messages, result.messages);
    try {
        run(input, chart, reki, mansions, keeping, observerOr(observer), result);
    } catch (const std::out_of_range& e) {
        // A code outside a table: stop with a message instead of writing
        // anything more.
        keeping.show(std::string("診断を中止しました。値が表の範囲外です：") + e.what(),
                     std::string("範囲エラー"));
        result.completed = false;
    } catch (const std::exception& e) {
        // For instance a mansion table row that cannot be read.
        keeping.show(std::string("診断を中止しました：") + e.what(), std::string("エラー"));
        result.completed = false;
    }
    return result;
}

}  // namespace zevavir
