#pragma once
// The mansion rows' source: one line per day "yyyy/mm/dd,n", dates rising.
// Read strictly: a malformed line, a mansion number the table would refuse or a
// date out of order stops the build with file:line.
#include <QString>
#include <vector>

namespace zevavir::seedgen {

struct MansionRow {
    QString date;  // "yyyy/mm/dd"
    int runa = 0;  // 1..28, never 20
};

std::vector<MansionRow> readMansionFile(const QString& path);

}  // namespace zevavir::seedgen
