// Calendar years kept in memory must never hide a change to their files: a
// reader that has kept them answers exactly as a new reader would.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "Fixtures.h"
#include "engine/calendar/manrekiu.h"

namespace zevavir {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// A fresh folder per test process; files younger than 2 s are not kept, so
// the folder is left to settle once before any test uses it.
class KeptYearsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("zv-kept-years-" + std::to_string(getpid()));
        fs::remove_all(root_);
        for (int n = 0; n < kFolders; ++n) {
            const fs::path folder = root_ / std::to_string(n);
            fs::create_directories(folder);
            for (const char* name : {"2999.eto", "3000.eto", "3001.eto"})
                fs::copy_file(fs::path(test::fixtureFolder("valid")) / name, folder / name);
        }
        const fs::path many = root_ / "many";
        fs::create_directories(many);
        const std::string year3000 = readAll(fs::path(test::fixtureFolder("valid")) / "3000.eto");
        for (int year = 4000; year < 4000 + kManyYears; ++year)
            writeAll(many / (std::to_string(year) + ".eto"), year3000);
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    static constexpr int kFolders = 8;
    static constexpr int kManyYears = 300;
    static inline fs::path root_;
};

struct Load {
    int status = 0;
    std::vector<Message> messages;
    std::array<int, 4> erayears{};
    std::array<int, 4> marchDayStems{};
};

Load load(Treki& reki, int year) {
    RecordingMessages msgs;
    Load l;
    l.status = reki.loadreki(year, msgs);
    l.messages = msgs.shown;
    for (int n = 1; n <= 3; ++n) {
        l.erayears[n] = reki.slot(n).erayear;
        l.marchDayStems[n] = reki.slot(n).days[3].stem;
    }
    return l;
}

struct Change {
    const char* what;
    std::function<void(const fs::path& folder)> apply;
    int erayear;  // of slot 2 afterwards, 0 when the load fails
};

TEST_F(KeptYearsTest, EveryChangeToAKeptFileIsNoticed) {
    const std::string valid = readAll(fs::path(test::fixtureFolder("valid")) / "3000.eto");
    std::string renumbered = valid;
    renumbered.replace(renumbered.find("R982"), 4, "R983");  // same size
    auto sameTimes = [](const fs::path& p, const struct stat& before) {
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
    };
    const Change changes[] = {
        {"rewritten in place", [&](const fs::path& f) { writeAll(f / "3000.eto", renumbered); }, 983},
        {"rewritten with size and times as before",
         [&](const fs::path& f) {
             struct stat before {};
             ASSERT_EQ(stat((f / "3000.eto").c_str(), &before), 0);
             writeAll(f / "3000.eto", renumbered);
             sameTimes(f / "3000.eto", before);
         },
         983},
        {"replaced by another file of the same size and times",
         [&](const fs::path& f) {
             struct stat before {};
             ASSERT_EQ(stat((f / "3000.eto").c_str(), &before), 0);
             writeAll(f / "new.tmp", renumbered);
             sameTimes(f / "new.tmp", before);
             fs::rename(f / "new.tmp", f / "3000.eto");
         },
         983},
        {"spoiled", [&](const fs::path& f) {
             fs::copy_file(fs::path(test::fixtureFolder("malformed")) / "3104.eto", f / "3000.eto",
                           fs::copy_options::overwrite_existing);
         }, 0},
        {"deleted", [](const fs::path& f) { fs::remove(f / "3000.eto"); }, 0},
        {"the year before deleted", [](const fs::path& f) { fs::remove(f / "2999.eto"); }, 0},
        {"made unreadable", [](const fs::path& f) { fs::permissions(f / "3001.eto", fs::perms::none); }, 0},
    };
    static_assert(std::size(changes) <= kFolders);
    int n = 0;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const fs::path folder = root_ / std::to_string(n++);
        Treki kept(folder.string());
        // Twice: the first load reads and keeps, the second serves the kept
        // years (and starts watching the folder).
        ASSERT_EQ(load(kept, 3000).status, 0);
        ASSERT_EQ(kept.keptYears(), 3u);
        const Load before = load(kept, 3000);
        ASSERT_EQ(before.status, 0);
        ASSERT_EQ(before.erayears[2], 982);

        c.apply(folder);
        if (getuid() == 0 && std::string(c.what) == "made unreadable") continue;  // root reads anyway
        const Load afterKept = load(kept, 3000);
        Treki fresh(folder.string());
        const Load afterFresh = load(fresh, 3000);
        EXPECT_EQ(afterKept.status, afterFresh.status);
        EXPECT_EQ(afterKept.messages, afterFresh.messages);
        if (c.erayear) {
            EXPECT_EQ(afterKept.status, 0);
            EXPECT_EQ(afterKept.erayears, afterFresh.erayears);
            EXPECT_EQ(afterKept.marchDayStems, afterFresh.marchDayStems);
            EXPECT_EQ(afterKept.erayears[2], c.erayear);
        } else {
            EXPECT_EQ(afterKept.status, -1);
            EXPECT_EQ(afterKept.messages.size(), 1u);
        }
    }
}

TEST_F(KeptYearsTest, KeptYearsStayWithinTheirBound) {
    Treki reki((root_ / "many").string());
    RecordingMessages msgs;
    std::size_t most = 0;
    for (int round = 0; round < 2; ++round) {
        for (int year = 4000; year < 4000 + kManyYears; ++year) {
            ASSERT_EQ(reki.loadslot(2, year, msgs), 0) << year;
            ASSERT_EQ(reki.slot(2).erayear, 982) << year;
            most = std::max(most, reki.keptYears());
        }
    }
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(most, Treki::kKeptYearsMax);
    EXPECT_LE(reki.keptYears(), Treki::kKeptYearsMax);
}

TEST(KeptYears, AFileWrittenJustNowIsNotKept) {
    const fs::path folder = fs::temp_directory_path() / ("zv-kept-new-" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (const char* name : {"2999.eto", "3000.eto", "3001.eto"})
        fs::copy_file(fs::path(test::fixtureFolder("valid")) / name, folder / name,
                      fs::copy_options::overwrite_existing);
    Treki reki(folder.string());
    RecordingMessages msgs;
    EXPECT_EQ(reki.loadreki(3000, msgs), 0);
    EXPECT_EQ(reki.keptYears(), 0u);
    EXPECT_EQ(reki.slot(2).erayear, 982);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace zevavir
