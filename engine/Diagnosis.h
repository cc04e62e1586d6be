#pragma once
// The one diagnosis: turns a client's register entry into a chart, phase by
// phase in a fixed order. The window and the command line both call
// diagnose(); nothing else computes a chart.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/MansionLookup.h"
#include "engine/Messages.h"
#include "engine/calendar/CivilDate.h"
#include "engine/calendar/LuckPillars.h"
#include "engine/calendar/Tmandata.h"

namespace zevavir {

class Treki;

struct DiagnosisInput {
    std::string name;        // 氏名, copied as it stands
    std::string birth;       // 生年月日 text, e.g. "1959/5/7"
    std::string sex;         // 性別 text: "男" -> 'M', other non-empty -> 'F'
    std::string time;        // 時刻 text: a time list item, a clock time
                             // ("12:30"), "不明の場合" or empty (see readTimeText)
    CivilDate today;         // for nensa and age
};

// The phases of a diagnosis, in the order they run. The caller puts the
// register row into edit state before the first and saves it after the
// last; a run that stops leaves exactly what the earlier phases did.
enum class DiagnosisPhase {
    Sex,           // 性別 -> 'M' or 'F'; stops when it is empty
    DoubleHour,    // the time list item, or the conventional hour of an unknown time
    FreshChart,    // the chart emptied, then name and double hour
    BirthDate,     // 生年月日 read, age counted, name label shown, month and day split
    Pillars,       // the four pillars, by the fixed tables or the calendar files
    Relations,     // hidden stems, ten-gods and twelve-stages from the day stem
    Strength,      // five-phase counts and powers
    Pattern,       // the chart pattern (格局)
    PillarLabels,  // stems, branches and the month's hidden stem shown
    Mansion,       // the lunar mansion of the birth date
    ChartClass,    // the class 1..8
    PersonWords,   // CLASS .. RUNA written to the person record
    LuckPillars,   // luck pillars from the same chart; nothing shown or written
};

// Name of a phase, for logs and test output ("double hour").
const char* phaseName(DiagnosisPhase phase);

// Effects on the person record and on the main window, each reported in the
// phase that makes it.
class DiagnosisObserver {
public:
    virtual ~DiagnosisObserver() = default;
    // DoubleHour: select this time list item (a given double hour).
    virtual void timeSelected(int /*timeno*/) {}
    // DoubleHour for an unknown time: the chart stands on this conventional
    // double hour; 時刻 keeps saying "unknown", and the window says the hour
    // was assumed.
    virtual void timeAssumed(int /*timeno*/) {}
    // DoubleHour (unknown time, before the conventional hour is worked out)
    // and BirthDate: the birth date control gets this text back.
    virtual void birthShown(const std::string& /*birthtext*/) {}
    // BirthDate: the `name` label.
    virtual void nameLabelShown(const std::string& /*label*/) {}
    // PillarLabels.
    virtual void pillarsShown(const std::string& /*kanlbl*/, const std::string& /*silbl*/,
                              const std::string& /*zokanlbl*/) {}
    // Mansion: the mansion number (0 when the date has no row).
    virtual void mansionFound(int /*runa*/) {}
    // PersonWords (CLASS .. RUNA, in order): a person record field and its
    // new text. 時刻 is never written: an unknown time stays unknown.
    virtual void personField(const std::string& /*field*/, const std::string& /*value*/) {}
};

struct DiagnosisResult {
    bool completed = false;
    std::optional<DiagnosisPhase> stoppedIn;                      // none when completed
    std::vector<Message> messages;                                // in the order shown
    bool timeAssumed = false;      // the time was unknown: the hour pillar
    std::string assumedTime;       // stands on this conventional list item
    std::string nameLabel, kanlbl, silbl, zokanlbl;               // as shown
    std::vector<std::pair<std::string, std::string>> personFields;  // every person write, in order
    LuckPillars luck;  // of a completed chart; none, with its reason, otherwise
};

// Runs every phase on `chart` (edit state before and the save after belong to
// the caller, which owns the person record). `mansions` may be null: then
// runa is 0 and no message is shown. Every message goes to `messages` as it
// happens and is also kept in the result.
DiagnosisResult diagnose(const DiagnosisInput& input, Tmandata& chart, Treki& reki,
                         MansionLookup* mansions, Messages& messages,
                         DiagnosisObserver* observer = nullptr);

}  // namespace zevavir
