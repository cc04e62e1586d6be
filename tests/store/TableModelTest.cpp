// The grid model follows the table's cursor and order and fetches rows lazily.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "store/PersonTable.h"
#include "store/TableFiles.h"
#include "store/TableModel.h"

namespace zevavir::store {
namespace {

TEST(TableModel, FollowsTheCursorTheOrderAndTheEdits) {
    testing::ProgramFolder folder;
    ensureTables(folder.path());
    PersonTable table;
    table.openIn(folder.path());
    for (int i = 0; i < 500; ++i) {
        table.append();
        table.setValue("氏名", QStringLiteral("客%1").arg(499 - i, 3, 10, QChar('0')));
        table.post();
    }
    TableModel model(&table, {"氏名", "生年月日"});
    model.setColumnTitle(0, "氏名");
    EXPECT_EQ(model.rowCount(), 500);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "客499");
    EXPECT_EQ(model.data(model.index(300, 0)).toString(), "客199");
    EXPECT_EQ(model.currentRow(), 499) << "the last posted row is current";

    table.first();
    EXPECT_EQ(model.currentRow(), 0);
    table.next();
    EXPECT_EQ(model.currentRow(), 1);
    model.setCurrentRow(250);
    EXPECT_EQ(table.text("氏名"), "客249");

    table.setIndex("simei");
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "客000") << "rows follow the new order";
    EXPECT_EQ(model.currentRow(), 249) << "and the current row keeps its client";

    table.setValue("氏名", "書きかけ");
    EXPECT_EQ(model.data(model.index(249, 0)).toString(), "書きかけ") << "the row being edited shows its pending value";
    table.cancel();
    EXPECT_EQ(model.data(model.index(249, 0)).toString(), "客249");

    table.remove();
    EXPECT_EQ(model.rowCount(), 499);
    EXPECT_EQ(model.data(model.index(249, 0)).toString(), "客250");
    EXPECT_EQ(model.currentRow(), 249);
}

}  // namespace
}  // namespace zevavir::store
