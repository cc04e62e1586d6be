#include "engine/calendar/LuckPillars.h"

#include <algorithm>

#include "engine/calendar/DayNumber.h"
#include "engine/calendar/FixedPillars.h"
#include "engine/calendar/Relations.h"
#include "engine/calendar/manrekiu.h"

namespace zevavir {

namespace {

constexpr int kDoubleHoursPerDay = 12;

// Code [1, n] after stepping any number of places either way.
int wrapCode(int code, int n) { return ((code - 1) % n + n) % n + 1; }

// The month stem the decades step from. On the few days where the fixed
// tables take the month stem from the neighbouring solar month (their stem
// and branch tables change on different days), the stem of the branch's own
// month is used: a pair such as 辛午 is not in the cycle of sixty, and
// stepping from it would give no real pillar at all.
int baseMonthStem(const Tmandata& c, bool fixedPath) {
    if (!fixedPath) return c.getukan;
    const bool beforeBranchTerm = c.day < fixedtermday(c.year, c.month);
    const bool beforeStemTerm = beforeterm(c.year, c.month * 100 + c.day);
    if (beforeStemTerm == beforeBranchTerm) return c.getukan;
    return wrapCode(c.getukan + (beforeStemTerm ? 1 : -1), 10);
}

}  // namespace

LuckDirection luckdirection(int yearStem, bool male) {
    const bool yangYear = yearStem % 2 == 1;
    return yangYear == male ? LuckDirection::Forward : LuckDirection::Backward;
}

TermSpan rekitermspan(const Treki& reki, int year, int month, int day, int timeno) {
    // The term of calendar month m in slot s lies in year + s - 2; its double
    // hour TB (a branch) is index TB - 1, as a birth's timeno is.
    auto termAt = [&](int slot, int m) {
        const RekiMonth& r = reki.slot(slot).months.at(m);
        return daysFromCivil(year + slot - 2, m, r.termday) * kDoubleHoursPerDay + (r.termbranch - 1);
    };
    const int64_t birth =
        daysFromCivil(year, month, day) * kDoubleHoursPerDay + std::clamp(timeno, 0, 11);
    const int64_t here = termAt(2, month);
    // The month pillar's test: on the term day a birth up to and including
    // the term's double hour lies before it; on other days the day decides.
    if (birth <= here) return {month == 1 ? termAt(1, 12) : termAt(2, month - 1), birth, here};
    return {here, birth, month == 12 ? termAt(3, 1) : termAt(2, month + 1)};
}

TermSpan fixedtermspan(int year, int month, int day) {
    auto termAt = [](int y, int m) { return daysFromCivil(y, m, fixedtermday(y, m)) * kDoubleHoursPerDay; };
    const int64_t birth = daysFromCivil(year, month, day) * kDoubleHoursPerDay;
    const int64_t here = termAt(year, month);
    if (birth >= here) return {here, birth, month == 12 ? termAt(year + 1, 1) : termAt(year, month + 1)};
    return {month == 1 ? termAt(year - 1, 12) : termAt(year, month - 1), birth, here};
}

LuckAge luckage(int64_t distance) {
    if (distance < 0) distance = 0;
    // distance / 3 months, halves rounded up: floor(distance / 3 + 1/2).
    const int64_t months = (2 * distance + 3) / 6;
    return {static_cast<int>(months / 12), static_cast<int>(months % 12)};
}

LuckPillars luckpillars(const Tmandata& c, const Treki& reki, std::string_view sex, bool fixedPath,
                        bool timeAssumed) {
    LuckPillars luck;
    if (sex != "男" && sex != "女") {
        luck.message = "性別が「男」「女」のどちらでもないため、大運を出せません。";
        return luck;
    }
    if (c.nenkan < 1 || c.nenkan > 10 || c.getukan < 1 || c.getusi < 1 || c.nitikan < 1 ||
        c.month < 1 || c.month > 12) {
        luck.message = "命式が揃っていないため、大運を出せません。";
        return luck;
    }
    luck.available = true;
    luck.direction = luckdirection(c.nenkan, sex == "男");
    const bool forward = luck.direction == LuckDirection::Forward;
    const TermSpan span = fixedPath ? fixedtermspan(c.year, c.month, c.day)
                                    : rekitermspan(reki, c.year, c.month, c.day, c.timeno);
    const int64_t distance = forward ? span.next - span.birth : span.birth - span.previous;
    luck.distance = static_cast<int>(std::max<int64_t>(distance, 0));
    luck.start = luckage(luck.distance);
    luck.approximate = fixedPath || timeAssumed;

    const int step = forward ? 1 : -1;
    const int baseStem = baseMonthStem(c, fixedPath);
    for (int i = 0; i < 10; ++i) {
        LuckDecade& d = luck.decades[i];
        d.from = {luck.start.years + 10 * i, luck.start.months};
        d.stem = wrapCode(baseStem + step * (i + 1), 10);
        d.branch = wrapCode(c.getusi + step * (i + 1), 12);
        d.tengod = hentu(c.nitikan, d.stem);
        d.stage = juniun(c.nitikan, d.branch);
    }
    return luck;
}

}  // namespace zevavir
