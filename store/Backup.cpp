#include "store/Backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <map>

#include "store/SqliteCopy.h"
#include "store/StoreError.h"

namespace zevavir::store {

namespace {

const QString kRecordName = QStringLiteral("backups.json");
const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

QString baseName(const TableLocation& t) { return QFileInfo(t.tableName).completeBaseName(); }
QString extension(const TableLocation& t) { return u'.' + QFileInfo(t.tableName).suffix(); }

QString tableKey(const TableLocation& t) { return t.displayName(); }

// The file name of a copy taken at `taken`; sequence > 1 for a second copy in
// the same second.
QString copyName(const TableLocation& t, const QDateTime& taken, int sequence) {
    QString name = baseName(t) + u'_' + taken.toString(kStampFormat);
    if (sequence > 1)
        name += u'-' + QString::number(sequence);
    return name + extension(t);
}

struct ParsedName {
    QDateTime taken;
    int sequence = 1;
};

bool parseCopyName(const TableLocation& t, const QString& fileName, ParsedName* out) {
    const QRegularExpression re(u'^' + QRegularExpression::escape(baseName(t)) +
                                QStringLiteral("_(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})(?:-(\\d+))?") +
                                QRegularExpression::escape(extension(t)) + u'$');
    const QRegularExpressionMatch m = re.match(fileName);
    if (!m.hasMatch())
        return false;
    out->taken = QDateTime::fromString(m.captured(1), kStampFormat);
    out->sequence = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
    return out->taken.isValid();
}

// Size, time and identity of the table's files, and the head of its -wal
// (whose salts change when the journal restarts): any committed change moves
// one of them.
QString filesFingerprint(const QString& path) {
    QStringList parts;
    for (const QString& file : {path, path + QStringLiteral("-wal")}) {
        struct stat st {};
        if (::stat(QFile::encodeName(file).constData(), &st) != 0) {
            parts << QStringLiteral("-");
            continue;
        }
        parts << QStringLiteral("%1:%2:%3.%4").arg(st.st_ino).arg(st.st_size).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec);
    }
    QFile wal(path + QStringLiteral("-wal"));
    if (wal.open(QIODevice::ReadOnly))
        parts << QString::fromLatin1(wal.read(32).toHex());
    return parts.join(u'|');
}

QString digestOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// backups.json: what each table's last copy was taken from, and why each copy
// was taken. Losing it costs one extra copy per table, nothing more.
class Record {
public:
    explicit Record(const QString& destination) : m_path(QDir(destination).filePath(kRecordName)) {
        QFile f(m_path);
        if (f.open(QIODevice::ReadOnly))
            m_root = QJsonDocument::fromJson(f.readAll()).object();
    }
    QJsonObject table(const TableLocation& t) const {
        return m_root.value(QStringLiteral("tables")).toObject().value(tableKey(t)).toObject();
    }
    void setTable(const TableLocation& t, const QJsonObject& entry) {
        QJsonObject tables = m_root.value(QStringLiteral("tables")).toObject();
        tables.insert(tableKey(t), entry);
        m_root.insert(QStringLiteral("tables"), tables);
    }
    QString reason(const QString& copyKey) const {
        return m_root.value(QStringLiteral("reasons")).toObject().value(copyKey).toString();
    }
    void setReason(const QString& copyKey, const QString& reason) {
        QJsonObject reasons = m_root.value(QStringLiteral("reasons")).toObject();
        reasons.insert(copyKey, reason);
        m_root.insert(QStringLiteral("reasons"), reasons);
    }
    void forgetReason(const QString& copyKey) {
        QJsonObject reasons = m_root.value(QStringLiteral("reasons")).toObject();
        reasons.remove(copyKey);
        m_root.insert(QStringLiteral("reasons"), reasons);
    }
    // Answers the Japanese message of a failure, "" on success.
    QString save() const {
        QSaveFile f(m_path);
        if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(m_root).toJson()) < 0 || !f.commit())
            return QStringLiteral("バックアップの記録「%1」を書けません（%2）。").arg(m_path, f.errorString());
        return {};
    }

private:
    QString m_path;
    QJsonObject m_root;
};

QString copyKey(const BackupCopy& c) { return c.table.folder + u'/' + QFileInfo(c.path).fileName(); }

bool earlier(const BackupCopy& a, const BackupCopy& b) {
    return a.taken != b.taken ? a.taken < b.taken : a.sequence < b.sequence;
}

// Copies of one table, oldest first.
QList<BackupCopy> copiesOf(const QString& destination, const TableLocation& t, const Record& record) {
    QList<BackupCopy> copies;
    const QDir dir(QDir(destination).filePath(t.folder));
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) {
        ParsedName parsed;
        if (!parseCopyName(t, info.fileName(), &parsed))
            continue;
        BackupCopy c{info.absoluteFilePath(), t, parsed.taken, parsed.sequence, info.size(), {}};
        c.reason = record.reason(copyKey(c));
        copies << c;
    }
    std::sort(copies.begin(), copies.end(), earlier);
    return copies;
}

