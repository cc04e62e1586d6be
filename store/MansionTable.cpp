/*
 * Defines the mansion table's schema, with rules on its date and number fields, and answers a
 * date's mansion number by primary-key lookup. When the key is not found, gapOf classifies the
 * miss against the table's first and last dates, which boundary queries. getruna then shows a
 * message for that case and answers 0. rowLabel names a row by its date for messages about it.
 */
#include "store/MansionTable.h"

#include <QDate>
#include <QSqlQuery>

#include "store/TableFiles.h"

namespace zevavir::store {

namespace {

// Accepts 1 through 28 except 20: 7 gives an empty string, meaning fit, while 20 or 29 give the
// refusal; a value that does not convert to a number reads as 0 and is refused.
QString checkMansionNumber(const QVariant& v) {
    const qlonglong n = v.toLongLong();
    if (n < 1 || n > 28 || n == 20)
        return QStringLiteral("「runa」（番号）には 1 から 28 までの宿の番号（20 を除く）を入力して下さい。この内容は登録しませんでした。");
    return {};
}

// Refuses only empty text; the form of the date is not checked here.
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

// For example (1959, 5, 7) gives "1959/05/07"; the year is written as its plain number, so it is
// padded only in gapOf.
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
        switch (gapOf(year, month, day)) {
        case Gap::BeforeTable:
            messages.show("1912年以前の万年暦データがありませんのでルナ占星術と相性診断はできません。");
            break;
        case Gap::AfterTable:
            messages.show(QStringLiteral("%1より後の宿のデータがありませんのでルナ占星術と相性診断はできません。")
                              .arg(lastDate())
                              .toStdString());
            break;
        case Gap::NotADate:
            messages.show(QStringLiteral("%1 は暦にない日付のため、ルナ占星術と相性診断はできません。")
                              .arg(keyText(year, month, day))
                              .toStdString());
            break;
        case Gap::RowMissing:
            messages.show(QStringLiteral("ルナ表に %1 の行がありません（表が編集されたようです）。"
                                         "ルナ占星術と相性診断はできません。")
                              .arg(keyText(year, month, day))
                              .toStdString());
            break;
        }
        // 0 is never an accepted mansion number, so callers can tell a miss from a hit.
        return 0;
    }
    return value(QStringLiteral("runa")).toInt();
}

QString MansionTable::boundary(bool first) const {
    // Dates order as text once the year has its four digits, which every row
    // of a calendar table has; the key text writes no leading zeros, so a row
    // that is not a four-digit year is left out rather than misplaced.
    QSqlQuery q(database());
    // GLOB keeps only keys that start with four digits and a slash; MIN or MAX then picks the
    // first or last of them in text order.
    q.prepare(QStringLiteral("SELECT %1(yymmdd) FROM RUNANO WHERE yymmdd GLOB '[0-9][0-9][0-9][0-9]/*'")
                  .arg(first ? QStringLiteral("MIN") : QStringLiteral("MAX")));
    // A failed query, or a table with no such rows, answers an empty string.
    if (!q.exec() || !q.next()) return {};
    return q.value(0).toString();
}

QString MansionTable::firstDate() const { return boundary(true); }
QString MansionTable::lastDate() const { return boundary(false); }

MansionTable::Gap MansionTable::gapOf(int year, int month, int day) const {
    // A date no calendar has, such as 2023/02/30, is sorted out before any query.
    if (!QDate(year, month, day).isValid()) return Gap::NotADate;
    // The year is padded to four digits so the comparison is textual like the stored bounds: with
    // a first date of "1912/01/01", 1911/12/31 compares lower and gives BeforeTable.
    const QString key = QStringLiteral("%1/%2/%3")
                            .arg(year, 4, 10, QChar(u'0'))
                            .arg(month, 2, 10, QChar(u'0'))
                            .arg(day, 2, 10, QChar(u'0'));
    const QString first = firstDate();
    if (first.isEmpty()) return Gap::RowMissing;  // an emptied table
    if (key < first) return Gap::BeforeTable;
    if (key > lastDate()) return Gap::AfterTable;
    // A valid date between the bounds whose key findKey missed means its row was removed.
    return Gap::RowMissing;
}

QString MansionTable::rowLabel(const QVector<QVariant>& values) const {
    // If the field is not in the schema, values.value gives an empty QVariant and the label
    // carries an empty date.
    return QStringLiteral("宿の表の %1 の行").arg(values.value(schema().indexOf(QStringLiteral("yymmdd"))).toString());
}

}  // namespace zevavir::store
