#pragma once
// Newly shipped appraisal texts reach installations whose text tables already
// exist. The program ships, beside the seed tables, a record of every version
// of every text entry it has ever shipped (seed/shipped-texts.tsv: folder,
// Key1, key2 and the SHA-256 of the text). An entry of the practitioner's
// table that still equals one of those versions was never edited, so it takes
// the text shipped now; an entry the practitioner wrote is kept as it is.
// Before anything is replaced, the table file is copied aside.
#include <QSet>
#include <QString>
#include <QStringList>

#include "store/TableFiles.h"

namespace zevavir::store {

// The fingerprint of one text as shipped (hex SHA-256 of its UTF-8).
QString shippedTextHash(const QString& memo);

// folder \t Key1 \t key2 \t hash, one shipped version a line.
QString shippedVersionLine(const QString& folder, const QString& key1, const QString& key2, const QString& memo);
QString shippedTextsFile(const QString& programFolder);  // programFolder/seed/shipped-texts.tsv

struct ShippedTextUpdate {
    QStringList updated;     // "db SEIKAKU 甲" for each entry replaced
    int keptEdited = 0;      // entries the practitioner rewrote, left as they are
    QString backup;          // the copy of the table made before replacing, if any
    QString problem;         // why nothing could be done (a table that cannot be read)
};

// Brings the practitioner's table at `where` up to its seed. Nothing happens
// when either table or the record is missing. Never throws.
ShippedTextUpdate updateShippedTexts(const QString& programFolder, const TableLocation& where);
// The same where the tables live apart from the program's seeds (an installed
// program: tables in the user's data folder).
ShippedTextUpdate updateShippedTexts(const QString& tableFolder, const QString& seedFolder, const TableLocation& where);

// The message start-up shows after updating both text tables; empty when
// nothing was replaced and nothing went wrong.
QString shippedTextMessage(const QList<ShippedTextUpdate>& updates);

}  // namespace zevavir::store
