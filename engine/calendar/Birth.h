#pragma once
// The birth date text of a client: parsed and checked into the chart record.
#include <string>

#include "engine/Messages.h"
#include "engine/calendar/CivilDate.h"
#include "engine/calendar/Tmandata.h"

namespace zevavir {

// True when `text` ("1959/5/7") is a real day not after `today` (see
// readBirthDate); then birthtext (the text as read), year, month, day, nensa
// and age are set (ages relative to `today`). False after showing why; the
// chart keeps its earlier values.
bool setbirth(Tmandata& chart, const std::string& text, const CivilDate& today,
              Messages& messages);

// mmdd := month * 100 + day.
void setmmdd(Tmandata& chart);

}  // namespace zevavir
