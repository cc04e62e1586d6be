#pragma once
// Chart class [1, 8] from the stems of the year, month and day pillars, the
// ten-gods of the year and month stems, the day phase's grade and the pattern.
#include "engine/calendar/Tmandata.h"

namespace zevavir {

// -1 when classcount1 + classcount2 <= 3, else +1 when classcount1 is 4, else 0.
// Nothing fills the counters, so this is -1 on every real run.
int classadjust(const Tmandata& chart);
// Sets classno; runs after setkakkyoku.
void setclass(Tmandata& chart);

}  // namespace zevavir
