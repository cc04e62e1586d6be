#pragma once
// The thirteen items of the time list: the twelve double hours from 子 to 亥
// and "不明の場合"; an item's position is the chart record's timeno.
#include <QStringList>

namespace zevavir {

inline constexpr int kUnknownTimeIndex = 12;

inline const QStringList& timeItems()
{
    static const QStringList items{
        QStringLiteral("23:00-01:00"), QStringLiteral("01:00-03:00"), QStringLiteral("03:00-05:00"),
        QStringLiteral("05:00-07:00"), QStringLiteral("07:00-09:00"), QStringLiteral("09:00-11:00"),
        QStringLiteral("11:00-13:00"), QStringLiteral("13:00-15:00"), QStringLiteral("15:00-17:00"),
        QStringLiteral("17:00-19:00"), QStringLiteral("19:00-21:00"), QStringLiteral("21:00-23:00"),
        QStringLiteral("不明の場合")};
    return items;
}

}  // namespace zevavir
