// A damaged table is opened read-only and nothing is written into it; a table
// whose file or folder cannot be written says so instead of calling it damaged.
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "store/PersonTable.h"
#include "store/TableFiles.h"

namespace zevavir::store {
namespace {

QByteArray digestOf(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A register of a few hundred clients, so its rows span several b-tree pages.
QString filledRegister(const testing::ProgramFolder& folder) {
    ensureTables(folder.path());
    PersonTable t;
    t.openIn(folder.path());
    int n = 0;
    t.insertRows([&](QVector<QVariant>& values) {
        if (n == 400)
            return false;
        ++n;
        values = QVector<QVariant>(t.schema().fields.size());
        values[0] = n;
        values[1] = QStringLiteral("客%1").arg(n);
        values[20] = QStringLiteral("東京都千代田区%1番地").arg(n);
        return true;
    });
    t.close();
    return personLocation().path(folder.path());
}

// Overwrites the header of the page at `page` (1-based) of an SQLite file.
void damagePageHeader(const QString& path, int page) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(16);
    const QByteArray size = f.read(2);
    const int pageSize = (quint8(size[0]) << 8 | quint8(size[1])) == 1 ? 65536 : (quint8(size[0]) << 8 | quint8(size[1]));
    f.seek(qint64(page - 1) * pageSize + (page == 1 ? 100 : 0));
    f.write(QByteArray(8, '\xff'));
    f.close();
}

int rootPageOf(const QString& path, const QString& name) {
    int root = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "root-page");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        db.open();
        QSqlQuery q(db);
        q.prepare("SELECT rootpage FROM sqlite_master WHERE name = ?");
        q.addBindValue(name);
        if (q.exec() && q.next())
            root = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("root-page");
    return root;
}

// The last leaf page of the register's rows: damage there leaves the first
// row and the count readable.
int lastLeafOf(const QString& path) {
    int page = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "last-leaf");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        db.open();
        QSqlQuery q(db);
        if (q.exec("SELECT pageno FROM dbstat WHERE name = '人名DB' AND pagetype = 'leaf' ORDER BY path DESC LIMIT 1") &&
            q.next())
            page = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("last-leaf");
    return page;
}

TEST(Damage, ARegisterThatCannotBeReadIsNotOpenedAndSaysHowToRestore) {
    testing::ProgramFolder folder;
    const QString path = filledRegister(folder);
    const int root = rootPageOf(path, "人名DB");
    ASSERT_GT(root, 1);
    damagePageHeader(path, root);
    const QByteArray before = digestOf(path);
    PersonTable t;
    try {
        t.openIn(folder.path());
        ADD_FAILURE() << "opened a register whose rows cannot be read";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.message().contains("壊れて")) << e.what();
        EXPECT_TRUE(e.message().contains("バックアップ")) << e.what();
    }
    EXPECT_FALSE(t.isOpen());
    EXPECT_TRUE(t.notOpenMessage().contains("壊れて")) << t.notOpenMessage().toStdString();
    EXPECT_EQ(digestOf(path), before);
}

TEST(Damage, ADamagedRegisterOpensReadOnlyAndNothingIsWritten) {
    testing::ProgramFolder folder;
    const QString path = filledRegister(folder);
    const int leaf = lastLeafOf(path);
    if (leaf == 0)
        GTEST_SKIP() << "SQLite without the dbstat table";
    damagePageHeader(path, leaf);
    ASSERT_NE(testing::pragmaOf(path, "integrity_check"), "ok");
    const QByteArray before = digestOf(path);

    {
        PersonTable t;
        t.openIn(folder.path());
        EXPECT_TRUE(t.isReadOnly());
        EXPECT_TRUE(t.readOnlyReason().contains("壊れています")) << t.readOnlyReason().toStdString();
        EXPECT_TRUE(t.readOnlyReason().contains("バックアップ")) << t.readOnlyReason().toStdString();
        EXPECT_TRUE(t.readOnlyReason().contains("jinmei/人名DB.db")) << t.readOnlyReason().toStdString();
        const std::vector<std::pair<const char*, std::function<void()>>> writes = {
            {"append", [&] { t.append(); }},
            {"setValue", [&] { t.setValue("氏名", "新しい客"); }},
            {"remove", [&] { t.remove(); }},
            {"insertRows", [&] { t.insertRows([](QVector<QVariant>&) { return false; }); }},
        };
        for (const auto& [what, write] : writes) {
            try {
                write();
                ADD_FAILURE() << what << " was allowed";
            } catch (const StoreError& e) {
                EXPECT_TRUE(e.message().contains("壊れています")) << what << ": " << e.what();
            } catch (...) {
                // Reading a damaged page may fail too; it must not write.
            }
        }
        t.edit();
        EXPECT_EQ(t.state(), State::Browse) << "a read-only table never enters edit state";
    }
    EXPECT_EQ(digestOf(path), before) << "nothing was written into the damaged file";
}

