#pragma once
// A throw-away program folder with the four tables in it: the person table
// empty, a small text table and mansion table made from fixture rows.
#include <QTemporaryDir>
#include <QString>
#include <QVariantList>
#include <gtest/gtest.h>
#include <vector>

#include "store/Schema.h"

namespace zevavir::store::testing {

class ProgramFolder {
public:
    ProgramFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const;
    // Writes seed/<folder>/<table> from rows (schema order) and returns its path.
    QString writeSeed(const QString& folder, const QString& table, const Schema& schema,
                      const std::vector<QVariantList>& rows) const;
    // Seeds of a few texts (db, db2) and mansion rows for 1912..1913 and 1959.
    void writeFixtureSeeds() const;

private:
    QTemporaryDir m_dir;
};

// The SQL pragma value of a table file, read on a connection of its own.
QString pragmaOf(const QString& dbPath, const QString& pragma);
int rowCountOf(const QString& dbPath, const QString& sqlTable);

}  // namespace zevavir::store::testing
