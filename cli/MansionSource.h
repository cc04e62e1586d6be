#pragma once
// Where the diagnose command gets lunar mansions from.
#include <memory>
#include <string>

#include "app/ProgramFolders.h"
#include "engine/MansionLookup.h"

namespace zevavir::cli {

// The mansion table of the user data folder (made from the program folder's
// seed on first use), or null when there is none: the diagnosis then reports
// mansion 0 without a message.
std::unique_ptr<MansionLookup> openMansionSource(const ProgramFolders& folders);

}  // namespace zevavir::cli
