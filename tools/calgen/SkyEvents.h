#pragma once
// Moments of the solar terms and of the new moons, found by our own root
// search on the apparent longitudes, and their Japan Standard Time.
#include <cstdint>
#include <vector>

namespace zevavir::calgen {

struct SolarTerm {
    int longitude = 0;  // apparent solar longitude, a multiple of 15 degrees
    double jdTT = 0;
};

// Time of Japan (UTC+9, taken as UT1+9 h) of a TT moment.
struct JstMoment {
    int64_t day = 0;          // day number (days since 1970-01-01)
    double secondsOfDay = 0;  // [0, 86400)
};
JstMoment toJst(double jdTT);
// TT Julian date of a JST moment.
double fromJst(int64_t day, double secondsOfDay);

// The moment the apparent solar longitude reaches targetDeg nearest to guess.
double findSolarLongitude(double targetDeg, double jdGuessTT);
// The moment the Moon's and the Sun's apparent longitudes meet nearest to guess.
double findNewMoon(double jdGuessTT);

// Every solar term (each 15 degrees) whose JST day lies in [firstDay, lastDay].
std::vector<SolarTerm> solarTermsBetween(int64_t firstDay, int64_t lastDay);
// Every new moon whose JST day lies in [firstDay, lastDay], in order.
std::vector<double> newMoonsBetween(int64_t firstDay, int64_t lastDay);

}  // namespace zevavir::calgen
