#pragma once
// The client register: 人名DB.db in jinmei. Primary order is entry order (the
// auto-increment `No`); twelve case-insensitive secondary indexes, ensured at
// every open: simei 氏名, yymmdd 生年月日, day10 日干, class CLASS, d12 日１２運,
// m12 月１２運, y12 年１２運, y10 年干通変, m10 月干通変, company 会社名,
// code CODE, runa RUNA.
//
// Fields (text sizes in code page 932 bytes): No (auto-increment), 氏名 16,
// 生年月日 10, 時刻 13, 性別 2, CLASS 5, 日干 8, 月干 20, 年干 20, 日１２運 20,
// 月１２運 20, 年１２運 20, 年干通変 20, 月干通変 20, 時干通変 20, 備考 (memo),
// RUNA (floating-point), 会社名 40, CODE 10, 郵便 10, 住所 40, TEL 20, FAX 20.
#include "store/Table.h"

namespace zevavir::store {

Schema personSchema();

class PersonTable : public Table {
    Q_OBJECT
public:
    explicit PersonTable(QObject* parent = nullptr);
    // Opens programFolder/jinmei/人名DB.db (indexes ensured, first row current).
    void openIn(const QString& programFolder);

protected:
    QString rowLabel(const QVector<QVariant>& values) const override;
};

}  // namespace zevavir::store
