#pragma once
// The double hour of birth: the 13-item time list, the hour pillar, and the
// conventional double hour that stands in for an unknown time.
#include <array>
#include <string_view>

#include "engine/calendar/Tmandata.h"

namespace zevavir {

// Time list items; the position is the chart's timeno, item n is branch n+1.
inline constexpr int kUnknownTime = 12;
inline constexpr std::array<std::string_view, 13> kTimeItems = {
    "23:00-01:00", "01:00-03:00", "03:00-05:00", "05:00-07:00", "07:00-09:00",
    "09:00-11:00", "11:00-13:00", "13:00-15:00", "15:00-17:00", "17:00-19:00",
    "19:00-21:00", "21:00-23:00", "不明の場合",
};

// Position of the item with this text, or -1 when the text is none of them.
int timeItemIndex(std::string_view text);

struct HourCodes {
    int stem = 0;    // [1, 10]
    int branch = 0;  // [1, 12]
    bool operator==(const HourCodes&) const = default;
};

// Hour stem and branch for double hour timeno [0, 11] of a day with this
// stem; nothing (both 0) for any other timeno or stem.
HourCodes hourcodes(int dayStem, int timeno);
// Sets jikan and jisi from the day stem and the chart's timeno; leaves them
// as they are when timeno is outside [0, 11].
void hourpillar(Tmandata& chart, int dayStem);

// Conventional double hour [1, 12] (a branch) by month branch [1, 12] and day
// stem [1, 10]; 0 for codes out of range.
int conventionalhour(int monthBranch, int dayStem);

}  // namespace zevavir
