#pragma once
// The lunar mansion of a date comes from the mansion table, which lives in the
// storage layer; the engine only sees this interface.
#include <string>

#include "engine/Messages.h"

namespace zevavir {

class MansionLookup {
public:
    virtual ~MansionLookup() = default;
    // The mansion number (1..28, never 20) of the date, or 0 after showing
    // why the table has no row for it.
    virtual int getruna(int year, int month, int day, Messages& messages) = 0;
};

}  // namespace zevavir
