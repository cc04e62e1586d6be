#pragma once
// Reading the time-of-birth text of a register row or of a typed entry: one of
// the thirteen time list items, a clock time ("9:05", "12:30", "12時30分",
// also with full-width digits), or nothing known. A clock time is read as its
// double hour (23:00-00:59 子, 01:00-02:59 丑, ... 21:00-22:59 亥).
#include <string_view>

namespace zevavir {

enum class TimeKind {
    Item,        // one of the twelve double-hour items
    Clock,       // a clock time, read as its double hour
    Unknown,     // "不明の場合", "不明" or empty
    Unreadable,  // names no time
};

struct TimeReading {
    TimeKind kind = TimeKind::Unknown;
    int timeno = 12;  // [0, 11] for Item and Clock; 12 (unknown) otherwise
};

TimeReading readTimeText(std::string_view text);

// The double hour [0, 11] (time list position) of a clock hour [0, 23].
constexpr int doubleHourOf(int hour) { return ((hour + 1) / 2) % 12; }

}  // namespace zevavir
