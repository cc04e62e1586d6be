#pragma once
// Five-phase strength of a chart: stems and branches counted by phase (wood,
// fire, earth, metal, water = 1..5), weighted, ranked and graded.
#include "engine/calendar/Tmandata.h"

namespace zevavir {

// Phase [1, 5] of a stem, 0 for stem 0.
constexpr int phaseOfStem(int stem) { return stem >= 1 && stem <= 10 ? (stem + 1) / 2 : 0; }

// Phase into which two stems combine (甲己 earth, 乙庚 metal, 丙辛 water,
// 丁壬 wood, 戊癸 fire), 0 when they do not combine.
int kangou(int a, int b);
// Branch clash (子午 丑未 寅申 卯酉 辰戌 巳亥).
bool sicyu(int a, int b);
// Branch six-combination (子丑 寅亥 卯戌 辰酉 巳申 午未).
bool sigou(int a, int b);
// Whether the year, month, day, hour branch is counted: a branch tied up by a
// clash or a combination with a neighbour is dropped unless that tie is
// itself broken on the other side.
bool nensiok(const Tmandata& chart);
bool getusiok(const Tmandata& chart);
bool nitisiok(const Tmandata& chart);
bool jisiok(const Tmandata& chart);
// Ranks the first n entries of gojun by power, strongest first; among equal
// powers the exchange order decides, as the grades have always been given.
void sortgojun(Tmandata& chart, int n);

// Sets gokansu, gosisu, goryoku, gojun and gokyu. Allocates nothing.
void setgogyo(Tmandata& chart);

}  // namespace zevavir
