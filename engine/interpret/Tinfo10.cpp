#include "engine/interpret/Tinfo10.h"

#include "engine/interpret/TableColumn.h"

namespace zevavir {

Tinfo10::Tinfo10()
    : name_{"", "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"},
      sizen_{"", "木の兄（木材になる木）", "木の弟（草木）", "火の兄（太陽の火）",
             "火の弟（柔らかい火）", "土の兄（山岳の乾土）", "土の弟（田園の土地）",
             "金の兄（木を倒すナタ）", "金の弟（貴金属）", "水の兄（大河の水）", "水の弟（水滴）"},
      seikaku_{"", "プライド型", "慎重型", "華美型", "丁寧型", "要領型", "愛情・感情型",
               "暴走・感覚型", "繊細・忍耐型", "戦略思考型", "頑固型"},
      image_{"大樹", "草花", "太陽", "灯火", "山岳", "田園", "鉄", "宝石", "河", "雨"} {}

std::string_view Tinfo10::name(int s) const { return columnAt(name_, s, 0, "十干の名前の表"); }
std::string_view Tinfo10::sizen(int s) const { return columnAt(sizen_, s, 0, "十干の自然の表"); }
std::string_view Tinfo10::seikaku(int s) const { return columnAt(seikaku_, s, 0, "十干の性格の表"); }
std::string_view Tinfo10::image(int s) const { return columnAt(image_, s, 1, "十干の自然像の表"); }

const Tinfo10& tinfo10() {
    static const Tinfo10 table;
    return table;
}

}  // namespace zevavir
