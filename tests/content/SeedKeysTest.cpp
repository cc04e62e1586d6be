// The built seed text tables hold every key pair the booklet asks for exactly
// once, each with a text, and nothing else.
#include <gtest/gtest.h>

#include "ContentChecks.h"
#include "ContentSources.h"
#include "TextTopics.h"
#include <QSet>

#include "store/ShippedTexts.h"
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

// Every text shipped now is in the record of shipped versions: when a text
// changes later, installations still holding this version are recognised as
// unedited and take the new one (scripts/record-shipped-texts adds them).
TEST_P(SeedKeys, EveryShippedTextIsRecorded) {
    const QString folder = QString::fromLatin1(GetParam());
    bool ok = false;
    const QString record = readUtf8(dataDir() + QStringLiteral("/texts/shipped-texts.tsv"), &ok);
    ASSERT_TRUE(ok) << "data/texts/shipped-texts.tsv is missing";
    const QStringList all = record.split(QLatin1Char('\n'));
    const QSet<QString> lines(all.cbegin(), all.cend());
    QStringList missing;
    for (const TextRow& r : readSeedTexts(folder))
        if (!lines.contains(store::shippedVersionLine(folder, r.key1, r.key2, r.memo)))
            missing << QStringLiteral("%1 %2 %3").arg(folder, r.key1, r.key2);
    EXPECT_TRUE(missing.isEmpty()) << "run scripts/record-shipped-texts; unrecorded: "
                                   << missing.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
}  // namespace zevavir::contenttest
