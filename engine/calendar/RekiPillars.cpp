#include "engine/calendar/RekiPillars.h"

#include "engine/calendar/HourPillar.h"

namespace zevavir {

namespace {
// A birth in the term's own double hour or earlier lies before the term.
bool isBeforeTerm(const RekiMonth& m, int day, int timeno) {
    if (day == m.termday) return m.termbranch >= timeno + 1;
    return m.termday > day;
}
}  // namespace

RekiDayPillar rekidaypillar(const Treki& reki, int slot, int month, int day, int timeno) {
    const RekiSlot& s = reki.slot(slot);
    const RekiMonth& m = s.months.at(month);
    const RekiDay& first = s.days.at(month);
    RekiDayPillar p{first.stem, first.branch, isBeforeTerm(m, day, timeno)};
    // A day past the month's end (1959/2/30 is accepted) stops stepping at the
    // month's length: the pillar of the day after the last.
    int steps = day - 1;
    if (steps > m.days) steps = m.days;
    if (steps < 0) steps = 0;
    p.stem = (p.stem - 1 + steps) % 10 + 1;
    p.branch = (p.branch - 1 + steps) % 12 + 1;
    return p;
}

SolarMonth solarmonth(int month, bool beforeterm) {
    const int step = month == 1 ? -1 : 0;
    if (!beforeterm) return {month, 2 + step};
    return {month == 1 ? 12 : month - 1, 2 + step};
}

RekiCodes rekimonthpillar(const Treki& reki, int slot, int month) {
    // A January birth after its term works in slot 1, but January's own
    // record is the birth year's.
    if (slot == 1 && month == 1) slot = 2;
    const RekiMonth& m = reki.slot(slot).months.at(month);
    return {m.stem, m.branch};
}

int rekiyearshift(const Treki& reki, int slot, int month, int day, int timeno) {
    if (month != 2) return 0;
    return isBeforeTerm(reki.slot(slot).months[2], day, timeno) ? -1 : 0;
}

void rekipillars(Tmandata& chart, const Treki& reki) {
    const RekiDayPillar d = rekidaypillar(reki, 2, chart.month, chart.day, chart.timeno);
    const SolarMonth sm = solarmonth(chart.month, d.beforeterm);
    chart.nitikan = static_cast<uint8_t>(d.stem);
    chart.nitisi = static_cast<uint8_t>(d.branch);
    hourpillar(chart, chart.nitikan);
    const RekiCodes m = rekimonthpillar(reki, sm.slot, sm.month);
    chart.getukan = static_cast<uint8_t>(m.stem);
    chart.getusi = static_cast<uint8_t>(m.branch);
    const int shift = rekiyearshift(reki, sm.slot, chart.month, chart.day, chart.timeno);
    const RekiSlot& y = reki.slot(sm.slot + shift);
    chart.nenkan = static_cast<uint8_t>(y.yearstem);
    chart.nensi = static_cast<uint8_t>(y.yearbranch);
}

}  // namespace zevavir
