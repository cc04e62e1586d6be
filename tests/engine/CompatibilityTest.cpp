#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ChartOverview.h"
#include "engine/interpret/Compatibility.h"
#include "engine/interpret/MansionNames.h"

namespace zevavir {
namespace {

// The ring 1..19, 21..28, position by position.
constexpr std::array<int, 27> kRing = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                       15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28};

struct StepRow {
    int steps;
    const char* aSees;
    const char* bSees;
    const char* distance;
};

// Written out from the rules, not from the code: A sees B at d, B sees A at 27 - d.
const StepRow kSteps[] = {
    {0, "命", "命", ""},        {1, "栄", "親", "近距離"},  {2, "衰", "友", "近距離"},  {3, "安", "壊", "近距離"},
    {4, "危", "成", "近距離"},  {5, "成", "危", "遠距離"},  {6, "壊", "安", "遠距離"},  {7, "友", "衰", "遠距離"},
    {8, "親", "栄", "遠距離"},  {9, "業", "胎", ""},        {10, "栄", "親", "中距離"}, {11, "衰", "友", "中距離"},
    {12, "安", "壊", "中距離"}, {13, "危", "成", "中距離"}, {14, "成", "危", "中距離"}, {15, "壊", "安", "中距離"},
    {16, "友", "衰", "中距離"}, {17, "親", "栄", "中距離"}, {18, "胎", "業", ""},       {19, "栄", "親", "遠距離"},
    {20, "衰", "友", "遠距離"}, {21, "安", "壊", "遠距離"}, {22, "危", "成", "遠距離"}, {23, "成", "危", "近距離"},
    {24, "壊", "安", "近距離"}, {25, "友", "衰", "近距離"}, {26, "親", "栄", "近距離"},
};

TEST(MansionRelation, EveryStepFromBothSidesAndFromEveryStart) {
    for (const StepRow& row : kSteps) {
        for (int start = 0; start < 27; ++start) {
            const int a = kRing[size_t(start)], b = kRing[size_t((start + row.steps) % 27)];
            const MansionPair p = mansionpair(a, b);
            SCOPED_TRACE("d=" + std::to_string(row.steps) + " A=" + std::to_string(a) + " B=" + std::to_string(b));
            ASSERT_TRUE(p.available);
            EXPECT_EQ(p.steps, row.steps);
            EXPECT_EQ(relationName(p.aSeesB), row.aSees);
            EXPECT_EQ(relationName(p.bSeesA), row.bSees);
            EXPECT_EQ(distanceName(p.distance), row.distance);
            // Seen from B the pair is the same, sides swapped.
            const MansionPair back = mansionpair(b, a);
            EXPECT_EQ(back.steps, (27 - row.steps) % 27);
            EXPECT_EQ(relationName(back.aSeesB), row.bSees);
            EXPECT_EQ(relationName(back.bSeesA), row.aSees);
            EXPECT_EQ(back.distance, p.distance);
        }
    }
}

TEST(MansionRelation, CrossesTheGapWhereTwentyIsNot) {
    // 19 斗 and 21 女 are neighbours on the ring.
    const MansionPair p = mansionpair(19, 21);
    EXPECT_EQ(p.steps, 1);
    EXPECT_EQ(relationName(p.aSeesB), "栄");
    EXPECT_EQ(mansionpair(28, 1).steps, 1);
}

TEST(MansionRelation, TwentyAndNumbersOffTheRingAreRefused) {
    for (const auto& [a, b] : {std::pair{20, 1}, {1, 20}, {20, 20}, {0, 5}, {29, 5}, {5, -1}}) {
        const MansionPair p = mansionpair(a, b);
        EXPECT_FALSE(p.available) << a << "," << b;
        EXPECT_FALSE(p.reason.empty());
    }
    EXPECT_NE(mansionpair(20, 1).reason.find("20"), std::string::npos);
    EXPECT_EQ(mansionRingIndex(20), -1);
    EXPECT_EQ(mansionRingIndex(21), 19);
}

TEST(StemRelation, OnlyTheFiveCombinations) {
    // 甲己 乙庚 丙辛 丁壬 戊癸, in either order; nothing else.
    for (int a = 1; a <= 10; ++a)
        for (int b = 1; b <= 10; ++b) {
            const bool combine = (a <= 5 ? a + 5 : a - 5) == b;
            const auto r = stemrelations(a, b);
            EXPECT_EQ(r.size(), combine ? 1u : 0u) << a << "," << b;
            if (combine) {
                EXPECT_EQ(r[0], "干合");
            }
        }
    EXPECT_TRUE(stemrelations(0, 5).empty());
}

std::string names(int a, int b) {
    const BranchRelations r = branchrelations(a, b);
    std::string out;
    for (BranchRelation x : r.relations) out += std::string(branchRelationName(x)) + " ";
    if (r.punish != PunishKind::None) out += std::string(punishKindName(r.punish));
    return out;
}

TEST(BranchRelation, TableOfEveryPair) {
    // 子1 丑2 寅3 卯4 辰5 巳6 午7 未8 申9 酉10 戌11 亥12; unlisted pairs have none.
    const std::map<std::pair<int, int>, std::string> expected = {
        {{1, 2}, "支合 "}, {{3, 12}, "支合 "}, {{4, 11}, "支合 "}, {{5, 10}, "支合 "}, {{6, 9}, "支合 刑 三刑"},
        {{7, 8}, "支合 "}, {{1, 7}, "冲 "},    {{2, 8}, "冲 刑 三刑"}, {{3, 9}, "冲 刑 三刑"}, {{4, 10}, "冲 "},
        {{5, 11}, "冲 "},  {{6, 12}, "冲 "},   {{1, 8}, "害 "},    {{2, 7}, "害 "},    {{3, 6}, "害 刑 三刑"},
        {{4, 5}, "害 "},   {{9, 12}, "害 "},   {{10, 11}, "害 "},  {{1, 4}, "刑 相刑"}, {{2, 11}, "刑 三刑"},
        {{8, 11}, "刑 三刑"}, {{5, 5}, "刑 自刑"}, {{7, 7}, "刑 自刑"}, {{10, 10}, "刑 自刑"}, {{12, 12}, "刑 自刑"},
    };
    for (int a = 1; a <= 12; ++a)
        for (int b = 1; b <= 12; ++b) {
            const auto it = expected.find({std::min(a, b), std::max(a, b)});
            EXPECT_EQ(names(a, b), it == expected.end() ? "" : it->second) << a << "," << b;
        }
}

TEST(Compatibility, AClientWithoutAMansionStillGetsTheFourPillars) {
    ChartOverview a, b;
    a.available = b.available = true;
    a.name = "古川";
    a.runa = 0;
    b.runa = 8;
    a.pillars[kDayPillar].stem = 1;   // 甲
    b.pillars[kDayPillar].stem = 6;   // 己
    a.pillars[kDayPillar].branch = 1;  // 子
    b.pillars[kDayPillar].branch = 7;  // 午
    a.phases[2].power = 40;
    b.phases[2].power = 7;
    const Compatibility c = compatibility(a, 1905, b, 1980);
    EXPECT_FALSE(c.mansion.available);
    EXPECT_NE(c.mansion.reason.find("古川様は1912年より前"), std::string::npos) << c.mansion.reason;
    ASSERT_EQ(c.stems.size(), 1u);
    EXPECT_EQ(c.stems[0], "干合");
    ASSERT_EQ(c.branches.relations.size(), 1u);
    EXPECT_EQ(c.branches.relations[0], BranchRelation::Clash);
    EXPECT_EQ(c.phases.a[2], 40);
    EXPECT_EQ(c.phases.b[2], 7);
    EXPECT_TRUE(c.phases.aLacksBHas.empty());  // no grades given

    // Little (grade 1, 2) on one side against much (4, 5) on the other; 3 is neither.
    const std::array<std::pair<int, int>, 6> grades = {{{0, 0}, {1, 5}, {2, 4}, {3, 5}, {5, 2}, {4, 4}}};
    for (int p = 1; p <= 5; ++p) {
        a.phases[size_t(p)].grade = grades[size_t(p)].first;
        b.phases[size_t(p)].grade = grades[size_t(p)].second;
    }
    const Compatibility graded = compatibility(a, 1905, b, 1980);
    EXPECT_EQ(graded.phases.aLacksBHas, (std::vector<int>{1, 2}));
    EXPECT_EQ(graded.phases.bLacksAHas, (std::vector<int>{4}));
    // A later date missing from the table is not called an old birth date.
    a.runa = 3;
    b.runa = 0;
    b.name = "杉本";
    EXPECT_NE(compatibility(a, 1950, b, 1990).mansion.reason.find("杉本様の生年月日はルナ表に行がなく"), std::string::npos);
}

}  // namespace
}  // namespace zevavir
