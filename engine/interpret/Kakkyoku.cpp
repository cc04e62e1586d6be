#include "engine/interpret/Kakkyoku.h"

#include "engine/interpret/Gogyo.h"

namespace zevavir {

namespace {

// Phase at `offset` along the producing cycle from `phase` (both [1, 5]).
int cycle(int phase, int offset) { return (phase - 1 + offset) % 5 + 1; }

enum Relation { Same = 0, Output = 1, Wealth = 2, Officer = 3, Resource = 4 };
constexpr const char* kRelationWord[5] = {"旺", "児", "財", "殺", "強"};

constexpr const char* kNormalPattern[11] = {
    "", "建禄格", "食神格", "偏財格", "偏官格", "印綬格",
    "月刃格", "傷官格", "正財格", "正官格", "印綬格",
};

// Month hidden stems that keep a yang day stem in a normal pattern (test 2):
// its own stem and one more (丙 takes 戊, not 丁).
bool supportsYangDay(int dayStem, int hidden) {
    switch (dayStem) {
    case 1: return hidden == 1 || hidden == 2;
    case 3: return hidden == 3 || hidden == 5;
    case 5: return hidden == 5 || hidden == 6;
    case 7: return hidden == 7 || hidden == 8;
    case 9: return hidden == 9 || hidden == 10;
    default: return false;
    }
}

}  // namespace

bool kansatu(const Tmandata& chart) {
    const int day = phaseOfStem(chart.nitikan);
    if (day == 0) return false;
    const int officer = cycle(day, Officer);
    return chart.gokansu[officer] > 0 && chart.gosisu[officer] > 0;
}

void setkakkyoku(Tmandata& chart) {
    const int day = phaseOfStem(chart.nitikan);
    const int strongest = chart.gojun[1].phase;
    if (day == 0 || strongest < 1 || strongest > 5) {
        chart.kakkyoku.clear();
        return;
    }
    const int r = (strongest - day + 5) % 5;  // relation of the strongest phase
    auto P = [&](int rel) { return chart.goryoku[cycle(day, rel)]; };
    auto G = [&](int rel) { return chart.gokyu[cycle(day, rel)]; };
    const bool yang = chart.nitikan % 2 == 1;
    const bool sameOrResource = r == Same || r == Resource;
    const bool outWealthOfficer = r == Output || r == Wealth || r == Officer;

    const bool normal =
        (yang && sameOrResource && kansatu(chart)) ||                                  // 1
        (yang && outWealthOfficer && supportsYangDay(chart.nitikan, chart.getuzokan)) ||  // 2
        (yang && outWealthOfficer && P(Resource) > 0) ||                              // 3
        (!yang && sameOrResource && P(Officer) > 1 && P(Wealth) > 0) ||               // 4
        (!yang && outWealthOfficer && P(Resource) > 1) ||                             // 5
        (r == Same && (P(Officer) > 1 || (P(Officer) > 0 && P(Wealth) > 0) ||
                       (P(Output) > 0 && P(Wealth) > 0))) ||                          // 6-8
        (r == Resource && (P(Wealth) > 1 || P(Officer) > 1 ||
                           (P(Output) > 0 && P(Wealth) > 0) || G(Same) < 3)) ||       // 9-12
        (r == Output && (P(Resource) > 1 || (P(Resource) > 0 && P(Officer) > 0) ||
                         (G(Same) > 3 && P(Wealth) == 0))) ||                         // 13-15
        (r == Wealth && (P(Same) > 1 || P(Resource) > 1 || G(Same) > 3 ||
                         (P(Resource) > 0 && P(Same) > 0))) ||                        // 16-19
        (r == Officer && (P(Output) > 1 || P(Resource) > 1 || G(Output) > 3 ||
                          G(Same) > 3));                                              // 20-23

    if (!normal) {
        chart.kakkyoku = std::string("従") + kRelationWord[r] + "格";
        return;
    }
    const int t = chart.getuzokanhentu;
    chart.kakkyoku = (t >= 1 && t <= 10) ? kNormalPattern[t] : "";
}

}  // namespace zevavir
