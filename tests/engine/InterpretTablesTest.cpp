#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/interpret/Thoun.h"
#include "engine/interpret/Tinfo10.h"
#include "engine/interpret/Tinfo12.h"
#include "engine/interpret/Tinfohentu.h"

namespace zevavir {
namespace {

TEST(InterpretTables, WordsTheDiagnosisStores) {
    const auto& h = tinfohentu();
    EXPECT_EQ(h.name(6), "劫財");
    EXPECT_EQ(h.nouryokutype(6), "人指向-闘争");
    EXPECT_EQ(h.name(1), "比肩");
    EXPECT_EQ(h.nouryokutype(1), "人指向-独立");
    EXPECT_EQ(h.nouryokutype(10), "好奇心-素直");
    EXPECT_EQ(h.hosi(7), "男性は上司とトラブル、女性は夫とトラブル（凶）官を傷つける");
    EXPECT_EQ(h.fugou(3), -1);
    EXPECT_EQ(h.fugou(8), 1);
    EXPECT_EQ(h.suuti(6), 10);

    const auto& s = tinfo10();
    EXPECT_EQ(s.image(7), "鉄");
    EXPECT_EQ(s.image(10), "雨");
    EXPECT_EQ(s.image(1), "大樹");
    EXPECT_EQ(s.name(10), "癸");
    EXPECT_EQ(s.sizen(7), "金の兄（木を倒すナタ）");
    EXPECT_EQ(s.seikaku(6), "愛情・感情型");

    const auto& t = thoun();
    EXPECT_EQ(t.type(5), "悠然型");
    EXPECT_EQ(t.energy(5), 7);
    EXPECT_EQ(t.energy(11), 1);
    EXPECT_EQ(t.energy(12), 2);
    EXPECT_EQ(t.name(12), "養");
    EXPECT_EQ(t.seikaku(11), "用心深く、十分に準備をして新しい事に取り組みお金の使い方が上手い");

    const auto& b = tinfo12();
    EXPECT_EQ(b.gogyo(12), "水");
    EXPECT_EQ(b.getu(12), "種子になる(11月)");
    EXPECT_EQ(b.name(1), "子");
}

TEST(InterpretTables, CodeZeroIsEmptyExceptTheNatureImage) {
    const auto& h = tinfohentu();
    for (auto text : {h.seikaku(0), h.nouryoku(0), h.keyword(0), h.name(0), h.hosi(0),
                      h.nouryokutype(0), h.sikou(0), tinfo10().name(0), tinfo10().sizen(0),
                      tinfo10().seikaku(0), tinfo12().name(0), tinfo12().getu(0),
                      tinfo12().gogyo(0), thoun().name(0), thoun().seikaku(0), thoun().jinsei(0),
                      thoun().type(0)})
        EXPECT_EQ(text, "");
    EXPECT_EQ(h.fugou(0), 0);
    EXPECT_EQ(h.suuti(0), 0);
    EXPECT_EQ(thoun().energy(0), 0);
    EXPECT_THROW(tinfo10().image(0), std::out_of_range);
}

TEST(InterpretTables, CodesPastTheLastRowAreRangeErrors) {
    EXPECT_THROW(tinfohentu().name(11), std::out_of_range);
    EXPECT_THROW(tinfo10().name(11), std::out_of_range);
    EXPECT_THROW(tinfo10().image(11), std::out_of_range);
    EXPECT_THROW(tinfo12().name(13), std::out_of_range);
    EXPECT_THROW(thoun().type(-1), std::out_of_range);
    EXPECT_NO_THROW(thoun().type(12));
}

}  // namespace
}  // namespace zevavir
