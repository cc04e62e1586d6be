#include "ContentSources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "store/StoreError.h"
#include "store/TableFiles.h"
#include "store/TextTable.h"

namespace zevavir::contenttest {

QString seedDir() { return QStringLiteral(ZV_SEED_DIR); }
QString dataDir() { return QStringLiteral(ZV_DATA_DIR); }

QVector<TextRow> readSeedTexts(const QString& folder) {
    // Opening a table ensures its indexes, which writes: work on a copy.
    QTemporaryDir programFolder;
    const store::TableLocation where{folder, store::textLocation().tableName};
    const QString seed = seedDir() + QLatin1Char('/') + folder + QLatin1Char('/') + where.tableName;
    if (!QFile::exists(seed))
        throw store::StoreError(QStringLiteral("種テーブル %1 がありません").arg(seed));
    QDir().mkpath(programFolder.path() + QLatin1Char('/') + folder);
    store::copyTableFileIfMissing(seed, where.path(programFolder.path()));

    store::TextTable table;
    table.openIn(programFolder.path(), folder);
    QVector<TextRow> rows;
    for (table.first(); !table.eof(); table.next()) {
        rows.append({int(rows.size()) + 1, table.text(QStringLiteral("Key1")),
                     table.text(QStringLiteral("key2")), table.text(QStringLiteral("memo"))});
        if (rows.size() > table.recordCount()) break;  // a cursor that never ends
    }
    table.close();
    return rows;
}

QString readUtf8(const QString& path, bool* ok) {
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok) *ok = opened;
    return opened ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList pageTextStems() {
    QStringList stems;
    const QDir dir(dataDir() + QStringLiteral("/pages"));
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        stems << name.chopped(4);
    return stems;
}

QString pageTextPath(const QString& stem) { return dataDir() + QStringLiteral("/pages/") + stem + QStringLiteral(".txt"); }

QStringList mansionListLines(bool* ok) {
    QString text = readUtf8(dataDir() + QStringLiteral("/mansions/list.tsv"), ok);
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace zevavir::contenttest
