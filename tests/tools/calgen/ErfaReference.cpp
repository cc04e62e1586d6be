#include "ErfaReference.h"

#include <cmath>
#include <numbers>

#include <erfa.h>
#include <erfam.h>

namespace zevavir::calgen::test {
namespace {

constexpr double kDegPerRad = 180.0 / std::numbers::pi;
constexpr double kAuLightTimeDays = ERFA_AULT / ERFA_DAYSEC;

// Longitude on the true ecliptic and equinox of date of a GCRS direction.
double trueEclipticLongitude(const double gcrs[3], double jdTT) {
    double npb[3][3];
    eraPnm06a(jdTT, 0.0, npb);
    double q[3];
    eraRxp(npb, const_cast<double*>(gcrs), q);  // true equator and equinox of date
    double dpsi = 0, deps = 0;
    eraNut06a(jdTT, 0.0, &dpsi, &deps);
    const double eps = eraObl06(jdTT, 0.0) + deps;
    const double y = q[1] * std::cos(eps) + q[2] * std::sin(eps);
    const double lon = std::atan2(y, q[0]) * kDegPerRad;
    return lon < 0 ? lon + 360.0 : lon;
}

}  // namespace

double erfaApparentSolarLongitude(double jdTT) {
    double helio[2][3], bary[2][3];
    eraEpv00(jdTT, 0.0, helio, bary);
    // The Sun where it was when the light left it, seen from the Earth now.
    double sun[3];
    const double distance = eraPm(helio[0]);
    const double tau = distance * kAuLightTimeDays;
    for (int i = 0; i < 3; ++i) {
        const double sunBaryVelocity = bary[1][i] - helio[1][i];
        sun[i] = -helio[0][i] - tau * sunBaryVelocity;
    }
    double direction[3];
    double r = 0;
    eraPn(sun, &r, direction);
    // Annual aberration from the Earth's barycentric velocity (in units of c).
    double v[3];
    for (int i = 0; i < 3; ++i) v[i] = bary[1][i] * kAuLightTimeDays;
    const double bm1 = std::sqrt(1.0 - eraPm(v) * eraPm(v));
    double apparent[3];
    eraAb(direction, v, r, bm1, apparent);
    return trueEclipticLongitude(apparent, jdTT);
}

double erfaApparentLunarLongitude(double jdTT) {
    double moon[2][3];
    eraMoon98(jdTT, 0.0, moon);
    // The Moon one light time ago; it shares the Earth's motion, so no
    // annual aberration.
    const double tau = eraPm(moon[0]) * kAuLightTimeDays;
    eraMoon98(jdTT - tau, 0.0, moon);
    return trueEclipticLongitude(moon[0], jdTT);
}

}  // namespace zevavir::calgen::test
