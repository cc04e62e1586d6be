#pragma once
// The layout of a table: fields in order with their kinds and sizes, the
// primary key, and the secondary indexes a table must always have.
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace zevavir::store {

enum class FieldType {
    AutoInc,   // integer numbered by the table when a new row is posted; read-only
    SmallInt,  // integer -32768..32767
    Integer,   // integer
    Float,     // floating-point number
    Text,      // text of at most `size` bytes of code page 932
    Memo,      // text of any length
};

struct Field {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;  // bytes of code page 932, Text only
    // Extra rule checked at post on the converted value; returns the Japanese
    // message when the value is refused, an empty string when it is accepted.
    std::function<QString(const QVariant&)> check;
};

// A single-field, case-insensitive, ascending secondary index.
struct IndexDef {
    QString name;
    QString field;
};

struct Schema {
    QString sqlName;           // the table's name inside its database file
    QList<Field> fields;       // in table order
    QString primaryKey;        // field of the primary index; empty: entry order
    QList<IndexDef> indexes;   // ensured every time the table is opened

    // Position of the field matched without regard to case, or -1.
    int indexOf(const QString& field) const;
    const IndexDef* findIndex(const QString& name) const;  // case-insensitive
};

}  // namespace zevavir::store
