#include "store/IntegrityCheck.h"

#include <QFileInfo>
#include <QSqlQuery>

#include "store/SqlConnection.h"

namespace zevavir::store {

TableHealth checkTableFile(const QString& path, const TableLocation& table) {
    TableHealth h;
    h.table = table;
    if (!QFileInfo(path).isFile()) {
        h.status = TableHealth::Status::Missing;
        return h;
    }
    // Read-only with a five-second busy wait, so a table another program is writing is waited on
    // briefly instead of failing at once.
    SqlConnection c(path, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"), "integrity");
    if (!c.opened()) {
        h.status = TableHealth::Status::Unreadable;
        h.detail = c.error();
        return h;
    }
    QSqlQuery q(c.db());
    if (!q.exec(QStringLiteral("PRAGMA integrity_check"))) {
        // The low byte of the native code is SQLite's primary result code, with extended codes
        // stripped.
        const int code = q.lastError().nativeErrorCode().toInt() & 0xff;
        // SQLITE_CORRUPT and SQLITE_NOTADB: the file itself is bad.
        h.status = code == 11 || code == 26 ? TableHealth::Status::Damaged : TableHealth::Status::Unreadable;
        h.detail = q.lastError().text();
        return h;
    }
    QStringList lines;
    while (q.next())
        lines << q.value(0).toString();
    // A sound file yields exactly one row, "ok"; anything else, even no rows, counts as damage.
    if (lines != QStringList{QStringLiteral("ok")}) {
        h.status = TableHealth::Status::Damaged;
        // One line: SQLite's findings joined, without its database heading.
        QStringList findings = lines.join(u'\n').split(u'\n', Qt::SkipEmptyParts);
        findings.removeIf([](const QString& f) { return f.startsWith(QStringLiteral("***")); });
        // With five findings, the first three are joined by "; " and a suffix counts the other
        // two.
        h.detail = findings.mid(0, 3).join(QStringLiteral("; ")) +
                   (findings.size() > 3 ? QStringLiteral(" ほか %1 件").arg(findings.size() - 3) : QString());
    }
    return h;
}

QList<TableHealth> checkTables(const QString& tableFolder) {
    QList<TableHealth> out;
    for (const TableLocation& where : tableLocations())
        out << checkTableFile(where.path(tableFolder), where);
    return out;
}

}  // namespace zevavir::store
