#include "ApparentLongitude.h"

#include <cmath>
#include <numbers>

#include <erfa.h>
#include <libnova/lunar.h>
#include <libnova/solar.h>

namespace zevavir::calgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadPerArcsec = kPi / (180.0 * 3600.0);
constexpr double kDegPerRad = 180.0 / kPi;
constexpr double kJ2000 = 2451545.0;

// Constant of aberration over the Earth–Sun distance: the Sun appears
// 20.4898″/R (R in au) behind its geometric place.
constexpr double kSolarAberrationArcsec = 20.4898;

// The Moon is seen where it was one light time ago (about 1.28 s at its mean
// distance; the distance varies by 6 %, a few hundredths of an arcsecond).
constexpr double kLunarLightTimeDays = 384400.0 / 299792.458 / 86400.0;

// ELP 2000-82B terms below this amplitude are dropped: the longitude stays
// within 0.1″ of the full series (0.2 s of new-moon time) at a tenth of its cost.
constexpr double kLunarSeriesPrecision = 1e-8;

double normalise360(double degrees) {
    double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// Longitude on the mean ecliptic and equinox of date for a direction given on
// the J2000 ecliptic: the ecliptic's own precession (π_A, Π_A) and the general
// precession in longitude p_A, IAU 2006 (P03) polynomials in Julian centuries.
double precessFromJ2000(double lonRad, double latRad, double jdTT) {
    const double t = (jdTT - kJ2000) / 36525.0;
    const double piA = (46.998973 + (-0.0334926 + (-0.00012559 + (0.000000113 - 0.0000000022 * t) * t) * t) * t) *
                       t * kRadPerArcsec;
    const double bigPiA =
        (629546.7936 + (-867.95758 + (0.157992 + (-0.0005371 + (-0.00004797 + 0.000000072 * t) * t) * t) * t) * t) *
        kRadPerArcsec;
    const double pA = (5028.796195 + (1.1054348 + (0.00007964 + (-0.000023857 - 0.0000000383 * t) * t) * t) * t) *
                      t * kRadPerArcsec;
    // Rotate the node of the date's ecliptic onto the x axis, tilt by π_A,
    // and count longitude from the equinox of date.
    const double a = std::cos(piA) * std::cos(latRad) * std::sin(bigPiA - lonRad) - std::sin(piA) * std::sin(latRad);
    const double b = std::cos(latRad) * std::cos(bigPiA - lonRad);
    return pA + bigPiA - std::atan2(a, b);
}

double nutationInLongitudeRad(double jdTT) {
    double dpsi = 0, deps = 0;
    eraNut00b(jdTT, 0.0, &dpsi, &deps);
    return dpsi;
}

}  // namespace

double wrapDegrees180(double degrees) {
    double d = std::fmod(degrees + 180.0, 360.0);
    if (d < 0) d += 360.0;
    return d - 180.0;
}

double apparentSolarLongitude(double jdTT) {
    ln_helio_posn sun{};
    ln_get_solar_geom_coords(jdTT, &sun);  // J2000 ecliptic, FK5
    const double lon = precessFromJ2000(sun.L / kDegPerRad, sun.B / kDegPerRad, jdTT) + nutationInLongitudeRad(jdTT) -
                       kSolarAberrationArcsec / sun.R * kRadPerArcsec;
    return normalise360(lon * kDegPerRad);
}

double apparentLunarLongitude(double jdTT) {
    ln_rect_posn moon{};
    ln_get_lunar_geo_posn(jdTT - kLunarLightTimeDays, &moon, kLunarSeriesPrecision);  // J2000 ecliptic
    const double lon0 = std::atan2(moon.Y, moon.X);
    const double lat0 = std::atan2(moon.Z, std::hypot(moon.X, moon.Y));
    const double lon = precessFromJ2000(lon0, lat0, jdTT) + nutationInLongitudeRad(jdTT);
    return normalise360(lon * kDegPerRad);
}

}  // namespace zevavir::calgen
