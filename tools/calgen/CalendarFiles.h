#pragma once
// The shipped calendar data: one calendar file text per year (YYYY.eto) and
// the mansion rows of every day, computed from one set of sky events.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LunisolarCalendar.h"
#include "SkyEvents.h"

namespace zevavir::calgen {

struct CalendarRange {
    int firstFileYear = 1921;
    int lastFileYear = 2101;
    int firstMansionYear = 1912;
    int lastMansionYear = 2100;
};

// Branch 1..12 of the double hour of a time of day: 子 23:00–00:59 ..
// 亥 21:00–22:59, except that 23:00–23:59 counts as 亥 (12) because the term
// is written on its own calendar day, ahead of every birth of that day.
int termHourBranch(double secondsOfDay);

class CalendarData {
public:
    explicit CalendarData(CalendarRange range = {});

    const CalendarRange& range() const { return range_; }
    const std::vector<SolarTerm>& terms() const { return terms_; }
    const LunisolarCalendar& lunar() const { return *lunar_; }

    // The sectional term that begins the solar month in this calendar month.
    JstMoment sectionalTerm(int year, int month) const;

    // Text of YYYY.eto: 25 lines, each ended by CR LF.
    std::string calendarFile(int year) const;
    // "yyyy/mm/dd,n" lines (LF) for every day of the mansion years.
    std::string mansionRows() const;

private:
    CalendarRange range_;
    std::vector<SolarTerm> terms_;
    std::map<std::pair<int, int>, JstMoment> sectional_;  // (year, month) → moment
    std::unique_ptr<LunisolarCalendar> lunar_;
};

}  // namespace zevavir::calgen
