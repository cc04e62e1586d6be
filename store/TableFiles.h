#pragma once
// Where the four tables live and how they come to exist. Each table is one
// SQLite file at program folder / folder / table name. The build lays out seed
// files for the text tables and the mansion table under program folder /
// "seed"; at start-up each missing table is created (the person table empty,
// the others copied from their seeds). An existing table is never replaced,
// emptied or touched here, even when it cannot be opened: the practitioner's
// clients, corrected mansion rows and rewritten texts survive every rebuild.
#include <QString>
#include <QStringList>

#include "store/Schema.h"

namespace zevavir::store {

struct TableLocation {
    QString folder;     // "jinmei", "db", "db2", "runa"
    QString tableName;  // "人名DB.db", "bunsyo.db", "RUNANO.DB"
    QString path(const QString& programFolder) const;       // the practitioner's table
    QString seedPath(const QString& programFolder) const;   // programFolder/seed/folder/tableName
    QString displayName() const;                            // "folder/tableName"
};

TableLocation personLocation();
TableLocation textLocation();         // db/bunsyo.db
TableLocation siblingTextLocation();  // db2/bunsyo.db
TableLocation mansionLocation();
TableLocation compatibilityTextLocation();  // aisyo/bunsyo.db, the compatibility readings
// Every table, in the order start-up creates them.
QList<TableLocation> tableLocations();

// The folder that keeps the backups of the tables: beside the tables'
// folders, so the backups go wherever the tables go.
QString backupFolder(const QString& programFolder);

// Creates one table if it is missing: the person table empty, the others from
// their seeds. Answers the Japanese message when it could not, else "".
// tableFolder holds the tables, seedFolder the seed/ folder; they differ in the
// installed layout (user data and read-only data), the one-folder form serves
// the portable layout.
QString ensureTable(const QString& tableFolder, const QString& seedFolder, const TableLocation& where);
QString ensureTable(const QString& programFolder, const TableLocation& where);

// Creates every missing table. Answers the Japanese messages of what could not
// be created (a seed missing, a folder that cannot be written); an empty list
// when all four tables exist afterwards.
QStringList ensureTables(const QString& tableFolder, const QString& seedFolder);
QStringList ensureTables(const QString& programFolder);

// Creates a new, empty table file with the schema (fails when the file exists).
// Written to a temporary file and linked into place, so a crash never leaves a
// half-made table where a real one is expected.
void createTableFile(const QString& path, const Schema& schema);

// Copies a seed file to path, unless path exists; the same crash safety.
// Answers false when path already existed (nothing done).
bool copyTableFileIfMissing(const QString& seedPath, const QString& path);

// SQL that creates the table of the schema (used by createTableFile and the seed builder).
QString createTableSql(const Schema& schema);

}  // namespace zevavir::store
