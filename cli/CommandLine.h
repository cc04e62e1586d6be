#pragma once
// The arguments of one subcommand: "--name value" or "--name=value" for the
// options that take a value, bare flags, and plain words where the command
// takes them. Every subcommand reads its arguments through this one reader,
// so they all answer --help and wrong arguments the same way.
#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zevavir::cli {

struct CommandLine {
    std::map<std::string, std::string> options;  // a flag that was given holds "1"
    std::vector<std::string> words;              // arguments that are not options
    bool help = false;                           // --help or -h
    std::string error;                           // what was wrong, in Japanese; empty when nothing

    bool has(const std::string& name) const { return options.count(name) > 0; }

    // When the command should not go on: --help prints the usage (status 0),
    // a wrong argument prints what was wrong and the usage (status 2).
    std::optional<int> endsHere(const char* usage) const;
};

CommandLine readCommandLine(int argc, char** argv, std::initializer_list<std::string_view> valued,
                            std::initializer_list<std::string_view> flags = {}, bool takesWords = false);

}  // namespace zevavir::cli
