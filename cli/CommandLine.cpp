#include "cli/CommandLine.h"

#include <algorithm>

namespace zevavir::cli {

std::optional<int> CommandLine::endsHere(const char* usage) const {
    if (help) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), usage);
        return 2;
    }
    return std::nullopt;
}

CommandLine readCommandLine(int argc, char** argv, std::initializer_list<std::string_view> valued,
                            std::initializer_list<std::string_view> flags, bool takesWords) {
    const auto among = [](std::initializer_list<std::string_view> names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            continue;
        }
        if (among(flags, arg)) {
            line.options[std::string(arg)].assign(1, '1');  // assigning "1" trips a false -Wrestrict of GCC 12
            continue;
        }
        if (takesWords && !arg.starts_with("-")) {
            line.words.emplace_back(arg);
            continue;
        }
        std::string_view name = arg, value;
        bool hasValue = false;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasValue = true;
        }
        if (!among(valued, name)) {
            line.error = "不明なオプションです: " + std::string(arg);
            return line;
        }
        if (!hasValue) {
            if (i + 1 >= argc) {
                line.error = std::string(name) + " の値がありません";
                return line;
            }
            value = argv[++i];
        }
        line.options[std::string(name)] = std::string(value);
    }
    return line;
}

}  // namespace zevavir::cli
