#pragma once

namespace zevavir::cli {

// `zevavir check [--home DIR]`: the full integrity check of every table, one
// line per table; exit 1 when a table is damaged or cannot be read, else 0.
int runCheck(int argc, char** argv);

}  // namespace zevavir::cli
