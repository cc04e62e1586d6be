#include "engine/interpret/Tinfohentu.h"

#include "engine/interpret/TableColumn.h"

namespace zevavir {

Tinfohentu::Tinfohentu()
    : seikaku_{"", "人の意見も受け入れる独立心", "表現力豊かな名誉を求める功名心",
               "何事にも干渉したい統率力", "他人からのちょっかいを拒む革新的な自制心",
               "要領、秩序を重視する多感・多才な探求心", "一方的に自分を主張する闘争的独立心",
               "鋭敏な推論、センスを武器にした功名心", "堅実な干渉心のある投資、蓄財力",
               "大組織の秩序を保守する品行方正な自制心", "聡明で素直な分析・探求心"},
      nouryoku_{"", "実行力・交渉力・営業力", "表現力・宣伝力",
                "資金運用力・営業力・統率力・社交力", "組織管理力・状況分析力・革新的運営力",
                "企画力・創造力・応用展開力", "実行力・行動力・営業力", "技術力・表現力",
                "営業・計算能力・蓄財力", "組織拡大力・人材育成力", "分析力・学習吸収力・応用力"},
      keyword_{"", "実行", "表現", "投資", "革新", "探求", "闘争", "鋭敏", "蓄財", "保守", "学問"},
      name_{"", "比肩", "食神", "偏財", "偏官", "偏印", "劫財", "傷官", "正財", "正官", "印綬"},
      hosi_{"", "自主独立の星", "衣食住、財を生み出す星（吉）", "金銭、商売、社交の星（吉）",
            "権利、地位、直情の星（凶）", "副業、芸能、宗教の星（凶）",
            "闘争精神が旺盛で妥協せず（凶）",
            "男性は上司とトラブル、女性は夫とトラブル（凶）官を傷つける",
            "財産、名誉、貯蓄、真面目の星", "品行方正で几帳面な星（吉）",
            "学問、理性、沈着冷静の星（吉）"},
      nouryokutype_{"", "人指向-独立", "開放-功名", "納得支配-統率", "管理-革新", "好奇心-多才",
                    "人指向-闘争", "開放-鋭敏", "納得支配-堅実", "管理-保守", "好奇心-素直"},
      sikou_{"", "人指向", "開放", "納得", "管理", "好奇心", "人指向", "開放", "納得", "管理",
             "好奇心"},
      fugou_{0, 1, 1, -1, -1, -1, -1, -1, 1, 1, 1},
      suuti_{0, 9, 6, 5, 3, 7, 10, 7, 5, 3, 6} {}

std::string_view Tinfohentu::seikaku(int c) const { return columnAt(seikaku_, c, 0, "通変星の性格の表"); }
std::string_view Tinfohentu::nouryoku(int c) const { return columnAt(nouryoku_, c, 0, "通変星の能力の表"); }
std::string_view Tinfohentu::keyword(int c) const { return columnAt(keyword_, c, 0, "通変星のキーワードの表"); }
std::string_view Tinfohentu::name(int c) const { return columnAt(name_, c, 0, "通変星の名前の表"); }
std::string_view Tinfohentu::hosi(int c) const { return columnAt(hosi_, c, 0, "通変星の星の表"); }
std::string_view Tinfohentu::nouryokutype(int c) const { return columnAt(nouryokutype_, c, 0, "通変星の能力タイプの表"); }
std::string_view Tinfohentu::sikou(int c) const { return columnAt(sikou_, c, 0, "通変星の指向の表"); }
int Tinfohentu::fugou(int c) const { return columnAt(fugou_, c, 0, "通変星の符号の表"); }
int Tinfohentu::suuti(int c) const { return columnAt(suuti_, c, 0, "通変星の数値の表"); }

const Tinfohentu& tinfohentu() {
    static const Tinfohentu table;
    return table;
}

}  // namespace zevavir
