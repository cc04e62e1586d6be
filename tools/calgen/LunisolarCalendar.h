#pragma once
// The Japanese lunisolar calendar as reckoned since 1873: months begin on the
// JST day of the new moon; the month holding the winter solstice (by JST day)
// is month 11; when 13 months run from one such month to the next, the first
// of them without a principal term is the leap month and repeats the number
// of the month before it.
#include <cstdint>
#include <vector>

#include "SkyEvents.h"

namespace zevavir::calgen {

struct LunarMonth {
    int64_t firstDay = 0;  // day number of day 1
    int length = 0;        // 29 or 30
    int number = 0;        // [1, 12]
    bool leap = false;
};

struct LunarDate {
    int month = 0;  // [1, 12]
    int day = 0;    // [1, 30]
    bool leap = false;
    int monthLength = 0;      // days of this lunar month
    int nextMonthLength = 0;  // days of the lunar month after it
};

class LunisolarCalendar {
public:
    // newMoons: every new moon (TT) in order; terms: the solar terms over the
    // same span. Months are numbered from the first winter-solstice month to
    // the last one; throws std::runtime_error when the sky breaks a rule
    // (a span of other than 12 or 13 months).
    LunisolarCalendar(const std::vector<double>& newMoons, const std::vector<SolarTerm>& terms);

    const std::vector<LunarMonth>& months() const { return months_; }
    // The numbered month holding the day, or nullptr outside the span.
    const LunarMonth* monthOf(int64_t day) const;
    // Throws std::out_of_range when the day or the month after it is not numbered.
    LunarDate dateOf(int64_t day) const;

private:
    std::vector<LunarMonth> months_;
};

}  // namespace zevavir::calgen
