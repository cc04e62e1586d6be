#pragma once
// Chart pattern: a normal pattern named after the ten-god of the month hidden
// stem when any balance test holds, else a follow pattern named after the
// strongest phase's relation to the day stem.
#include "engine/calendar/Tmandata.h"

namespace zevavir {

// True when the phase that controls the day stem's phase has at least one
// counted stem and one counted branch.
bool kansatu(const Tmandata& chart);
// Sets kakkyoku; setgogyo must have run.
void setkakkyoku(Tmandata& chart);

}  // namespace zevavir
