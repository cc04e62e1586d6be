// Each measure of the content checks, shown on a small fixture to catch the
// fault it exists for; the checks over the shipped content rely on these.
#include <gtest/gtest.h>

#include "ContentChecks.h"
#include "reports/ReportFonts.h"
#include "reports/ReportPage.h"

namespace zevavir::contenttest {
namespace {

TEST(ContentChecksFixture, KeyProblemsNameMissingDuplicateStrayAndEmptyKeys) {
    const QVector<KeyPair> expected{{"SEIKAKU", "甲"}, {"SEIKAKU", "乙"}, {"リズム", ""}, {"宿星", "7"}};
    const QVector<TextRow> rows{
        {1, "SEIKAKU", "甲", "大樹の text"},
        {2, "SEIKAKU", "甲", "again"},       // twice
        {3, "リズム", "", "   \n"},           // empty text
        {4, "宿星", "07", "leading zero"},   // not asked; "7" then missing
        {5, "SEIKAKU", "乙 ", "trailing space"},
    };
    const QStringList problems = keyProblems(rows, expected);
    EXPECT_TRUE(problems.contains("(SEIKAKU, 甲) present 2 times (rows 1, 2)")) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems.contains("missing (SEIKAKU, 乙)"));
    EXPECT_TRUE(problems.contains("missing (宿星, 7)"));
    EXPECT_TRUE(problems.contains("row 3: (リズム, \"\") has an empty text"));
    EXPECT_TRUE(problems.contains("row 4: (宿星, 07) is not a key the booklet asks for"));
    EXPECT_TRUE(problems.contains("row 5: (SEIKAKU, 乙 ) is not a key the booklet asks for"));
    EXPECT_EQ(problems.size(), 6);

    const QVector<TextRow> sound{{1, "SEIKAKU", "甲", "a"}, {2, "SEIKAKU", "乙", "b"},
                                 {3, "リズム", "", "c"}, {4, "宿星", "7", "d"}};
    EXPECT_TRUE(keyProblems(sound, expected).isEmpty());
}

TEST(ContentChecksFixture, TrigramOverlapSeesNearCopiesAndIgnoresWhitespace) {
    const QString a = "あなたは大樹のようにまっすぐ伸びる人です。会議では結論を先に示します。";
    const QString nearCopy = "あなたは草花のようにまっすぐ伸びる人です。会議では結論を先に示します。";
    const QString other = "灯火は夜の部屋を照らし、目の前の一人の話をじっくり聞く力になります。";
    EXPECT_GT(trigramOverlap(a, nearCopy), 0.8);
    EXPECT_LT(trigramOverlap(a, other), 0.1);
    EXPECT_DOUBLE_EQ(trigramOverlap(a, "あなたは大樹の\nように　まっすぐ 伸びる人です。会議では結論を先に示します。"), 1.0);
    // Measured against the smaller set: a text inside a longer one is a copy.
    EXPECT_DOUBLE_EQ(trigramOverlap("結論を先に示します", a + other), 1.0);
    EXPECT_EQ(trigramOverlap("", a), 0.0);

    const QVector<Likeness> pairs = pairwiseOverlaps({{"A", a}, {"B", other}, {"C", nearCopy}});
    ASSERT_EQ(pairs.size(), 3);
    EXPECT_EQ(pairs.front().a + pairs.front().b, "AC");
}

TEST(ContentChecksFixture, BoxFitCountsLinesAgainstTheBoxRoom) {
    reports::TextBox box;
    box.rect = QRectF(0, 0, 142.5, 49);
    box.family = reports::kMincho;
    box.pt = 10;
    // 10 pt at 120 %: 4.23 mm a line, so 11 whole lines in 49 mm; 40
    // full-width characters to a 142.5 mm line.
    const BoxFit empty = measureInBox(QString(), box);
    EXPECT_EQ(empty.capacity, 11);
    const QString line40(40, QChar(0x3042));  // あ × 40
    EXPECT_EQ(measureInBox(line40, box).lines, 1);
    EXPECT_EQ(measureInBox(line40 + QChar(0x3042), box).lines, 2);

    QStringList eleven, twelve;
    for (int i = 0; i < 11; ++i) eleven << "一行";
    twelve = eleven;
    twelve << "はみ出す行";
    EXPECT_FALSE(measureInBox(eleven.join('\n'), box).cut());
    const BoxFit over = measureInBox(twelve.join('\n'), box);
    EXPECT_TRUE(over.cut());
    EXPECT_EQ(over.lines, 12);
}

TEST(ContentChecksFixture, MansionNameSlipsFindOnlyTheNameUse) {
    EXPECT_EQ(mansionNameSlips("十四番目は氏宿（ていしゅく）です").size(), 1);
    EXPECT_EQ(mansionNameSlips("角宿、亢・氏・房と続きます").size(), 1);
    EXPECT_EQ(mansionNameSlips("亢、氏、房").size(), 1);
    EXPECT_TRUE(mansionNameSlips("氐宿（ていしゅく）").isEmpty());
    EXPECT_TRUE(mansionNameSlips("氏名と氏神さまのお祭り").isEmpty());
}

}  // namespace
}  // namespace zevavir::contenttest
