#pragma once
// `zevavir booklet`: diagnose one client and write the 24 booklet pages in
// order into one PDF. `zevavir sheets`: the cover and the three talisman
// sheets into one PDF. Neither needs a display.

namespace zevavir::cli {

int runBooklet(int argc, char** argv);  // argv[0] is "booklet"
int runSheets(int argc, char** argv);   // argv[0] is "sheets"

}  // namespace zevavir::cli
