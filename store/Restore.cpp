/*
 * Identifies which table a backup copy belongs to, puts a whole copy back in place of its table,
 * and lists or re-adds single clients from a register copy. tableOfCopy gates restoreTable, which
 * backs up the present state, writes a checked copy beside the target, and swaps files by rename.
 * The client functions open the copy read-only and match its columns against personSchema before
 * any query; restoreClients writes all chosen clients to the register in one immediate
 * transaction.
 */
#include "store/Restore.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

#include "store/MansionTable.h"
#include "store/PersonTable.h"
#include "store/SqlConnection.h"
#include "store/SqliteCopy.h"
#include "store/StoreError.h"
#include "store/TableInUse.h"
#include "store/TextTable.h"

namespace zevavir::store {

namespace {

// Doubles each embedded double quote so any name can stand in SQL as an identifier: a"b becomes
// "a""b".
QString quoted(const QString& identifier) {
    QString s = identifier;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

// Tables are told apart by folder; any folder other than the register's or the mansion table's
// maps to the text schema.
Schema schemaOf(const TableLocation& t) {
    if (t.folder == personLocation().folder)
        return personSchema();
    if (t.folder == mansionLocation().folder)
        return mansionSchema();
    return textSchema();
}

// The columns of the schema's table in the file, in order; empty when none.
QStringList columnsIn(const QSqlDatabase& db, const Schema& schema) {
    QSqlQuery q(db);
    QStringList columns;
    // A query that fails leaves the list empty.
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(schema.sqlName))))
        while (q.next())
            columns << q.value(1).toString();
    return columns;
}

bool holds(const QSqlDatabase& db, const Schema& schema) {
    QStringList expected;
    for (const Field& f : schema.fields)
        expected << f.name;
    // Compares names and order only, not types; an extra or missing column makes it false.
    return columnsIn(db, schema) == expected;
}

void syncFolder(const QString& folder) {
    // Opening the directory and calling fsync on it pushes the renames made in it to disk; a
    // folder that cannot be opened is skipped silently.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Escapes the backslash first, then % and _, to suit the ESCAPE '\' of the LIKE in clientsInCopy:
// 5%_a becomes 5\%\_a.
QString likeEscaped(const QString& text) {
    QString s = text;
    s.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    return s;
}

const QString kClientsTable = QStringLiteral("人名DB");

}  // namespace

std::optional<TableLocation> tableOfCopy(const QString& copyPath, QString* why) {
    const QFileInfo info(copyPath);
    if (!info.isFile()) {
        *why = QStringLiteral("バックアップ「%1」が見つかりません。").arg(copyPath);
        return std::nullopt;
    }
    // The quick check comes before the open, so a damaged file is reported with the check's
    // finding.
    const QString check = quickCheck(copyPath);
    if (check != QStringLiteral("ok")) {
        *why = QStringLiteral("「%1」は壊れているか、テーブルの写しではありません（%2）。").arg(copyPath, check);
        return std::nullopt;
    }
    SqlConnection c(copyPath, QStringLiteral("QSQLITE_OPEN_READONLY"), "identify");
    if (!c.opened()) {
        *why = QStringLiteral("「%1」を開けません（%2）。").arg(copyPath, c.error());
        return std::nullopt;
    }
    // Only the name of the copy's direct parent folder is compared with the table folders.
    const QString folder = info.absoluteDir().dirName();
    for (const TableLocation& t : tableLocations()) {
        // Folder and columns must both agree; a copy in a matching folder with other columns falls
        // through to the checks by content.
        if (t.folder == folder && holds(c.db(), schemaOf(t)))
            return t;
    }
    // Register and mansion copies have columns of their own, so content alone names them; text
    // tables share one schema across several folders, so a text copy is refused here.
    if (holds(c.db(), personSchema()))
        return personLocation();
    if (holds(c.db(), mansionSchema()))
        return mansionLocation();
    if (holds(c.db(), textSchema())) {
        *why = QStringLiteral("「%1」は文章データの写しですが、db・db2・aisyo のどれのものか分かりません。バックアップフォルダの db・db2・aisyo の中の写しを選んでください。").arg(copyPath);
        return std::nullopt;
    }
    *why = QStringLiteral("「%1」はこのプログラムのテーブルの写しではありません。").arg(copyPath);
    return std::nullopt;
}

