#include "SkyEvents.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "ApparentLongitude.h"
#include "engine/calendar/DayNumber.h"
#include "DeltaT.h"

namespace zevavir::calgen {
namespace {

constexpr double kSecondsPerDay = 86400.0;
// Julian date of 00:00 of day number 0 (1970-01-01).
constexpr double kJulianDateOfDay0 = 2440587.5;
constexpr double kJstOffsetDays = 9.0 / 24.0;
constexpr double kMeanSolarRate = 360.0 / 365.2422;      // degrees per day
constexpr double kMeanElongationRate = 360.0 / 29.530589;  // degrees per day
constexpr double kSynodicMonth = 29.530588861;
// A known mean new moon (TT), to number the lunations from.
constexpr double kMeanNewMoonEpoch = 2451550.09766;
constexpr double kToleranceDays = 1e-7;  // about 9 ms

double decimalYear(double jd) { return 2000.0 + (jd - 2451545.0) / 365.2425; }

// Secant search for a zero of an angle difference that grows at about
// `rate` degrees per day; the first step uses that rate, later ones the
// secant through the last two points.
template <typename AngleDiff>
double findZero(AngleDiff diff, double t0, double rate, const char* what) {
    double f0 = diff(t0);
    double t1 = t0 - f0 / rate;
    for (int i = 0; i < 50; ++i) {
        const double f1 = diff(t1);
        const double slope = (f1 - f0) / (t1 - t0);
        // A slope far from the expected rate means the points straddle a
        // wrap-around; fall back to the mean rate for this step.
        const double useSlope = (slope > 0.2 * rate && slope < 5 * rate) ? slope : rate;
        const double t2 = t1 - f1 / useSlope;
        // Near the root the secant converges faster than linearly: once a
        // step is this small, the next point is far closer still.
        if (std::fabs(t2 - t1) < kToleranceDays) return t2;
        t0 = t1;
        f0 = f1;
        t1 = t2;
    }
    throw std::runtime_error(std::string("no convergence searching ") + what);
}

}  // namespace

JstMoment toJst(double jdTT) {
    const double jdUT = jdTT - deltaTSeconds(decimalYear(jdTT)) / kSecondsPerDay;
    const double daysJst = jdUT - kJulianDateOfDay0 + kJstOffsetDays;
    const double day = std::floor(daysJst);
    double seconds = (daysJst - day) * kSecondsPerDay;
    if (seconds >= kSecondsPerDay) seconds = kSecondsPerDay - 1e-6;
    return {static_cast<int64_t>(day), seconds};
}

double fromJst(int64_t day, double secondsOfDay) {
    const double jdUT = static_cast<double>(day) + secondsOfDay / kSecondsPerDay + kJulianDateOfDay0 - kJstOffsetDays;
    // ΔT changes by under a second a year: one refinement is exact enough.
    return jdUT + deltaTSeconds(decimalYear(jdUT)) / kSecondsPerDay;
}

double findSolarLongitude(double targetDeg, double jdGuessTT) {
    return findZero([&](double t) { return wrapDegrees180(apparentSolarLongitude(t) - targetDeg); }, jdGuessTT,
                    kMeanSolarRate, "a solar longitude");
}

double findNewMoon(double jdGuessTT) {
    return findZero(
        [](double t) { return wrapDegrees180(apparentLunarLongitude(t) - apparentSolarLongitude(t)); }, jdGuessTT,
        kMeanElongationRate, "a new moon");
}

std::vector<SolarTerm> solarTermsBetween(int64_t firstDay, int64_t lastDay) {
    std::vector<SolarTerm> terms;
    // Start half a month early at the nearest multiple of 15 degrees.
    double t = fromJst(firstDay, 0) - 16.0;
    double lon = std::floor(apparentSolarLongitude(t) / 15.0 + 1.0) * 15.0;
    t += wrapDegrees180(lon - apparentSolarLongitude(t)) / kMeanSolarRate;
    for (;;) {
        const int target = static_cast<int>(std::lround(lon)) % 360;
        t = findSolarLongitude(target, t);
        const int64_t day = toJst(t).day;
        if (day > lastDay) break;
        if (day >= firstDay) {
            // Terms lie 14.7 to 15.8 days apart; anything else is a search
            // that slipped to a neighbouring crossing.
            if (!terms.empty() && (t - terms.back().jdTT < 14.0 || t - terms.back().jdTT > 16.5))
                throw std::runtime_error("solar terms out of step at JD " + std::to_string(t));
            terms.push_back({target, t});
        }
        lon = target + 15.0;
        t += 15.0 / kMeanSolarRate;
    }
    return terms;
}

std::vector<double> newMoonsBetween(int64_t firstDay, int64_t lastDay) {
    std::vector<double> moons;
    const double start = fromJst(firstDay, 0) - kSynodicMonth;
    auto k = static_cast<long>(std::floor((start - kMeanNewMoonEpoch) / kSynodicMonth));
    for (;; ++k) {
        const double t = findNewMoon(kMeanNewMoonEpoch + kSynodicMonth * static_cast<double>(k));
        const int64_t day = toJst(t).day;
        if (day > lastDay) break;
        if (day >= firstDay) {
            // Lunations last 29.2 to 29.9 days; a shorter or longer gap means
            // two searches met the same new moon or one skipped a lunation.
            if (!moons.empty() && (t - moons.back() < 29.0 || t - moons.back() > 30.0))
                throw std::runtime_error("new moons out of step at JD " + std::to_string(t));
            moons.push_back(t);
        }
    }
    return moons;
}

}  // namespace zevavir::calgen
