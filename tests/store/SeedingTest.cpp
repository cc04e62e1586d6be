// Start-up makes each missing table and never touches one that exists; the
// seed builder reads its sources strictly.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "store/MansionTable.h"
#include "store/PersonTable.h"
#include "store/TableFiles.h"
#include "store/TextTable.h"
#include "tools/seedgen/MansionSource.h"
#include "tools/seedgen/SeedError.h"
#include "tools/seedgen/TextSource.h"

namespace zevavir::store {
namespace {

TEST(Seeding, MissingTablesAreMadeThePersonTableEmptyTheOthersFromTheirSeeds) {
    testing::ProgramFolder folder;
    folder.writeFixtureSeeds();
    EXPECT_TRUE(ensureTables(folder.path()).isEmpty());
    EXPECT_EQ(testing::rowCountOf(personLocation().path(folder.path()), "人名DB"), 0);
    EXPECT_EQ(testing::rowCountOf(textLocation().path(folder.path()), "bunsyo"), 3);
    EXPECT_EQ(testing::rowCountOf(siblingTextLocation().path(folder.path()), "bunsyo"), 2);
    EXPECT_EQ(testing::rowCountOf(mansionLocation().path(folder.path()), "RUNANO"), 731 + 365);
}

TEST(Seeding, EditedTablesSurviveRebuildingTheSeedsAndStartingAgain) {
    testing::ProgramFolder folder;
    folder.writeFixtureSeeds();
    ASSERT_TRUE(ensureTables(folder.path()).isEmpty());
    {
        PersonTable person;
        TextTable text;
        MansionTable mansions;
        person.openIn(folder.path());
        text.openIn(folder.path(), "db");
        mansions.openIn(folder.path());
        person.append();
        person.setValue("氏名", "常連さん");
        person.post();
        text.find("SEIKAKU", "甲");
        text.setValue("memo", "先生が書き直した甲");
        text.post();
        mansions.findKey("1959/05/07");
        mansions.setValue("runa", 28);
        mansions.setValue("etc1", "先生の訂正");
        mansions.post();
    }
    // A new build with different seed content, then the next start.
    folder.writeSeed("db", "bunsyo.db", textSchema(), {{1, "SEIKAKU", "甲", "", "", "出荷時の新しい甲", ""}});
    folder.writeSeed("runa", "RUNANO.DB", mansionSchema(), {{"1959/05/07", 1, ""}});
    EXPECT_TRUE(ensureTables(folder.path()).isEmpty());

    PersonTable person;
    TextTable text;
    MansionTable mansions;
    person.openIn(folder.path());
    text.openIn(folder.path(), "db");
    mansions.openIn(folder.path());
    EXPECT_EQ(person.recordCount(), 1);
    EXPECT_EQ(person.text("氏名"), "常連さん");
    EXPECT_EQ(text.find("SEIKAKU", "甲"), "先生が書き直した甲");
    EXPECT_EQ(text.recordCount(), 3);
    RecordingMessages messages;
    EXPECT_EQ(mansions.getruna(1959, 5, 7, messages), 28);
    EXPECT_EQ(mansions.text("etc1"), "先生の訂正");
    EXPECT_EQ(mansions.recordCount(), 731 + 365);
}

// The installed layout: seeds in the read-only program data, tables in the
// user's data folder. The data folder gains nothing; an existing table in the
// user's folder is kept.
TEST(Seeding, SeedsFromTheProgramDataTablesIntoTheUserFolder) {
    testing::ProgramFolder shipped;
    shipped.writeFixtureSeeds();
    const QStringList shippedBefore = QDir(shipped.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QTemporaryDir user;
    const QString userData = user.path() + "/share/zevavir";  // does not exist yet

    EXPECT_TRUE(ensureTables(userData, shipped.path()).isEmpty());
    EXPECT_EQ(testing::rowCountOf(personLocation().path(userData), "人名DB"), 0);
    EXPECT_EQ(testing::rowCountOf(textLocation().path(userData), "bunsyo"), 3);
    EXPECT_EQ(testing::rowCountOf(siblingTextLocation().path(userData), "bunsyo"), 2);
    EXPECT_EQ(testing::rowCountOf(mansionLocation().path(userData), "RUNANO"), 731 + 365);
    EXPECT_EQ(QDir(shipped.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), shippedBefore);

    {
        TextTable text;
        text.openIn(userData, "db");
        text.find("SEIKAKU", "甲");
        text.setValue("memo", "先生が書き直した甲");
        text.post();
    }
    shipped.writeSeed("db", "bunsyo.db", textSchema(), {{1, "SEIKAKU", "甲", "", "", "新しい版の甲", ""}});
    EXPECT_TRUE(ensureTables(userData, shipped.path()).isEmpty());
    TextTable text;
    text.openIn(userData, "db");
    EXPECT_EQ(text.find("SEIKAKU", "甲"), "先生が書き直した甲");
}

TEST(Seeding, AMissingSeedIsReportedAndNoTableIsMade) {
    testing::ProgramFolder folder;
    const QStringList problems = ensureTables(folder.path());
    EXPECT_EQ(problems.size(), 4) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems.filter("runa/RUNANO.DB").size() == 1);
    EXPECT_TRUE(QFile::exists(personLocation().path(folder.path())));
    EXPECT_FALSE(QFile::exists(mansionLocation().path(folder.path())));
}

TEST(Seeding, AJournalLeftBesideAMissingTableIsSetAsideNotReplayed) {
    testing::ProgramFolder folder;
    QDir().mkpath(folder.file("jinmei"));
    QFile stale(personLocation().path(folder.path()) + "-wal");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(4096, '\x37'));
    stale.close();
    ensureTables(folder.path());
    EXPECT_FALSE(QFile::exists(stale.fileName()));
    EXPECT_EQ(QDir(folder.file("jinmei")).entryList({"*-wal.orphaned-*"}).size(), 1);
    PersonTable person;
    EXPECT_NO_THROW(person.openIn(folder.path()));
}

QString writeSource(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

TEST(TextSource, EntriesKeepTheirParagraphsAndDropCommentsAndEdges) {
    QTemporaryDir dir;
    const QString b = writeSource(dir, "B.txt",
                                  "# 先頭のコメント\n"
                                  "\n"
                                  "@ SEIKAKU 甲\r\n"
                                  "\r\n"
                                  "一段落目\r\n"
                                  "\r\n"
                                  "二段落目\r\n"
                                  "\n"
                                  "# 次の項目の説明\n"
                                  "@ 独立運\n"
                                  "独立運の本文\n"
                                  "#が行頭でも本文の途中なら本文\n"
                                  "終わり\n");
    const QString a = writeSource(dir, "A.txt", "@ ARI 比肩\n蟻\n");
    const std::vector<seedgen::TextEntry> entries = seedgen::readTextFiles({b, a});
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key1, "ARI") << "files in sorted name order";
    EXPECT_EQ(entries[1].key1, "SEIKAKU");
    EXPECT_EQ(entries[1].key2, "甲");
    EXPECT_EQ(entries[1].memo, "一段落目\n\n二段落目");
    EXPECT_EQ(entries[2].key1, "独立運");
    EXPECT_EQ(entries[2].key2, "");
    EXPECT_EQ(entries[2].memo, "独立運の本文\n#が行頭でも本文の途中なら本文\n終わり");
}

TEST(TextSource, AMalformedFileIsRefusedWithItsLine) {
    struct Case {
        QByteArray content;
        const char* where;
    };
    const std::vector<Case> cases = {
        {"@ A 甲\n本文\n@SEIKAKU 甲\n", "bad.txt:3:"},
        {"@ SEIKAKU  甲\n", "bad.txt:1:"},
        {"@ SEIKAKU 甲 乙\n", "bad.txt:1:"},
        {"@ \n", "bad.txt:1:"},
        {"# コメント\n見出しの前の本文\n@ A 甲\n", "bad.txt:2:"},
        {"@ あいうえおかきくけこさ 甲\n", "bad.txt:1:"},  // Key1 over 20 bytes
        {"@ A 😀\n", "bad.txt:1:"},                      // not in code page 932
        {"@ A 波〜\n", "bad.txt:1:"},                     // a JIS form in a key
        {"@ A 甲\n\xff\xfe\n", "bad.txt:1:"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = writeSource(dir, "bad.txt", c.content);
        try {
            seedgen::readTextFile(path);
            ADD_FAILURE() << "accepted: " << c.content.toStdString();
        } catch (const seedgen::SeedError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(c.where)) << e.what();
        }
    }
}

TEST(MansionSource, RowsAreReadStrictly) {
    QTemporaryDir dir;
    const std::vector<seedgen::MansionRow> rows =
        seedgen::readMansionFile(writeSource(dir, "ok.txt", "1912/01/01,3\n1912/01/02,4\n"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].date, "1912/01/02");
    EXPECT_EQ(rows[1].runa, 4);
    for (const QByteArray& bad : {QByteArray("1912/01/01,3\n1912/1/02,4\n"), QByteArray("1912/01/01,3\n1912/01/02,20\n"),
                                  QByteArray("1912/01/01,3\n1912/01/01,4\n"), QByteArray("1912/01/01,3\n1912/02/30,4\n"),
                                  QByteArray("1912/01/01,3\n1912/01/02,29\n")}) {
        try {
            seedgen::readMansionFile(writeSource(dir, "bad.txt", bad));
            ADD_FAILURE() << "accepted: " << bad.toStdString();
        } catch (const seedgen::SeedError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("bad.txt:2:")) << e.what();
        }
    }
}

}  // namespace
}  // namespace zevavir::store
