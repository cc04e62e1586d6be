#pragma once
// The perpetual calendar for births from 1922 on: one small ASCII file per
// year (YYYY.eto in the program folder). Treki loads the year before the birth
// year, the birth year and the year after into three slots; the calendar
// pillar functions read them.
#include <array>
#include <string>
#include <string_view>

#include "engine/Messages.h"

namespace zevavir {

// The solar month that begins in one calendar month.
struct RekiMonth {
    int stem = 0;        // [1, 10]
    int branch = 0;      // [1, 12]
    int termday = 0;     // TD: day of the calendar month on which it begins
    int termbranch = 0;  // TB: double hour (branch [1, 12]) in which it begins
    int days = 0;        // ND: days in the calendar month
};

// The first day of one calendar month.
struct RekiDay {
    int stem = 0;         // [1, 10]
    int branch = 0;       // [1, 12]
    int lunarmonth = 0;   // LM
    int lunarday = 0;     // LD
    int lunarlength = 0;  // LL: days of that lunar month
    int nextlength = 0;   // NL: days of the following lunar month
};

struct RekiSlot {
    std::string eraname;  // "明治" "大正" "昭和" "平成" "令和"
    int erayear = 0;
    int yearstem = 0;
    int yearbranch = 0;
    std::array<RekiMonth, 13> months{};  // [1, 12]
    std::array<RekiDay, 13> days{};      // [1, 12]
};

class Treki {
public:
    static constexpr int kLines = 25;  // year line + 12 (month line, day line) pairs

    explicit Treki(std::string programFolder);

    // 0 when every needed year was read and parsed, -1 after the first failure
    // (its message has been shown). Years after 1921 fill slots 1, 2, 3 from
    // year-1, year, year+1; earlier years only slots 2 and 3.
    int loadreki(int year, Messages& messages);
    // One slot: read the year's file, then its year, month and day lines.
    int loadslot(int slot, int year, Messages& messages);

    int readetofile(int year, Messages& messages);
    int parseyearline(int slot, Messages& messages);
    int parsemonthlines(int slot, Messages& messages);
    int parsedaylines(int slot, Messages& messages);

    static int checkkan(int n) { return (n >= 1 && n <= 10) ? 0 : -1; }
    static int checksi(int n) { return (n >= 1 && n <= 12) ? 0 : -1; }

    static void rekimsg(const std::string& text, Messages& messages) { messages.show(text); }

    std::string filepath(int year) const;
    const std::string& folder() const { return folder_; }
    const RekiSlot& slot(int n) const { return slots_.at(n); }  // [1, 3]

private:
    int parsemonthline(int slot, int month, Messages& messages);
    int parsedayline(int slot, int month, Messages& messages);

    std::string folder_;
    std::array<RekiSlot, 4> slots_{};  // element 0 unused
    // The lines of the file read last; every read overwrites all of them.
    std::string content_;
    std::string yearbuf_;
    std::array<std::string, 13> monthbuf_;
    std::array<std::string, 13> daybuf_;
};

}  // namespace zevavir
