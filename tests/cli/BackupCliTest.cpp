// `zevavir backup`, `backups` and `restore` run as a practitioner would: a
// backup, a client deleted by mistake, the backup put back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "store/PersonTable.h"
#include "store/TableFiles.h"

namespace zevavir {
namespace {

struct CliResult {
    int status = -1;
    QString out, err;
};

class BackupCli : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "cli_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
    }

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(config.isValid());
        // The person table alone: the others need seeds this test does not use.
        ASSERT_TRUE(store::ensureTable(home.path(), store::personLocation()).isEmpty());
        store::PersonTable t;
        t.openIn(home.path());
        for (const char* name : {"一郎", "花子", "三郎"}) {
            t.append();
            t.setValue("氏名", QString::fromUtf8(name));
            t.setValue("生年月日", "1959/5/7");
            t.post();
        }
    }

    CliResult zevavir(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config.path());  // never the user's kairon.ini
        p.setProcessEnvironment(env);
        p.start(ZV_EXECUTABLE, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    QStringList names() {
        store::PersonTable t;
        t.openIn(home.path());
        QStringList out;
        for (const auto& row : t.rows(0, 1000))
            out << row.values[1].toString();
        return out;
    }

    QTemporaryDir home, config;
};

TEST_F(BackupCli, BackupThenDeleteThenRestoreBringsTheClientBack) {
    const CliResult backup = zevavir({"backup", "--home", home.path()});
    ASSERT_EQ(backup.status, 0) << backup.err.toStdString();
    const QFileInfoList copies = QDir(store::backupFolder(home.path()) + "/jinmei").entryInfoList({"人名DB_*.db"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1) << backup.out.toStdString();
    EXPECT_TRUE(backup.out.contains(copies.first().absoluteFilePath())) << backup.out.toStdString();

    // Nothing changed: nothing copied.
    const CliResult again = zevavir({"backup", "--home", home.path()});
    EXPECT_EQ(again.status, 0);
    EXPECT_TRUE(again.out.contains("変更なし: jinmei/人名DB.db")) << again.out.toStdString();

    {
        store::PersonTable t;
        t.openIn(home.path());
        ASSERT_TRUE(t.locate({"氏名"}, {"花子"}));
        t.remove();
    }
    ASSERT_EQ(names(), QStringList({"一郎", "三郎"}));

    const CliResult list = zevavir({"backups", "--home", home.path()});
    EXPECT_EQ(list.status, 0);
    EXPECT_TRUE(list.out.contains("jinmei/人名DB.db\t")) << list.out.toStdString();
    EXPECT_TRUE(list.out.contains("\t3\t手動\t")) << "three clients, taken by hand: " << list.out.toStdString();

    const CliResult restore = zevavir({"restore", copies.first().absoluteFilePath(), "--home", home.path()});
    ASSERT_EQ(restore.status, 0) << restore.err.toStdString();
    EXPECT_EQ(names(), QStringList({"一郎", "花子", "三郎"}));
    EXPECT_EQ(QDir(home.path() + "/jinmei").entryList({"人名DB.db.replaced-*"}).size(), 1);
}

TEST_F(BackupCli, BackupToAnotherFolderAndWrongCommandLines) {
    QTemporaryDir elsewhere;
    const CliResult to = zevavir({"backup", "--to", elsewhere.path(), "--home", home.path()});
    ASSERT_EQ(to.status, 0) << to.err.toStdString();
    EXPECT_EQ(QDir(elsewhere.path() + "/jinmei").entryList({"人名DB_*.db"}).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(store::backupFolder(home.path())));

    struct Case {
        QStringList args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"restore", "--home", home.path()}, 2, "ファイルを指定"},
        {{"restore", home.path() + "/nothing.db", "--home", home.path()}, 1, "見つかりません"},
        {{"backup", "--bogus"}, 2, "不明なオプション"},
        {{"backup", "--to"}, 2, "値がありません"},
    };
    for (const Case& c : cases) {
        const CliResult r = zevavir(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
    }
}

TEST_F(BackupCli, RestoreIsRefusedWhileAnotherProgramHasTheRegisterOpen) {
    ASSERT_EQ(zevavir({"backup", "--home", home.path()}).status, 0);
    const QString copy =
        QDir(store::backupFolder(home.path()) + "/jinmei").entryInfoList({"人名DB_*.db"}).first().absoluteFilePath();
    // The sqlite3 shell keeps the register open, as another program would.
    QProcess shell;
    shell.start("sqlite3", {store::personLocation().path(home.path())});
    ASSERT_TRUE(shell.waitForStarted());
    shell.write("SELECT count(*) FROM \"人名DB\";\n");
    ASSERT_TRUE(shell.waitForReadyRead(10000));

    const CliResult refused = zevavir({"restore", copy, "--home", home.path()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("別のプログラムが開いている")) << refused.err.toStdString();
    EXPECT_TRUE(QDir(home.path() + "/jinmei").entryList({"人名DB.db.replaced-*"}).isEmpty());

    shell.closeWriteChannel();
    ASSERT_TRUE(shell.waitForFinished(10000));
    const CliResult done = zevavir({"restore", copy, "--home", home.path()});
    EXPECT_EQ(done.status, 0) << done.err.toStdString();
}

}  // namespace
}  // namespace zevavir
