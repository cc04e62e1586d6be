// Two programs on one table: an edit writes only the fields it changed, and a
// field another program changed meanwhile is never overwritten unseen.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "StoreFixture.h"
#include "store/MansionTable.h"
#include "store/PersonTable.h"
#include "store/TableFiles.h"
#include "store/TextTable.h"

namespace zevavir::store {
namespace {

// One table kind: how to open it, two of its editable fields and a way to put
// a stored row under the cursor.
struct Kind {
    // Label shown by SCOPED_TRACE.
    const char* name;
    // Each call opens a separate table on the same folder; two of them stand for two programs on
    // one table.
    std::function<std::unique_ptr<Table>(const QString& folder)> open;
    // fieldA is the field both programs may change; fieldB is changed by only one of them.
    QString fieldA, fieldB;
    // valueA1 is what the other program stores and valueA2 what the first one types; values are
    // compared as text, so the number 7 works too.
    QVariant valueA1, valueA2, valueB1;
};

// The same tests run against the register, a text table opened under "db" and the mansion table.
std::vector<Kind> kinds() {
    return {
        {"register",
         [](const QString& folder) {
             auto t = std::make_unique<PersonTable>();
             t->openIn(folder);
             return std::unique_ptr<Table>(std::move(t));
         },
         "住所", "TEL", "東京都港区", "大阪市北区", "03-1111-2222"},
        {"text table",
         [](const QString& folder) {
             auto t = std::make_unique<TextTable>();
             t->openIn(folder, "db");
             return std::unique_ptr<Table>(std::move(t));
         },
         "memo", "key4", "一つ目の文", "二つ目の文", "キー"},
        {"mansion table",
         [](const QString& folder) {
             auto t = std::make_unique<MansionTable>();
             t->openIn(folder);
             return std::unique_ptr<Table>(std::move(t));
         },
         "etc1", "runa", "備考一", "備考二", 7},
    };
}

class ConcurrentEdit : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeds are written before ensureTables, whose empty result the fixture requires before
        // any table is opened.
        folder.writeFixtureSeeds();
        ASSERT_TRUE(ensureTables(folder.path()).isEmpty());
        // The register starts empty: one client to edit.
        PersonTable p;
        p.openIn(folder.path());
        p.append();
        p.setValue("氏名", "山田花子");
        p.setValue("住所", "旧住所");
        p.setValue("TEL", "000");
        p.post();
    }
    testing::ProgramFolder folder;
};

TEST_F(ConcurrentEdit, EditsOfDifferentFieldsAreBothKept) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        auto one = k.open(folder.path());
        auto two = k.open(folder.path());
        // Edit state without a change: no snapshot is taken yet.
        one->edit();  // shown in edit state, as at start-up
        two->setValue(k.fieldA, k.valueA1);
        two->post();
        // The first change rereads the row, picking up two's post, so only fieldB counts as
        // changed.
        one->setValue(k.fieldB, k.valueB1);
        EXPECT_EQ(one->value(k.fieldA).toString(), k.valueA1.toString())
            << "the first change reads the row again";
        // Moving posts only the changed field, so two's fieldA stays.
        one->next();  // the move posts
        // A table opened afresh reads what is stored.
        auto three = k.open(folder.path());
        EXPECT_EQ(three->value(k.fieldA).toString(), k.valueA1.toString());
        EXPECT_EQ(three->value(k.fieldB).toString(), k.valueB1.toString());
    }
}

TEST_F(ConcurrentEdit, EditsOfDifferentFieldsMadeTogetherAreBothKept) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        auto one = k.open(folder.path());
        auto two = k.open(folder.path());
        // one's snapshot predates two's post, yet fieldA is not among one's changes, so one's post
        // writes fieldB without a conflict.
        one->setValue(k.fieldB, k.valueB1);  // first: the snapshot is taken now
        two->setValue(k.fieldA, k.valueA1);
        two->post();
        one->post();
        auto three = k.open(folder.path());
        EXPECT_EQ(three->value(k.fieldA).toString(), k.valueA1.toString());
        EXPECT_EQ(three->value(k.fieldB).toString(), k.valueB1.toString());
    }
}

