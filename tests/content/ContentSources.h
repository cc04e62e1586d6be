#pragma once
// Where the content checks read from: the seed text tables the build lays out
// in the program folder (read through the table layer, on a copy so the seed
// stays untouched), the page text sources and the mansion list under data/.
#include <QString>
#include <QStringList>
#include <QVector>

namespace zevavir::contenttest {

QString seedDir();  // <program folder>/seed
QString dataDir();  // the repository's data/

struct TextRow {
    int position = 0;  // 1-based, in table order
    QString key1, key2, memo;
};

// Every row of seed/<folder>/bunsyo.db in table order. Throws
// store::StoreError when the seed is missing or unreadable.
QVector<TextRow> readSeedTexts(const QString& folder);

// A UTF-8 file's text ("" when it cannot be read; `ok` says which).
QString readUtf8(const QString& path, bool* ok = nullptr);

// The page text source files, data/pages/*.txt, by file stem ("QRttl2").
QStringList pageTextStems();
QString pageTextPath(const QString& stem);

// The lines of data/mansions/list.tsv as stored (no trailing empty line).
QStringList mansionListLines(bool* ok = nullptr);

}  // namespace zevavir::contenttest
