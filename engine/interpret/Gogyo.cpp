#include "engine/interpret/Gogyo.h"

#include <algorithm>
#include <utility>

namespace zevavir {

namespace {

// Phases a branch stands for, as bits 1 << phase; 亥 counts water and wood.
constexpr int W = 1 << 1, F = 1 << 2, E = 1 << 3, M = 1 << 4, A = 1 << 5;
constexpr int kBranchPhases[13] = {
    0, A, E | M | A, W | F, W, W | E | A, F | M, F, W | F | E, M | A, M, F | E | M, W | A,
};

constexpr int kGrades[5][5] = {
    {4, 2, 2, 2, 2},
    {4, 3, 2, 2, 2},
    {5, 4, 2, 1, 1},
    {5, 4, 3, 2, 1},
    {5, 4, 3, 2, 1},  // not reached: at most four phases get a stem
};

bool isBranch(int b) { return b >= 1 && b <= 12; }

}  // namespace

int kangou(int a, int b) {
    if (a < 1 || a > 10 || b < 1 || b > 10) return 0;
    const int lo = std::min(a, b), hi = std::max(a, b);
    if (hi != lo + 5) return 0;
    static constexpr int kPhase[5] = {3, 4, 5, 1, 2};
    return kPhase[lo - 1];
}

bool sicyu(int a, int b) {
    return isBranch(a) && isBranch(b) && std::max(a, b) == std::min(a, b) + 6;
}

bool sigou(int a, int b) {
    if (!isBranch(a) || !isBranch(b)) return false;
    const int lo = std::min(a, b), hi = std::max(a, b);
    return (lo == 1 && hi == 2) || (lo == 3 && hi == 12) || (lo == 4 && hi == 11) ||
           (lo == 5 && hi == 10) || (lo == 6 && hi == 9) || (lo == 7 && hi == 8);
}

bool jisiok(const Tmandata& c) {
    const int Y = c.nensi, Mo = c.getusi, D = c.nitisi, H = c.jisi;
    (void)Y;
    return !((sicyu(H, D) && !sigou(D, Mo)) || (sigou(H, D) && !sicyu(D, Mo)));
}

bool nitisiok(const Tmandata& c) {
    const int Y = c.nensi, Mo = c.getusi, D = c.nitisi, H = c.jisi;
    return !((sicyu(H, D) && !sigou(D, Mo)) ||
             (sicyu(D, Mo) && !sigou(H, D) && !sigou(Mo, Y)) ||
             (sigou(H, D) && !sicyu(D, Mo)) ||
             (sigou(D, Mo) && !sicyu(H, D) && !sicyu(Mo, Y)));
}

bool getusiok(const Tmandata& c) {
    const int Y = c.nensi, Mo = c.getusi, D = c.nitisi, H = c.jisi;
    return !((sicyu(Mo, Y) && !sigou(D, Mo)) ||
             (sicyu(D, Mo) && !sigou(H, D) && !sigou(Mo, Y)) ||
             (sigou(Mo, Y) && !sicyu(D, Mo)) ||
             (sigou(D, Mo) && !sicyu(H, D) && !sicyu(Mo, Y)));
}

bool nensiok(const Tmandata& c) {
    const int Y = c.nensi, Mo = c.getusi, D = c.nitisi;
    return !((sicyu(Mo, Y) && !sigou(D, Mo)) || (sigou(Mo, Y) && !sicyu(D, Mo)));
}

void sortgojun(Tmandata& chart, int n) {
    auto& g = chart.gojun;
    n = std::clamp(n, 0, 5);
    for (int i = 1; i < n; ++i) {
        int best = i;
        for (int j = i + 1; j <= n; ++j)
            if (g[j].power > g[best].power) best = j;
        std::swap(g[i], g[best]);
    }
}

void setgogyo(Tmandata& chart) {
    int stems[6] = {};
    int branches[6] = {};
    const int command = phaseOfStem(chart.getuzokan);  // the month-command phase

    auto count = [&](int stem, int times) { stems[phaseOfStem(stem)] += times; };
    // A combining pair changes into phase p only when the month supports p.
    auto change = [&](int p) {
        if (p == 0 || p != command) return false;
        ++stems[p];
        return true;
    };

    const int hour = chart.jikan, dayS = chart.nitikan, mon = chart.getukan, yr = chart.nenkan;
    const int hourDay = kangou(hour, dayS);
    const int dayMonth = kangou(dayS, mon);
    const int monthYear = kangou(mon, yr);

    // Hour stem: a failed hour-day change counts the hour stem twice.
    if (hourDay == 0) count(hour, 1);
    else if (!change(hourDay)) count(hour, 2);
    // Day stem.
    if (hourDay == 0 && dayMonth == 0) {
        count(dayS, 1);
    } else {
        if (hourDay != 0 && !change(hourDay)) count(dayS, 1);
        if (dayMonth != 0 && !change(dayMonth)) count(dayS, 1);
    }
    // Month stem: a failed month-year change counts nothing here.
    if (dayMonth == 0 && monthYear == 0) {
        count(mon, 1);
    } else {
        if (dayMonth != 0 && !change(dayMonth)) count(mon, 1);
        if (monthYear != 0) change(monthYear);
    }
    // Year stem: a failed change counts nothing, except that for the metal
    // pair 乙庚 the month stem is counted once.
    if (monthYear == 0) count(yr, 1);
    else if (!change(monthYear) && monthYear == 4) count(mon, 1);

    auto countBranch = [&](int branch) {
        const int bits = kBranchPhases[isBranch(branch) ? branch : 0];
        for (int p = 1; p <= 5; ++p)
            if (bits & (1 << p)) ++branches[p];
    };
    if (jisiok(chart)) countBranch(chart.jisi);
    if (nitisiok(chart)) countBranch(chart.nitisi);
    if (getusiok(chart)) countBranch(chart.getusi);
    if (nensiok(chart)) countBranch(chart.nensi);

    chart.goryoku = {};
    chart.gokansu = {};
    chart.gosisu = {};
    for (int p = 1; p <= 5; ++p) {
        chart.gokansu[p] = stems[p];
        chart.gosisu[p] = branches[p];
        const int base = p == command ? 3 : 2;
        int weight = 1;
        for (int i = 0; i < branches[p]; ++i) weight *= base;
        chart.goryoku[p] = stems[p] * weight;
    }

    chart.gojun = {};
    for (int p = 1; p <= 5; ++p) chart.gojun[p] = {p, chart.goryoku[p]};
    sortgojun(chart, 5);

    int nonzero = 0;
    for (int p = 1; p <= 5; ++p)
        if (chart.goryoku[p] != 0) ++nonzero;
    const auto& grades = kGrades[std::clamp(nonzero, 1, 5) - 1];
    chart.gokyu = {};
    for (int r = 1; r <= 5; ++r) chart.gokyu[chart.gojun[r].phase] = grades[r - 1];
}

}  // namespace zevavir
