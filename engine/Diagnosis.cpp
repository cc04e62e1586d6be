#include "engine/Diagnosis.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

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

// One run over the phases; each phase returns false when the run stops there
// (its message shown).
class DiagnosisRun {
public:
    DiagnosisRun(const DiagnosisInput& input, Tmandata& chart, Treki& reki, MansionLookup* mansions,
                 Messages& messages, DiagnosisObserver& obs, DiagnosisResult& result)
        : input_(input), chart_(chart), reki_(reki), mansions_(mansions), messages_(messages),
          obs_(obs), result_(result) {}

    void run() {
        using P = DiagnosisPhase;
        static constexpr std::pair<DiagnosisPhase, bool (DiagnosisRun::*)()> kPhases[] = {
            {P::Sex, &DiagnosisRun::settleSex},
            {P::DoubleHour, &DiagnosisRun::settleDoubleHour},
            {P::FreshChart, &DiagnosisRun::freshChart},
            {P::BirthDate, &DiagnosisRun::readBirthDate},
            {P::Pillars, &DiagnosisRun::setPillars},
            {P::Relations, &DiagnosisRun::setRelations},
            {P::Strength, &DiagnosisRun::weighStrength},
            {P::Pattern, &DiagnosisRun::findPattern},
            {P::PillarLabels, &DiagnosisRun::showPillarLabels},
            {P::Mansion, &DiagnosisRun::findMansion},
            {P::ChartClass, &DiagnosisRun::setChartClass},
            {P::PersonWords, &DiagnosisRun::writePersonWords},
            {P::LuckPillars, &DiagnosisRun::castLuckPillars},
        };
        for (const auto& [phase, act] : kPhases) {
            current_ = phase;
            if (!(this->*act)()) {
                result_.stoppedIn = phase;
                return;
            }
        }
        result_.completed = true;
    }

    DiagnosisPhase current() const { return current_; }

private:
    bool settleSex() {
        if (input_.sex.empty()) {
            messages_.show("性別が設定されていません。");
            return false;
        }
        chart_.sex = input_.sex == "男" ? 'M' : 'F';
        return true;
    }

    // A list item or a clock time gives the double hour; an unknown time (or
    // a stored text that names no time, after a message) takes the
    // conventional double hour of the fixed-date month branch and day stem,
    // whatever the year, which the chart uses while 時刻 keeps saying
    // "unknown".
    bool settleDoubleHour() {
        const TimeReading time = readTimeText(input_.time);
        timeno_ = time.timeno;
        if (time.kind == TimeKind::Unreadable)
            messages_.show("時刻「" + input_.time + "」は時刻として読めないため、時刻不明として診断します。");
        if (time.kind == TimeKind::Item || time.kind == TimeKind::Clock) {
            obs_.timeSelected(timeno_);
            return true;
        }
        if (!setbirth(chart_, input_.birth, input_.today, messages_)) return false;
        obs_.birthShown(chart_.birthtext);
        setmmdd(chart_);
        fixeddatepillars(chart_);
        timeno_ = conventionalhour(chart_.getusi, chart_.nitikan) - 1;
        result_.timeAssumed = true;
        result_.assumedTime = std::string(kTimeItems.at(timeno_));
        obs_.timeAssumed(timeno_);
        return true;
    }

    bool freshChart() {
        chart_.clear();
        chart_.simei = input_.name;
        chart_.timeno = timeno_;
        chart_.timeassumed = result_.timeAssumed;
        return true;
    }

    bool readBirthDate() {
        if (!setbirth(chart_, input_.birth, input_.today, messages_)) return false;
        obs_.birthShown(chart_.birthtext);
        result_.nameLabel =
            chart_.simei + " " + chart_.birthtext + "  満" + std::to_string(chart_.age) + "才";
        obs_.nameLabelShown(result_.nameLabel);
        setmmdd(chart_);
        return true;
    }

    bool setPillars() {
        if (usesFixedMethod(chart_.year)) {
            fixeddatepillars(chart_);
            hourpillar(chart_, chart_.nitikan);
            return true;
        }
        if (reki_.loadreki(chart_.year, messages_) != 0) return false;
        rekipillars(chart_, reki_);
        return true;
    }

    // Main hidden stems; ten-gods and twelve-stages relative to the day stem.
    bool setRelations() {
        Tmandata& c = chart_;
        c.getuzokan = static_cast<uint8_t>(getuzokanof(c.month, c.day));
        c.nitizokan = static_cast<uint8_t>(zokan(c.nitisi)[0]);
        c.nenkanhentu = static_cast<uint8_t>(hentu(c.nitikan, c.nenkan));
        c.getukanhentu = static_cast<uint8_t>(hentu(c.nitikan, c.getukan));
        c.getuzokanhentu = static_cast<uint8_t>(hentu(c.nitikan, c.getuzokan));
        c.nitizokanhentu = static_cast<uint8_t>(hentu(c.nitikan, c.nitizokan));
        c.nenun = static_cast<uint8_t>(juniun(c.nitikan, c.nensi));
        c.getuun = static_cast<uint8_t>(juniun(c.nitikan, c.getusi));
        c.nitiun = static_cast<uint8_t>(juniun(c.nitikan, c.nitisi));
        return true;
    }

