#pragma once
// The mansion table: RUNANO.DB in runa, one row per day. Fields: yymmdd (text
// 10, "yyyy/mm/dd", the primary key), runa (integer; a post of anything but
// 1..28 other than 20 is refused with a message), etc1 (text 255, a remark).
#include "engine/MansionLookup.h"
#include "store/Table.h"

namespace zevavir::store {

Schema mansionSchema();

class MansionTable : public Table, public zevavir::MansionLookup {
    Q_OBJECT
public:
    explicit MansionTable(QObject* parent = nullptr);
    void openIn(const QString& programFolder);

protected:
    QString rowLabel(const QVector<QVariant>& values) const override;

public:

    // The key text of a date: year without leading zeros, two-digit month and
    // day ("1959/05/07").
    static QString keyText(int year, int month, int day);

    // Goes to the date's row and answers its mansion number; 0 after showing
    // zevavir::mansionMissingMessage()
    // when the table has no row for the date (the current row stays put).
    int getruna(int year, int month, int day, zevavir::Messages& messages) override;
};

}  // namespace zevavir::store
