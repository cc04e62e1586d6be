#include "Era.h"

#include <array>

namespace zevavir {
namespace {

struct Era {
    char letter;
    const char* name;
    int lastYearBefore;  // Gregorian year 0 of the era: its year n is lastYearBefore + n
    int firstYearEnd;    // first Gregorian year whose 31 December lies in the era
};

// 明治 1868-01-25.., 大正 1912-07-30.., 昭和 1926-12-25.., 平成 1989-01-08..,
// 令和 2019-05-01..
constexpr std::array<Era, 5> kEras{{
    {'M', "明治", 1867, 1868},
    {'T', "大正", 1911, 1912},
    {'S', "昭和", 1925, 1926},
    {'H', "平成", 1988, 1989},
    {'R', "令和", 2018, 2019},
}};

}  // namespace

std::string nengoText(int year) {
    if (year <= 1925) return "";
    const EraYear era = eraOnDecember31(year);
    return eraNameOfLetter(era.letter) + " " + std::to_string(era.year) + " 年";
}

EraYear eraOnDecember31(int year) {
    for (auto it = kEras.rbegin(); it != kEras.rend(); ++it)
        if (year >= it->firstYearEnd) return {it->letter, year - it->lastYearBefore};
    return {};
}

std::string eraNameOfLetter(char letter) {
    for (const Era& era : kEras)
        if (era.letter == letter) return era.name;
    return "";
}

}  // namespace zevavir
