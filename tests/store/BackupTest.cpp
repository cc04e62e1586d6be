// Backups of the tables: consistent copies while another program posts, only
// changed tables copied, rotation and the size budget, a full disk, and the
// way back (a whole table, single clients), refused while the table is in use.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "store/Backup.h"
#include "store/PersonTable.h"
#include "store/Restore.h"
#include "store/SqliteCopy.h"
#include "store/TableFiles.h"
#include "store/TableInUse.h"

namespace zevavir::store {
namespace {

const QDateTime kNoon(QDate(2026, 12, 13), QTime(12, 0, 0));

QByteArray digestOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A program folder with the four tables, and helpers over its register.
struct Register {
    testing::ProgramFolder folder;
    Register() {
        folder.writeFixtureSeeds();
        EXPECT_TRUE(ensureTables(folder.path()).isEmpty());
    }
    QString home() const { return folder.path(); }
    QString path() const { return personLocation().path(folder.path()); }
    QString backups() const { return backupFolder(folder.path()); }

    // Adds clients; answers their numbers.
    QList<qint64> add(const QStringList& names) {
        PersonTable t;
        t.openIn(home());
        QList<qint64> numbers;
        for (const QString& name : names) {
            t.append();
            t.setValue("氏名", name);
            t.setValue("生年月日", "1959/5/7");
            t.setValue("性別", "女");
            t.setValue("備考", name + "のメモ\n二行目");
            t.setValue("RUNA", 7.0);
            t.setValue("住所", "東京都" + name);
            t.post();
            numbers << t.value("No").toLongLong();
        }
        return numbers;
    }
    void removeClient(const QString& name) {
        PersonTable t;
        t.openIn(home());
        ASSERT_TRUE(t.locate({"氏名"}, {name})) << name.toStdString();
        t.remove();
    }
    // Number -> all fields, of the register or a copy.
    static QMap<qint64, QVariantList> rowsOf(const QString& file) {
        QMap<qint64, QVariantList> rows;
        const QString name = "rows-of";
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(file);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec("SELECT * FROM \"人名DB\""));
            while (q.next()) {
                QVariantList row;
                for (int i = 0; i < q.record().count(); ++i)
                    row << q.value(i);
                rows.insert(q.value(0).toLongLong(), row);
            }
        }
        QSqlDatabase::removeDatabase(name);
        return rows;
    }
    QStringList namesIn(const QString& file) const {
        QStringList names;
        for (const QVariantList& row : rowsOf(file))
            names << row[1].toString();
        return names;
    }
};

ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

QStringList fileNames(const QList<BackupCopy>& copies) {
    QStringList names;
    for (const BackupCopy& c : copies)
        names << QFileInfo(c.path).fileName();
    return names;
}

TEST(Backup, FirstBackupCopiesEveryTableCheckedAndNamedByTheMoment) {
    Register r;
    r.add({"一郎", "花子"});
    const BackupReport report = backupTables(r.home(), r.backups(), backupReason::manual, {}, kNoon);
    ASSERT_TRUE(report.ok()) << report.problems.join('\n').toStdString();
    ASSERT_EQ(report.copied.size(), 5);  // every table, the compatibility readings too
    EXPECT_TRUE(report.copied.contains(QDir(r.backups()).filePath("jinmei/人名DB_2026-12-13_12-00-00.db")));
    EXPECT_TRUE(report.copied.contains(QDir(r.backups()).filePath("runa/RUNANO_2026-12-13_12-00-00.DB")));
    for (const QString& copy : report.copied) {
        EXPECT_EQ(quickCheck(copy), "ok");
        EXPECT_FALSE(QFileInfo::exists(copy + "-wal")) << "a copy is one file";
        EXPECT_EQ(testing::pragmaOf(copy, "journal_mode"), "delete");
    }
    EXPECT_EQ(r.namesIn(report.copied.filter("jinmei").first()), QStringList({"一郎", "花子"}));
    const QList<BackupCopy> listed = listBackups(r.backups());
    ASSERT_EQ(listed.size(), 5);
    EXPECT_EQ(listed.first().reason, backupReason::manual);
    EXPECT_EQ(clientCountOf(report.copied.filter("jinmei").first()), 2);
    EXPECT_EQ(clientCountOf(report.copied.filter("runa").first()), -1);
}

