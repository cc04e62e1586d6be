#pragma once
// A plain Gregorian date, used for "today" (ages, the print year) so that the
// caller decides where the date comes from and tests can fix it.
namespace zevavir {

struct CivilDate {
    int year = 0;
    int month = 0;  // [1, 12]
    int day = 0;    // [1, 31]
    bool operator==(const CivilDate&) const = default;
};

}  // namespace zevavir
