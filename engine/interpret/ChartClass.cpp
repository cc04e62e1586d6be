#include "engine/interpret/ChartClass.h"

#include "engine/interpret/Gogyo.h"

namespace zevavir {

namespace {

struct Triple {
    int day, month, year;
};

// Stem triples (day, month, year), 甲 = 1 .. 癸 = 10.
constexpr Triple kFirstClass[] = {
    {1, 5, 7}, {1, 7, 5}, {1, 5, 8}, {1, 7, 6}, {2, 5, 7}, {2, 5, 8}, {2, 8, 5}, {2, 6, 7},
    {3, 7, 9}, {3, 9, 7}, {4, 7, 9}, {5, 9, 2}, {5, 2, 9}, {5, 1, 10}, {6, 10, 1}, {6, 10, 2},
    {7, 1, 4}, {7, 4, 1}, {7, 4, 2}, {8, 2, 4}, {8, 4, 2}, {9, 3, 5}, {9, 5, 3}, {4, 5, 4},
    {8, 9, 8}, {1, 4, 5}, {1, 5, 4}, {1, 3, 6}, {2, 3, 6}, {2, 6, 3}, {3, 6, 7}, {3, 7, 6},
    {4, 5, 7}, {4, 7, 5}, {5, 7, 9}, {5, 9, 7}, {6, 7, 9}, {7, 9, 1}, {7, 1, 9}, {7, 9, 2},
    {8, 9, 2}, {8, 2, 9}, {9, 2, 4}, {9, 2, 3}, {9, 3, 2}, {9, 3, 1}, {10, 2, 4}, {10, 4, 2},
    {3, 9, 1}, {3, 1, 9}, {5, 4, 1}, {5, 1, 4}, {5, 3, 1}, {5, 1, 3}, {7, 4, 5}, {7, 5, 4},
    {4, 1, 7}, {4, 7, 1}, {5, 9, 3}, {5, 3, 9},
};
constexpr Triple kThirdClass[] = {{1, 4, 7}, {9, 2, 5}, {10, 1, 6}};
constexpr Triple kFourthClass[] = {{4, 4, 5}, {4, 4, 1}};

template <std::size_t N>
bool matches(const Triple (&table)[N], const Tmandata& c) {
    for (const Triple& t : table)
        if (t.day == c.nitikan && t.month == c.getukan && t.year == c.nenkan) return true;
    return false;
}

bool wealth(int t) { return t == 3 || t == 8; }
bool officer(int t) { return t == 4 || t == 9; }
bool resource(int t) { return t == 5 || t == 10; }

}  // namespace

int classadjust(const Tmandata& chart) {
    if (chart.classcount1 + chart.classcount2 <= 3) return -1;
    return chart.classcount1 == 4 ? 1 : 0;
}

void setclass(Tmandata& c) {
    const int Y = c.nenkanhentu, M = c.getukanhentu;
    const int dayPhase = phaseOfStem(c.nitikan);
    const int G = dayPhase ? c.gokyu[dayPhase] : 0;
    const int adj = classadjust(c);
    int cls;
    if (matches(kFirstClass, c)) cls = 1;                        // 1
    else if (wealth(Y) && officer(M)) cls = 2;                   // 2
    else if (officer(Y) && wealth(M)) cls = 2;                   // 3
    else if (Y == 7 && wealth(M)) cls = G < 3 ? 3 : 2;           // 4
    else if (M == 7 && wealth(Y)) cls = G < 3 ? 3 : 2;           // 5
    else if (resource(Y) && officer(M)) cls = 2;                 // 6
    else if (matches(kThirdClass, c)) cls = 3;                   // 7
    else if (c.nitikan == c.getukan && c.getukan == c.nenkan) cls = 3;  // 8
    else if (wealth(Y) && resource(M)) cls = 3 + adj;            // 9
    else if (resource(Y) && wealth(M)) cls = 3 + adj;            // 10
    else if (Y == 2 && wealth(M)) cls = 3 + adj;                 // 11
    else if (M == 2 && wealth(Y)) cls = 3 + adj;                 // 12
    else if (M == 7 && Y == 2) cls = 3 + adj;                    // 13
    else if (matches(kFourthClass, c)) cls = 4;                  // 14
    else if (officer(Y) && resource(M)) cls = 4 + adj;           // 15
    else if (wealth(Y) || wealth(M)) cls = 4 + adj;              // 16
    else if (M == 2 && Y == 7) cls = 4 + adj;                    // 17
    else if (officer(Y) || officer(M)) cls = 5 + adj;            // 18
    else if (c.nitikan == 8 && c.getukan == 9) cls = 5;          // 19
    else if (c.nitikan == 4 && c.getukan == 5) cls = 5;          // 20
    else if (c.kakkyoku == "従旺格" || c.kakkyoku == "従強格") cls = 5 + adj;  // 21
    else if (resource(Y) || resource(M)) cls = 6 + adj;          // 22
    else cls = G > 3 ? 7 : 8;                                    // 23
    c.classno = cls;
}

}  // namespace zevavir
