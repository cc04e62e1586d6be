#pragma once
// Yearly pillars (流年): the pillar of each coming year, as the year begins
// at the spring start (立春), read against the day stem.
#include <array>

namespace zevavir {

struct YearPillar {
    int year = 0;    // Gregorian
    int stem = 0;    // [1, 10]
    int branch = 0;  // [1, 12]
    int tengod = 0;  // ten-god of the stem for the day stem [1, 10]; 0 without one
    bool operator==(const YearPillar&) const = default;
};

// The ten years firstYear, firstYear + 1, ... firstYear + 9.
std::array<YearPillar, 10> yearpillars(int firstYear, int dayStem);

}  // namespace zevavir
