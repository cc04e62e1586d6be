#pragma once
// The lunar mansion of a date comes from the mansion table, which lives in the
// storage layer; the engine only sees this interface.
#include <cstdio>
#include <string>

#include "engine/Messages.h"

namespace zevavir {

class MansionLookup {
public:
    virtual ~MansionLookup() = default;
    // The mansion number (1..28, never 20) of the date, or 0 after showing
    // mansionMissingMessage() when the table has no row for it.
    virtual int getruna(int year, int month, int day, Messages& messages) = 0;
};

// Why a date has no mansion: before 1912 the table holds no days at all;
// a later date names the row that is missing, so a gap in the table is not
// mistaken for an old birth date.
inline std::string mansionMissingMessage(int year, int month, int day) {
    if (year < 1912)
        return "1912年以前の万年暦データがありませんのでルナ占星術と相性診断はできません。";
    char key[32];
    std::snprintf(key, sizeof key, "%d/%02d/%02d", year, month, day);
    return std::string("ルナ表に ") + key + " の行がありません。";
}

}  // namespace zevavir
