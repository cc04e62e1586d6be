// `zevavir check`: one line per table, exit 1 on a damaged b-tree page, 0 when sound.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "store/PersonTable.h"
#include "store/TableFiles.h"

namespace zevavir {
namespace {

struct CheckRun {
    int status = -1;
    QString out;
};

CheckRun check(const QString& home) {
    QProcess p;
    p.start(ZV_EXECUTABLE, {"check", "--home", home});
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

// Overwrites the b-tree page header of the register's table (its root page).
void damageRegisterRoot(const QString& path) {
    int root = 0, pageSize = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "damage");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("SELECT rootpage FROM sqlite_master WHERE name = '人名DB'") && q.next());
        root = q.value(0).toInt();
        ASSERT_TRUE(q.exec("PRAGMA page_size") && q.next());
        pageSize = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("damage");
    ASSERT_GT(root, 1);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(qint64(root - 1) * pageSize);
    f.write(QByteArray(8, '\xff'));
}

TEST(CheckCli, SoundTablesPassAndADamagedPageFails) {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "cli_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
    QTemporaryDir home;
    ASSERT_TRUE(store::ensureTable(home.path(), store::personLocation()).isEmpty());
    {
        store::PersonTable t;
        t.openIn(home.path());
        int n = 0;
        t.insertRows([&](QVector<QVariant>& values) {
            values = QVector<QVariant>(t.schema().fields.size());
            values[0] = ++n;
            values[1] = QStringLiteral("客%1").arg(n);
            return n <= 300;
        });
    }
    const CheckRun sound = check(home.path());
    EXPECT_EQ(sound.status, 0) << sound.out.toStdString();
    EXPECT_TRUE(sound.out.contains("正常: jinmei/人名DB.db")) << sound.out.toStdString();
    const qsizetype tables = store::tableLocations().size();
    EXPECT_EQ(sound.out.count('\n'), tables) << "one line per table: " << sound.out.toStdString();

    damageRegisterRoot(store::personLocation().path(home.path()));
    const CheckRun damaged = check(home.path());
    EXPECT_EQ(damaged.status, 1) << damaged.out.toStdString();
    EXPECT_TRUE(damaged.out.contains("壊れています: jinmei/人名DB.db")) << damaged.out.toStdString();
    qsizetype tableLines = 0;
    for (const store::TableLocation& where : store::tableLocations())
        tableLines += damaged.out.split('\n').filter(where.displayName()).size();
    EXPECT_EQ(tableLines, tables) << "one line per table: " << damaged.out.toStdString();
}

}  // namespace
}  // namespace zevavir
