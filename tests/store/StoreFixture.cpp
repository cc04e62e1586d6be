#include "StoreFixture.h"

#include <QDate>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "store/MansionTable.h"
#include "store/TextTable.h"
#include "tools/seedgen/SeedWriter.h"

namespace zevavir::store::testing {

ProgramFolder::ProgramFolder() {
    EXPECT_TRUE(m_dir.isValid());
}

QString ProgramFolder::file(const QString& relative) const {
    return QDir(m_dir.path()).filePath(relative);
}

QString ProgramFolder::writeSeed(const QString& folder, const QString& table, const Schema& schema,
                                 const std::vector<QVariantList>& rows) const {
    const QString path = file(QStringLiteral("seed/%1/%2").arg(folder, table));
    seedgen::writeSeed(path, schema, rows);
    return path;
}

void ProgramFolder::writeFixtureSeeds() const {
    writeSeed("db", "bunsyo.db", textSchema(),
              {{1, "SEIKAKU", "甲", "", "", "甲の性情\n二行目", ""},
               {2, "SEIKAKU", "乙", "", "", "乙の性情", ""},
               {3, "独立運", "", "", "", "独立運の本文", ""}});
    writeSeed("db2", "bunsyo.db", textSchema(),
              {{1, "宿星", "7", "", "", "柳の宿", ""}, {2, "宿星", "07", "", "", "ゼロ付きの別行", ""}});
    writeSeed("aisyo", "bunsyo.db", textSchema(), {{1, "宿", "命", "", "", "命の読み", ""}});
    std::vector<QVariantList> days;
    const int runa[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 1, 2};
    int i = 0;
    for (QDate d(1912, 1, 1); d <= QDate(1913, 12, 31); d = d.addDays(1))
        days.push_back({d.toString("yyyy/MM/dd"), runa[i++ % 27], ""});
    for (QDate d(1959, 1, 1); d <= QDate(1959, 12, 31); d = d.addDays(1))
        days.push_back({d.toString("yyyy/MM/dd"), runa[i++ % 27], ""});
    writeSeed("runa", "RUNANO.DB", mansionSchema(), days);
}

static QString withConnection(const QString& dbPath, const QString& sql) {
    const QString name = QStringLiteral("fixture-probe");
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(dbPath);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                result = q.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

QString pragmaOf(const QString& dbPath, const QString& pragma) {
    return withConnection(dbPath, "PRAGMA " + pragma);
}

int rowCountOf(const QString& dbPath, const QString& sqlTable) {
    return withConnection(dbPath, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(sqlTable)).toInt();
}

}  // namespace zevavir::store::testing
