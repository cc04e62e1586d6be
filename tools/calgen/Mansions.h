#pragma once
// The lunar mansion of a day from its lunar date: each lunar month starts on a
// fixed mansion and every following day moves one place on in the order of
// the 27 mansions. Numbers are those of the mansion list: 1 昴 .. 19 斗,
// 20 unused, 21 女 .. 28 胃.

namespace zevavir::calgen {

// lunarMonth [1, 12] (a leap month passes the number it repeats), lunarDay [1, 30].
int mansionNumber(int lunarMonth, int lunarDay);

}  // namespace zevavir::calgen
