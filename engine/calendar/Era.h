#pragma once
// Japanese eras (年号) of Gregorian years.
#include <string>

namespace zevavir {

// Text of the era label of the data-entry dialog: "" up to 1925,
// "昭和 n 年" for 1926..1988, "平成 n 年" for 1989..2018, "令和 n 年" from 2019.
std::string nengoText(int year);

// The era in force on 31 December of a year, as the calendar files carry it:
// letter M (明治), T (大正), S (昭和), H (平成) or R (令和) and the year within
// that era. Years before 1868 give letter '\0' and year 0.
struct EraYear {
    char letter = '\0';
    int year = 0;
    bool operator==(const EraYear&) const = default;
};
EraYear eraOnDecember31(int year);

// "明治", "大正", "昭和", "平成", "令和" for M, T, S, H, R; "" for anything else.
std::string eraNameOfLetter(char letter);

}  // namespace zevavir
