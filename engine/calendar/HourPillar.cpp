#include "engine/calendar/HourPillar.h"

namespace zevavir {

int timeItemIndex(std::string_view text) {
    for (std::size_t i = 0; i < kTimeItems.size(); ++i)
        if (kTimeItems[i] == text) return static_cast<int>(i);
    return -1;
}

HourCodes hourcodes(int dayStem, int timeno) {
    if (timeno < 0 || timeno > 11 || dayStem < 1 || dayStem > 10) return {};
    // 甲己 start the day at 甲子, 乙庚 at 丙子, 丙辛 at 戊子, 丁壬 at 庚子, 戊癸 at 壬子.
    const int s0 = ((dayStem - 1) % 5) * 2 + 1;
    return {(s0 - 1 + timeno) % 10 + 1, timeno + 1};
}

void hourpillar(Tmandata& chart, int dayStem) {
    const HourCodes h = hourcodes(dayStem, chart.timeno);
    if (h.branch == 0) return;
    chart.jikan = static_cast<uint8_t>(h.stem);
    chart.jisi = static_cast<uint8_t>(h.branch);
}

namespace {
// The table is irregular, so it is carried as data: rows month branch 子..亥,
// columns day stem 甲..癸.
constexpr int kConventional[12][10] = {
    {9, 7, 5, 3, 1, 9, 7, 5, 5, 1},      {10, 8, 6, 4, 2, 8, 8, 6, 4, 2},
    {12, 4, 2, 10, 12, 6, 4, 12, 10, 8}, {11, 9, 7, 5, 3, 11, 9, 7, 3, 3},
    {2, 10, 8, 6, 4, 2, 12, 8, 6, 4},    {6, 2, 10, 2, 8, 10, 10, 2, 12, 12},
    {3, 11, 9, 7, 5, 3, 11, 9, 7, 5},    {4, 12, 12, 8, 6, 4, 2, 10, 8, 6},
    {5, 3, 11, 9, 7, 5, 3, 1, 9, 7},     {7, 5, 3, 1, 9, 7, 5, 11, 11, 9},
    {8, 6, 4, 12, 10, 12, 6, 4, 2, 10},  {1, 1, 1, 11, 11, 1, 1, 3, 1, 11},
};
}  // namespace

int conventionalhour(int monthBranch, int dayStem) {
    if (monthBranch < 1 || monthBranch > 12 || dayStem < 1 || dayStem > 10) return 0;
    return kConventional[monthBranch - 1][dayStem - 1];
}

}  // namespace zevavir
