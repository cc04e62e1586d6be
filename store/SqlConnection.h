#pragma once
// A QSQLITE connection of its own for a short job (a copy, a check, a read of
// a backup), closed and removed however the scope is left.
#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace zevavir::store {

class SqlConnection {
public:
    // options: QSQLITE connect options ("QSQLITE_OPEN_READONLY", "QSQLITE_BUSY_TIMEOUT=5000").
    SqlConnection(const QString& path, const QString& options, const char* purpose) {
        static QAtomicInt counter;
        m_name = QStringLiteral("zevavir-%1-%2").arg(QLatin1String(purpose)).arg(counter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        m_opened = db.open();
        if (!m_opened)
            m_error = db.lastError().text();
    }
    ~SqlConnection() {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    bool opened() const { return m_opened; }
    QString error() const { return m_error; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_opened = false;
    QString m_error;
};

}  // namespace zevavir::store
