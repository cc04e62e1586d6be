#include "reports/MansionNote.h"

#include <QDate>

#include "store/MansionTable.h"

namespace zevavir::reports {
namespace {

QString japaneseDate(int year, int month, int day) {
    return QStringLiteral("%1年%2月%3日").arg(year).arg(month).arg(day);
}

// "1912/01/01" as "1912年1月1日".
QString japaneseDate(const QString& key) {
    const QDate d = QDate::fromString(key, QStringLiteral("yyyy/MM/dd"));
    return d.isValid() ? japaneseDate(d.year(), d.month(), d.day()) : key;
}

const QString kRest = QStringLiteral(
    "そのため、あなたの宿（二十七宿のうちのひとつ）を求めることができず、このページでは宿命の鑑定と"
    "二十七宿の盤をお休みしています。上のタブーと健康管理のお話は、生まれた日の十干から読んだものですので、"
    "そのままお役立て下さい。");

}  // namespace

QString noMansionNote(const Tmandata& chart, const store::MansionTable* table) {
    const QString born = japaneseDate(chart.year, chart.month, chart.day);
    if (!table)
        return QStringLiteral("宿の表を開けなかったため、お生まれの日（%1）の宿を求めることができませんでした。"
                              "このページでは宿命の鑑定と二十七宿の盤をお休みしています。")
            .arg(born);
    using Gap = store::MansionTable::Gap;
    switch (table->gapOf(chart.year, chart.month, chart.day)) {
    case Gap::BeforeTable:
        return QStringLiteral("お生まれの日（%1）は、宿曜の鑑定に使う宿の暦が始まる%2より前にあたります。")
                   .arg(born, japaneseDate(table->firstDate())) +
               kRest;
    case Gap::AfterTable:
        return QStringLiteral("お生まれの日（%1）は、宿曜の鑑定に使う宿の暦が終わる%2より後にあたります。")
                   .arg(born, japaneseDate(table->lastDate())) +
               kRest;
    case Gap::NotADate:
        return QStringLiteral("お生まれの日（%1）は暦にない日付のため、宿を求めることができませんでした。"
                              "このページでは宿命の鑑定と二十七宿の盤をお休みしています。"
                              "鑑定士の方は、生年月日を確かめてから、もう一度診断して下さい。")
            .arg(born);
    case Gap::RowMissing:
        break;
    }
    return QStringLiteral("お生まれの日（%1）の行が、宿の暦（宿の表）に見つかりませんでした。宿の表が編集されて、"
                          "この日の行が抜けているためです。このページでは宿命の鑑定と二十七宿の盤をお休みしています。"
                          "鑑定士の方は、宿の表でこの日の行を確かめてから、もう一度印刷して下さい。")
        .arg(born);
}

}  // namespace zevavir::reports
