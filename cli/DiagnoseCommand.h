#pragma once

#include <string>

namespace zevavir::cli {

// zevavir diagnose --birth TEXT --sex TEXT [--time TEXT] [--name TEXT]
//   [--today YYYY/MM/DD] [--print-year YYYY] [--home DIR] [--json]
// Exit status: 0 when the diagnosis completed, 1 when it stopped, 2 for a usage error.
int runDiagnose(int argc, char** argv);

// The two sexes the register knows, exactly as written: "男" or "女".
inline bool isSexText(const std::string& text) { return text == "男" || text == "女"; }

}  // namespace zevavir::cli
