#pragma once
// The perpetual calendar for births from 1922 on: one small ASCII file per
// year (YYYY.eto in the program folder). Treki loads the year before the birth
// year, the birth year and the year after into three slots; the calendar
// pillar functions read them.
//
// A year once read and parsed is kept in memory with the identity of its file
// and served from there while the file keeps that identity; a file changed,
// replaced or deleted is read again, with the same checks and messages as the
// first time.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Messages.h"
#include "engine/calendar/FileIdentity.h"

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
    Treki(const Treki&) = delete;
    Treki& operator=(const Treki&) = delete;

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
    const RekiSlot& slot(int n) const { return *shown_.at(n); }  // [1, 3]

    // Years kept in memory: never more than kKeptYearsMax, which every
    // shipped year (1921..2101) fits with room to spare.
    static constexpr std::size_t kKeptYearsMax = 256;
    std::size_t keptYears() const { return kept_.size(); }

private:
    struct KeptYear {
        FileIdentity identity;
        RekiSlot slot;
        // Served without looking at the file: it was found unchanged after
        // the folder's last change, and every change to it would be told.
        bool trusted = false;
    };

    int parsemonthline(int slot, int month, Messages& messages);
    int parsedayline(int slot, int month, Messages& messages);
    // Slot n as this reader's own, to be parsed into; it goes on showing
    // what it showed.
    RekiSlot& ownSlot(int n);
    // Takes in what changed in the folder since the last load.
    void noteFolderChanges();
    int loadslotNoted(int slot, int year, Messages& messages);
    // A kept year as it is now, or null when its file has changed or gone.
    const KeptYear* stillKept(int year);
    void forget(std::unordered_map<int, KeptYear>::iterator year);
    void keep(int year, int slot);

    std::string folder_;
    FolderFiles folderFiles_;
    std::array<RekiSlot, 4> slots_{};  // parsed from the files; element 0 unused
    // What each slot shows: its own element of slots_, or a kept year.
    std::array<const RekiSlot*, 4> shown_{};
    std::unordered_map<int, KeptYear> kept_;  // by year
    // The file read last, as it was when opened (none: not to be kept).
    std::optional<FileIdentity> readIdentity_;
    // The lines of the file read last; every read overwrites all of them.
    std::string content_;
    std::string yearbuf_;
    std::array<std::string, 13> monthbuf_;
    std::array<std::string, 13> daybuf_;
};

}  // namespace zevavir
