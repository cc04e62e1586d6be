#pragma once
// The text table screen over db/bunsyo.db: the shared grid, navigator, bound
// memo and scratch memos, plus three drop-downs on key2 offering the ten-god,
// twelve-stage and stem names so the second key is spelled exactly as the
// lookup asks for it (any other value can be typed).
#include "screens/TextTableScreen.h"

class QComboBox;

namespace zevavir {

class TDBbunForm : public TextTableScreen {
    Q_OBJECT
public:
    TDBbunForm(store::Table* table, Messages* messages, QWidget* parent = nullptr);

    QComboBox* DBComboBox1 = nullptr;  // ten-gods
    QComboBox* DBComboBox2 = nullptr;  // twelve stages
    QComboBox* DBComboBox3 = nullptr;  // stems
};

}  // namespace zevavir
