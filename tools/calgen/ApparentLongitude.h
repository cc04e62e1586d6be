#pragma once
// Apparent geocentric ecliptic longitudes, referred to the true equinox and
// ecliptic of date, as almanacs use them for the solar terms and new moons.
// Positions come from libnova (VSOP87 for the Sun, ELP 2000-82B for the Moon),
// which gives them on the J2000 ecliptic; precession to the date, nutation and
// aberration are added here. Times are Julian dates in TT.

namespace zevavir::calgen {

double apparentSolarLongitude(double jdTT);  // degrees [0, 360)
double apparentLunarLongitude(double jdTT);  // degrees [0, 360)

// Wraps an angle into [-180, 180).
double wrapDegrees180(double degrees);

}  // namespace zevavir::calgen
