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
    // why the table has no row for the date (the current row stays put): a
    // date before the table's first row or after its last, a date no calendar
    // has, or a date inside the range whose row is gone (an edited table),
    // which the message names.
    int getruna(int year, int month, int day, zevavir::Messages& messages) override;

    // Why a date has no mansion, as one of these.
    enum class Gap { BeforeTable, AfterTable, RowMissing, NotADate };
    Gap gapOf(int year, int month, int day) const;
    // The first and last dates the table holds ("1912/01/01"); empty when it has no rows.
    QString firstDate() const;
    QString lastDate() const;

private:
    QString boundary(bool first) const;
};

}  // namespace zevavir::store
