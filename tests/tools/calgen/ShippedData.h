#pragma once
// The committed calendar data as the tests see it: the calendar files read
// with a strict grammar of their own and the mansion rows.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zevavir::calgen::test {

struct EtoMonth {
    int stem = 0, branch = 0, termDay = 0, termBranch = 0, days = 0;
};
struct EtoDay {
    int stem = 0, branch = 0, lunarMonth = 0, lunarDay = 0, lunarLength = 0, nextLength = 0;
};
struct EtoFile {
    char era = 0;
    int eraYear = 0, yearStem = 0, yearBranch = 0;
    std::array<EtoMonth, 12> months{};  // January first
    std::array<EtoDay, 12> days{};
};

struct MansionRow {
    std::string date;  // yyyy/mm/dd
    int number = 0;
};

constexpr int kFirstFileYear = 1921;
constexpr int kLastFileYear = 2101;

std::string dataDir();
std::string readFileBytes(const std::string& path);
std::string etoPath(int year);

// Parses the exact shape: 25 lines, each ended by CR LF, nothing after the
// last, every field a decimal number without sign or blank. On failure
// returns nothing and says why in `error`.
std::optional<EtoFile> parseEto(const std::string& text, std::string& error);

// Every row of data/runa/runano.txt; a malformed line fails the test that reads it.
std::vector<MansionRow> readMansionRows(std::string& error);

}  // namespace zevavir::calgen::test
