#pragma once
// The names of the lunar mansions by the register's mansion number: 1 昴 ..
// 19 斗, 20 left empty, 21 女 .. 28 胃. Mansion 14 is 氐.
#include <array>
#include <string_view>

namespace zevavir {

inline constexpr int kMansionNumbers = 28;
inline constexpr int kUnusedMansion = 20;

inline constexpr std::array<std::string_view, kMansionNumbers + 1> kMansionNames = {
    "",                                                                          // 0: none
    "昴", "畢", "觜", "参", "井", "鬼", "柳", "星", "張", "翼", "軫", "角", "亢", "氐",  // 1..14
    "房", "心", "尾", "箕", "斗", "",  "女", "虚", "危", "室", "壁", "奎", "婁", "胃",   // 15..28
};

}  // namespace zevavir
