#pragma once
// Backups of the four tables, kept in a backup folder with one sub-folder per
// table (backup/jinmei, backup/db, backup/db2, backup/runa). Each copy is one
// self-contained SQLite file named by the table and the moment it was taken:
// 人名DB_2026-12-13_18-05-09.db (a second copy in the same second gets "-2").
//
// A backup copies each table that changed since its last copy, consistently
// (see copyDatabase) and checked with quick_check. It first writes to a hidden
// file in the same folder and renames it into place only when it is complete
// and sound, so a failed backup (a full disk) leaves every earlier copy as it
// was and is reported. A table is known to be unchanged without reading it
// when its files (the database and its -wal) are as they were at the last
// backup; otherwise it is copied, and a copy identical to the last one is
// dropped again.
//
// Rotation, per table: the newest `recentCopies` copies, and for the last
// year the newest copy of each month. When all copies together exceed the size
// budget, the oldest monthly copies go first, then the oldest recent ones; the
// newest copy of each table always stays.
//
// backups.json in the backup folder remembers, per table, what its last copy
// was taken from, and per copy why it was taken.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "store/TableFiles.h"

namespace zevavir::store {

struct BackupPolicy {
    int recentCopies = 10;
    int monthlyCopies = 12;                           // months back from now
    qint64 budgetBytes = qint64(1024) * 1024 * 1024;  // 1 GB
};

// Why a backup was taken, as the lists show it.
namespace backupReason {
inline const QString shutdown = QStringLiteral("終了時");
inline const QString manual = QStringLiteral("手動");
inline const QString beforeRestore = QStringLiteral("復元前");
inline const QString beforeImport = QStringLiteral("取り込み前");
}  // namespace backupReason

struct BackupCopy {
    QString path;
    TableLocation table;
    QDateTime taken;
    int sequence = 1;  // 2, 3, ... for further copies of the table in the same second
    qint64 size = 0;
    QString reason;  // "" when not recorded
};

struct BackupReport {
    QStringList copied;     // paths of the new copies
    QStringList unchanged;  // tables not copied because nothing changed ("jinmei/人名DB.db")
    QStringList problems;   // Japanese messages: tables that could not be backed up
    QStringList removed;    // copies rotation removed
    bool ok() const { return problems.isEmpty(); }
};

// Backs up every table of programFolder that changed since its last copy in
// destination (by default backupFolder(programFolder)), then rotates.
BackupReport backupTables(const QString& programFolder, const QString& destination, const QString& reason,
                          const BackupPolicy& policy, const QDateTime& now = QDateTime::currentDateTime());

// The backup an import or a restore takes first, into the backup folder
// beside the tables. The change goes ahead only when report.ok().
BackupReport backupBeforeChange(const QString& programFolder, const QString& reason,
                                const BackupPolicy& policy);

// The copies in a backup folder, newest first (all tables).
QList<BackupCopy> listBackups(const QString& destination);

// Applies the rotation and the size budget to a backup folder; answers the
// paths removed.
QStringList rotateBackups(const QString& destination, const BackupPolicy& policy, const QDateTime& now);

}  // namespace zevavir::store
