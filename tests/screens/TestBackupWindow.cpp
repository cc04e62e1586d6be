// The backup window over a real start-up: reached from the settings screen,
// a backup on request, a deleted client brought back without losing the
// clients added since, and a whole register put back after confirmation.
// Also the backup at shutdown and the budget in the settings file.
#include <QtTest>

#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include "AppFixture.h"
#include "screens/BackupSettings.h"
#include "screens/BackupWindow.h"
#include "screens/EnvUnit.h"
#include "store/PersonTable.h"
#include "store/Restore.h"
#include "store/Table.h"
#include "widgets/ShapeButton.h"

namespace zevavir::test {

namespace {

QStringList namesIn(store::Table& t)
{
    QStringList names;
    for (const store::Table::Row& row : t.rows(0, 1000))
        names << row.values[t.fieldIndex(QStringLiteral("氏名"))].toString();
    return names;
}

void addClient(store::Table& t, const QString& name, const QString& birth)
{
    t.append();
    t.setValue(QStringLiteral("氏名"), name);
    t.setValue(QStringLiteral("生年月日"), birth);
    t.setValue(QStringLiteral("性別"), QStringLiteral("女"));
    t.setValue(QStringLiteral("備考"), name + QStringLiteral("のメモ"));
    t.post();
}

int registerRow(BackupWindow* w)
{
    for (int row = 0; row < w->copies().size(); ++row)
        if (w->copies()[row].table.folder == QStringLiteral("jinmei"))
            return row;
    return -1;
}

}  // namespace

class TestBackupWindow : public QObject {
    Q_OBJECT
private:
    QTemporaryDir config_;

private slots:
    void initTestCase()
    {
        // The budget is read from kairon.ini: never the user's own.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }

    void reachedFromTheSettingsScreenAndBacksUpOnRequest()
    {
        RunningProgram run(FolderOptions{});
        auto* env = qobject_cast<Tenvfrm*>(run.ctx().window(QStringLiteral("Tenvfrm")));
        auto* w = qobject_cast<BackupWindow*>(run.ctx().window(QStringLiteral("BackupWindow")));
        QVERIFY(env && w);
        QVERIFY(!w->isVisible());
        env->show();
        QTest::mouseClick(env->backupbtn, Qt::LeftButton);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("バックアップと復元"));
        QCOMPARE(w->copylist->rowCount(), 0);

        addClient(*run.ctx().person, QStringLiteral("一郎"), QStringLiteral("1959/5/7"));
        QTest::mouseClick(w->nowbtn, Qt::LeftButton);
        QCOMPARE(w->copylist->rowCount(), 5);  // every table, first backup
        const int row = registerRow(w);
        QVERIFY(row >= 0);
        QCOMPARE(w->copylist->item(row, 1)->text(), QStringLiteral("顧客名簿"));
        QCOMPARE(w->copylist->item(row, 3)->text(), QStringLiteral("1"));
        QCOMPARE(w->copylist->item(row, 4)->text(), QStringLiteral("手動"));
        QVERIFY(run.messageTexts().last().startsWith(QStringLiteral("バックアップしました")));

        QTest::mouseClick(w->nowbtn, Qt::LeftButton);
        QCOMPARE(w->copylist->rowCount(), 5);
        QCOMPARE(run.messageTexts().last(), QStringLiteral("前回のバックアップから変わったデータはありません。"));
    }

    void aDeletedClientComesBackAndLaterClientsStay()
    {
        RunningProgram run(FolderOptions{});
        store::Table& person = *run.ctx().person;
        addClient(person, QStringLiteral("一郎"), QStringLiteral("1959/5/7"));
        addClient(person, QStringLiteral("花子"), QStringLiteral("1961/2/3"));
        auto* w = qobject_cast<BackupWindow*>(run.ctx().window(QStringLiteral("BackupWindow")));
        w->show();
        QTest::mouseClick(w->nowbtn, Qt::LeftButton);
        const store::BackupCopy copy = w->copies()[registerRow(w)];

        // 花子 deleted by mistake, a new client added afterwards.
        QVERIFY(person.locate({QStringLiteral("氏名")}, {QStringLiteral("花子")}));
        person.remove();
        addClient(person, QStringLiteral("三郎"), QStringLiteral("1970/1/1"));
        w->refresh();

        int row = -1;
        for (int r = 0; r < w->copies().size(); ++r)
            if (w->copies()[r].path == copy.path)
                row = r;
        QVERIFY(row >= 0);
        w->copylist->selectRow(row);
        typeText(w->who, QStringLiteral("花"));
        QTest::mouseClick(w->searchbtn, Qt::LeftButton);
        QCOMPARE(w->clientlist->rowCount(), 1);
        QCOMPARE(w->clientlist->item(0, 1)->text(), QStringLiteral("花子"));
        QCOMPARE(w->clientlist->item(0, 4)->text(), QString());  // not in the register now
        w->clientlist->selectRow(0);
        QTest::mouseClick(w->returnbtn, Qt::LeftButton);

        QVERIFY2(run.messageTexts().last().startsWith(QStringLiteral("1 人の顧客を名簿に戻しました。")),
                 qPrintable(run.messageTexts().join(u'|')));
        QVERIFY(person.isOpen());
        QCOMPARE(namesIn(person), QStringList({QStringLiteral("一郎"), QStringLiteral("花子"), QStringLiteral("三郎")}));
        QCOMPARE(person.text(QStringLiteral("氏名")), QStringLiteral("花子"));  // the client brought back is current
        QCOMPARE(person.text(QStringLiteral("備考")), QStringLiteral("花子のメモ"));
        QCOMPARE(person.state(), store::State::Edit);
        // The state before was backed up first.
        QCOMPARE(w->copies().first().reason, store::backupReason::beforeRestore);
    }

