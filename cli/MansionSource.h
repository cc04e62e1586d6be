#pragma once
// Where the command line gets lunar mansions from.
#include <QString>
#include <memory>
#include <string>

#include "app/ProgramFolders.h"
#include "store/MansionTable.h"

namespace zevavir::cli {

// The mansion table of the user data folder (made from the program folder's
// seed on first use). Null when it cannot be made or opened; `problem` then
// says why.
std::unique_ptr<store::MansionTable> openMansionSource(const ProgramFolders& folders, QString& problem);

}  // namespace zevavir::cli
