#include "store/ShippedTexts.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include "store/SqlConnection.h"
#include "store/StoreError.h"
#include "store/TextTable.h"

namespace zevavir::store {
namespace {

QString entryKey(const QString& key1, const QString& key2) { return key1 + QChar(u'\x1f') + key2; }

// The shipped versions of one folder's entries: entry key -> hashes.
QHash<QString, QSet<QString>> shippedVersions(const QString& programFolder, const QString& folder) {
    QHash<QString, QSet<QString>> versions;
    QFile file(shippedTextsFile(programFolder));
    if (!file.open(QIODevice::ReadOnly)) return versions;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QStringList f = QString::fromUtf8(raw).split(QLatin1Char('\t'));
        if (f.size() == 4 && f[0] == folder) versions[entryKey(f[1], f[2])].insert(f[3]);
    }
    return versions;
}

struct Row {
    qint64 bookmark = 0;
    QString key1, key2, memo;
};

QVector<Row> allRows(Table& table) {
    QVector<Row> rows;
    const int key1 = table.fieldIndex(QStringLiteral("Key1"));
    const int key2 = table.fieldIndex(QStringLiteral("key2"));
    const int memo = table.fieldIndex(QStringLiteral("memo"));
    for (const Table::Row& r : table.rows(0, table.recordCount()))
        rows.push_back({r.bookmark, r.values.at(key1).toString(), r.values.at(key2).toString(),
                        r.values.at(memo).toString()});
    return rows;
}

// What is shipped now, by entry. The seed is read only: it lies among the
// program's own files (read-only when installed), so opening it as a table,
// which would switch its journal mode, must not happen.
QHash<QString, QString> shippedEntries(const QString& seedPath) {
    SqlConnection seed(seedPath, QStringLiteral("QSQLITE_OPEN_READONLY"), "shipped-texts");
    if (!seed.opened())
        throw StoreError(QStringLiteral("「%1」を開けません（%2）。").arg(seedPath, seed.error()));
    QSqlQuery q(seed.db());
    if (!q.exec(QStringLiteral("SELECT \"Key1\", \"key2\", \"memo\" FROM \"%1\"").arg(textSchema().sqlName)))
        throw StoreError(QStringLiteral("「%1」を読めません（%2）。").arg(seedPath, q.lastError().text()));
    QHash<QString, QString> entries;
    while (q.next())
        entries.insert(entryKey(q.value(0).toString(), q.value(1).toString()), q.value(2).toString());
    return entries;
}

}  // namespace

QString shippedTextHash(const QString& memo) {
    return QString::fromLatin1(QCryptographicHash::hash(memo.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString shippedVersionLine(const QString& folder, const QString& key1, const QString& key2, const QString& memo) {
    return QStringList{folder, key1, key2, shippedTextHash(memo)}.join(QLatin1Char('\t'));
}

QString shippedTextsFile(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("seed/shipped-texts.tsv"));
}

ShippedTextUpdate updateShippedTexts(const QString& programFolder, const TableLocation& where) {
    return updateShippedTexts(programFolder, programFolder, where);
}

ShippedTextUpdate updateShippedTexts(const QString& tableFolder, const QString& seedFolder, const TableLocation& where) {
    ShippedTextUpdate result;
    const QString path = where.path(tableFolder);
    const QString seedPath = where.seedPath(seedFolder);
    if (!QFileInfo::exists(path) || !QFileInfo::exists(seedPath)) return result;
    const QHash<QString, QSet<QString>> versions = shippedVersions(seedFolder, where.folder);
    if (versions.isEmpty()) return result;
    try {
        // What is shipped now, by entry.
        QHash<QString, QString> current = shippedEntries(seedPath);
        // First only looking: the file is copied aside before any change.
        struct Change {
            qint64 bookmark;
            QString name, memo;
        };
        QVector<Change> changes;
        {
            TextTable table;
            table.open(path);
            for (const Row& r : allRows(table)) {
                const QString key = entryKey(r.key1, r.key2);
                const auto shipped = current.constFind(key);
                if (shipped == current.cend() || *shipped == r.memo) continue;
                if (versions.value(key).contains(shippedTextHash(r.memo)))
                    changes.push_back({r.bookmark, QStringLiteral("%1 %2 %3").arg(where.folder, r.key1, r.key2).trimmed(),
                                       *shipped});
                else
                    ++result.keptEdited;
            }
        }  // closed: the file on disk is whole, its journal folded in
        if (changes.isEmpty()) return result;

        const QFileInfo info(path);
        result.backup = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-更新前-") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")) + QLatin1Char('.') +
                        info.suffix();
        if (!copyTableFileIfMissing(path, result.backup)) {
            result.problem = QStringLiteral("文章の更新を見送りました：控え「%1」を作れませんでした。").arg(result.backup);
            result.backup.clear();
            return result;
        }
        TextTable table;
        table.open(path);
        for (const Change& c : changes) {
            if (!table.gotoBookmark(c.bookmark)) continue;
            table.edit();
            table.setValue(QStringLiteral("memo"), c.memo);
            table.post();
            result.updated << c.name;
        }
    } catch (const StoreError& e) {
        result.problem = QStringLiteral("文章の更新を見送りました：%1").arg(e.message());
    }
    return result;
}

QString shippedTextMessage(const QList<ShippedTextUpdate>& updates) {
    QStringList updated, backups, problems;
    int kept = 0;
    for (const ShippedTextUpdate& u : updates) {
        updated << u.updated;
        if (!u.backup.isEmpty()) backups << QDir::toNativeSeparators(u.backup);
        if (!u.problem.isEmpty()) problems << u.problem;
        kept += u.keptEdited;
    }
    QStringList lines;
    if (!updated.isEmpty()) {
        constexpr int kListed = 12;
        QStringList shown = updated.mid(0, kListed);
        if (updated.size() > kListed) shown << QStringLiteral("ほか %1 件").arg(updated.size() - kListed);
        lines << QStringLiteral("鑑定文を新しい版に更新しました（%1 件）：").arg(updated.size()) << shown.join(QStringLiteral("、"));
        if (kept > 0) lines << QStringLiteral("書き直された文章 %1 件は、そのまま残しています。").arg(kept);
        lines << QStringLiteral("更新前の内容は次の控えに保存してあります：") << backups;
    }
    lines << problems;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace zevavir::store
