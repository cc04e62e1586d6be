// The current row of a table: states, moves at the ends, posting on a move,
// deleting, and key searches on the name index.
#include <functional>
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "store/PersonTable.h"
#include "store/TableFiles.h"

namespace zevavir::store {
namespace {

// The 氏名 of every stored row, in the table's current order.
QStringList storedNames(const Table& t) {
    QStringList names;
    const int name = t.fieldIndex("氏名");
    for (const Table::Row& row : t.rows(0, 1000))
        names << row.values[name].toString();
    return names;
}

class CursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureTables(folder.path());  // the person table is made empty; no seeds here
        table.openIn(folder.path());
    }
    void add(const QString& name) {
        table.append();
        table.setValue("氏名", name);
        table.post();
    }
    QStringList namesInOrder() const { return storedNames(table); }
    testing::ProgramFolder folder;
    PersonTable table;
};

TEST_F(CursorTest, StatesFollowTheEditingCalls) {
    add("一郎");
    struct Step {
        const char* what;
        std::function<void(Table&)> action;
        State state;
        int stored;  // rows in the file afterwards
    };
    const std::vector<Step> steps = {
        {"append", [](Table& t) { t.append(); }, State::Insert, 1},
        {"cancel", [](Table& t) { t.cancel(); }, State::Browse, 1},
        {"edit", [](Table& t) { t.edit(); }, State::Edit, 1},
        {"edit again keeps edit", [](Table& t) { t.edit(); }, State::Edit, 1},
        {"post", [](Table& t) { t.post(); }, State::Browse, 1},
        {"setValue in browse edits", [](Table& t) { t.setValue("時刻", "子"); }, State::Edit, 1},
        {"cancel", [](Table& t) { t.cancel(); }, State::Browse, 1},
        {"post in browse does nothing", [](Table& t) { t.post(); }, State::Browse, 1},
        {"append then post", [](Table& t) { t.append(); t.setValue("氏名", "二郎"); t.post(); }, State::Browse, 2},
        {"remove in insert abandons the row", [](Table& t) { t.append(); t.remove(); }, State::Browse, 2},
        {"close", [](Table& t) { t.close(); }, State::Inactive, -1},
    };
    for (const Step& step : steps) {
        step.action(table);
        EXPECT_EQ(table.state(), step.state) << step.what;
        if (step.stored >= 0) {
            EXPECT_EQ(table.recordCount(), step.stored) << step.what;
        }
    }
}

TEST_F(CursorTest, ReadingAClosedTableOrAnUnknownFieldThrows) {
    add("一郎");
    EXPECT_THROW(table.value("住まい"), StoreError);
    table.close();
    EXPECT_THROW(table.next(), StoreError);
    EXPECT_THROW(table.setValue("氏名", "x"), StoreError);
}

