#pragma once
// What `zevavir --help` prints: how to start the program and its subcommands.
#include <cstdio>
#include <span>
#include <string_view>

namespace zevavir::cli {

// names: the subcommands main() dispatches, in their order.
void printUsage(std::FILE* out, std::span<const std::string_view> names);

}  // namespace zevavir::cli