TEST(Damage, DamageMetDuringUseSwitchesTheTableToReadOnly) {
    testing::ProgramFolder folder;
    const QString path = filledRegister(folder);
    PersonTable t;
    t.openIn(folder.path());
    ASSERT_FALSE(t.isReadOnly());
    // The name index breaks while the table is open; another program's save
    // makes this one read its pages from the file again.
    const int indexRoot = rootPageOf(path, "simei");
    ASSERT_GT(indexRoot, 1);
    damagePageHeader(path, indexRoot);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-program");
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec("UPDATE \"人名DB\" SET \"備考\" = 'もう一つのプログラム' WHERE rowid = 1"));
    }
    QSqlDatabase::removeDatabase("other-program");
    const QByteArray before = digestOf(path);
    // A new name goes into the damaged index: SQLite reports the damage.
    t.setValue("氏名", "新しい名前");
    try {
        t.post();
        ADD_FAILURE() << "wrote into a damaged index";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.message().contains("壊れています")) << e.what();
    }
    EXPECT_TRUE(t.isReadOnly());
    EXPECT_THROW(t.post(), StoreError);
    t.cancel();
    EXPECT_THROW(t.setValue("氏名", "新しい客"), StoreError);
    EXPECT_THROW(t.append(), StoreError);
    t.close();
    EXPECT_EQ(digestOf(path), before) << "nothing was written after the damage was found";
}

TEST(Damage, ASoundRegisterIsWritable) {
    testing::ProgramFolder folder;
    filledRegister(folder);
    PersonTable t;
    t.openIn(folder.path());
    EXPECT_FALSE(t.isReadOnly());
    EXPECT_EQ(t.recordCount(), 400);
}

// The register opened by another user, as a child process: whether it is
// read-only, why, and what a post answered.
struct ChildAnswer {
    bool ran = false;
    QString output;
};

ChildAnswer openAsUnprivileged(const QString& programFolder) {
    QStringList args{QStringLiteral(ZV_OPEN_CHILD), programFolder};
    QString program = args.takeFirst();
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            return {};
        args = QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", program} + args;
        program = setpriv;
    }
    QProcess child;
    child.start(program, args);
    if (!child.waitForFinished(20000))
        return {};
    return {true, QString::fromUtf8(child.readAllStandardOutput()) + QString::fromUtf8(child.readAllStandardError())};
}

TEST(Damage, AReadOnlyFileOrFolderIsToldApartFromDamage) {
    struct Case {
        const char* what;
        QFileDevice::Permissions file, dir;
    };
    const QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                         QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadOther;
    const std::vector<Case> cases = {
        {"read-only file", readOnly, all},
        {"read-only folder", all, readOnly | QFileDevice::ExeOwner | QFileDevice::ExeOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::ProgramFolder folder;
        ensureTables(folder.path());
        const QString path = personLocation().path(folder.path());
        const QString dir = QFileInfo(path).absolutePath();
        QFile::setPermissions(folder.path(), all);
        QFile::setPermissions(path, c.file);
        QFile::setPermissions(dir, c.dir);
        const QByteArray before = digestOf(path);
        const ChildAnswer answer = openAsUnprivileged(folder.path());
        QFile::setPermissions(dir, all);
        if (!answer.ran)
            GTEST_SKIP() << "no way to run as an unprivileged user";
        EXPECT_TRUE(answer.output.contains("read-only: yes")) << answer.output.toStdString();
        EXPECT_TRUE(answer.output.contains("書き込む権限がない")) << answer.output.toStdString();
        EXPECT_FALSE(answer.output.contains("壊れ")) << answer.output.toStdString();
        EXPECT_FALSE(answer.output.contains("readonly database")) << answer.output.toStdString();
        EXPECT_EQ(digestOf(path), before);
    }
}

}  // namespace
}  // namespace zevavir::store
