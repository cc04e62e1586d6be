#include "tools/seedgen/SeedWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "store/FieldCheck.h"
#include "store/TableFiles.h"
#include "tools/seedgen/SeedError.h"

namespace zevavir::seedgen {

void writeSeed(const QString& path, const store::Schema& schema, const std::vector<QVariantList>& rows) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString temporary = path + QStringLiteral(".building");
    QFile::remove(temporary);
    const QString connection = QStringLiteral("seedgen-") + path;
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(temporary);
        if (!db.open())
            throw SeedError(QStringLiteral("%1: 作れません（%2）").arg(temporary, db.lastError().text()));
        QSqlQuery q(db);
        QStringList columns, marks;
        for (const store::Field& f : schema.fields) {
            if (f.type == store::FieldType::AutoInc)
                continue;
            columns << u'"' + f.name + u'"';
            marks << QStringLiteral("?");
        }
        if (!q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")) || !q.exec(store::createTableSql(schema)) ||
            !db.transaction()) {
            failure = q.lastError().text();
        } else {
            q.prepare(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                          .arg(schema.sqlName, columns.join(u','), marks.join(u',')));
            for (const QVariantList& row : rows) {
                int column = 0;
                for (int i = 0; i < schema.fields.size(); ++i) {
                    if (schema.fields[i].type == store::FieldType::AutoInc)
                        continue;
                    q.bindValue(column++, store::checkedValue(schema.fields[i], row.value(i)));
                }
                if (!q.exec()) {
                    failure = q.lastError().text();
                    break;
                }
            }
            q.finish();
            if (failure.isEmpty() && !db.commit())
                failure = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (!failure.isEmpty()) {
        QFile::remove(temporary);
        throw SeedError(QStringLiteral("%1: 書き込めません（%2）").arg(path, failure));
    }
    QFile::remove(path);
    if (!QFile::rename(temporary, path))
        throw SeedError(QStringLiteral("%1: 置けません。").arg(path));
}

}  // namespace zevavir::seedgen
