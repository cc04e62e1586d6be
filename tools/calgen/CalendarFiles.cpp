#include "CalendarFiles.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "Mansions.h"
#include "engine/calendar/DayNumber.h"
#include "engine/calendar/Era.h"

namespace zevavir::calgen {
namespace {

// Sectional terms 285°, 315°, ... 255° begin the solar months 丑, 寅, ... 子
// in calendar months 1..12.
constexpr int sectionalLongitude(int month) { return (285 + 30 * (month - 1)) % 360; }
constexpr int solarMonthBranch(int month) { return month % 12 + 1; }

}  // namespace

int termHourBranch(double secondsOfDay) {
    const int hour = std::clamp(static_cast<int>(secondsOfDay / 3600.0), 0, 23);
    if (hour == 23) return 12;
    return (hour + 1) / 2 + 1;
}

CalendarData::CalendarData(CalendarRange range) : range_(range) {
    const int first = std::min(range.firstFileYear, range.firstMansionYear);
    const int last = std::max(range.lastFileYear, range.lastMansionYear);
    // Lunar months are numbered from one winter solstice to the next, so the
    // sky is searched from the solstice before the first day to the one a
    // year after the last (a December file needs the month after next).
    const int64_t from = daysFromCivil({first - 1, 11, 1});
    const int64_t to = daysFromCivil({last + 2, 1, 31});
    terms_ = solarTermsBetween(from, to);
    lunar_ = std::make_unique<LunisolarCalendar>(newMoonsBetween(from, to), terms_);
    for (const SolarTerm& term : terms_) {
        if (term.longitude % 30 != 15) continue;
        const JstMoment jst = toJst(term.jdTT);
        const CivilDate d = civilFromDays(jst.day);
        if (sectionalLongitude(d.month) != term.longitude)
            throw std::runtime_error("sectional term " + std::to_string(term.longitude) + " in the wrong month");
        sectional_[{d.year, d.month}] = jst;
    }
}

JstMoment CalendarData::sectionalTerm(int year, int month) const {
    auto it = sectional_.find({year, month});
    if (it == sectional_.end())
        throw std::out_of_range("no sectional term in " + std::to_string(year) + "/" + std::to_string(month));
    return it->second;
}

std::string CalendarData::calendarFile(int year) const {
    std::string text;
    char line[64];
    const EraYear era = eraOnDecember31(year);
    const Pillar yp = yearPillar(year);
    std::snprintf(line, sizeof line, "%c%d:%d-%d\r\n", era.letter, era.year, yp.stem, yp.branch);
    text += line;
    for (int month = 1; month <= 12; ++month) {
        // January's solar month (丑) still belongs to the sexagenary year before.
        const int yearStem = yearPillar(month == 1 ? year - 1 : year).stem;
        const Pillar mp = monthPillar(yearStem, solarMonthBranch(month));
        const JstMoment term = sectionalTerm(year, month);
        std::snprintf(line, sizeof line, "%d-%d:%d:%d:%d\r\n", mp.stem, mp.branch, civilFromDays(term.day).day,
                      termHourBranch(term.secondsOfDay), daysInMonth(year, month));
        text += line;
        const int64_t firstDay = daysFromCivil({year, month, 1});
        const Pillar dp = dayPillar(firstDay);
        const LunarDate ld = lunar_->dateOf(firstDay);
        std::snprintf(line, sizeof line, "%d-%d:%d/%d-%d,%d\r\n", dp.stem, dp.branch, ld.month, ld.day,
                      ld.monthLength, ld.nextMonthLength);
        text += line;
    }
    return text;
}

std::string CalendarData::mansionRows() const {
    std::string text;
    char line[32];
    const int64_t first = daysFromCivil({range_.firstMansionYear, 1, 1});
    const int64_t last = daysFromCivil({range_.lastMansionYear, 12, 31});
    text.reserve(static_cast<std::size_t>(last - first + 1) * 14);
    for (int64_t day = first; day <= last; ++day) {
        const CivilDate d = civilFromDays(day);
        const LunarDate ld = lunar_->dateOf(day);
        std::snprintf(line, sizeof line, "%04d/%02d/%02d,%d\n", d.year, d.month, d.day,
                      mansionNumber(ld.month, ld.day));
        text += line;
    }
    return text;
}

}  // namespace zevavir::calgen
