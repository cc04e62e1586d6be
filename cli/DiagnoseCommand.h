#pragma once

namespace zevavir::cli {

// zevavir diagnose --birth TEXT --sex TEXT [--time TEXT] [--name TEXT]
//   [--today YYYY/MM/DD] [--print-year YYYY] [--home DIR] [--json]
// Exit status: 0 when the diagnosis completed, 1 when it stopped, 2 for a usage error.
int runDiagnose(int argc, char** argv);

}  // namespace zevavir::cli
