#pragma once
// The one diagnosis: turns a client's register entry into a chart, in the fixed
// order of the driver. The window and the command line both call diagnose();
// nothing else computes a chart.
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

// Effects on the person record and on the main window, each reported at the
// step where the driver makes it, so a run that stops leaves exactly what the
// earlier steps did.
class DiagnosisObserver {
public:
    virtual ~DiagnosisObserver() = default;
    // Step 3: select this time list item (a given double hour).
    virtual void timeSelected(int /*timeno*/) {}
    // Step 3 for an unknown time: the chart stands on this conventional
    // double hour; 時刻 keeps saying "unknown", and the window says the hour
    // was assumed.
    virtual void timeAssumed(int /*timeno*/) {}
    // Steps 3.2 and 6: the birth date control gets this text back.
    virtual void birthShown(const std::string& /*birthtext*/) {}
    // Step 6: the `name` label.
    virtual void nameLabelShown(const std::string& /*label*/) {}
    // Step 14: the pillar labels.
    virtual void pillarsShown(const std::string& /*kanlbl*/, const std::string& /*silbl*/,
                              const std::string& /*zokanlbl*/) {}
    // Step 15: the mansion number (0 when the date has no row).
    virtual void mansionFound(int /*runa*/) {}
    // Step 17 (CLASS .. RUNA, in order): a person record field and its new
    // text. 時刻 is never written: an unknown time stays unknown.
    virtual void personField(const std::string& /*field*/, const std::string& /*value*/) {}
};

struct DiagnosisResult {
    bool completed = false;
    std::vector<Message> messages;                                // in the order shown
    bool timeAssumed = false;      // the time was unknown: the hour pillar
    std::string assumedTime;       // stands on this conventional list item
    std::string nameLabel, kanlbl, silbl, zokanlbl;               // as shown
    std::vector<std::pair<std::string, std::string>> personFields;  // every person write, in order
    LuckPillars luck;  // of a completed chart; none, with its reason, otherwise
};

// Runs steps 2 to 17 of the driver on `chart` (step 1, edit state, and step 17's
// save belong to the caller, which owns the person record). `mansions` may be
// null: then runa is 0 and no message is shown. Every message goes to
// `messages` as it happens and is also kept in the result.
DiagnosisResult diagnose(const DiagnosisInput& input, Tmandata& chart, Treki& reki,
                         MansionLookup* mansions, Messages& messages,
                         DiagnosisObserver* observer = nullptr);

}  // namespace zevavir