    bool weighStrength() {
        setgogyo(chart_);
        return true;
    }

    bool findPattern() {
        setkakkyoku(chart_);
        return true;
    }

    // Hour first, as the main window lays the pillars out.
    bool showPillarLabels() {
        const Tinfo10& stems = tinfo10();
        const Tinfo12& branches = tinfo12();
        result_.kanlbl.clear();
        for (int s : {chart_.jikan, chart_.nitikan, chart_.getukan, chart_.nenkan})
            result_.kanlbl += stems.name(s);
        result_.silbl.clear();
        for (int b : {chart_.jisi, chart_.nitisi, chart_.getusi, chart_.nensi})
            result_.silbl += branches.name(b);
        result_.zokanlbl.clear();
        result_.zokanlbl += '(';
        result_.zokanlbl += stems.name(chart_.getuzokan);
        result_.zokanlbl += ')';
        obs_.pillarsShown(result_.kanlbl, result_.silbl, result_.zokanlbl);
        return true;
    }

    // A date without a row has shown its message and gives 0.
    bool findMansion() {
        chart_.runa =
            mansions_ ? mansions_->getruna(chart_.year, chart_.month, chart_.day, messages_) : 0;
        obs_.mansionFound(chart_.runa);
        return true;
    }

    bool setChartClass() {
        setclass(chart_);
        return true;
    }

    // Every value is looked up before the first is written, so a range error
    // leaves the person record without half the results.
    bool writePersonWords() {
        if (chart_.classno < 1 || chart_.classno > 8)
            throw std::out_of_range("区分 " + std::to_string(chart_.classno) + " は 1〜8 の範囲外です");
        const Tinfo10& stems = tinfo10();
        const Thoun& stages = thoun();
        const Tinfohentu& gods = tinfohentu();
        const std::pair<const char*, std::string> fields[] = {
            {"CLASS", std::to_string(chart_.classno)},
            {"日干", std::string(stems.image(chart_.nitikan))},
            {"月干", std::string(stems.image(chart_.getukan))},
            {"年干", std::string(stems.image(chart_.nenkan))},
            {"日１２運", std::string(stages.type(chart_.nitiun))},
            {"月１２運", std::string(stages.type(chart_.getuun))},
            {"年１２運", std::string(stages.type(chart_.nenun))},
            {"年干通変", std::string(gods.nouryokutype(chart_.nenkanhentu))},
            {"月干通変", std::string(gods.nouryokutype(chart_.getukanhentu))},
            {"RUNA", std::to_string(chart_.runa)},
        };
        for (const auto& [field, value] : fields) {
            result_.personFields.emplace_back(field, value);
            obs_.personField(field, value);
        }
        return true;
    }

    // From the same pillars and calendar; they show and write nothing, so the
    // other phases' effects stay as they were.
    bool castLuckPillars() {
        result_.luck =
            luckpillars(chart_, reki_, input_.sex, usesFixedMethod(chart_.year), result_.timeAssumed);
        return true;
    }

    const DiagnosisInput& input_;
    Tmandata& chart_;
    Treki& reki_;
    MansionLookup* mansions_;
    Messages& messages_;
    DiagnosisObserver& obs_;
    DiagnosisResult& result_;
    DiagnosisPhase current_ = DiagnosisPhase::Sex;
    int timeno_ = kUnknownTime;  // the double hour the chart takes
};

}  // namespace

DiagnosisResult diagnose(const DiagnosisInput& input, Tmandata& chart, Treki& reki,
                         MansionLookup* mansions, Messages& messages,
                         DiagnosisObserver* observer) {
    DiagnosisResult result;
    KeepingMessages keeping(messages, result.messages);
    DiagnosisRun run(input, chart, reki, mansions, keeping, observerOr(observer), result);
    try {
        run.run();
    } catch (const std::out_of_range& e) {
        // A code outside a table: stop with a message instead of writing
        // anything more.
        keeping.show(std::string("診断を中止しました。値が表の範囲外です：") + e.what(),
                     std::string("範囲エラー"));
        result.completed = false;
        result.stoppedIn = run.current();
    } catch (const std::exception& e) {
        // For instance a mansion table row that cannot be read.
        keeping.show(std::string("診断を中止しました：") + e.what(), std::string("エラー"));
        result.completed = false;
        result.stoppedIn = run.current();
    }
    return result;
}

const char* phaseName(DiagnosisPhase phase) {
    switch (phase) {
    case DiagnosisPhase::Sex: return "sex";
    case DiagnosisPhase::DoubleHour: return "double hour";
    case DiagnosisPhase::FreshChart: return "fresh chart";
    case DiagnosisPhase::BirthDate: return "birth date";
    case DiagnosisPhase::Pillars: return "pillars";
    case DiagnosisPhase::Relations: return "relations";
    case DiagnosisPhase::Strength: return "strength";
    case DiagnosisPhase::Pattern: return "pattern";
    case DiagnosisPhase::PillarLabels: return "pillar labels";
    case DiagnosisPhase::Mansion: return "mansion";
    case DiagnosisPhase::ChartClass: return "chart class";
    case DiagnosisPhase::PersonWords: return "person words";
    case DiagnosisPhase::LuckPillars: return "luck pillars";
    }
    return "?";
}

}  // namespace zevavir
