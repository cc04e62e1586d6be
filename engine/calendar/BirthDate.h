#pragma once
// Reading a birth date text as practitioners write it ("1959/5/7", also with
// full-width digits and slash) and checking that it is a real day of the
// proleptic Gregorian calendar and not after today. Used by the diagnosis, by
// the register's birth date fields and by anything that brings dates in.
#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar/CivilDate.h"

namespace zevavir {

// Gregorian rules for every year: every fourth year, but not whole centuries
// unless divisible by 400 (1900 is common, 2000 leap).
constexpr bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
// [28, 31]; 0 for a month outside [1, 12].
constexpr int daysInMonth(int year, int month) {
    constexpr int days[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month];
}

// Full-width digits, slash, colon and spaces as their ASCII forms; every other
// character unchanged. Leading and trailing spaces are dropped.
std::string halfWidthText(std::string_view text);

// "yyyy/mm/dd" with leading zeros.
std::string paddedDate(const CivilDate& date);

struct BirthDateReading {
    bool ok = false;
    CivilDate date;                      // when ok
    std::string text;                    // the text as read (half-width, trimmed)
    std::string message;                 // why not, when !ok
    std::optional<std::string> caption;  // the message box's caption, if any
};

// Reads and checks the text; `today` is the date ages are counted on. On
// refusal `message` names what is wrong and the expected form (例 1959/5/7);
// a date after today names the date taken as today, so a wrong clock shows.
BirthDateReading readBirthDate(std::string_view text, const CivilDate& today);

}  // namespace zevavir
