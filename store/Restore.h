#pragma once
// The way back from a backup copy: a whole table put back in place, or chosen
// clients of a register copy added to the current register.
#include <QList>
#include <QString>
#include <optional>

#include "store/Backup.h"

namespace zevavir::store {

// Which table a copy belongs to: by the backup sub-folder it lies in (jinmei,
// db, db2, runa), or, for a file elsewhere, by its contents when they name one
// table (a register copy). Answers nothing, and the Japanese reason in *why,
// for a file that is not a sound copy of one of the tables.
std::optional<TableLocation> tableOfCopy(const QString& copyPath, QString* why);

struct RestoreResult {
    bool ok = false;
    QString message;     // Japanese: what was done, or why nothing was
    QString keptAside;   // the replaced table file, renamed beside the table
    BackupReport before; // the backup of the current state taken first
};

// Puts a whole copy back in place of its table in programFolder. Refused,
// with nothing renamed, while another program has the table open; otherwise
// the current state is backed up first (and the restore refused when that
// fails), the current file is renamed aside with its journals
// ("人名DB.db.replaced-2026-12-13_18-05-09"), and a checked copy of the backup
// is put in its place. The caller closes its own connections to the table
// before, and opens it again after.
RestoreResult restoreTable(const QString& programFolder, const QString& copyPath, const BackupPolicy& policy,
                           const QDateTime& now = QDateTime::currentDateTime());

// The number of clients in a register copy; -1 for a copy of another table
// or one that cannot be read.
int clientCountOf(const QString& copyPath);

// A client in a register copy, as the window lists them.
struct CopiedClient {
    qint64 no = 0;
    QString name, birth, sex;
    bool inRegister = false;  // the register holds a client with this number, name and birth date
};

// Clients of a register copy whose name contains `nameContains` (all when
// empty; ASCII letters without regard to case), in name order. registerPath,
// when given, fills inRegister. Throws StoreError.
QList<CopiedClient> clientsInCopy(const QString& copyPath, const QString& nameContains,
                                  const QString& registerPath = QString());

// Adds the clients numbered `numbers` in the register copy to the register at
// registerPath, every field as in the copy, in one transaction: each keeps
// its number unless the register has given it to another client since, and
// then gets a new one. Clients added to the register after the copy stay.
// Answers the numbers the clients have in the register now, in order. Throws
// StoreError (nothing added).
QList<qint64> restoreClients(const QString& copyPath, const QString& registerPath, const QList<qint64>& numbers);

}  // namespace zevavir::store
