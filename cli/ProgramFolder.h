#pragma once
#include <string>

namespace zevavir::cli {

// The folder of the running executable (from /proc/self/exe); "." when it
// cannot be found.
std::string executableFolder();

}  // namespace zevavir::cli