TEST_F(CursorTest, MovingOffAPendingRowPostsItUnlessNothingWasTyped) {
    struct Case {
        const char* what;
        std::function<void(Table&)> pending;
        std::function<void(Table&)> move;
        int stored;
        QStringList names;  // in entry order afterwards
    };
    const std::vector<Case> cases = {
        {"typed insert, first", [](Table& t) { t.append(); t.setValue("氏名", "新人"); }, [](Table& t) { t.first(); },
         4, {"赤井", "井上", "上田", "新人"}},
        {"typed insert, prior", [](Table& t) { t.append(); t.setValue("性別", "女"); }, [](Table& t) { t.prior(); },
         4, {"赤井", "井上", "上田", ""}},
        {"blank insert, first", [](Table& t) { t.append(); }, [](Table& t) { t.first(); }, 3, {"赤井", "井上", "上田"}},
        {"blank insert, last", [](Table& t) { t.append(); }, [](Table& t) { t.last(); }, 3, {"赤井", "井上", "上田"}},
        {"insert typed back to blank is blank", [](Table& t) { t.append(); t.setValue("氏名", ""); },
         [](Table& t) { t.next(); }, 3, {"赤井", "井上", "上田"}},
        {"blank insert, explicit post", [](Table& t) { t.append(); }, [](Table& t) { t.post(); t.first(); },
         4, {"赤井", "井上", "上田", ""}},
        {"typed edit, next", [](Table& t) { t.first(); t.setValue("氏名", "赤城"); }, [](Table& t) { t.next(); },
         3, {"赤城", "井上", "上田"}},
        {"typed edit, findNearest", [](Table& t) { t.first(); t.setValue("氏名", "赤城"); },
         [](Table& t) { t.setIndex("simei"); t.findNearest("上"); }, 3, {"赤城", "井上", "上田"}},
        {"edit cancelled", [](Table& t) { t.first(); t.setValue("氏名", "赤城"); }, [](Table& t) { t.cancel(); t.next(); },
         3, {"赤井", "井上", "上田"}},
    };
    for (const Case& c : cases) {
        testing::ProgramFolder own;
        ensureTables(own.path());
        PersonTable t;
        t.openIn(own.path());
        for (const char* name : {"赤井", "井上", "上田"}) {
            t.append();
            t.setValue("氏名", name);
            t.post();
        }
        c.pending(t);
        c.move(t);
        EXPECT_EQ(t.state(), State::Browse) << c.what;
        EXPECT_EQ(t.recordCount(), c.stored) << c.what;
        t.setIndex("");
        EXPECT_EQ(storedNames(t), c.names) << c.what;
    }
}

TEST_F(CursorTest, EndsOfTheTableHoldTheCursor) {
    for (const char* name : {"赤井", "井上", "上田"})
        add(name);
    table.first();
    EXPECT_TRUE(table.bof());
    EXPECT_FALSE(table.eof());
    table.prior();
    EXPECT_TRUE(table.bof());
    EXPECT_EQ(table.text("氏名"), "赤井") << "prior on the first row stays";
    EXPECT_EQ(table.recNo(), 0);
    table.last();
    EXPECT_TRUE(table.eof());
    table.next();
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.text("氏名"), "上田") << "next on the last row stays";
    EXPECT_EQ(table.recNo(), 2);
    table.prior();
    EXPECT_FALSE(table.bof());
    EXPECT_FALSE(table.eof());
    EXPECT_EQ(table.text("氏名"), "井上");
    EXPECT_EQ(table.recNo(), 1);
}

TEST_F(CursorTest, AnEmptyTableHasNoRowAndBothEnds) {
    EXPECT_EQ(table.recordCount(), 0);
    EXPECT_TRUE(table.bof());
    EXPECT_TRUE(table.eof());
    for (auto move : {&Table::first, &Table::next, &Table::prior, &Table::last}) {
        (table.*move)();
        EXPECT_TRUE(table.bof() && table.eof());
        EXPECT_EQ(table.recNo(), -1);
    }
    table.remove();  // nothing to delete: nothing happens
    EXPECT_EQ(table.recordCount(), 0);
    EXPECT_EQ(table.state(), State::Browse);
    table.edit();  // editing an empty table starts a new row
    EXPECT_EQ(table.state(), State::Insert);
}

TEST_F(CursorTest, DeletingLandsOnTheNextRowOrTheNewLast) {
    struct Case {
        const char* what;
        QStringList rows;
        int deleteAt;  // position in entry order
        QStringList left;
        QString current;  // "" when the table is empty afterwards
    };
    const std::vector<Case> cases = {
        {"middle row", {"赤井", "井上", "上田"}, 1, {"赤井", "上田"}, "上田"},
        {"first row", {"赤井", "井上", "上田"}, 0, {"井上", "上田"}, "井上"},
        {"last row", {"赤井", "井上", "上田"}, 2, {"赤井", "井上"}, "井上"},
        {"the only row", {"赤井"}, 0, {}, ""},
    };
    for (const Case& c : cases) {
        testing::ProgramFolder own;
        ensureTables(own.path());
        PersonTable t;
        t.openIn(own.path());
        for (const QString& name : c.rows) {
            t.append();
            t.setValue("氏名", name);
            t.post();
        }
        t.moveTo(c.deleteAt);
        t.edit();  // the register deletes from edit state
        t.remove();
        EXPECT_EQ(t.recordCount(), c.left.size()) << c.what;
        EXPECT_EQ(t.text("氏名"), c.current) << c.what;
        EXPECT_EQ(t.state(), State::Browse) << c.what;
        if (c.left.isEmpty()) {
            EXPECT_TRUE(t.bof() && t.eof()) << c.what;
            t.remove();  // and once more on the empty table: nothing
            EXPECT_EQ(t.recordCount(), 0);
        } else {
            EXPECT_EQ(t.recNo(), c.left.indexOf(c.current)) << c.what;
        }
    }
}

