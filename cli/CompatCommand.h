#pragma once
// `zevavir compat`: diagnose two clients and show their compatibility as a
// short summary or as JSON, and write the two-page compatibility sheet. Needs
// no display.

namespace zevavir::cli {

// zevavir compat --a-birth TEXT --a-sex TEXT [--a-time TEXT] [--a-name TEXT]
//   --b-birth TEXT --b-sex TEXT [--b-time TEXT] [--b-name TEXT]
//   [--today YYYY/MM/DD] [--home DIR] [--json] [-o FILE]
// Exit status: 0 on success, 1 when a diagnosis or the file failed, 2 for a
// usage error.
int runCompat(int argc, char** argv);  // argv[0] is "compat"

}  // namespace zevavir::cli
