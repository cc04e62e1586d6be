// The committed calendar data must be exactly what the generator writes now,
// so the two can never drift apart.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "ShippedData.h"

namespace fs = std::filesystem;
using namespace zevavir::calgen::test;

namespace {

std::string firstDifference(const std::string& committed, const std::string& generated) {
    std::size_t line = 1, start = 0;
    for (std::size_t i = 0; i < std::min(committed.size(), generated.size()); ++i) {
        if (committed[i] != generated[i]) {
            const auto lineOf = [&](const std::string& s) { return s.substr(start, s.find('\n', start) - start); };
            return "line " + std::to_string(line) + ": committed '" + lineOf(committed) + "', generated '" +
                   lineOf(generated) + "'";
        }
        if (committed[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    return "lengths " + std::to_string(committed.size()) + " and " + std::to_string(generated.size());
}

std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

// Removes the scratch folder however the test ends.
struct ScratchFolder {
    fs::path path;
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

TEST(GeneratedData, CommittedDataIsWhatTheGeneratorWrites) {
    const ScratchFolder scratch{fs::temp_directory_path() /
                                ("zv-calgen-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))};
    const fs::path& out = scratch.path;
    const std::string command = std::string("\"") + ZV_CALGEN_EXE + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const fs::path committed = dataDir();
    EXPECT_EQ(namesIn(committed / "eto"), namesIn(out / "eto")) << "calendar files missing or extra";
    for (int year = kFirstFileYear; year <= kLastFileYear; ++year) {
        const std::string name = "eto/" + std::to_string(year) + ".eto";
        const std::string a = readFileBytes((committed / name).string());
        const std::string b = readFileBytes((out / name).string());
        EXPECT_TRUE(a == b) << name << " differs from the generator: " << firstDifference(a, b);
    }
    const std::string a = readFileBytes((committed / "runa/runano.txt").string());
    const std::string b = readFileBytes((out / "runa/runano.txt").string());
    EXPECT_TRUE(a == b) << "runa/runano.txt differs from the generator: " << firstDifference(a, b);
}
