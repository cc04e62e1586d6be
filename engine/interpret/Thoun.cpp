#include "engine/interpret/Thoun.h"

#include "engine/interpret/TableColumn.h"

namespace zevavir {

Thoun::Thoun()
    : name_{"", "長生", "沐浴", "冠帯", "建禄", "帝旺", "衰", "病", "死", "墓", "絶", "胎", "養"},
      seikaku_{"",
               "世渡りが上手で人あたりが良く、考え方が新鮮でセンスが良い",
               "ものの見方が新しくどんどんと変化し時流についていく",
               "規律正しい生活・地位や学歴を上手に使い自己の売り込みが巧み",
               "大変現実的なものの見方で、一歩一歩前進し無謀なことはやらない",
               "大変迫力があって一発千金を狙い投機的考えや行動で社会を渡る",
               "落ち着きがあって冷静なものの見方で、考えや行動に派手さはない",
               "感覚が人よりも鋭敏で先を読み取る力があり、行動にスキがない",
               "地道で落ち着きがあって、何事も慌てずコツコツとやっていきます",
               "保守的・勤勉・忍耐強く根気良く物事を処理し、無駄遣いをしない",
               "切り替えしが早くダメだったら即刻アイデアを切り替え変化に対応",
               "用心深く、十分に準備をして新しい事に取り組みお金の使い方が上手い",
               "物事の取り組みが計画的で焦りがなくじっくりと余裕をもって行動"},
      jinsei_{"", "生まれる", "産湯を使う", "一人前になる", "社会人になる", "盛んになる", "衰える",
              "病気になる", "死ぬ", "墓に入る", "途絶える", "母体に宿る", "肉体が養われる"},
      type_{"", "即決型", "挑戦型", "先端型", "完璧型", "悠然型", "実績型", "夢想型", "努力型",
            "配慮型", "敏感型", "独自型", "純真型"},
      energy_{0, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 2} {}

std::string_view Thoun::name(int c) const { return columnAt(name_, c, 0, "十二運の名前の表"); }
std::string_view Thoun::seikaku(int c) const { return columnAt(seikaku_, c, 0, "十二運の性格の表"); }
std::string_view Thoun::jinsei(int c) const { return columnAt(jinsei_, c, 0, "十二運の人生の表"); }
std::string_view Thoun::type(int c) const { return columnAt(type_, c, 0, "十二運のタイプの表"); }
int Thoun::energy(int c) const { return columnAt(energy_, c, 0, "十二運のエネルギーの表"); }

const Thoun& thoun() {
    static const Thoun table;
    return table;
}

}  // namespace zevavir
