#pragma once
// Where the diagnose command gets lunar mansions from.
#include <memory>
#include <string>

#include "engine/MansionLookup.h"

namespace zevavir::cli {

// The mansion table of the program folder, or null when there is none: the
// diagnosis then reports mansion 0 without a message.
std::unique_ptr<MansionLookup> openMansionSource(const std::string& programFolder);

}  // namespace zevavir::cli
