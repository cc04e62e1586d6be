#pragma once
// The full check of every table file (SQLite's integrity_check: every page,
// every index entry against its row), for `zevavir check`. Slower than the
// quick check made at every open, so it runs only when asked.
#include <QList>
#include <QString>

#include "store/TableFiles.h"

namespace zevavir::store {

struct TableHealth {
    enum class Status { Sound, Damaged, Missing, Unreadable };
    TableLocation table;
    Status status = Status::Sound;
    QString detail;  // SQLite's first finding, or why the file could not be read
};

// Checks one file, opened read-only: nothing is ever written.
TableHealth checkTableFile(const QString& path, const TableLocation& table);
// The four tables of a program folder, in start-up order.
QList<TableHealth> checkTables(const QString& tableFolder);

}  // namespace zevavir::store
