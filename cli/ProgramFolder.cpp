#include "cli/ProgramFolder.h"

#include <QString>
#include <filesystem>
#include <system_error>

namespace zevavir::cli {

std::string executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path()) return ".";
    return exe.parent_path().string();
}

ProgramFolders commandFolders(const std::string& homeOption) {
    return findProgramFolders(QString::fromStdString(executableFolder()), QString::fromStdString(homeOption));
}

}  // namespace zevavir::cli