RestoreResult restoreTable(const QString& programFolder, const QString& copyPath, const BackupPolicy& policy,
                           const QDateTime& now) {
    RestoreResult result;
    const std::optional<TableLocation> where = tableOfCopy(copyPath, &result.message);
    if (!where)
        return result;
    const QString target = where->path(programFolder);
    const QString inUse = QStringLiteral("「%1」は別のプログラムが開いているため、戻せません。そのプログラムを閉じてから、もう一度戻してください。何も変えていません。")
                              .arg(where->displayName());
    // Checked before the backup so a table in use costs nothing, and checked again before the
    // rename since a program may open it meanwhile.
    if (openByAnotherProgram(target)) {
        result.message = inUse;
        return result;
    }

    // The backup of the present state must fully succeed; otherwise nothing has been touched yet.
    result.before = backupTables(programFolder, backupFolder(programFolder), backupReason::beforeRestore, policy, now);
    if (!result.before.ok()) {
        result.message = QStringLiteral("今の状態をバックアップできなかったため、戻すのをやめました。何も変えていません。\n") +
                         result.before.problems.join(u'\n');
        return result;
    }

    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        result.message = QStringLiteral("フォルダ「%1」を作れません。").arg(QFileInfo(target).absolutePath());
        return result;
    }
    // A checked copy beside the table first: the swap itself is two renames.
    const QString incoming = target + QStringLiteral(".restoring-%1").arg(QCoreApplication::applicationPid());
    QFile::remove(incoming);
    try {
        // The target is still untouched if this throws.
        copyDatabase(copyPath, incoming);
    } catch (const StoreError& e) {
        result.message = e.message() + QStringLiteral("\n何も変えていません。");
        return result;
    }

    const QString stamp = now.toLocalTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    if (QFileInfo::exists(target)) {
        if (openByAnotherProgram(target)) {
            QFile::remove(incoming);
            result.message = inUse;
            return result;
        }
        // Held until the end of this block, while the old file and its journals are renamed aside.
        ExclusiveTableLock lock(target);
        if (!lock.acquired()) {
            QFile::remove(incoming);
            result.message = inUse;
            return result;
        }
        // A second restore within the same second gets -2, then -3 and so on, until the name is
        // unused.
        QString aside = target + QStringLiteral(".replaced-") + stamp;
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = target + QStringLiteral(".replaced-") + stamp + u'-' + QString::number(n);
        if (!QFile::rename(target, aside)) {
            QFile::remove(incoming);
            result.message = QStringLiteral("「%1」を脇へ移せないため、戻せませんでした。何も変えていません。").arg(target);
            return result;
        }
        // Journals travel with their file: SQLite finds them by name.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            const QString journal = target + QLatin1String(suffix);
            if (QFileInfo::exists(journal))
                QFile::rename(journal, aside + QLatin1String(suffix));
        }
        result.keptAside = aside;
    }
    // If the new file cannot take the target's name, the old file and its journals are renamed
    // back, leaving the table as before.
    if (!QFile::rename(incoming, target)) {
        if (!result.keptAside.isEmpty()) {
            QFile::rename(result.keptAside, target);
            for (const char* suffix : {"-wal", "-shm", "-journal"})
                if (QFileInfo::exists(result.keptAside + QLatin1String(suffix)))
                    QFile::rename(result.keptAside + QLatin1String(suffix), target + QLatin1String(suffix));
        }
        QFile::remove(incoming);
        result.keptAside.clear();
        result.message = QStringLiteral("バックアップを「%1」に置けませんでした。何も変えていません。").arg(target);
        return result;
    }
    // Syncing after the last rename puts the new folder entries on disk before success is
    // reported.
    syncFolder(QFileInfo(target).absolutePath());
    result.ok = true;
    result.message = QStringLiteral("「%1」をバックアップ「%2」の状態に戻しました。").arg(where->displayName(), QFileInfo(copyPath).fileName());
    if (!result.keptAside.isEmpty())
        result.message += QStringLiteral("\nそれまでのファイルは「%1」として残してあります。").arg(result.keptAside);
    return result;
}

int clientCountOf(const QString& copyPath) {
    SqlConnection copy(copyPath, QStringLiteral("QSQLITE_OPEN_READONLY"), "copy-count");
    // -1 covers both a file that will not open and one whose columns are not the register's.
    if (!copy.opened() || !holds(copy.db(), personSchema()))
        return -1;
    QSqlQuery q(copy.db());
    if (!q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(quoted(kClientsTable))) || !q.next())
        return -1;
    return q.value(0).toInt();
}

QList<CopiedClient> clientsInCopy(const QString& copyPath, const QString& nameContains, const QString& registerPath) {
    SqlConnection copy(copyPath, QStringLiteral("QSQLITE_OPEN_READONLY"), "copy-clients");
    if (!copy.opened() || !holds(copy.db(), personSchema()))
        throw StoreError(QStringLiteral("「%1」は顧客名簿の写しではないか、開けません。").arg(copyPath));
    QSqlQuery q(copy.db());
    q.prepare(QStringLiteral("SELECT \"No\", \"氏名\", \"生年月日\", \"性別\" FROM %1 "
                             "WHERE \"氏名\" LIKE ? ESCAPE '\\' ORDER BY \"氏名\" COLLATE NOCASE, \"No\"")
                  .arg(quoted(kClientsTable)));
    // Wrapped in % on both sides for a substring match; an empty nameContains becomes %% and
    // matches every name that is not NULL.
    q.addBindValue(u'%' + likeEscaped(nameContains) + u'%');
    if (!q.exec())
        throw StoreError(QStringLiteral("「%1」を読めません（%2）。").arg(copyPath, q.lastError().text()));
    QList<CopiedClient> clients;
    while (q.next())
        clients.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), false});
    q.finish();

    // A missing or unopenable register leaves each inRegister false instead of failing the
    // listing.
    if (!registerPath.isEmpty() && QFileInfo(registerPath).isFile()) {
        SqlConnection reg(registerPath, QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"), "register-clients");
        if (reg.opened()) {
            QSqlQuery r(reg.db());
            r.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE \"No\" = ? AND \"氏名\" = ? AND \"生年月日\" = ?").arg(quoted(kClientsTable)));
            for (CopiedClient& c : clients) {
                r.addBindValue(c.no);
                r.addBindValue(c.name);
                r.addBindValue(c.birth);
                // A client counts as present only when number, name and birth date all match, so a
                // number since given to someone else reads as absent.
                c.inRegister = r.exec() && r.next();
                r.finish();
            }
        }
    }
    return clients;
}

