#include "store/MansionTable.h"

#include "store/TableFiles.h"

namespace zevavir::store {

namespace {

QString checkMansionNumber(const QVariant& v) {
    const qlonglong n = v.toLongLong();
    if (n < 1 || n > 28 || n == 20)
        return QStringLiteral("「runa」（番号）には 1 から 28 までの宿の番号（20 を除く）を入力して下さい。この内容は登録しませんでした。");
    return {};
}

QString checkDateText(const QVariant& v) {
    if (v.toString().isEmpty())
        return QStringLiteral("「yymmdd」（年月日）を 1959/12/06 の形で入力して下さい。この内容は登録しませんでした。");
    return {};
}

}  // namespace

Schema mansionSchema() {
    Schema s;
    s.sqlName = QStringLiteral("RUNANO");
    s.fields = {
        Field{QStringLiteral("yymmdd"), FieldType::Text, 10, checkDateText},
        Field{QStringLiteral("runa"), FieldType::Integer, 0, checkMansionNumber},
        Field{QStringLiteral("etc1"), FieldType::Text, 255, {}},
    };
    s.primaryKey = QStringLiteral("yymmdd");
    return s;
}

MansionTable::MansionTable(QObject* parent) : Table(mansionSchema(), parent) {}

void MansionTable::openIn(const QString& programFolder) {
    const TableLocation where = mansionLocation();
    open(programFolder, where.folder, where.tableName);
}

QString MansionTable::keyText(int year, int month, int day) {
    return QStringLiteral("%1/%2/%3").arg(year).arg(month, 2, 10, QChar(u'0')).arg(day, 2, 10, QChar(u'0'));
}

int MansionTable::getruna(int year, int month, int day, zevavir::Messages& messages) {
    // The lookup is always by the primary key, whatever order a screen chose.
    const QString order = indexName();
    if (!order.isEmpty())
        setIndex(QString());
    const bool found = findKey(keyText(year, month, day));
    if (!found) {
        messages.show(zevavir::mansionMissingMessage(year, month, day));
        return 0;
    }
    return value(QStringLiteral("runa")).toInt();
}

QString MansionTable::rowLabel(const QVector<QVariant>& values) const {
    return QStringLiteral("宿の表の %1 の行").arg(values.value(schema().indexOf(QStringLiteral("yymmdd"))).toString());
}

}  // namespace zevavir::store
