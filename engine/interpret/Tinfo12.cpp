#include "engine/interpret/Tinfo12.h"

#include "engine/interpret/TableColumn.h"

namespace zevavir {

Tinfo12::Tinfo12()
    : name_{"", "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"},
      getu_{"", "万物の増産(12月)", "万物の萌芽(1月)", "万物の発生(2月)", "万物が茂る(3月)",
            "万物が活力盛ん(4月)", "万物の成長止む(5月)", "滋味がでてくる(6月)",
            "万物が繁茂する(7月)", "万物が硬化する(8月)", "枯れる(9月)", "滅びる(10月)",
            "種子になる(11月)"},
      // 亥 lists water only here; the five-phase count has its own table.
      gogyo_{"", "水", "土水金", "木火", "木", "土木水", "火金", "火", "土火木", "金水", "金",
             "土金火", "水"} {}

std::string_view Tinfo12::name(int b) const { return columnAt(name_, b, 0, "十二支の名前の表"); }
std::string_view Tinfo12::getu(int b) const { return columnAt(getu_, b, 0, "十二支の月の表"); }
std::string_view Tinfo12::gogyo(int b) const { return columnAt(gogyo_, b, 0, "十二支の五行の表"); }

const Tinfo12& tinfo12() {
    static const Tinfo12 table;
    return table;
}

}  // namespace zevavir
