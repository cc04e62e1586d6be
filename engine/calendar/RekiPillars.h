#pragma once
// Pillars of births from 1922 on, read from the loaded calendar (slot 1 the
// year before the birth year, slot 2 the birth year).
#include "engine/calendar/Tmandata.h"
#include "engine/calendar/manrekiu.h"

namespace zevavir {

struct RekiDayPillar {
    int stem = 0;
    int branch = 0;
    bool beforeterm = false;  // the birth lies before the month's solar term
};

struct SolarMonth {
    int month = 0;  // [1, 12]: the calendar month whose record holds the month pillar
    int slot = 2;   // working slot [1, 2]
};

// Day pillar of `day` in `month` of the slot, stepping from the month's first
// day (at most the month's length), and whether the birth (double hour
// timeno) lies before the term that begins in this month.
RekiDayPillar rekidaypillar(const Treki& reki, int slot, int month, int day, int timeno);
SolarMonth solarmonth(int month, bool beforeterm);
// Stem and branch of the month pillar.
struct RekiCodes {
    int stem = 0;
    int branch = 0;
};
RekiCodes rekimonthpillar(const Treki& reki, int slot, int month);
// -1 when a February birth lies before the spring-start term, else 0.
int rekiyearshift(const Treki& reki, int slot, int month, int day, int timeno);

// All eight pillar fields from the loaded calendar; loadreki must have
// succeeded for the chart's year.
void rekipillars(Tmandata& chart, const Treki& reki);

}  // namespace zevavir
