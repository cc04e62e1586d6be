#pragma once
// Luck pillars (大運): ten decades of pillars stepping on from the month
// pillar, forward or backward in the cycle of sixty, the first beginning at
// an age counted from the distance between the birth and the nearer
// sectional term in the direction of travel (three days of that distance
// make one year of age).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/calendar/Tmandata.h"

namespace zevavir {

class Treki;

enum class LuckDirection { Forward, Backward };

// An age in completed years and months (満).
struct LuckAge {
    int years = 0;
    int months = 0;  // [0, 11]
    bool operator==(const LuckAge&) const = default;
};

struct LuckDecade {
    LuckAge from;    // age at which the decade begins
    int stem = 0;    // [1, 10]
    int branch = 0;  // [1, 12]
    int tengod = 0;  // ten-god of the stem for the day stem [1, 10]
    int stage = 0;   // twelve-stage of the day stem in the branch [1, 12]
    bool operator==(const LuckDecade&) const = default;
};

struct LuckPillars {
    bool available = false;  // false: `message` says why there are none
    std::string message;
    LuckDirection direction = LuckDirection::Forward;
    int distance = 0;     // double hours from the birth to the term that sets the start
    LuckAge start;
    bool approximate = false;  // fixed term days, or an assumed double hour
    std::array<LuckDecade, 10> decades{};
};

// Positions in double hours (day number * 12 + double hour index) of the
// sectional terms that open and close the birth's solar month, and of the
// birth itself; previous <= birth <= next.
struct TermSpan {
    int64_t previous = 0;
    int64_t birth = 0;
    int64_t next = 0;
};

// Forward for a man born in a yang-stem year and a woman in a yin-stem one.
LuckDirection luckdirection(int yearStem, bool male);

// From the loaded calendar (slots 1..3 around `year`); a birth in the term's
// own double hour lies before that term, as for the month pillar.
TermSpan rekitermspan(const Treki& reki, int year, int month, int day, int timeno);
// From the fixed term days, in whole days (every index 0): a birth on the
// term day lies after it, as for the fixed month branch.
TermSpan fixedtermspan(int year, int month, int day);

// Double hours of distance to an age: one double hour is ten days of age,
// so months = distance / 3, to the nearest month.
LuckAge luckage(int64_t distance);

// The luck pillars of a complete chart. `sex` is the 性別 text: only "男" and
// "女" give luck pillars. `fixedPath` says the pillars came from the fixed
// tables (then `reki` is not read), `timeAssumed` that the double hour stands
// in for an unknown time; either makes the start age approximate.
LuckPillars luckpillars(const Tmandata& chart, const Treki& reki, std::string_view sex,
                        bool fixedPath, bool timeAssumed);

}  // namespace zevavir
