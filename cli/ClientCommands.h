#pragma once
// `zevavir export`: every client of the register into a spreadsheet file.
// `zevavir import`: clients from such a file into the register.

namespace zevavir::cli {

int runExport(int argc, char** argv);  // argv[0] is "export"
int runImport(int argc, char** argv);  // argv[0] is "import"

}  // namespace zevavir::cli
