#include "ShippedData.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace zevavir::calgen::test {
namespace {

std::vector<int> numbersOf(const std::smatch& m) {
    std::vector<int> out;
    for (std::size_t i = 1; i < m.size(); ++i)
        if (m[i].matched && std::isdigit(static_cast<unsigned char>(m[i].str()[0]))) out.push_back(std::stoi(m[i]));
    return out;
}

}  // namespace

std::string dataDir() { return ZV_DATA_DIR; }

std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string etoPath(int year) { return dataDir() + "/eto/" + std::to_string(year) + ".eto"; }

std::optional<EtoFile> parseEto(const std::string& text, std::string& error) {
    static const std::regex yearLine(R"(([MTSHR])([1-9][0-9]*):([0-9]+)-([0-9]+))");
    static const std::regex monthLine(R"(([0-9]+)-([0-9]+):([0-9]+):([0-9]+):([0-9]+))");
    static const std::regex dayLine(R"(([0-9]+)-([0-9]+):([0-9]+)/([0-9]+)-([0-9]+),([0-9]+))");
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            error = "line " + std::to_string(lines.size() + 1) + " is not ended by CR LF";
            return std::nullopt;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    if (lines.size() != 25) {
        error = std::to_string(lines.size()) + " lines instead of 25";
        return std::nullopt;
    }
    EtoFile f;
    std::smatch m;
    if (!std::regex_match(lines[0], m, yearLine)) {
        error = "year line '" + lines[0] + "'";
        return std::nullopt;
    }
    f.era = m[1].str()[0];
    const auto y = numbersOf(m);
    f.eraYear = y[0];
    f.yearStem = y[1];
    f.yearBranch = y[2];
    for (int i = 0; i < 12; ++i) {
        const std::string& ml = lines[1 + 2 * i];
        const std::string& dl = lines[2 + 2 * i];
        if (!std::regex_match(ml, m, monthLine)) {
            error = "month line '" + ml + "'";
            return std::nullopt;
        }
        const auto a = numbersOf(m);
        f.months[i] = {a[0], a[1], a[2], a[3], a[4]};
        if (!std::regex_match(dl, m, dayLine)) {
            error = "day line '" + dl + "'";
            return std::nullopt;
        }
        const auto b = numbersOf(m);
        f.days[i] = {b[0], b[1], b[2], b[3], b[4], b[5]};
    }
    return f;
}

std::vector<MansionRow> readMansionRows(std::string& error) {
    static const std::regex row(R"(([0-9]{4}/[0-9]{2}/[0-9]{2}),([1-9][0-9]?))");
    const std::string text = readFileBytes(dataDir() + "/runa/runano.txt");
    std::vector<MansionRow> rows;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) {
            error = "last line has no line end";
            return {};
        }
        const std::string line = text.substr(pos, end - pos);
        std::smatch m;
        if (!std::regex_match(line, m, row)) {
            error = "malformed row '" + line + "'";
            return {};
        }
        rows.push_back({m[1], std::stoi(m[2])});
        pos = end + 1;
    }
    return rows;
}

}  // namespace zevavir::calgen::test