    void aWholeRegisterGoesBackOnlyAfterConfirmation()
    {
        RunningProgram run(FolderOptions{});
        store::Table& person = *run.ctx().person;
        addClient(person, QStringLiteral("一郎"), QStringLiteral("1959/5/7"));
        auto* w = qobject_cast<BackupWindow*>(run.ctx().window(QStringLiteral("BackupWindow")));
        w->show();
        QTest::mouseClick(w->nowbtn, Qt::LeftButton);
        addClient(person, QStringLiteral("二郎"), QStringLiteral("1960/6/6"));

        QStringList asked;
        bool answer = false;
        w->confirm = [&](const QString& q) {
            asked << q;
            return answer;
        };
        w->copylist->selectRow(registerRow(w));
        QTest::mouseClick(w->restorebtn, Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().contains(QStringLiteral("顧客名簿")));
        QCOMPARE(namesIn(person), QStringList({QStringLiteral("一郎"), QStringLiteral("二郎")}));  // "no": nothing changed

        answer = true;
        w->copylist->selectRow(registerRow(w));
        QTest::mouseClick(w->restorebtn, Qt::LeftButton);
        QVERIFY2(run.messageTexts().last().contains(QStringLiteral("戻しました")), qPrintable(run.messageTexts().last()));
        QVERIFY(person.isOpen());
        QCOMPARE(namesIn(person), QStringList({QStringLiteral("一郎")}));
        QCOMPARE(person.state(), store::State::Edit);
        QCOMPARE(QDir(run.dir.path() + QStringLiteral("/jinmei")).entryList({QStringLiteral("人名DB.db.replaced-*")}).size(), 1);
    }

    void theBudgetComesFromTheSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<qint64>("budget");
        const qint64 mb = 1024 * 1024;
        QTest::newRow("no file") << QByteArray() << 1024 * mb;
        QTest::newRow("set") << QByteArray("[owner]\r\ntitle=x\r\n[backup]\r\nbudget_mb=2048\r\n") << 2048 * mb;
        QTest::newRow("not a number") << QByteArray("[backup]\r\nbudget_mb=たくさん\r\n") << 1024 * mb;
        QTest::newRow("zero") << QByteArray("[backup]\r\nbudget_mb=0\r\n") << 1024 * mb;
    }

    void theBudgetComesFromTheSettingsFile()
    {
        QFETCH(QByteArray, ini);
        QFETCH(qint64, budget);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kairon.ini"));
        if (!ini.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ini);
        }
        QCOMPARE(readBackupPolicy(path).budgetBytes, budget);
    }

    void theShutdownBackupCopiesWhatChangedAndReportsAFailure()
    {
        RunningProgram run(FolderOptions{});
        addClient(*run.ctx().person, QStringLiteral("一郎"), QStringLiteral("1959/5/7"));
        run.program.reset();  // the shutdown: windows gone, tables closed
        const QString home = run.dir.path();
        const QString ini = run.dir.filePath(QStringLiteral("kairon.ini"));

        RecordingMessages messages;
        backupAtShutdown(home, ini, messages);
        QVERIFY(messages.shown.empty());
        const QList<store::BackupCopy> copies = store::listBackups(store::backupFolder(home));
        QCOMPARE(copies.size(), 5);
        QCOMPARE(copies.first().reason, store::backupReason::shutdown);

        // The register changed, but its backup folder cannot be written.
        {
            store::PersonTable t;
            t.openIn(home);
            addClient(t, QStringLiteral("二郎"), QStringLiteral("1960/6/6"));
        }
        QFile blocker(store::backupFolder(home) + QStringLiteral("/jinmei"));
        QVERIFY(QDir(blocker.fileName()).removeRecursively());
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder belongs
        blocker.close();
        backupAtShutdown(home, ini, messages);
        QCOMPARE(int(messages.shown.size()), 1);
        QVERIFY(QString::fromStdString(messages.shown.front().text).startsWith(QStringLiteral("終了時のバックアップに失敗しました。")));
        QCOMPARE(store::listBackups(store::backupFolder(home)).size(), 4);  // the other tables' copies stay
    }
};

}  // namespace zevavir::test

QTEST_MAIN(zevavir::test::TestBackupWindow)
#include "TestBackupWindow.moc"
