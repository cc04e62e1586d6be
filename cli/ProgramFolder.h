#pragma once
#include <string>

#include "app/ProgramFolders.h"

namespace zevavir::cli {

// The folder of the running executable (from /proc/self/exe); "." when it
// cannot be found.
std::string executableFolder();

// The folders a subcommand works on: --home DIR when given (empty: not given),
// else the executable's folder or the installed layout.
ProgramFolders commandFolders(const std::string& homeOption);

}  // namespace zevavir::cli
