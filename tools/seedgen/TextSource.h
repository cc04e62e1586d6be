#pragma once
// The appraisal texts' source files: "@ Key1 [key2]" header lines, each
// followed by its body; '#' comment lines before the first entry or between
// entries. Read strictly: a malformed header, text before the first header or
// a key the table could not hold stops the build with file:line.
#include <QString>
#include <QStringList>
#include <vector>

namespace zevavir::seedgen {

struct TextEntry {
    QString key1;
    QString key2;
    QString memo;  // lines joined by "\n", leading and trailing blank lines dropped
    QString file;
    int line = 0;  // of the header
};

// The entries of one source file, in order.
std::vector<TextEntry> readTextFile(const QString& path);

// The entries of several files, read in sorted file-name order.
std::vector<TextEntry> readTextFiles(QStringList paths);

}  // namespace zevavir::seedgen
