#pragma once
// Page 18 for a client without a lunar mansion: the reason, in words, in
// place of the mansion's destiny text and its board.
#include <QString>

#include "engine/calendar/Tmandata.h"

namespace zevavir::store {
class MansionTable;
}

namespace zevavir::reports {

// Why the chart's birth date has no mansion (runa 0): before or after the
// dates the mansion table covers, or a date whose row an edit removed.
// `table` null: the table could not be consulted.
QString noMansionNote(const Tmandata& chart, const store::MansionTable* table);

}  // namespace zevavir::reports
