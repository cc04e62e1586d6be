#pragma once
// ΔT = TT − UT1 in seconds. UT1 stands in for UTC (they differ by less than
// a second), so JST = TT − ΔT + 9 h.

namespace zevavir::calgen {

// year: decimal Gregorian year, e.g. 1985.5. Valid for 1900..2110.
double deltaTSeconds(double year);

}  // namespace zevavir::calgen
