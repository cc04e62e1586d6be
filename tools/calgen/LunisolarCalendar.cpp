#include "LunisolarCalendar.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/calendar/DayNumber.h"

namespace zevavir::calgen {
namespace {

constexpr int kWinterSolstice = 270;

struct Span {
    int64_t first;
    int64_t next;  // first day of the following month
    bool holds(int64_t day) const { return day >= first && day < next; }
};

std::string dateText(int64_t day) {
    const CivilDate d = civilFromDays(day);
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

}  // namespace

LunisolarCalendar::LunisolarCalendar(const std::vector<double>& newMoons, const std::vector<SolarTerm>& terms) {
    std::vector<Span> spans;
    for (std::size_t i = 0; i + 1 < newMoons.size(); ++i)
        spans.push_back({toJst(newMoons[i]).day, toJst(newMoons[i + 1]).day});

    std::vector<int64_t> principalDays;  // JST days of the terms at multiples of 30°
    std::vector<std::size_t> solsticeMonths;
    for (const SolarTerm& term : terms) {
        if (term.longitude % 30 != 0) continue;
        const int64_t day = toJst(term.jdTT).day;
        principalDays.push_back(day);
        if (term.longitude != kWinterSolstice) continue;
        for (std::size_t i = 0; i < spans.size(); ++i)
            if (spans[i].holds(day)) solsticeMonths.push_back(i);
    }
    auto holdsPrincipalTerm = [&](const Span& s) {
        return std::any_of(principalDays.begin(), principalDays.end(), [&](int64_t d) { return s.holds(d); });
    };

    for (std::size_t k = 0; k + 1 < solsticeMonths.size(); ++k) {
        const std::size_t from = solsticeMonths[k];
        const std::size_t to = solsticeMonths[k + 1];
        const std::size_t count = to - from;
        if (count != 12 && count != 13)
            throw std::runtime_error("winter-solstice months " + dateText(spans[from].first) + " and " +
                                     dateText(spans[to].first) + " are " + std::to_string(count) +
                                     " months apart");
        bool leapPlaced = count == 12;
        int number = 11;
        for (std::size_t i = from; i < to; ++i) {
            bool leap = false;
            if (i != from) {
                if (!leapPlaced && !holdsPrincipalTerm(spans[i])) {
                    leap = true;
                    leapPlaced = true;
                } else {
                    number = number % 12 + 1;
                }
            }
            months_.push_back({spans[i].first, static_cast<int>(spans[i].next - spans[i].first), number, leap});
        }
        if (!leapPlaced)
            throw std::runtime_error("no month without a principal term between " + dateText(spans[from].first) +
                                     " and " + dateText(spans[to].first));
    }
}

const LunarMonth* LunisolarCalendar::monthOf(int64_t day) const {
    auto it = std::upper_bound(months_.begin(), months_.end(), day,
                               [](int64_t d, const LunarMonth& m) { return d < m.firstDay; });
    if (it == months_.begin()) return nullptr;
    --it;
    if (day >= it->firstDay + it->length) return nullptr;
    return &*it;
}

LunarDate LunisolarCalendar::dateOf(int64_t day) const {
    const LunarMonth* m = monthOf(day);
    if (m == nullptr || m + 1 == months_.data() + months_.size())
        throw std::out_of_range("no numbered lunar month for " + dateText(day));
    return {m->number, static_cast<int>(day - m->firstDay) + 1, m->leap, m->length, (m + 1)->length};
}

}  // namespace zevavir::calgen
