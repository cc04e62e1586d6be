#include "engine/calendar/TimeText.h"

#include <string>

#include "engine/calendar/BirthDate.h"
#include "engine/calendar/HourPillar.h"
#include "engine/calendar/TextCut.h"

namespace zevavir {

namespace {

bool digits(std::string_view s, std::size_t minLength, std::size_t maxLength, int& value) {
    if (s.size() < minLength || s.size() > maxLength) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return toInt(s, value);
}

// "H:MM", "HH:MM", "H時", "H時M分", "H時MM分".
bool clockTime(std::string_view s, int& hour, int& minute) {
    minute = 0;
    if (const auto colon = s.find(':'); colon != std::string_view::npos)
        return digits(s.substr(0, colon), 1, 2, hour) && digits(s.substr(colon + 1), 2, 2, minute);
    constexpr std::string_view ji = "時", fun = "分";
    const auto jiAt = s.find(ji);
    if (jiAt == std::string_view::npos || !digits(s.substr(0, jiAt), 1, 2, hour)) return false;
    std::string_view rest = s.substr(jiAt + ji.size());
    if (rest.empty()) return true;
    if (!rest.ends_with(fun)) return false;
    return digits(rest.substr(0, rest.size() - fun.size()), 1, 2, minute);
}

}  // namespace

TimeReading readTimeText(std::string_view original) {
    const std::string text = halfWidthText(original);
    if (text.empty() || text == "不明" || text == kTimeItems[kUnknownTime]) return {};
    const int item = timeItemIndex(text);
    if (item >= 0 && item < kUnknownTime) return {TimeKind::Item, item};
    int hour = 0, minute = 0;
    if (clockTime(text, hour, minute) && hour <= 23 && minute <= 59)
        return {TimeKind::Clock, doubleHourOf(hour)};
    return {TimeKind::Unreadable, kUnknownTime};
}

}  // namespace zevavir
