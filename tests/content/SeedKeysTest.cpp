// The built seed text tables hold every key pair the booklet asks for exactly
// once, each with a text, and nothing else.
#include <gtest/gtest.h>

#include "ContentChecks.h"
#include "ContentSources.h"
#include "TextTopics.h"
#include "store/StoreError.h"

namespace zevavir::contenttest {
namespace {

class SeedKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(SeedKeys, EveryAskedKeyExactlyOnceAndNoOther) {
    const QString folder = QString::fromLatin1(GetParam());
    QVector<TextRow> rows;
    try {
        rows = readSeedTexts(folder);
    } catch (const store::StoreError& e) {
        FAIL() << "seed " << folder.toStdString() << "/bunsyo.db: " << e.what();
    }
    const QVector<KeyPair> expected = expectedKeys(folder);
    const QStringList problems = keyProblems(rows, expected);
    EXPECT_TRUE(problems.isEmpty()) << folder.toStdString() << "/bunsyo.db:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rows.size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeedKeys, ::testing::Values("db", "db2"));

// The vocabulary the expected keys are built from: ten stems, ten ten-gods,
// the 27 mansion numbers; 156 texts in the text table and 77 in the sibling.
TEST(SeedKeysVocabulary, AsksFor233Pairs) {
    EXPECT_EQ(key2Values(Key2Kind::DayStem).size(), 10);
    EXPECT_EQ(key2Values(Key2Kind::TenGod).size(), 10);
    EXPECT_EQ(key2Values(Key2Kind::DayStem).first(), "甲");
    const QStringList mansions = key2Values(Key2Kind::Mansion);
    EXPECT_EQ(mansions.size(), 27);
    EXPECT_FALSE(mansions.contains("20"));
    EXPECT_TRUE(mansions.contains("7") && mansions.contains("28"));
    EXPECT_EQ(expectedKeys("db").size(), 156);
    EXPECT_EQ(expectedKeys("db2").size(), 77);
}

}  // namespace
}  // namespace zevavir::contenttest
