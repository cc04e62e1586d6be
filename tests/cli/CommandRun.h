#pragma once
// Runs the built `zevavir` (or any shell command) as a user would from a
// terminal, and keeps what it printed and the status it ended with.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace zevavir::test {

struct CommandRun {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out, err;
};

// One word for the shell, whatever it holds.
inline std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') q.append("'\\''");
        else q.push_back(c);
    }
    q.push_back('\'');
    return q;
}

// The standard output of a shell command.
inline std::string capture(const std::string& command, int* status) {
    std::string out;
    std::FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int st = pclose(p);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

// `zevavir args…` with the given environment variables set for it alone.
inline CommandRun runZevavir(const std::vector<std::string>& args,
                             const std::vector<std::pair<std::string, std::string>>& env = {}) {
    static std::atomic<int> runs{0};
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() /
        ("zv-cli-stderr-" + std::to_string(getpid()) + "-" + std::to_string(runs++) + ".txt");
    std::string cmd;
    for (const auto& [name, value] : env) cmd.append(name).append("=").append(shellQuoted(value)).append(" ");
    cmd.append(shellQuoted(ZV_EXECUTABLE));
    for (const auto& a : args) cmd.append(" ").append(shellQuoted(a));
    cmd.append(" 2>").append(shellQuoted(errFile.string()));
    CommandRun r;
    r.out = capture(cmd, &r.status);
    std::ifstream e(errFile);
    r.err.assign(std::istreambuf_iterator<char>(e), {});
    std::filesystem::remove(errFile);
    return r;
}

}  // namespace zevavir::test
