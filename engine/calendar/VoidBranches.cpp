#include "engine/calendar/VoidBranches.h"

namespace zevavir {

std::array<int, 2> voidbranches(int dayStem, int dayBranch) {
    if (dayStem < 1 || dayStem > 10 || dayBranch < 1 || dayBranch > 12 || dayStem % 2 != dayBranch % 2)
        return {0, 0};
    // Branch index [0, 11] of the 甲 that opens the decade, then the two after its tenth.
    const int first = ((dayBranch - 1) - (dayStem - 1) + 12) % 12;
    return {(first + 10) % 12 + 1, (first + 11) % 12 + 1};
}

}  // namespace zevavir