TEST(Backup, OnlyTablesThatChangedAreCopiedAgain) {
    Register r;
    r.add({"一郎"});
    ASSERT_EQ(backupTables(r.home(), r.backups(), backupReason::shutdown, {}, kNoon).copied.size(), 5);

    // Nothing changed, not even opened.
    BackupReport second = backupTables(r.home(), r.backups(), backupReason::shutdown, {}, kNoon.addSecs(60));
    EXPECT_TRUE(second.copied.isEmpty());
    EXPECT_EQ(second.unchanged.size(), 5);

    // Opened and closed without a change: the files were touched, the contents
    // are the same, so no second copy is kept.
    {
        PersonTable t;
        t.openIn(r.home());
        t.first();
    }
    {
        QFile touched(r.path());
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    }
    second = backupTables(r.home(), r.backups(), backupReason::shutdown, {}, kNoon.addSecs(120));
    EXPECT_TRUE(second.copied.isEmpty()) << second.copied.join(',').toStdString();

    // One client added: the register alone is copied.
    r.add({"二郎"});
    const BackupReport third = backupTables(r.home(), r.backups(), backupReason::shutdown, {}, kNoon.addSecs(180));
    ASSERT_EQ(third.copied.size(), 1);
    EXPECT_TRUE(third.copied.first().contains("/jinmei/"));
    EXPECT_EQ(r.namesIn(third.copied.first()), QStringList({"一郎", "二郎"}));
    EXPECT_EQ(listBackups(r.backups()).size(), 6);
}

TEST(Backup, CopiesTakenWhileAnotherProgramPostsAreConsistentAndComplete) {
    Register r;
    QProcess child;
    child.start(ZV_CRASH_CHILD, {r.path(), "7"});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForReadyRead(30000)) << child.readAllStandardError().toStdString();

    QStringList reported;
    auto readReported = [&] {
        for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                reported << QString::fromUtf8(line);
    };
    int copies = 0;
    for (int i = 0; i < 8; ++i) {
        QThread::msleep(60);
        child.waitForReadyRead(50);
        readReported();
        const QStringList postedBefore = reported;  // returned from post() before the backup began
        const BackupReport report =
            backupTables(r.home(), r.backups(), backupReason::manual, {}, kNoon.addSecs(i));
        ASSERT_TRUE(report.ok()) << report.problems.join('\n').toStdString();
        const QStringList copied = report.copied.filter("/jinmei/");
        ASSERT_EQ(copied.size(), 1) << "the register changed, so it is copied";
        ++copies;
        EXPECT_EQ(quickCheck(copied.first()), "ok");
        EXPECT_EQ(testing::pragmaOf(copied.first(), "integrity_check"), "ok");
        QSet<QString> inCopy;
        for (const QVariantList& row : Register::rowsOf(copied.first())) {
            const QString code = row[18].toString();  // CODE
            inCopy.insert(code);
            EXPECT_EQ(row[1].toString(), "客" + code) << "a whole row";
            EXPECT_EQ(row[15].toString().size(), 300 * (code.size() + 4)) << "a whole memo: " << code.toStdString();
        }
        for (const QString& code : postedBefore)
            EXPECT_TRUE(inCopy.contains(code)) << "posted before the backup, missing from it: " << code.toStdString();
        EXPECT_GE(inCopy.size(), postedBefore.size());
    }
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
    std::printf("backup while posting: %d copies, %lld posts seen\n", copies, static_cast<long long>(reported.size()));
}

