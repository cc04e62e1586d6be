#include "DeltaT.h"

#include <array>
#include <cmath>
#include <utility>

namespace zevavir::calgen {
namespace {

// Observed ΔT at the start of the year (seconds): every five years from the
// long-term astronomical series up to 2005, then yearly from the IERS
// Earth-rotation series. Linear interpolation between nodes stays within
// about 0.2 s of the observed curve, far below a minute of term time.
constexpr std::array<std::pair<double, double>, 41> kObserved{{
    {1900, -2.7}, {1905, 3.8},  {1910, 10.4}, {1915, 17.2}, {1920, 21.2},
    {1925, 23.6}, {1930, 24.0}, {1935, 23.9}, {1940, 24.3}, {1945, 26.8},
    {1950, 29.2}, {1955, 31.1}, {1960, 33.2}, {1965, 35.7}, {1970, 40.2},
    {1975, 45.5}, {1980, 50.5}, {1985, 54.3}, {1990, 56.9}, {1995, 60.8},
    {2000, 63.8}, {2005, 64.69}, {2006, 64.85}, {2007, 65.15}, {2008, 65.46},
    {2009, 65.78}, {2010, 66.07}, {2011, 66.32}, {2012, 66.60}, {2013, 66.91},
    {2014, 67.28}, {2015, 67.64}, {2016, 68.10}, {2017, 68.59}, {2018, 68.97},
    {2019, 69.22}, {2020, 69.36}, {2021, 69.36}, {2022, 69.29}, {2023, 69.20},
    {2024, 69.18},
}};

// After the last observation: the present value, growing with the long-term
// lengthening of the day by tidal braking (about 1.7 ms per century, i.e.
// ΔT'' ≈ 0.0062 s/yr²). The future Earth rotation is unknown; this keeps the
// extrapolation moderate (about 87 s in 2100).
constexpr double kTidalHalfAcceleration = 0.0031;  // s / yr²

}  // namespace

double deltaTSeconds(double year) {
    const auto& first = kObserved.front();
    const auto& last = kObserved.back();
    if (year <= first.first) return first.second;
    if (year >= last.first) {
        const double t = year - last.first;
        return last.second + kTidalHalfAcceleration * t * t;
    }
    for (std::size_t i = 1; i < kObserved.size(); ++i) {
        const auto& [y1, v1] = kObserved[i];
        if (year <= y1) {
            const auto& [y0, v0] = kObserved[i - 1];
            return v0 + (v1 - v0) * (year - y0) / (y1 - y0);
        }
    }
    return last.second;
}

}  // namespace zevavir::calgen
