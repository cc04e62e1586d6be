#pragma once
// `zevavir chart-sheet`: diagnose one client and write the chart sheet
// (命式表) as a one-page PDF. Needs no display.

namespace zevavir::cli {

// zevavir chart-sheet --birth TEXT --sex TEXT [--time TEXT] [--name TEXT]
//   [--today YYYY/MM/DD] [--print-year YYYY] [--home DIR] -o FILE
// Exit status: 0 when the PDF was written, 1 when the diagnosis or the file
// failed, 2 for a usage error.
int runChartSheet(int argc, char** argv);  // argv[0] is "chart-sheet"

}  // namespace zevavir::cli