TEST_F(ConcurrentEdit, TheSameFieldIsRefusedWithTheTypedValueKept) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        auto one = k.open(folder.path());
        auto two = k.open(folder.path());
        // Kept to show the refused move leaves the cursor on the same row.
        const qint64 row = one->bookmark();
        one->setValue(k.fieldA, k.valueA2);
        two->setValue(k.fieldA, k.valueA1);
        two->setValue(k.fieldB, k.valueB1);
        two->post();
        try {
            // Both programs changed fieldA since one's snapshot, so the posting move throws
            // ConflictError naming fieldA only; fieldB, changed only by two, is no conflict.
            one->next();
            ADD_FAILURE() << "the move overwrote another program's change";
        } catch (const ConflictError& e) {
            EXPECT_TRUE(e.message().contains("別のプログラムで変更されています")) << e.what();
            EXPECT_TRUE(e.message().contains(k.fieldA)) << e.what();
            EXPECT_FALSE(e.message().contains(k.fieldB)) << e.what();
        }
        EXPECT_EQ(one->bookmark(), row) << "the move did not happen";
        EXPECT_EQ(one->state(), State::Edit);
        // After the refusal the row is reread and one's typed fieldA is put back over it.
        EXPECT_EQ(one->value(k.fieldA).toString(), k.valueA2.toString()) << "the typed value is back";
        EXPECT_EQ(one->value(k.fieldB).toString(), k.valueB1.toString()) << "the rest is as stored now";
        {
            auto look = k.open(folder.path());
            EXPECT_EQ(look->value(k.fieldA).toString(), k.valueA1.toString()) << "nothing was written";
        }
        // Saving again stores it deliberately.
        one->post();
        auto three = k.open(folder.path());
        EXPECT_EQ(three->value(k.fieldA).toString(), k.valueA2.toString());
        EXPECT_EQ(three->value(k.fieldB).toString(), k.valueB1.toString());
    }
}

TEST_F(ConcurrentEdit, CancelAfterAConflictShowsWhatIsStored) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        auto one = k.open(folder.path());
        auto two = k.open(folder.path());
        one->setValue(k.fieldA, k.valueA2);
        two->setValue(k.fieldA, k.valueA1);
        two->post();
        EXPECT_THROW(one->post(), ConflictError);
        // Cancel drops the typed value and shows the stored row in browse state, so the next move
        // has nothing to post.
        one->cancel();
        EXPECT_EQ(one->state(), State::Browse);
        EXPECT_EQ(one->value(k.fieldA).toString(), k.valueA1.toString());
        one->next();
        auto three = k.open(folder.path());
        EXPECT_EQ(three->value(k.fieldA).toString(), k.valueA1.toString());
    }
}

TEST_F(ConcurrentEdit, ARowDeletedMeanwhileKeepsTheTypedValuesAsANewRow) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        auto one = k.open(folder.path());
        auto two = k.open(folder.path());
        // The row is deleted by two and stored again by one, so the count ends where it started.
        const int before = two->recordCount();
        one->setValue(k.fieldA, k.valueA2);
        // two deletes the row one is editing.
        two->edit();
        two->remove();
        try {
            one->post();
            ADD_FAILURE() << "posted into a deleted row";
        } catch (const ConflictError& e) {
            EXPECT_TRUE(e.message().contains("削除されています")) << e.what();
        }
        // After the refusal one holds the typed values as a row to insert.
        EXPECT_EQ(one->state(), State::Insert);
        EXPECT_EQ(one->value(k.fieldA).toString(), k.valueA2.toString());
        one->post();
        auto three = k.open(folder.path());
        EXPECT_EQ(three->recordCount(), before) << "stored again as a new row";
        EXPECT_TRUE(three->locate({k.fieldA}, {k.valueA2}));
    }
}

TEST_F(ConcurrentEdit, ARowOnlyShownNeverConflictsAndRefreshBringsInChanges) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        auto one = k.open(folder.path());
        auto two = k.open(folder.path());
        // Edit state without a change: leaving the row posts nothing, so it cannot conflict.
        one->edit();
        two->setValue(k.fieldA, k.valueA1);
        two->post();
        EXPECT_NO_THROW(one->next());
        // Back on the row, it shows two's stored value.
        one->prior();
        EXPECT_EQ(one->value(k.fieldA).toString(), k.valueA1.toString());
        // An unsaved change of another field survives a refresh that brings
        // in the other program's change.
        one->setValue(k.fieldB, k.valueB1);
        two->setValue(k.fieldA, k.valueA2);
        two->post();
        // Refresh brings in two's fieldA while keeping one's unsaved fieldB and its modified flag.
        one->refresh();
        EXPECT_EQ(one->value(k.fieldA).toString(), k.valueA2.toString());
        EXPECT_EQ(one->value(k.fieldB).toString(), k.valueB1.toString());
        EXPECT_TRUE(one->isModified());
        one->post();
    }
}

}  // namespace
}  // namespace zevavir::store
