// Text field sizes count code page 932 bytes; what does not fit, or what code
// page 932 cannot hold, is refused at post and nothing of it is stored.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "store/Cp932.h"
#include "store/MansionTable.h"
#include "store/PersonTable.h"
#include "store/TableFiles.h"

namespace zevavir::store {
namespace {

class FieldSizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureTables(folder.path());
        table.openIn(folder.path());
        table.append();
        table.setValue("氏名", "元の名前");
        table.post();
    }
    testing::ProgramFolder folder;
    PersonTable table;
};

TEST(Cp932, EncodesTheMicrosoftVariantStrictly) {
    EXPECT_EQ(cp932::encode("～－①髙").value_or("failed").toHex(), "8160817c8740fbfc");
    EXPECT_EQ(cp932::encode("ｱ").value_or("").size(), 1) << "half-width katakana is one byte";
    EXPECT_FALSE(cp932::encode("〜").has_value()) << "the JIS wave dash is not code page 932";
    EXPECT_EQ(cp932::firstUnencodable("名前😀です").value_or(""), "😀");
    EXPECT_EQ(cp932::mapJisForms("〜−‖¢£¬"), "～－∥￠￡￢");
}

TEST_F(FieldSizeTest, NameFieldTakesSixteenBytes) {
    struct Case {
        QString typed;
        bool accepted;
        QString stored;       // when accepted
        const char* because;  // in the message when refused
    };
    const std::vector<Case> cases = {
        {"あいうえおかきく", true, "あいうえおかきく", ""},          // 8 full-width = 16 bytes
        {"あいうえおかきくけ", false, "", "16 バイト"},               // 9 = 18 bytes
        {"abcdefghijklmnop", true, "abcdefghijklmnop", ""},          // 16 half-width
        {"abcdefghijklmnopq", false, "", "17 バイト"},
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ", true, "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ", ""},      // half-width kana: one byte each
        {"髙橋①", true, "髙橋①", ""},
        {"波〜線", true, "波～線", ""},                               // JIS forms become code page 932 forms
        {"−‖¢£¬", true, "－∥￠￡￢", ""},
        {"名前😀", false, "", "😀"},
        {"Müller", false, "", "ü"},
        {"€", false, "", "U+20AC"},
    };
    for (const Case& c : cases) {
        table.first();
        table.setValue("氏名", c.typed);
        if (c.accepted) {
            EXPECT_NO_THROW(table.post()) << c.typed.toStdString();
            EXPECT_EQ(table.text("氏名"), c.stored) << c.typed.toStdString();
            table.setValue("氏名", "元の名前");
            table.post();
            continue;
        }
        try {
            table.post();
            ADD_FAILURE() << "accepted " << c.typed.toStdString();
        } catch (const StoreError& e) {
            EXPECT_TRUE(e.message().contains("「氏名」")) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.because))) << e.what();
        }
        EXPECT_EQ(table.state(), State::Edit) << "the refused row stays in edit for the user to mend";
        EXPECT_EQ(table.text("氏名"), c.typed);
        table.cancel();
        EXPECT_EQ(table.text("氏名"), "元の名前") << "nothing of the refused post was stored";
        EXPECT_EQ(table.recordCount(), 1);
    }
}

TEST_F(FieldSizeTest, ARefusedInsertStoresNoPartOfTheRow) {
    table.append();
    table.setValue("住所", "東京都");
    table.setValue("氏名", "あいうえおかきくけこ");
    EXPECT_THROW(table.next(), StoreError) << "a move posts, and the post is refused";
    EXPECT_EQ(table.state(), State::Insert);
    table.cancel();
    EXPECT_EQ(table.recordCount(), 1);
    EXPECT_EQ(table.text("住所"), "");
}

TEST_F(FieldSizeTest, NamesThatLookLikeSqlAreJustNames) {
    const QStringList names = {"'); DROP TABLE", "\"人名DB\"; --", "a' OR '1'='1", "?", "%_*", "Robert');--"};
    for (const QString& name : names) {
        table.append();
        table.setValue("氏名", name);
        table.post();
    }
    EXPECT_EQ(table.recordCount(), 1 + names.size());
    table.setIndex("simei");
    for (const QString& name : names) {
        EXPECT_TRUE(table.findKey(name)) << name.toStdString();
        EXPECT_EQ(table.text("氏名"), name);
    }
}

TEST(MansionNumber, OnlyMansionsOneToTwentyEightButTwentyArePosted) {
    testing::ProgramFolder folder;
    folder.writeFixtureSeeds();
    ASSERT_TRUE(ensureTables(folder.path()).isEmpty());
    MansionTable table;
    table.openIn(folder.path());
    table.findKey("1959/05/07");
    const int before = table.value("runa").toInt();
    for (const QVariant& bad : {QVariant(0), QVariant(20), QVariant(29), QVariant(-3), QVariant("七"), QVariant(""),
                               QVariant("7a"), QVariant(7.5)}) {
        table.setValue("runa", bad);
        EXPECT_THROW(table.post(), StoreError) << bad.toString().toStdString();
        table.cancel();
        EXPECT_EQ(table.value("runa").toInt(), before);
    }
    for (const QVariant& good : {QVariant(1), QVariant(28), QVariant("21"), QVariant(" 7 ")}) {
        table.setValue("runa", good);
        EXPECT_NO_THROW(table.post()) << good.toString().toStdString();
        EXPECT_EQ(table.value("runa").toInt(), good.toString().trimmed().toInt());
    }
    table.append();
    table.setValue("yymmdd", "1959/05/07");
    table.setValue("runa", 3);
    EXPECT_THROW(table.post(), StoreError) << "the date is the key: no second row for it";
    table.cancel();
}

}  // namespace
}  // namespace zevavir::store
