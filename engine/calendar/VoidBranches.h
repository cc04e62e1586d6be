#pragma once
// Void branches (空亡): the day pillar's decade of ten (旬) pairs the ten
// stems with ten branches; the two branches it leaves out are void.
#include <array>

namespace zevavir {

// The two void branches in cycle order (甲子旬: 戌 亥 = {11, 12}; 甲寅旬: 子 丑 =
// {1, 2}); {0, 0} when the codes are out of range or not a pillar of the
// cycle of sixty (stem and branch of different yin/yang).
std::array<int, 2> voidbranches(int dayStem, int dayBranch);

}  // namespace zevavir