QList<qint64> restoreClients(const QString& copyPath, const QString& registerPath, const QList<qint64>& numbers) {
    const Schema schema = personSchema();
    SqlConnection copy(copyPath, QStringLiteral("QSQLITE_OPEN_READONLY"), "copy-restore");
    if (!copy.opened() || !holds(copy.db(), schema))
        throw StoreError(QStringLiteral("「%1」は顧客名簿の写しではないか、開けません。").arg(copyPath));
    if (!QFileInfo(registerPath).isFile())
        throw StoreError(QStringLiteral("顧客名簿「%1」が見つかりません。").arg(registerPath));
    SqlConnection reg(registerPath, QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"), "register-restore");
    if (!reg.opened() || !holds(reg.db(), schema))
        throw StoreError(QStringLiteral("顧客名簿「%1」を開けません。").arg(registerPath));

    // Two column lists: every field, for keeping the number, and every field but the AutoInc one,
    // so the register assigns a new number.
    QStringList columns, others, marks, otherMarks;
    for (const Field& f : schema.fields) {
        columns << quoted(f.name);
        marks << QStringLiteral("?");
        if (f.type != FieldType::AutoInc) {
            others << quoted(f.name);
            otherMarks << QStringLiteral("?");
        }
    }
    const QString table = quoted(kClientsTable);
    QSqlQuery read(copy.db());
    read.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE \"No\" = ?").arg(columns.join(u','), table));

    QSqlDatabase db = reg.db();
    QSqlQuery q(db);
    // Each failure after BEGIN rolls back before throwing, so a partial run adds nothing.
    auto fail = [&](const QSqlQuery& failed) {
        const QString why = failed.lastError().text();
        QSqlQuery rollback(db);
        rollback.exec(QStringLiteral("ROLLBACK"));
        throw StoreError(QStringLiteral("顧客を戻せませんでした（%1）。何も加えていません。").arg(why));
    };
    // BEGIN IMMEDIATE takes the write lock at once, so no other writer can come between the check
    // for a free number and the insert.
    if (!q.exec(QStringLiteral("PRAGMA synchronous=FULL")) || !q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        throw StoreError(QStringLiteral("顧客名簿に書き込めません（%1）。").arg(q.lastError().text()));
    QSqlQuery taken(db), keepNumber(db), newNumber(db);
    taken.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE \"No\" = ?").arg(table));
    keepNumber.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u',')));
    newNumber.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, others.join(u','), otherMarks.join(u',')));
    QList<qint64> placed;
    // A number listed twice is added twice: the second time it is found taken and gets a new
    // number.
    for (const qint64 no : numbers) {
        read.addBindValue(no);
        if (!read.exec())
            fail(read);
        // A number missing from the copy aborts the whole run, rolled back, with that number
        // named.
        if (!read.next()) {
            QSqlQuery rollback(db);
            rollback.exec(QStringLiteral("ROLLBACK"));
            throw StoreError(QStringLiteral("バックアップに番号 %1 の顧客がいません。何も加えていません。").arg(no));
        }
        const QSqlRecord row = read.record();
        read.finish();
        taken.addBindValue(no);
        if (!taken.exec())
            fail(taken);
        const bool free = !taken.next();
        taken.finish();
        QSqlQuery& insert = free ? keepNumber : newNumber;
        // Values are bound in schema order, leaving out the AutoInc field for newNumber; this
        // depends on read selecting the columns in that same order.
        for (int i = 0; i < schema.fields.size(); ++i)
            if (free || schema.fields[i].type != FieldType::AutoInc)
                insert.addBindValue(row.value(i));
        if (!insert.exec())
            fail(insert);
        // Answers the number the row now has, kept or newly given: asking for 12 while 12 is taken
        // answers the number the register gave instead.
        placed << insert.lastInsertId().toLongLong();
        insert.finish();
    }
    // A failed COMMIT also rolls back and throws through fail.
    if (!q.exec(QStringLiteral("COMMIT")))
        fail(q);
    return placed;
}

}  // namespace zevavir::store
