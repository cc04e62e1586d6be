// Newly shipped texts reach an existing installation: an entry still equal to
// a version the program once shipped takes the new text, an entry the
// practitioner rewrote is kept, and the table is copied aside first.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "store/ShippedTexts.h"
#include "store/TableFiles.h"
#include "store/TextTable.h"

namespace zevavir::store {
namespace {

std::optional<QString> memoOf(const QString& tablePath, const QString& key1, const QString& key2) {
    TextTable t;
    t.open(tablePath);
    return t.find(key1, key2);
}

void writeVersions(const testing::ProgramFolder& folder, const QStringList& lines) {
    QFile f(shippedTextsFile(folder.path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((QStringLiteral("# header\n") + lines.join('\n') + '\n').toUtf8());
}

TEST(ShippedTexts, UnchangedEntriesTakeTheNewTextEditedOnesAreKept) {
    testing::ProgramFolder folder;
    // The installation as an earlier version made it.
    folder.writeSeed("db", "bunsyo.db", textSchema(),
                     {{1, "SEIKAKU", "甲", "", "", "甲の旧い文", ""},
                      {2, "SEIKAKU", "乙", "", "", "乙の旧い文", ""},
                      {3, "独立運", "", "", "", "独立運の本文", ""}});
    ASSERT_TRUE(ensureTable(folder.path(), textLocation()).isEmpty());
    const QString table = textLocation().path(folder.path());
    {
        TextTable t;
        t.open(table);
        ASSERT_TRUE(t.find("SEIKAKU", "乙"));
        t.edit();
        t.setValue("memo", "鑑定士が書き直した乙の文");
        t.post();
        // A row the program never shipped stays too.
        t.append();
        t.setValue("Key1", "MYNOTE");
        t.setValue("memo", "自分用のメモ");
        t.post();
    }
    // This version ships new texts for both stems and records both versions.
    folder.writeSeed("db", "bunsyo.db", textSchema(),
                     {{1, "SEIKAKU", "甲", "", "", "甲の新しい文", ""},
                      {2, "SEIKAKU", "乙", "", "", "乙の新しい文", ""},
                      {3, "独立運", "", "", "", "独立運の本文", ""}});
    writeVersions(folder, {shippedVersionLine("db", "SEIKAKU", "甲", "甲の旧い文"),
                           shippedVersionLine("db", "SEIKAKU", "甲", "甲の新しい文"),
                           shippedVersionLine("db", "SEIKAKU", "乙", "乙の旧い文"),
                           shippedVersionLine("db", "SEIKAKU", "乙", "乙の新しい文"),
                           shippedVersionLine("db", "独立運", "", "独立運の本文")});

    const ShippedTextUpdate u = updateShippedTexts(folder.path(), textLocation());
    EXPECT_TRUE(u.problem.isEmpty()) << u.problem.toStdString();
    EXPECT_EQ(u.updated, QStringList{"db SEIKAKU 甲"});
    EXPECT_EQ(u.keptEdited, 1);
    EXPECT_EQ(memoOf(table, "SEIKAKU", "甲"), QString("甲の新しい文"));
    EXPECT_EQ(memoOf(table, "SEIKAKU", "乙"), QString("鑑定士が書き直した乙の文"));
    EXPECT_EQ(memoOf(table, "MYNOTE", ""), QString("自分用のメモ"));

    // The copy made first holds the table as it was.
    ASSERT_FALSE(u.backup.isEmpty());
    EXPECT_TRUE(QFileInfo(u.backup).absolutePath() == QFileInfo(table).absolutePath());
    EXPECT_EQ(memoOf(u.backup, "SEIKAKU", "甲"), QString("甲の旧い文"));
    EXPECT_EQ(memoOf(u.backup, "SEIKAKU", "乙"), QString("鑑定士が書き直した乙の文"));

    const QString message = shippedTextMessage({u});
    EXPECT_TRUE(message.contains("db SEIKAKU 甲")) << message.toStdString();
    EXPECT_TRUE(message.contains("書き直された文章 1 件")) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(u.backup))) << message.toStdString();

    // A second start finds nothing to do and makes no second copy.
    const ShippedTextUpdate again = updateShippedTexts(folder.path(), textLocation());
    EXPECT_TRUE(again.updated.isEmpty());
    EXPECT_TRUE(again.backup.isEmpty());
    EXPECT_TRUE(shippedTextMessage({again}).isEmpty());
}

TEST(ShippedTexts, WithoutTheRecordNothingIsTouched) {
    testing::ProgramFolder folder;
    folder.writeFixtureSeeds();
    ASSERT_TRUE(ensureTables(folder.path()).isEmpty());
    const QString table = textLocation().path(folder.path());
    const QByteArray before = [&] { QFile f(table); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    folder.writeSeed("db", "bunsyo.db", textSchema(), {{1, "SEIKAKU", "甲", "", "", "別の文", ""}});
    const ShippedTextUpdate u = updateShippedTexts(folder.path(), textLocation());
    EXPECT_TRUE(u.updated.isEmpty());
    EXPECT_TRUE(u.backup.isEmpty());
    QFile f(table);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

}  // namespace
}  // namespace zevavir::store
