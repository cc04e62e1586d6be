/*
 * Creates each missing table file at start-up and never touches one that exists. ensureTables
 * walks tableLocations() and calls ensureTable for each, so a failure in one table does not stop
 * the others. ensureTable makes the folder and sets aside stale journals. It then builds the
 * person table empty with createTableFile, or copies the seed with copyTableFileIfMissing. Both
 * write a temporary file beside the target, flush it to disk and rename it into place. A
 * StoreError thrown anywhere on that path becomes the returned message.
 */
#include "store/TableFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "store/PersonTable.h"
#include "store/StoreError.h"

namespace zevavir::store {

namespace {

// Doubles every embedded double quote and wraps the result in quotes, so a"b becomes "a""b" and
// stays one SQL identifier.
QString quoted(const QString& identifier) {
    QString s = identifier;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

// No column but the auto-increment one allows NULL: numbers default to 0 and text to '', so an
// inserted row that omits a column still gets a value. The empty return after the switch is
// reached only for a value outside the enum.
QString sqlType(const Field& f) {
    switch (f.type) {
    case FieldType::AutoInc: return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case FieldType::SmallInt:
    case FieldType::Integer: return QStringLiteral("INTEGER NOT NULL DEFAULT 0");
    case FieldType::Float: return QStringLiteral("REAL NOT NULL DEFAULT 0");
    case FieldType::Text:
    case FieldType::Memo: return QStringLiteral("TEXT NOT NULL DEFAULT ''");
    }
    return {};
}

// A path that cannot be opened is skipped without a message. Directories need O_DIRECTORY so that
// the folder entry itself can be synced.
void syncPath(const QString& path, bool directory) {
    const int fd = ::open(QFile::encodeName(path).constData(), directory ? O_RDONLY | O_DIRECTORY : O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The process id keeps two programs creating the same table from sharing a temporary. For example,
// process 4321 writes bunsyo.db.new-4321.
QString temporaryBeside(const QString& path) {
    return path + QStringLiteral(".new-%1").arg(QCoreApplication::applicationPid());
}

// Puts a finished temporary file at path, never over an existing file.
bool linkIntoPlace(const QString& temporary, const QString& path) {
    // Birth data and notes are personal: the owner alone reads the tables.
    QFile::setPermissions(temporary, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The file's bytes reach the disk before its name appears, and syncing the folder after the
    // rename makes the new name itself durable.
    syncPath(temporary, false);
    const bool placed = QFile::rename(temporary, path);  // refuses an existing target
    if (!placed)
        QFile::remove(temporary);
    else
        syncPath(QFileInfo(path).absolutePath(), true);
    return placed;
}

// A journal left beside a table that is gone would be replayed into the new
// one; keep it aside instead of deleting it.
void setAsideStaleJournals(const QString& path) {
    // The timestamp makes each set-aside name distinct, so an earlier orphaned journal is not
    // overwritten. Missing journals are skipped.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const QString journal = path + QLatin1String(suffix);
        if (QFileInfo::exists(journal))
            QFile::rename(journal, journal + QStringLiteral(".orphaned-") + stamp);
    }
}

}  // namespace

QString TableLocation::path(const QString& programFolder) const {
    return QDir(programFolder).filePath(folder + u'/' + tableName);
}

QString TableLocation::seedPath(const QString& programFolder) const {
    return QDir(programFolder).filePath(QStringLiteral("seed/") + folder + u'/' + tableName);
}

QString TableLocation::displayName() const {
    return folder + u'/' + tableName;
}

// ensureTable compares against this folder alone to decide that a table is built empty rather than
// from a seed.
TableLocation personLocation() { return {QStringLiteral("jinmei"), QStringLiteral("人名DB.db")}; }
TableLocation textLocation() { return {QStringLiteral("db"), QStringLiteral("bunsyo.db")}; }
TableLocation siblingTextLocation() { return {QStringLiteral("db2"), QStringLiteral("bunsyo.db")}; }
TableLocation mansionLocation() { return {QStringLiteral("runa"), QStringLiteral("RUNANO.DB")}; }
TableLocation compatibilityTextLocation() { return {QStringLiteral("aisyo"), QStringLiteral("bunsyo.db")}; }

QList<TableLocation> tableLocations() {
    return {personLocation(), textLocation(), siblingTextLocation(), mansionLocation(), compatibilityTextLocation()};
}

QString backupFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("backup"));
}

// The primary-key field is matched without regard to case. It gets UNIQUE unless it is AutoInc,
// which is already the INTEGER PRIMARY KEY. For example, primaryKey "Name" on a text field "name"
// gives "name" TEXT NOT NULL DEFAULT '' UNIQUE. STRICT makes SQLite refuse values of the wrong
// type.
QString createTableSql(const Schema& schema) {
    QStringList columns;
    for (const Field& f : schema.fields) {
        QString column = quoted(f.name) + u' ' + sqlType(f);
        if (f.type != FieldType::AutoInc && !schema.primaryKey.isEmpty() &&
            f.name.compare(schema.primaryKey, Qt::CaseInsensitive) == 0)
            column += QStringLiteral(" UNIQUE");
        columns << column;
    }
    return QStringLiteral("CREATE TABLE %1 (%2) STRICT").arg(quoted(schema.sqlName), columns.join(QStringLiteral(", ")));
}

// The existence check comes first so the error names the real table. Removing the temporary clears
// a leftover from an earlier crash.
void createTableFile(const QString& path, const Schema& schema) {
    if (QFileInfo::exists(path))
        throw StoreError(QStringLiteral("テーブル「%1」はすでにあります。").arg(path));
    const QString temporary = temporaryBeside(path);
    QFile::remove(temporary);
    const QString connection = QStringLiteral("zevavir-create-") + temporary;
    QString failure;
    {
        // The scope ends the QSqlDatabase and QSqlQuery handles before removeDatabase, which needs
        // the connection unused.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(temporary);
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            QSqlQuery q(db);
            // DELETE journal mode keeps the new file in rollback-journal mode, so closing it
            // leaves no companion file under the temporary name.
            if (!q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")) || !q.exec(createTableSql(schema)))
                failure = q.lastError().text();
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (!failure.isEmpty()) {
        QFile::remove(temporary);
        throw StoreError(QStringLiteral("テーブル「%1」を作れませんでした（%2）。").arg(path, failure));
    }
    // The rename fails when a file with the target's name appeared after the check above.
    // linkIntoPlace has already removed the temporary by then.
    if (!linkIntoPlace(temporary, path))
        throw StoreError(QStringLiteral("テーブル「%1」を作れませんでした（同じ名前のファイルができていたか、書き込めません）。").arg(path));
}

// A dangling symlink counts as existing. QFileInfo::exists follows the link and reports false for
// it, but isSymLink catches it.
bool copyTableFileIfMissing(const QString& seedPath, const QString& path) {
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return false;
    QFile seed(seedPath);
    if (!seed.open(QIODevice::ReadOnly))
        throw StoreError(QStringLiteral("元になるデータ「%1」を読めません。").arg(seedPath));
    const QString temporary = temporaryBeside(path);
    QFile out(temporary);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw StoreError(QStringLiteral("「%1」に書き込めません。").arg(temporary));
    while (!seed.atEnd()) {
        // Copies in 1 MiB chunks. A short write means the disk is full or failing, and the
        // temporary is removed before throwing.
        const QByteArray chunk = seed.read(1 << 20);
        if (out.write(chunk) != chunk.size()) {
            out.close();
            QFile::remove(temporary);
            throw StoreError(QStringLiteral("「%1」に書き込めません（ディスクがいっぱいかもしれません）。").arg(temporary));
        }
    }
    // The last bytes leave the buffer only here: a failure now is as real as one above.
    if (!out.flush()) {
        out.close();
        QFile::remove(temporary);
        throw StoreError(QStringLiteral("「%1」に書き込めません（ディスクがいっぱいかもしれません）。").arg(temporary));
    }
    out.close();
    // The result is false when another file took the name meanwhile; the seed is then not copied.
    return linkIntoPlace(temporary, path);
}

QString ensureTable(const QString& programFolder, const TableLocation& where) {
    return ensureTable(programFolder, programFolder, where);
}

QString ensureTable(const QString& tableFolder, const QString& seedFolder, const TableLocation& where) {
    const QString path = where.path(tableFolder);
    // Returns "" with no message, so an existing table that cannot be opened is reported later by
    // Table::open, not here.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return {};  // the practitioner's table: never replaced, whatever state it is in
    try {
        const QString folder = QFileInfo(path).absolutePath();
        // Checked before mkpath so that only a folder this call creates gets owner-only
        // permissions. An existing folder keeps its own.
        const bool madeNow = !QFileInfo::exists(folder);
        if (!QDir().mkpath(folder))
            throw StoreError(QStringLiteral("フォルダ「%1」を作れません。").arg(folder));
        if (madeNow)
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Must run before the file is created: SQLite would otherwise replay a journal left by an
        // earlier table into the new one.
        setAsideStaleJournals(path);
        if (where.folder == personLocation().folder) {
            createTableFile(path, personSchema());
        } else {
            const QString seed = where.seedPath(seedFolder);
            if (!QFileInfo::exists(seed))
                throw StoreError(QStringLiteral("テーブル「%1」の元になるデータ（%2）がないため、テーブルを作れませんでした。")
                                     .arg(where.displayName(), seed));
            // A false result, meaning the file appeared meanwhile, still counts as success.
            copyTableFileIfMissing(seed, path);
        }
    } catch (const StoreError& e) {
        return e.message();
    }
    return {};
}

QStringList ensureTables(const QString& programFolder) {
    return ensureTables(programFolder, programFolder);
}

QStringList ensureTables(const QString& tableFolder, const QString& seedFolder) {
    QStringList problems;
    for (const TableLocation& where : tableLocations()) {
        const QString problem = ensureTable(tableFolder, seedFolder, where);
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems;
}

}  // namespace zevavir::store
