#pragma once
// Everything the chart window and the chart sheet show of one completed
// diagnosis, taken from the chart record and the diagnosis result: the four
// pillars with their main hidden stems, ten-gods and twelve-stages, the five
// phases, pattern, class, mansion, void branches, luck pillars with the
// current decade and the coming yearly pillars. The hour pillar's ten-god and
// stage are worked out here for display only; the chart record has no field
// for them and the register's 時干通変 stays unwritten.
#include <array>
#include <string>
#include <string_view>

#include "engine/Diagnosis.h"
#include "engine/calendar/CivilDate.h"
#include "engine/calendar/LuckPillars.h"
#include "engine/calendar/YearPillars.h"

namespace zevavir {

// Columns of the chart, in the order the main window's pillar lines use.
enum PillarColumn { kHourPillar = 0, kDayPillar = 1, kMonthPillar = 2, kYearPillar = 3 };

struct PillarView {
    int stem = 0;        // [1, 10]
    int branch = 0;      // [1, 12]
    int hiddenStem = 0;  // main hidden stem; the month's is the five-season one
    int stemGod = 0;     // ten-god of the stem; 0 for the day stem itself
    int hiddenGod = 0;   // ten-god of the hidden stem
    int stage = 0;       // twelve-stage of the day stem in the branch
};

struct PhaseView {
    int stems = 0;     // counted stems
    int branches = 0;  // counted branches
    int power = 0;
    int grade = 0;     // [1, 5]
    int rank = 0;      // [1, 5], 1 = strongest
};

struct ChartOverview {
    bool available = false;  // false: no completed diagnosis to show
    std::string name, birthtext;
    int age = 0;
    char sex = 0;                 // 'M' or 'F'
    std::string_view timeText;    // the double hour the chart was computed with
    bool timeAssumed = false;     // the conventional double hour stood in for an unknown time
    std::array<PillarView, 4> pillars{};  // PillarColumn order
    std::array<PhaseView, 6> phases{};    // [1, 5] wood .. water
    std::string pattern;
    int classno = 0;
    int runa = 0;
    std::string_view mansion;     // name of the mansion; empty when none
    std::array<int, 2> voids{};   // the day pillar's two void branches
    LuckPillars luck;             // its `available` and `message` say whether there are any
    LuckAge ageNow;               // age on `today` in years and months
    int currentDecade = -1;       // [0, 9]; -1 before the first decade or after the last
    std::array<YearPillar, 10> years{};
};

// The age in completed years and months on `today` of someone born on the
// given day (the day of the month decides, as a birthday does).
LuckAge ageon(int year, int month, int day, const CivilDate& today);

// The decade [0, 9] in which `now` falls, or -1 when none does.
int currentdecade(const LuckPillars& luck, const LuckAge& now);

// From a completed diagnosis; `firstYear` is the first of the ten yearly pillars.
ChartOverview chartoverview(const Tmandata& chart, const DiagnosisResult& result, const CivilDate& today,
                            int firstYear);

// Names for display: stems 甲..癸, branches 子..亥, ten-gods, twelve-stages,
// phases 木火土金水; empty for code 0 or out of range.
std::string_view stemname(int stem);
std::string_view branchname(int branch);
std::string_view tengodname(int god);
std::string_view stagename(int stage);
std::string_view phasename(int phase);

}  // namespace zevavir
