// The text lookup's scan and the mansion lookup, with the cursor each leaves.
#include <gtest/gtest.h>

#include <optional>

#include "StoreFixture.h"
#include "store/MansionTable.h"
#include "store/TableFiles.h"
#include "store/TextTable.h"

namespace zevavir::store {
namespace {

class LookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.writeFixtureSeeds();
        ASSERT_TRUE(ensureTables(folder.path()).isEmpty());
        text.openIn(folder.path(), "db");
        sibling.openIn(folder.path(), "db2");
        mansions.openIn(folder.path());
    }
    testing::ProgramFolder folder;
    TextTable text, sibling;
    MansionTable mansions;
};

TEST_F(LookupTest, TextScanComparesKeysExactly) {
    struct Case {
        TextTable* table;
        QString key1, key2;
        std::optional<QString> memo;
    };
    const std::vector<Case> cases = {
        {&text, "SEIKAKU", "甲", "甲の性情\n二行目"},
        {&text, "SEIKAKU", "乙", "乙の性情"},
        {&text, "seikaku", "甲", std::nullopt},       // case differs
        {&text, "ＳＥＩＫＡＫＵ", "甲", std::nullopt},  // width differs
        {&text, "SEIKAKU", "甲 ", std::nullopt},      // trailing space
        {&text, "SEIKAKU", "", std::nullopt},         // an empty key2 matches only an empty key2
        {&text, "独立運", "", "独立運の本文"},
        {&text, "独立運", QString(), "独立運の本文"},  // a null key2 is the empty key2
        {&text, "独立運", "甲", std::nullopt},
        {&sibling, "宿星", "7", "柳の宿"},             // "7", not "07"
        {&sibling, "宿星", "07", "ゼロ付きの別行"},
        {&sibling, "宿星", "0", std::nullopt},         // an unknown mansion finds nothing
        {&sibling, "SEIKAKU", "甲", std::nullopt},     // each table has its own texts
    };
    for (const Case& c : cases) {
        const std::optional<QString> found = c.table->find(c.key1, c.key2);
        EXPECT_EQ(found, c.memo) << c.key1.toStdString() << "/" << c.key2.toStdString();
        if (found) {
            EXPECT_EQ(c.table->text("key1"), c.key1) << "left on the matched row";
            EXPECT_EQ(c.table->text("key2"), c.key2);
        } else {
            EXPECT_TRUE(c.table->eof()) << "left at the end";
            EXPECT_EQ(c.table->recNo(), c.table->recordCount() - 1);
        }
    }
}

TEST_F(LookupTest, TheFirstMatchInTableOrderWins) {
    text.append();
    text.setValue("No", 4);
    text.setValue("Key1", "SEIKAKU");
    text.setValue("key2", "甲");
    text.setValue("memo", "後から足した甲");
    text.post();
    text.last();
    EXPECT_EQ(text.find("SEIKAKU", "甲"), "甲の性情\n二行目");
    EXPECT_EQ(text.value("No").toInt(), 1);
}

TEST_F(LookupTest, TheScanPostsAPendingEditFirstAndSeesIt) {
    text.find("SEIKAKU", "乙");
    text.edit();
    text.setValue("memo", "書き直した乙");
    EXPECT_EQ(text.find("SEIKAKU", "乙"), "書き直した乙");
    EXPECT_EQ(text.state(), State::Browse);
}

TEST_F(LookupTest, MansionOfADate) {
    struct Case {
        int year, month, day;
        QString key;  // the row it lands on; "" when the date has no row
        std::string message = "1912年以前の万年暦データがありませんのでルナ占星術と相性診断はできません。";
    };
    const std::vector<Case> cases = {
        {1959, 5, 7, "1959/05/07"},
        {1959, 12, 6, "1959/12/06"},
        {1912, 1, 1, "1912/01/01"},
        {1911, 12, 31, ""},
        {1911, 6, 15, ""},
        // A date the birth-date parser lets through: said so, not blamed on the table.
        {1959, 2, 30, "", "1959/02/30 は暦にない日付のため、ルナ占星術と相性診断はできません。"},
        // After the fixture's last row.
        {2101, 1, 1, "", "1959/12/31より後の宿のデータがありませんのでルナ占星術と相性診断はできません。"},
        // Inside the fixture's range (1912..1913, 1959) but without a row.
        {1930, 5, 5, "", "ルナ表に 1930/05/05 の行がありません（表が編集されたようです）。ルナ占星術と相性診断はできません。"},
    };
    for (const Case& c : cases) {
        mansions.first();
        RecordingMessages messages;
        const int runa = mansions.getruna(c.year, c.month, c.day, messages);
        if (c.key.isEmpty()) {
            EXPECT_EQ(runa, 0);
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, c.message);
            EXPECT_FALSE(messages.shown[0].caption.has_value());
            EXPECT_EQ(mansions.text("yymmdd"), "1912/01/01") << "the cursor stays where it was";
        } else {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(mansions.text("yymmdd"), c.key) << "the lookup leaves the table on the date";
            EXPECT_EQ(runa, mansions.value("runa").toInt());
            EXPECT_TRUE(runa >= 1 && runa <= 28 && runa != 20) << runa;
        }
    }
    // A corrected row is what the next lookup answers.
    mansions.findKey("1959/05/07");
    mansions.setValue("runa", 21);
    mansions.post();
    RecordingMessages messages;
    EXPECT_EQ(mansions.getruna(1959, 5, 7, messages), 21);
}

TEST_F(LookupTest, MansionSearchLandsOnTheFirstDateNotLess) {
    struct Case {
        QString typed, lands;
    };
    const std::vector<Case> cases = {
        {"1959/12/06", "1959/12/06"},
        {"1959/12/6", "1959/12/31"},   // sorts after every day of December: here the last row
        {"1913/12/6", "1959/01/01"},   // after all of December 1913: the next row in key order
        {"", "1912/01/01"},
        {"abc", "1959/12/31"},          // not a date: compared as text
    };
    for (const Case& c : cases) {
        mansions.findNearest(c.typed);
        EXPECT_EQ(mansions.text("yymmdd"), c.lands) << c.typed.toStdString();
    }
}

}  // namespace
}  // namespace zevavir::store
