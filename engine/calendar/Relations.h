#pragma once
// Readings relative to the day stem: ten-gods, twelve-stages, hidden stems.
#include <array>

namespace zevavir {

// Ten-god code [1, 10] of `stem` seen from `dayStem`; 0 when either is outside [1, 10].
int hentu(int dayStem, int stem);
// Twelve-stage code [1, 12] of `stem` in `branch`; 0 for codes out of range.
int juniun(int stem, int branch);
// Hidden stems of a branch, main stem first, 0 where there is none; row 0
// (branch 0) holds no stems.
const std::array<int, 3>& zokan(int branch);
// Month main hidden stem by birth date (not by the month branch); 0 when the
// date lies outside 1/1..12/31.
int getuzokanof(int month, int day);

}  // namespace zevavir
