#include "Mansions.h"

#include <array>
#include <stdexcept>

namespace zevavir::calgen {
namespace {

// Place in the 27-mansion order 昴 畢 觜 参 井 鬼 柳 星 張 翼 軫 角 亢 氐 房 心
// 尾 箕 斗 女 虚 危 室 壁 奎 婁 胃 (0 = 昴) of day 1 of lunar months 1..12:
// 室 奎 胃 畢 参 鬼 張 角 氐 心 斗 虚.
constexpr std::array<int, 12> kFirstDayPlace{22, 24, 26, 1, 3, 5, 8, 11, 13, 15, 18, 20};

constexpr int numberOfPlace(int place) { return place < 19 ? place + 1 : place + 2; }  // skips 20

}  // namespace

int mansionNumber(int lunarMonth, int lunarDay) {
    if (lunarMonth < 1 || lunarMonth > 12 || lunarDay < 1 || lunarDay > 30)
        throw std::out_of_range("lunar date out of range");
    return numberOfPlace((kFirstDayPlace[lunarMonth - 1] + lunarDay - 1) % 27);
}

}  // namespace zevavir::calgen
