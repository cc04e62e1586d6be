#include "store/TextTable.h"

#include "store/TableFiles.h"

namespace zevavir::store {

Schema textSchema() {
    Schema s;
    s.sqlName = QStringLiteral("bunsyo");
    s.fields = {
        Field{QStringLiteral("No"), FieldType::SmallInt, 0, {}},
        Field{QStringLiteral("Key1"), FieldType::Text, 20, {}},
        Field{QStringLiteral("key2"), FieldType::Text, 20, {}},
        Field{QStringLiteral("key3"), FieldType::Text, 20, {}},
        Field{QStringLiteral("key4"), FieldType::Text, 20, {}},
        Field{QStringLiteral("memo"), FieldType::Memo, 0, {}},
        Field{QStringLiteral("memo2"), FieldType::Memo, 0, {}},
    };
    return s;
}

TextTable::TextTable(QObject* parent) : Table(textSchema(), parent) {}

void TextTable::openIn(const QString& programFolder, const QString& folder) {
    open(programFolder, folder, textLocation().tableName);
}

std::optional<QString> TextTable::find(const QString& key1, const QString& key2) {
    // The first row in the table's order whose keys are exactly these (no case
    // or width folding: the keys are spelled by the programs that ask). Without
    // a match the table ends on its last row, as a walk to the end would.
    // A null key is the empty key: bound as NULL it would match no row.
    const auto text = [](const QString& k) { return k.isNull() ? QStringLiteral("") : k; };
    if (locate({QStringLiteral("Key1"), QStringLiteral("key2")}, {text(key1), text(key2)}))
        return value(QStringLiteral("memo")).toString();
    last();
    return std::nullopt;
}

QString TextTable::rowLabel(const QVector<QVariant>& values) const {
    QStringList keys;
    for (const char* field : {"Key1", "key2"}) {
        const QString k = values.value(schema().indexOf(QString::fromLatin1(field))).toString().trimmed();
        if (!k.isEmpty())
            keys << k;
    }
    return QStringLiteral("%1 の文章「%2」").arg(displayName(), keys.join(QStringLiteral("／")));
}

}  // namespace zevavir::store