// Empty files named like copies, for the rotation rules alone.
void plantCopies(const QString& backups, const QList<QDateTime>& times, qint64 size) {
    const QString folder = QDir(backups).filePath("jinmei");
    QDir().mkpath(folder);
    for (const QDateTime& t : times) {
        QFile f(QDir(folder).filePath("人名DB_" + t.toString("yyyy-MM-dd_HH-mm-ss") + ".db"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.resize(size);
    }
}

TEST(Backup, RotationKeepsTheLastTenAndOnePerMonthForAYear) {
    testing::ProgramFolder folder;
    const QString backups = folder.file("backup");
    QList<QDateTime> times;
    // Two copies a month (the 5th and the 20th) from January 2025, then 14 in the last days.
    for (QDate month(2025, 1, 1); month < QDate(2026, 12, 1); month = month.addMonths(1)) {
        times << QDateTime(month.addDays(4), QTime(9, 0)) << QDateTime(month.addDays(19), QTime(9, 0));
    }
    for (int day = 1; day <= 14; ++day)
        times << QDateTime(QDate(2026, 12, day), QTime(18, 0));
    plantCopies(backups, times, 1000);

    const QStringList removed = rotateBackups(backups, {}, kNoon.addDays(1));
    QStringList kept = fileNames(listBackups(backups));
    std::sort(kept.begin(), kept.end());
    QStringList expected;
    for (int day = 5; day <= 14; ++day)  // the last ten
        expected << QStringLiteral("人名DB_2026-12-%1_18-00-00.db").arg(day, 2, 10, QChar('0'));
    for (int month = 1; month <= 11; ++month)  // the newest of each month of the year, January 2026 on
        expected << QStringLiteral("人名DB_2026-%1-20_09-00-00.db").arg(month, 2, 10, QChar('0'));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(removed.size(), times.size() - expected.size());
}

TEST(Backup, TheSizeBudgetDropsTheOldestMonthlyCopiesFirstAndNeverTheNewest) {
    struct Case {
        const char* name;
        qint64 budget;
        int monthlyLeft;  // of 6, the newest ones
        int recentLeft;   // of 10
    };
    const Case cases[] = {
        {"everything fits", 16 * 1000, 6, 10},
        {"three monthly over", 13 * 1000, 3, 10},
        {"all monthly over, then the oldest recent", 8 * 1000, 0, 8},
        {"nothing fits: the newest stays", 10, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ProgramFolder folder;
        const QString backups = folder.file("backup");
        QList<QDateTime> monthly, recent;
        for (int m = 6; m <= 11; ++m)
            monthly << QDateTime(QDate(2026, m, 10), QTime(9, 0));
        for (int day = 1; day <= 10; ++day)
            recent << QDateTime(QDate(2026, 12, day), QTime(9, 0));
        plantCopies(backups, monthly + recent, 1000);
        BackupPolicy policy;
        policy.budgetBytes = c.budget;
        rotateBackups(backups, policy, kNoon);
        const QStringList kept = fileNames(listBackups(backups));
        for (int i = 0; i < monthly.size(); ++i)
            EXPECT_EQ(kept.contains("人名DB_" + monthly[i].toString("yyyy-MM-dd_HH-mm-ss") + ".db"),
                      i >= monthly.size() - c.monthlyLeft)
                << monthly[i].toString().toStdString();
        for (int i = 0; i < recent.size(); ++i)
            EXPECT_EQ(kept.contains("人名DB_" + recent[i].toString("yyyy-MM-dd_HH-mm-ss") + ".db"),
                      i >= recent.size() - c.recentLeft)
                << recent[i].toString().toStdString();
    }
}

// A per-process file-size limit stands in for a full disk: writes past it
// fail with EFBIG (SIGXFSZ ignored) exactly as they would with ENOSPC.
struct FileSizeLimit {
    rlimit saved{};
    void (*savedHandler)(int) = nullptr;
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        savedHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, savedHandler);
    }
};

TEST(Backup, AFullDiskIsReportedAndTheLastGoodCopyStays) {
    Register r;
    QStringList many;
    for (int i = 0; i < 400; ++i)
        many << QStringLiteral("客%1").arg(i);
    r.add(many);
    const BackupReport good = backupTables(r.home(), r.backups(), backupReason::manual, {}, kNoon);
    ASSERT_TRUE(good.ok());
    const QString goodCopy = good.copied.filter("/jinmei/").first();
    const QByteArray goodDigest = digestOf(goodCopy);
    ASSERT_GT(QFileInfo(goodCopy).size(), 64 * 1024);

    r.add({"最後の客"});
    BackupReport full;
    {
        FileSizeLimit limit(32 * 1024);
        full = backupTables(r.home(), r.backups(), backupReason::manual, {}, kNoon.addSecs(60));
    }
    EXPECT_FALSE(full.ok());
    ASSERT_FALSE(full.problems.isEmpty());
    EXPECT_TRUE(full.problems.join('\n').contains("ディスク")) << full.problems.join('\n').toStdString();
    EXPECT_TRUE(full.copied.filter("/jinmei/").isEmpty());
    // Nothing half-written is left, and the good copy is untouched.
    const QStringList leftovers = QDir(QDir(r.backups()).filePath("jinmei")).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(leftovers, QStringList({QFileInfo(goodCopy).fileName()}));
    EXPECT_EQ(digestOf(goodCopy), goodDigest);

    // Space again: the change is still seen and copied.
    const BackupReport after = backupTables(r.home(), r.backups(), backupReason::manual, {}, kNoon.addSecs(120));
    ASSERT_TRUE(after.ok()) << after.problems.join('\n').toStdString();
    ASSERT_EQ(after.copied.filter("/jinmei/").size(), 1);
    EXPECT_TRUE(r.namesIn(after.copied.filter("/jinmei/").first()).contains("最後の客"));
}

TEST(Restore, AWholeRegisterComesBackAndTheReplacedFileIsKeptAside) {
    Register r;
    r.add({"一郎", "花子", "三郎"});
    const QString copy = backupTables(r.home(), r.backups(), backupReason::manual, {}, kNoon).copied.filter("/jinmei/").first();
    r.removeClient("花子");
    r.add({"四郎"});
    const auto before = Register::rowsOf(copy);

    const RestoreResult result = restoreTable(r.home(), copy, {}, kNoon.addSecs(60));
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(Register::rowsOf(r.path()), before) << "every field as in the backup";
    // The state it replaced: backed up first, and kept aside.
    ASSERT_EQ(result.before.copied.filter("/jinmei/").size(), 1);
    EXPECT_EQ(r.namesIn(result.before.copied.filter("/jinmei/").first()), QStringList({"一郎", "三郎", "四郎"}));
    EXPECT_EQ(listBackups(r.backups()).first().reason, backupReason::beforeRestore);
    ASSERT_FALSE(result.keptAside.isEmpty());
    EXPECT_TRUE(QFileInfo(result.keptAside).fileName().startsWith("人名DB.db.replaced-"));
    EXPECT_EQ(r.namesIn(result.keptAside), QStringList({"一郎", "三郎", "四郎"}));
    // The table opens as usual afterwards.
    PersonTable t;
    t.openIn(r.home());
    EXPECT_EQ(t.recordCount(), 3);
}

TEST(Restore, RefusedWhileAnotherProgramHasTheTableOpen) {
    Register r;
    r.add({"一郎"});
    const QString copy = backupTables(r.home(), r.backups(), backupReason::manual, {}, kNoon).copied.filter("/jinmei/").first();
    const auto copiesBefore = listBackups(r.backups()).size();

    QProcess child;
    child.start(ZV_CRASH_CHILD, {r.path(), "9"});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForReadyRead(30000));
    EXPECT_TRUE(openByAnotherProgram(r.path()));
    const ino_t inode = inodeOf(r.path());

    const RestoreResult refused = restoreTable(r.home(), copy, {}, kNoon.addSecs(60));
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.message.contains("別のプログラムが開いている")) << refused.message.toStdString();
    EXPECT_EQ(inodeOf(r.path()), inode) << "nothing renamed under the other program";
    EXPECT_TRUE(QDir(QFileInfo(r.path()).absolutePath()).entryList({"*.replaced-*"}).isEmpty());
    EXPECT_EQ(listBackups(r.backups()).size(), copiesBefore);

    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
    EXPECT_FALSE(openByAnotherProgram(r.path()));
    // Once it is gone (even killed, its journal left behind) the restore goes ahead
    // and the posts it left are in the state kept aside.
    const RestoreResult done = restoreTable(r.home(), copy, {}, kNoon.addSecs(120));
    ASSERT_TRUE(done.ok) << done.message.toStdString();
    EXPECT_EQ(r.namesIn(r.path()), QStringList({"一郎"}));
    EXPECT_GT(r.namesIn(done.keptAside).size(), 1);
}

