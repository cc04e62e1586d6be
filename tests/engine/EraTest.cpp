#include <gtest/gtest.h>

#include "engine/calendar/Era.h"

namespace zevavir {
namespace {

TEST(Era, NengoTextOfTheDataEntryDialog) {
    const struct {
        int year;
        const char* text;
    } cases[] = {
        {1900, ""},           {1925, ""},  // no label before 昭和
        {1926, "昭和 1 年"},  {1959, "昭和 34 年"}, {1988, "昭和 63 年"},
        {1989, "平成 1 年"},  {2018, "平成 30 年"},
        {2019, "令和 1 年"},  {2024, "令和 6 年"},  {2100, "令和 82 年"},  // 令和 from 2019 on
    };
    for (const auto& c : cases) EXPECT_EQ(nengoText(c.year), c.text) << c.year;
}

TEST(Era, EraInForceOnDecember31) {
    const struct {
        int year;
        EraYear era;
    } cases[] = {
        {1867, {}},        {1868, {'M', 1}},  {1911, {'M', 44}}, {1912, {'T', 1}},  {1921, {'T', 10}},
        {1925, {'T', 14}}, {1926, {'S', 1}},  {1988, {'S', 63}}, {1989, {'H', 1}},  {2018, {'H', 30}},
        {2019, {'R', 1}},  {2101, {'R', 83}},
    };
    for (const auto& c : cases) EXPECT_EQ(eraOnDecember31(c.year), c.era) << c.year;
}

TEST(Era, NamesOfTheEraLetters) {
    EXPECT_EQ(eraNameOfLetter('M'), "明治");
    EXPECT_EQ(eraNameOfLetter('T'), "大正");
    EXPECT_EQ(eraNameOfLetter('S'), "昭和");
    EXPECT_EQ(eraNameOfLetter('H'), "平成");
    EXPECT_EQ(eraNameOfLetter('R'), "令和");
    EXPECT_EQ(eraNameOfLetter('s'), "");
    EXPECT_EQ(eraNameOfLetter('X'), "");
}

}  // namespace
}  // namespace zevavir
