// Durable settings on every table, atomic posts under a crash, a second
// program on the same table, and tables that cannot be opened.
#include <signal.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QSet>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "store/MansionTable.h"
#include "store/PersonTable.h"
#include "store/TableFiles.h"
#include "store/TextTable.h"

namespace zevavir::store {
namespace {

QByteArray digestOf(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST(Durability, EveryOpenedTableRunsWithAJournalAndFullSync) {
    testing::ProgramFolder folder;
    folder.writeFixtureSeeds();
    ASSERT_TRUE(ensureTables(folder.path()).isEmpty());
    PersonTable person;
    TextTable text, sibling;
    MansionTable mansions;
    person.openIn(folder.path());
    text.openIn(folder.path(), "db");
    sibling.openIn(folder.path(), "db2");
    mansions.openIn(folder.path());
    for (const Table* t : std::initializer_list<const Table*>{&person, &text, &sibling, &mansions}) {
        const Table::Durability d = t->durability();
        EXPECT_EQ(d.journalMode, "wal") << t->displayName().toStdString();
        EXPECT_EQ(d.synchronous, 2) << "FULL: " << t->displayName().toStdString();
        EXPECT_GT(d.busyTimeoutMs, 0) << t->displayName().toStdString();
    }
}

TEST(Durability, EveryPostThatReturnedSurvivesAKillAndNoRowIsHalfWritten) {
    testing::ProgramFolder folder;
    ensureTables(folder.path());
    const QString path = personLocation().path(folder.path());
    QStringList reported;
    int runs = 0;
    for (int run = 0; run < 25; ++run) {
        QProcess child;
        child.start(ZV_CRASH_CHILD, {path, QString::number(run)});
        ASSERT_TRUE(child.waitForStarted());
        // Once it is posting, kill it at a random moment, mostly in the middle of a post.
        ASSERT_TRUE(child.waitForReadyRead(30000)) << child.readAllStandardError().toStdString();
        QThread::msleep(QRandomGenerator::global()->bounded(0, 300));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();
        for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                reported << QString::fromUtf8(line);
        ++runs;
    }
    ASSERT_GE(reported.size(), runs);

    EXPECT_EQ(testing::pragmaOf(path, "integrity_check"), "ok");
    PersonTable table;
    table.open(path);
    QSet<QString> stored;
    const int code = table.fieldIndex("CODE"), name = table.fieldIndex("氏名"), memo = table.fieldIndex("備考"),
              runa = table.fieldIndex("RUNA");
    for (const Table::Row& row : table.rows(0, 1000000)) {
        const QString c = row.values[code].toString();
        stored.insert(c);
        // Every stored row is whole: each field agrees with its code.
        QString expectedMemo;
        for (int i = 0; i < 300; ++i)
            expectedMemo += c + QStringLiteral("の備考 ");
        EXPECT_EQ(row.values[name].toString(), "客" + c);
        EXPECT_EQ(row.values[memo].toString(), expectedMemo) << c.toStdString();
        EXPECT_EQ(row.values[runa].toInt(), c.section('-', 1).toInt() % 28 + 1);
    }
    for (const QString& c : reported)
        EXPECT_TRUE(stored.contains(c)) << "posted and reported, but lost: " << c.toStdString();
    std::printf("crash test: %d kills, %lld posts reported, %lld rows stored\n", runs,
                static_cast<long long>(reported.size()), static_cast<long long>(stored.size()));
}

TEST(Durability, ASecondProgramWaitsForTheLockThenGetsAMessage) {
    testing::ProgramFolder folder;
    ensureTables(folder.path());
    const QString path = personLocation().path(folder.path());
    PersonTable first, second;
    first.openIn(folder.path());
    second.setBusyTimeout(300);
    second.openIn(folder.path());

    // Both see each other's posts.
    first.append();
    first.setValue("氏名", "一郎");
    first.post();
    second.first();
    EXPECT_EQ(second.text("氏名"), "一郎");

    {
        // Another program holds the write lock for longer than the wait.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-program");
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec("BEGIN IMMEDIATE"));
        second.append();
        second.setValue("氏名", "二郎");
        try {
            second.post();
            ADD_FAILURE() << "posted through another program's lock";
        } catch (const StoreError& e) {
            EXPECT_TRUE(e.message().contains("使用中")) << e.what();
            EXPECT_FALSE(e.message().contains("locked")) << "SQLite's own text stays out: " << e.what();
        }
        EXPECT_EQ(second.state(), State::Insert) << "the row is kept for another try";
        EXPECT_FALSE(second.isReadOnly()) << "a held lock is not damage";
        ASSERT_TRUE(q.exec("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase("other-program");
    second.post();
    EXPECT_EQ(second.recordCount(), 2);
    EXPECT_EQ(testing::pragmaOf(path, "integrity_check"), "ok");
}

TEST(Durability, ATableThatCannotBeOpenedIsLeftAsItIs) {
    struct Case {
        const char* what;
        QByteArray content;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"not a database", QByteArray(8192, 'x'), "開けません"},
        {"empty file", QByteArray(), "形式が違う"},
        {"damaged header", QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xff'), "開けません"},
    };
    for (const Case& c : cases) {
        testing::ProgramFolder folder;
        const QString path = personLocation().path(folder.path());
        QDir().mkpath(folder.file("jinmei"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        const QByteArray before = digestOf(path);

        EXPECT_TRUE(ensureTables(folder.path()).filter("jinmei").isEmpty()) << "an existing file is not replaced";
        PersonTable table;
        try {
            table.openIn(folder.path());
            ADD_FAILURE() << c.what << ": opened";
        } catch (const StoreError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.what << ": " << e.what();
            EXPECT_TRUE(e.message().contains("jinmei/人名DB.db")) << e.what();
        }
        EXPECT_FALSE(table.isOpen());
        EXPECT_EQ(digestOf(path), before) << c.what;
        EXPECT_FALSE(QFile::exists(path + "-wal")) << c.what;
    }
}

TEST(Durability, TablesAreCreatedForTheOwnerAlone) {
    testing::ProgramFolder folder;
    folder.writeFixtureSeeds();
    const mode_t before = ::umask(0);  // the widest: the modes come from the program itself
    const QStringList problems = ensureTables(folder.path());
    ::umask(before);
    ASSERT_TRUE(problems.isEmpty());
    for (const TableLocation& where : tableLocations()) {
        const QFileInfo file(where.path(folder.path()));
        EXPECT_EQ(file.permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser) << where.displayName().toStdString();
        EXPECT_EQ(QFileInfo(file.absolutePath()).permissions() & 0x0777,
                  QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser)
            << where.displayName().toStdString();
    }
}

TEST(Durability, AMissingTableIsReportedAndNotCreatedByOpening) {
    testing::ProgramFolder folder;
    TextTable table;
    try {
        table.openIn(folder.path(), "db");
        ADD_FAILURE() << "opened a missing table";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.message().contains("db/bunsyo.db")) << e.what();
        EXPECT_TRUE(e.message().contains("見つかりません")) << e.what();
    }
    EXPECT_FALSE(QFile::exists(textLocation().path(folder.path())));
}

}  // namespace
}  // namespace zevavir::store
