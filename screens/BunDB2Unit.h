#pragma once
// The sibling text table screen over db2/bunsyo.db: the same grid, navigator,
// bound memo and scratch memos as the text table screen, without the key
// drop-downs; resizable.
#include "screens/TextTableScreen.h"

namespace zevavir {

class TdbBunForm2 : public TextTableScreen {
    Q_OBJECT
public:
    TdbBunForm2(store::Table* table, Messages* messages, QWidget* parent = nullptr);
};

}  // namespace zevavir