QStringList rotate(const QString& destination, const BackupPolicy& policy, const QDateTime& now, Record& record) {
    // Per table: which copies the count rule and the month rule keep.
    QList<BackupCopy> recent, monthly;  // kept; monthly = kept only by the month rule
    QStringList removed;
    QList<BackupCopy> doomed;
    QSet<QString> newest;  // never dropped
    const QDate firstMonth = QDate(now.date().year(), now.date().month(), 1).addMonths(-(policy.monthlyCopies - 1));
    for (const TableLocation& t : tableLocations()) {
        const QList<BackupCopy> copies = copiesOf(destination, t, record);
        if (copies.isEmpty())
            continue;
        newest.insert(copies.last().path);
        QSet<QString> monthSeen;
        for (qsizetype i = copies.size() - 1; i >= 0; --i) {
            const BackupCopy& c = copies[i];
            const qsizetype age = copies.size() - 1 - i;  // 0 = newest
            const QString month = c.taken.date().toString(QStringLiteral("yyyy-MM"));
            const bool newestOfMonth = !monthSeen.contains(month);
            monthSeen.insert(month);
            if (age < policy.recentCopies)
                recent << c;
            else if (newestOfMonth && policy.monthlyCopies > 0 && c.taken.date() >= firstMonth)
                monthly << c;
            else
                doomed << c;
        }
    }
    // The size budget: oldest monthly copies first, then the oldest recent ones.
    qint64 total = 0;
    for (const BackupCopy& c : recent + monthly)
        total += c.size;
    std::stable_sort(monthly.begin(), monthly.end(), earlier);
    std::stable_sort(recent.begin(), recent.end(), earlier);
    for (QList<BackupCopy>* pool : {&monthly, &recent}) {
        for (const BackupCopy& c : *pool) {
            if (total <= policy.budgetBytes)
                break;
            if (newest.contains(c.path))
                continue;
            doomed << c;
            total -= c.size;
        }
    }
    for (const BackupCopy& c : doomed) {
        if (QFile::remove(c.path)) {
            removed << c.path;
            record.forgetReason(copyKey(c));
        }
    }
    return removed;
}

// Backs up one table; answers the new copy's path, or "" when unchanged.
QString backupTable(const QString& source, const QString& destination, const TableLocation& t,
                    const QString& reason, const QDateTime& now, Record& record) {
    const QString folder = QDir(destination).filePath(t.folder);
    if (!QDir().mkpath(folder))
        throw StoreError(QStringLiteral("バックアップのフォルダ「%1」を作れません。").arg(folder));

    const QJsonObject last = record.table(t);
    const QString lastCopy = QDir(folder).filePath(last.value(QStringLiteral("copy")).toString());
    const bool lastCopyThere = !last.value(QStringLiteral("copy")).toString().isEmpty() && QFileInfo(lastCopy).isFile();
    const QString fingerprint = filesFingerprint(source);
    if (lastCopyThere && last.value(QStringLiteral("files")).toString() == fingerprint)
        return {};

    int sequence = 1;
    QString name = copyName(t, now, sequence);
    while (QFileInfo::exists(QDir(folder).filePath(name)))
        name = copyName(t, now, ++sequence);
    const QString target = QDir(folder).filePath(name);
    const QString partial = QDir(folder).filePath(u'.' + name + QStringLiteral(".partial-%1").arg(QCoreApplication::applicationPid()));
    QFile::remove(partial);
    copyDatabase(source, partial);

    const QString digest = digestOf(partial);
    QJsonObject entry = last;
    entry.insert(QStringLiteral("files"), fingerprint);
    if (lastCopyThere && !digest.isEmpty() && last.value(QStringLiteral("digest")).toString() == digest) {
        QFile::remove(partial);  // the same as the last copy: nothing changed
        record.setTable(t, entry);
        return {};
    }
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        throw StoreError(QStringLiteral("バックアップ「%1」を置けません。").arg(target));
    }
    syncFolder(folder);
    entry.insert(QStringLiteral("copy"), name);
    entry.insert(QStringLiteral("digest"), digest);
    record.setTable(t, entry);
    record.setReason(t.folder + u'/' + name, reason);
    return target;
}

}  // namespace

BackupReport backupTables(const QString& programFolder, const QString& destinationIn, const QString& reason,
                          const BackupPolicy& policy, const QDateTime& now) {
    BackupReport report;
    const QString destination = destinationIn.isEmpty() ? backupFolder(programFolder) : destinationIn;
    if (!QDir().mkpath(destination)) {
        report.problems << QStringLiteral("バックアップのフォルダ「%1」を作れません。").arg(destination);
        return report;
    }
    // One backup at a time per folder (the window and the command line).
    QLockFile lock(QDir(destination).filePath(QStringLiteral(".lock")));
    if (!lock.tryLock(30000)) {
        report.problems << QStringLiteral("別のバックアップが「%1」に書いているため、バックアップできませんでした。").arg(destination);
        return report;
    }
    Record record(destination);
    const QDateTime stamp = now.toLocalTime();
    for (const TableLocation& t : tableLocations()) {
        const QString source = t.path(programFolder);
        if (!QFileInfo::exists(source))
            continue;  // nothing to keep yet
        try {
            const QString copy = backupTable(source, destination, t, reason, stamp, record);
            if (copy.isEmpty())
                report.unchanged << t.displayName();
            else
                report.copied << copy;
        } catch (const StoreError& e) {
            report.problems << e.message();
        }
    }
    if (!report.copied.isEmpty())
        report.removed = rotate(destination, policy, stamp, record);
    const QString saved = record.save();
    if (!saved.isEmpty())
        report.problems << saved;
    return report;
}

BackupReport backupBeforeChange(const QString& programFolder, const QString& reason, const BackupPolicy& policy) {
    return backupTables(programFolder, backupFolder(programFolder), reason, policy);
}

QList<BackupCopy> listBackups(const QString& destination) {
    const Record record(destination);
    QList<BackupCopy> all;
    for (const TableLocation& t : tableLocations())
        all += copiesOf(destination, t, record);
    std::stable_sort(all.begin(), all.end(), [](const BackupCopy& a, const BackupCopy& b) { return earlier(b, a); });
    return all;
}

QStringList rotateBackups(const QString& destination, const BackupPolicy& policy, const QDateTime& now) {
    Record record(destination);
    const QStringList removed = rotate(destination, policy, now.toLocalTime(), record);
    record.save();
    return removed;
}

}  // namespace zevavir::store
