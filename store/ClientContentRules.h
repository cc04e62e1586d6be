#pragma once
// What a client row should hold for a diagnosis, as opposed to what the table
// can store: a real birth date not in the future, a time list item or a clock
// time, 男 or 女. A row that breaks one is still a row the practitioner kept,
// so these rules only warn (on import); they never refuse a row.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace zevavir::store {

struct ContentWarning {
    QString field;   // 生年月日, 時刻 or 性別
    QString reason;  // Japanese, names the value
};

// The warnings for one row's 生年月日, 時刻 and 性別 as stored, judged on `today`.
// The one place these rules are decided, so that stricter engine checks can
// replace the ones used here without touching the import.
QList<ContentWarning> contentWarnings(const QString& birthDate, const QString& time, const QString& sex,
                                      const QDate& today);

}  // namespace zevavir::store
