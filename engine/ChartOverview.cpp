#include "engine/ChartOverview.h"

#include "engine/calendar/HourPillar.h"
#include "engine/calendar/Relations.h"
#include "engine/calendar/VoidBranches.h"
#include "engine/interpret/MansionNames.h"
#include "engine/interpret/Thoun.h"
#include "engine/interpret/Tinfo10.h"
#include "engine/interpret/Tinfo12.h"
#include "engine/interpret/Tinfohentu.h"

namespace zevavir {

namespace {

int monthsOf(const LuckAge& a) { return a.years * 12 + a.months; }

PillarView pillar(int dayStem, int stem, int branch, int hiddenStem, bool dayPillar) {
    PillarView p;
    p.stem = stem;
    p.branch = branch;
    p.hiddenStem = hiddenStem;
    p.stemGod = dayPillar ? 0 : hentu(dayStem, stem);
    p.hiddenGod = hentu(dayStem, hiddenStem);
    p.stage = juniun(dayStem, branch);
    return p;
}

}  // namespace

LuckAge ageon(int year, int month, int day, const CivilDate& today) {
    int months = (today.year - year) * 12 + (today.month - month);
    if (today.day < day) --months;
    if (months < 0) months = 0;
    return {months / 12, months % 12};
}

int currentdecade(const LuckPillars& luck, const LuckAge& now) {
    if (!luck.available) return -1;
    const int at = monthsOf(now);
    for (int i = 9; i >= 0; --i) {
        const int from = monthsOf(luck.decades[i].from);
        if (at >= from) return at < from + 120 ? i : -1;
    }
    return -1;
}

ChartOverview chartoverview(const Tmandata& c, const DiagnosisResult& result, const CivilDate& today,
                            int firstYear) {
    ChartOverview o;
    if (!result.completed) return o;
    o.available = true;
    o.name = c.simei;
    o.birthtext = c.birthtext;
    o.age = c.age;
    o.sex = c.sex;
    o.timeText = c.timeno >= 0 && c.timeno <= kUnknownTime ? kTimeItems[c.timeno] : std::string_view();
    o.timeAssumed = result.timeAssumed;

    const int day = c.nitikan;
    o.pillars[kHourPillar] = pillar(day, c.jikan, c.jisi, zokan(c.jisi)[0], false);
    o.pillars[kDayPillar] = pillar(day, c.nitikan, c.nitisi, c.nitizokan, true);
    o.pillars[kMonthPillar] = pillar(day, c.getukan, c.getusi, c.getuzokan, false);
    o.pillars[kYearPillar] = pillar(day, c.nenkan, c.nensi, zokan(c.nensi)[0], false);

    for (int p = 1; p <= 5; ++p) {
        PhaseView& v = o.phases[p];
        v.stems = c.gokansu[p];
        v.branches = c.gosisu[p];
        v.power = c.goryoku[p];
        v.grade = c.gokyu[p];
    }
    for (int r = 1; r <= 5; ++r)
        if (const int p = c.gojun[r].phase; p >= 1 && p <= 5) o.phases[p].rank = r;

    o.pattern = c.kakkyoku;
    o.classno = c.classno;
    o.runa = c.runa;
    o.mansion = c.runa >= 1 && c.runa <= kMansionNumbers ? kMansionNames[c.runa] : std::string_view();
    o.voids = voidbranches(c.nitikan, c.nitisi);

    o.luck = result.luck;
    o.ageNow = ageon(c.year, c.month, c.day, today);
    o.currentDecade = currentdecade(o.luck, o.ageNow);
    o.years = yearpillars(firstYear, c.nitikan);
    return o;
}

std::string_view stemname(int stem) { return stem >= 1 && stem <= 10 ? tinfo10().name(stem) : std::string_view(); }
std::string_view branchname(int branch) {
    return branch >= 1 && branch <= 12 ? tinfo12().name(branch) : std::string_view();
}
std::string_view tengodname(int god) { return god >= 1 && god <= 10 ? tinfohentu().name(god) : std::string_view(); }
std::string_view stagename(int stage) { return stage >= 1 && stage <= 12 ? thoun().name(stage) : std::string_view(); }
std::string_view phasename(int phase) {
    static constexpr std::array<std::string_view, 6> names = {"", "木", "火", "土", "金", "水"};
    return phase >= 1 && phase <= 5 ? names[phase] : std::string_view();
}

}  // namespace zevavir
