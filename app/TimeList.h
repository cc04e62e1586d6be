#pragma once
// The thirteen items of the time list, as the engine numbers them: the twelve
// double hours from 子 to 亥 and "不明の場合"; an item's position is the chart
// record's timeno.
#include <QStringList>

#include "engine/calendar/HourPillar.h"

namespace zevavir {

inline constexpr int kUnknownTimeIndex = kUnknownTime;

inline const QStringList& timeItems()
{
    static const QStringList items = [] {
        QStringList list;
        for (std::string_view item : kTimeItems)
            list << QString::fromUtf8(item.data(), qsizetype(item.size()));
        return list;
    }();
    return items;
}

}  // namespace zevavir
