#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/interpret/LifeRhythm.h"

namespace zevavir {
namespace {

TEST(LifeRhythm, SeriesFollowTheYearStem) {
    // 2024 is a 甲 year; day stem 甲: 比肩 at points 0, 10, 20, 30 (kind 1: 9),
    // then 乙 (劫財: 10).
    const RhythmSeries s = rhythmseries(2024, 1, 1, 45);
    for (int i : {0, 10, 20, 30}) {
        EXPECT_EQ(s[i].value, 9) << i;
        EXPECT_EQ(s[i + 1].value, 10) << i;
    }
    EXPECT_EQ(s[0].label, "45才");
    EXPECT_EQ(s[35].label, "80才");
    // Day 丙, year 甲 (偏印): kind 5 gives 10, kind 1 gives 2.
    EXPECT_EQ(rhythmseries(2024, 5, 3, 0)[0].value, 10);
    EXPECT_EQ(rhythmseries(2024, 1, 3, 0)[0].value, 2);
    EXPECT_EQ(rhythmseries(2024, 1, 3, 0)[0].label, "0才");
    // 2023 is a 癸 year: day 甲 with 癸 is 印綬, kind 2 gives 8.
    EXPECT_EQ(rhythmseries(2023, 2, 1, 40)[0].value, 8);
    EXPECT_EQ(rhythmseries(2023, 2, 1, 40)[0].label, "40才");
}

TEST(LifeRhythm, EveryKindRepeatsEveryTenYears) {
    for (int kind = 1; kind <= 5; ++kind)
        for (int day = 1; day <= 10; ++day) {
            const RhythmSeries s = rhythmseries(2030, kind, day, 10);
            for (int i = 0; i + 10 < kRhythmYears; ++i)
                ASSERT_EQ(s[i].value, s[i + 10].value) << kind << "," << day << "," << i;
        }
    // One whole row: kind 4 for day 甲 from 2024 (甲 .. 癸).
    const int row[10] = {7, 8, 3, 2, 7, 4, 10, 9, 5, 2};
    const RhythmSeries s = rhythmseries(2024, 4, 1, 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s[i].value, row[i]) << i;
}

TEST(LifeRhythm, OutOfRange) {
    EXPECT_THROW(rhythmseries(2024, 0, 1, 0), std::out_of_range);
    EXPECT_THROW(rhythmseries(2024, 6, 1, 0), std::out_of_range);
    EXPECT_THROW(rhythmseries(2024, 1, 0, 0), std::out_of_range);
}

TEST(LifeRhythm, CircleSlices) {
    EXPECT_EQ(kRhythmCircle[0].name, "仕事・出世");
    EXPECT_EQ(kRhythmCircle[0].blue, 255);
    EXPECT_EQ(kRhythmCircle[3].name, "独立・実行");
    EXPECT_EQ(kRhythmCircle[3].red, 128);
    EXPECT_EQ(kRhythmCircle[4].green, 255);
    EXPECT_EQ(kRhythmKinds[5].key, "アイデア運");
    EXPECT_EQ(kRhythmKinds[2].title, "奉仕運・表現運リズム");
}

}  // namespace
}  // namespace zevavir