TEST(Restore, ChosenClientsComeBackWithTheirFieldsAndNewNumbersWhereTheirsAreTaken) {
    Register r;
    const QList<qint64> numbers = r.add({"一郎", "花子", "三郎"});
    const QString copy = backupTables(r.home(), r.backups(), backupReason::manual, {}, kNoon).copied.filter("/jinmei/").first();
    r.removeClient("花子");
    r.add({"四郎"});  // added since the backup: stays

    // Name search in the copy; inRegister tells who is still there.
    const QList<CopiedClient> found = clientsInCopy(copy, "花", r.path());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().name, "花子");
    EXPECT_FALSE(found.first().inRegister);
    const QList<CopiedClient> all = clientsInCopy(copy, "", r.path());
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const CopiedClient& c) { return c.inRegister; }), 2);

    // 花子's number is free: she gets it back. 三郎 is still there under his
    // number, so a second 三郎 gets a new one.
    const QList<qint64> placed = restoreClients(copy, r.path(), {numbers[1], numbers[2]});
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(placed[0], numbers[1]);
    EXPECT_NE(placed[1], numbers[2]);
    const auto now = Register::rowsOf(r.path());
    const auto then = Register::rowsOf(copy);
    EXPECT_EQ(now.value(numbers[1]), then.value(numbers[1])) << "every field as in the backup";
    QVariantList renumbered = now.value(placed[1]);
    ASSERT_FALSE(renumbered.isEmpty());
    renumbered[0] = numbers[2];
    EXPECT_EQ(renumbered, then.value(numbers[2]));
    EXPECT_EQ(r.namesIn(r.path()), QStringList({"一郎", "花子", "三郎", "四郎", "三郎"}));

    // A number the copy does not hold adds nothing at all.
    EXPECT_THROW(restoreClients(copy, r.path(), {numbers[0], 999}), StoreError);
    EXPECT_EQ(Register::rowsOf(r.path()).size(), 5);
}

TEST(Restore, AFileThatIsNotACopyOfATableIsRefusedWithNothingChanged) {
    Register r;
    r.add({"一郎"});
    const QByteArray before = digestOf(r.path());
    struct Case {
        const char* name;
        QByteArray content;
    };
    for (const Case& c : {Case{"not a database", "これはデータベースではありません"}, Case{"empty", ""}}) {
        SCOPED_TRACE(c.name);
        const QString bogus = r.folder.file("bogus.db");
        QFile f(bogus);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        const RestoreResult result = restoreTable(r.home(), bogus, {}, kNoon);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.message.isEmpty());
    }
    EXPECT_EQ(digestOf(r.path()), before);
    EXPECT_TRUE(listBackups(r.backups()).isEmpty());
}

}  // namespace
}  // namespace zevavir::store