TEST_F(CursorTest, NoIsNumberedByTheTableAndNeverReused) {
    add("赤井");
    add("井上");
    EXPECT_EQ(table.value("No").toInt(), 2);
    EXPECT_EQ(table.value("no").toInt(), 2) << "field names match without regard to case";
    table.remove();
    add("上田");
    EXPECT_EQ(table.value("No").toInt(), 3);
    EXPECT_THROW(table.setValue("No", 9), StoreError);
}

TEST_F(CursorTest, MemoHoldsAnyLengthAndAnyCharacter) {
    QString memo;
    for (int i = 0; i < 20000; ++i)
        memo += QStringLiteral("メモ%1😀\n").arg(i);
    table.append();
    table.setValue("備考", memo);
    table.post();
    table.close();
    table.openIn(folder.path());
    EXPECT_EQ(table.text("備考"), memo);
}

TEST_F(CursorTest, NameSearchOnTheCaseInsensitiveNameIndex) {
    for (const char* name : {"山田", "bob", "Alice", "carol", "田中", "ALICE"})
        add(name);
    table.setIndex("simei");
    EXPECT_EQ(namesInOrder(), QStringList({"Alice", "ALICE", "bob", "carol", "山田", "田中"}))
        << "name order folds ASCII case; equal names keep entry order";

    struct Case {
        QString text;
        QString lands;
    };
    const std::vector<Case> nearest = {
        {"", "Alice"},          // empty text: the first row in name order
        {"b", "bob"},
        {"BOB", "bob"},         // without regard to case
        {"C", "carol"},
        {"d", "山田"},
        {"田中", "田中"},
        {"ｚｚ", "田中"},        // beyond every name: the last row in name order
        {"'); DROP TABLE x; --", "Alice"},
    };
    for (const Case& c : nearest) {
        table.findNearest(c.text);
        EXPECT_EQ(table.text("氏名"), c.lands) << c.text.toStdString();
    }
    table.first();
    EXPECT_TRUE(table.findKey("CAROL"));
    EXPECT_EQ(table.text("氏名"), "carol");
    EXPECT_FALSE(table.findKey("car"));
    EXPECT_EQ(table.text("氏名"), "carol") << "a failed exact search stays put";
    EXPECT_EQ(table.recNo(), 3);

    // The order stays the name order for moves until switched back.
    table.findKey("bob");
    table.next();
    EXPECT_EQ(table.text("氏名"), "carol");
    table.setIndex("");
    EXPECT_EQ(table.text("氏名"), "carol") << "switching the order keeps the current row";
    table.next();
    EXPECT_EQ(table.text("氏名"), "田中");
    EXPECT_THROW(table.setIndex("nosuch"), StoreError);
}

TEST_F(CursorTest, TheTwelveIndexesExistAfterOpen) {
    EXPECT_EQ(table.indexNames(), QStringList({"class", "code", "company", "d12", "day10", "m10", "m12", "runa",
                                               "simei", "y10", "y12", "yymmdd"}));
    table.ensureIndex("fax", "FAX");
    table.setIndex("FAX");
    EXPECT_EQ(table.indexName(), "FAX");
}

}  // namespace
}  // namespace zevavir::store
