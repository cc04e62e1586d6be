/*
 * Builds the client register's schema, a fixed field list with an auto-increment number as primary
 * key and twelve named secondary indexes, and binds PersonTable to it. openIn resolves the
 * register's location and opens it through Table; rowLabel names a row by its client for messages
 * about that row.
 */
#include "store/PersonTable.h"

#include "store/TableFiles.h"

namespace zevavir::store {

Schema personSchema() {
    // Every text field has the same shape: only its name and byte size differ, and none has a rule
    // of its own.
    auto text = [](const char16_t* name, int size) { return Field{QString::fromUtf16(name), FieldType::Text, size, {}}; };
    Schema s;
    s.sqlName = QStringLiteral("人名DB");
    s.fields = {
        Field{QStringLiteral("No"), FieldType::AutoInc, 0, {}},
        text(u"氏名", 16),
        text(u"生年月日", 10),
        text(u"時刻", 13),
        text(u"性別", 2),
        text(u"CLASS", 5),
        text(u"日干", 8),
        text(u"月干", 20),
        text(u"年干", 20),
        text(u"日１２運", 20),
        text(u"月１２運", 20),
        text(u"年１２運", 20),
        text(u"年干通変", 20),
        text(u"月干通変", 20),
        text(u"時干通変", 20),
        Field{QStringLiteral("備考"), FieldType::Memo, 0, {}},
        Field{QStringLiteral("RUNA"), FieldType::Float, 0, {}},
        text(u"会社名", 40),
        text(u"CODE", 10),
        text(u"郵便", 10),
        text(u"住所", 40),
        text(u"TEL", 20),
        text(u"FAX", 20),
    };
    s.primaryKey = QStringLiteral("No");
    // Each pair is an index name followed by the column it orders; fields such as 時刻, 月干, 時干通変 and
    // 住所 have no index.
    s.indexes = {
        {QStringLiteral("simei"), QStringLiteral("氏名")},
        {QStringLiteral("yymmdd"), QStringLiteral("生年月日")},
        {QStringLiteral("day10"), QStringLiteral("日干")},
        {QStringLiteral("class"), QStringLiteral("CLASS")},
        {QStringLiteral("d12"), QStringLiteral("日１２運")},
        {QStringLiteral("m12"), QStringLiteral("月１２運")},
        {QStringLiteral("y12"), QStringLiteral("年１２運")},
        {QStringLiteral("y10"), QStringLiteral("年干通変")},
        {QStringLiteral("m10"), QStringLiteral("月干通変")},
        {QStringLiteral("company"), QStringLiteral("会社名")},
        {QStringLiteral("code"), QStringLiteral("CODE")},
        {QStringLiteral("runa"), QStringLiteral("RUNA")},
    };
    return s;
}

PersonTable::PersonTable(QObject* parent) : Table(personSchema(), parent) {}

void PersonTable::openIn(const QString& programFolder) {
    const TableLocation where = personLocation();
    open(programFolder, where.folder, where.tableName);
}

QString PersonTable::rowLabel(const QVector<QVariant>& values) const {
    // The name is trimmed, so a name of spaces only counts as missing and gets the no-name label,
    // and surrounding spaces never reach the label.
    const QString name = values.value(schema().indexOf(QStringLiteral("氏名"))).toString().trimmed();
    return name.isEmpty() ? QStringLiteral("この客（氏名なし）") : QStringLiteral("客「%1」").arg(name);
}

}  // namespace zevavir::store
