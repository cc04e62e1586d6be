#pragma once
// A second computation of the apparent longitudes, sharing nothing with the
// generator's libnova chain: ERFA's Earth ephemeris (EPV00) and simplified
// Moon (Moon98), aberration from the Earth's barycentric velocity, and the
// full IAU 2006/2000A precession-nutation matrix.

namespace zevavir::calgen::test {

double erfaApparentSolarLongitude(double jdTT);  // degrees [0, 360)
double erfaApparentLunarLongitude(double jdTT);  // degrees [0, 360)

}  // namespace zevavir::calgen::test
