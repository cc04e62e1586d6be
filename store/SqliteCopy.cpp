#include "store/SqliteCopy.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include "store/SqlConnection.h"
#include "store/StoreError.h"

namespace zevavir::store {

namespace {

sqlite3* handleOf(const QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

QString sqliteMessage(int code, sqlite3* db) {
    const QString text = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    if ((code & 0xff) == SQLITE_FULL || (code & 0xff) == SQLITE_IOERR)
        return QStringLiteral("ディスクの空きが足りないか、書き込めません: %1").arg(text);
    return text;
}

void syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

QString quickCheck(const QString& path) {
    if (!QFileInfo(path).isFile())
        return QStringLiteral("ファイルがありません");
    SqlConnection c(path, QStringLiteral("QSQLITE_OPEN_READONLY"), "check");
    if (!c.opened())
        return c.error();
    QSqlQuery q(c.db());
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return q.lastError().text();
    if (!q.next())
        return QStringLiteral("quick_check が結果を返しません");
    const QString answer = q.value(0).toString();
    q.finish();
    return answer;
}

void copyDatabase(const QString& source, const QString& target, int busyTimeoutMs) {
    const QString name = QFileInfo(source).fileName();
    if (!QFileInfo(source).isFile())
        throw StoreError(QStringLiteral("「%1」がないため、バックアップできません。").arg(source));
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        throw StoreError(QStringLiteral("バックアップ先「%1」はすでにあります。").arg(target));

    QString failure;
    {
        SqlConnection from(source, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs), "backup-source");
        SqlConnection to(target, QString(), "backup-target");
        if (!from.opened()) {
            failure = QStringLiteral("「%1」を開けません: %2").arg(name, from.error());
        } else if (!to.opened()) {
            failure = QStringLiteral("「%1」を作れません: %2").arg(target, to.error());
        } else {
            sqlite3* src = handleOf(from.db());
            sqlite3* dst = handleOf(to.db());
            if (!src || !dst) {
                failure = QStringLiteral("データベースドライバの接続を得られません");
            } else {
                // All pages in one step: one read transaction, one moment.
                sqlite3_backup* backup = sqlite3_backup_init(dst, "main", src, "main");
                if (!backup) {
                    failure = sqliteMessage(sqlite3_errcode(dst), dst);
                } else {
                    int rc = sqlite3_backup_step(backup, -1);
                    while (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
                        sqlite3_sleep(20);
                        rc = sqlite3_backup_step(backup, -1);
                    }
                    const int finished = sqlite3_backup_finish(backup);
                    if (rc != SQLITE_DONE)
                        failure = sqliteMessage(rc, nullptr);
                    else if (finished != SQLITE_OK)
                        failure = sqliteMessage(finished, dst);
                }
            }
            if (failure.isEmpty()) {
                // The pages carry the source's write-ahead mode; a copy is one
                // file that opens on its own, with nothing beside it.
                QSqlQuery q(to.db());
                if (!q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")) || !q.next() ||
                    q.value(0).toString().compare(QStringLiteral("delete"), Qt::CaseInsensitive) != 0)
                    failure = QStringLiteral("写しを一つのファイルにまとめられません: %1").arg(q.lastError().text());
                q.finish();
            }
        }
    }
    if (failure.isEmpty()) {
        syncFile(target);
        const QString check = quickCheck(target);
        if (check != QStringLiteral("ok"))
            failure = QStringLiteral("書いた写しの検査（quick_check）で問題が見つかりました: %1").arg(check);
    }
    if (!failure.isEmpty()) {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(target + QLatin1String(suffix));
        throw StoreError(QStringLiteral("「%1」のバックアップに失敗しました（%2）。").arg(name, failure));
    }
}

}  // namespace zevavir::store
