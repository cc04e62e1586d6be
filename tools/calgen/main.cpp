// zevavir-calgen: writes the calendar files and the mansion rows.
//   zevavir-calgen DIR          writes DIR/eto/YYYY.eto (1921..2101) and DIR/runa/runano.txt
//   zevavir-calgen --terms Y    lists the solar terms and new moons of year Y in JST
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "CalendarFiles.h"
#include "SkyEvents.h"
#include "engine/calendar/DayNumber.h"

namespace fs = std::filesystem;
using namespace zevavir;
using namespace zevavir::calgen;

namespace {

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void printMoment(const char* what, int longitude, double jdTT) {
    const JstMoment m = toJst(jdTT);
    const CivilDate d = civilFromDays(m.day);
    const int s = static_cast<int>(m.secondsOfDay);
    std::printf("%-8s %3d  %04d-%02d-%02d %02d:%02d:%02d JST\n", what, longitude, d.year, d.month, d.day, s / 3600,
                s / 60 % 60, s % 60);
}

int listYear(int year) {
    const int64_t first = daysFromCivil({year, 1, 1});
    const int64_t last = daysFromCivil({year, 12, 31});
    for (const SolarTerm& t : solarTermsBetween(first, last)) printMoment("term", t.longitude, t.jdTT);
    for (double jd : newMoonsBetween(first, last)) printMoment("newmoon", 0, jd);
    return 0;
}

int generate(const fs::path& dir) {
    const auto start = std::chrono::steady_clock::now();
    const CalendarData data;
    // Everything is computed before the first file is written, so a failure
    // leaves the earlier data as it was.
    std::vector<std::pair<fs::path, std::string>> files;
    for (int year = data.range().firstFileYear; year <= data.range().lastFileYear; ++year)
        files.emplace_back(fs::path("eto") / (std::to_string(year) + ".eto"), data.calendarFile(year));
    files.emplace_back(fs::path("runa") / "runano.txt", data.mansionRows());
    fs::create_directories(dir / "eto");
    fs::create_directories(dir / "runa");
    for (const auto& [name, text] : files) writeFile(dir / name, text);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("calendar files %d..%d and mansion rows %d..%d written to %s in %.1f s\n",
                data.range().firstFileYear, data.range().lastFileYear, data.range().firstMansionYear,
                data.range().lastMansionYear, dir.string().c_str(), seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::strcmp(argv[1], "--terms") == 0) return listYear(std::stoi(argv[2]));
        if (argc == 2 && argv[1][0] != '-') return generate(argv[1]);
        std::fprintf(stderr, "usage: zevavir-calgen DIR | --terms YEAR\n");
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zevavir-calgen: %s\n", e.what());
        return 1;
    }
}
