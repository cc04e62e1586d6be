#include "engine/calendar/Relations.h"

namespace zevavir {

namespace {

// Rows: day stem 甲..癸; columns: other stem 甲..癸.
constexpr int kHentu[10][10] = {
    {1, 6, 2, 7, 3, 8, 4, 9, 5, 10}, {6, 1, 7, 2, 8, 3, 9, 4, 10, 5},
    {5, 10, 1, 6, 2, 7, 3, 8, 4, 9}, {10, 5, 6, 1, 7, 2, 8, 3, 9, 4},
    {4, 9, 5, 10, 1, 6, 2, 7, 3, 8}, {9, 4, 10, 5, 6, 1, 7, 2, 8, 3},
    {3, 8, 4, 9, 5, 10, 1, 6, 2, 7}, {8, 3, 9, 4, 10, 5, 6, 1, 7, 2},
    {2, 7, 3, 8, 4, 9, 5, 10, 1, 6}, {7, 2, 8, 3, 9, 4, 10, 5, 6, 1},
};

// Stage rows of the yang stems 甲, 丙, 庚, 壬 by branch 子..亥. Yin stems take
// their partner's row (no backward count); 戊 goes with 丙, 己 with 壬.
constexpr int kStages[4][12] = {
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1},
    {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7},
    {5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4},
};
constexpr int kStageRow[10] = {0, 0, 1, 1, 1, 3, 2, 2, 3, 3};

constexpr std::array<std::array<int, 3>, 13> kZokan = {{
    {0, 0, 0},
    {10, 0, 0}, {6, 8, 10}, {1, 3, 5}, {2, 0, 0}, {5, 10, 2}, {3, 7, 5},
    {4, 6, 3},  {6, 2, 4},  {7, 9, 5}, {8, 0, 0}, {5, 4, 8},  {9, 1, 5},
}};

struct ZokanPeriod {
    int from;  // first mmdd of the period
    int stem;
};
constexpr ZokanPeriod kGetuzokan[] = {
    {101, 10}, {119, 6}, {204, 1}, {312, 2}, {418, 5}, {506, 3}, {613, 4},
    {720, 6},  {807, 7}, {915, 8}, {1021, 5}, {1107, 9}, {1214, 10},
};

}  // namespace

int hentu(int dayStem, int stem) {
    if (dayStem < 1 || dayStem > 10 || stem < 1 || stem > 10) return 0;
    return kHentu[dayStem - 1][stem - 1];
}

int juniun(int stem, int branch) {
    if (stem < 1 || stem > 10 || branch < 1 || branch > 12) return 0;
    return kStages[kStageRow[stem - 1]][branch - 1];
}

const std::array<int, 3>& zokan(int branch) {
    return kZokan[(branch >= 1 && branch <= 12) ? branch : 0];
}

int getuzokanof(int month, int day) {
    const int mmdd = month * 100 + day;
    if (month < 1 || month > 12 || day < 1 || mmdd > 1231) return 0;
    int stem = 0;
    for (const auto& p : kGetuzokan)
        if (mmdd >= p.from) stem = p.stem;
    return stem;
}

}  // namespace zevavir
