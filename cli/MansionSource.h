#pragma once
// Where the command line gets lunar mansions from.
#include <QString>
#include <memory>
#include <string>

#include "store/MansionTable.h"

namespace zevavir::cli {

// The mansion table of the program folder (made from its seed on a first
// run). Null when it cannot be made or opened; `problem` then says why.
std::unique_ptr<store::MansionTable> openMansionSource(const std::string& programFolder, QString& problem);

}  // namespace zevavir::cli
