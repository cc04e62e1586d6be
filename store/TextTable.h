#pragma once
// A text table: bunsyo.db in db (the text table) or db2 (the sibling text
// table). Fields: No (small integer kept by the editor), Key1 20, key2 20,
// key3 20, key4 20 (text, code page 932 bytes), memo and memo2 (memo). No
// primary key: the table's order is entry order.
#include <QString>
#include <optional>

#include "store/Table.h"

namespace zevavir::store {

Schema textSchema();

class TextTable : public Table {
    Q_OBJECT
public:
    explicit TextTable(QObject* parent = nullptr);
    // folder: "db" or "db2".
    void openIn(const QString& programFolder, const QString& folder);

protected:
    QString rowLabel(const QVector<QVariant>& values) const override;

public:

    // The memo of the first row, in the table's current order, whose Key1 is
    // key1 and whose key2 is key2, compared exactly (an empty key2 matches only
    // an empty key2). Leaves the table on the matched row, or on its last row
    // with eof() when nothing matched (a pending edit is posted by the move).
    std::optional<QString> find(const QString& key1, const QString& key2);
};

}  // namespace zevavir::store
