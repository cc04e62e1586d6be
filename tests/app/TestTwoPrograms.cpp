// Two programs on one register: the windows of this one and a second process
// that changes a client meanwhile. Nothing either of them typed is lost unseen.
#include <QPlainTextEdit>
#include <QProcess>
#include <QtTest>

#include "AppFixture.h"
#include "app/MainUnit1.h"
#include "app/ProgramContext.h"
#include "store/PersonTable.h"
#include "store/TableFiles.h"
#include "widgets/ImageButton.h"

using namespace zevavir;
using namespace zevavir::test;

namespace {

// The second program: changes one field of client `no` and saves it.
QString secondProgramSets(const QString& folder, qint64 no, const QString& field, const QString& value)
{
    QProcess child;
    // Runs the helper program as a separate process on the same folder, so its change reaches the
    // register from outside this process's table.
    child.start(QStringLiteral(ZV_OPEN_CHILD), {folder, QStringLiteral("set"), QString::number(no), field, value});
    // After 30 seconds without an exit the result is a text no test expects, so the comparison
    // fails instead of hanging.
    if (!child.waitForFinished(30000))
        return QStringLiteral("did not finish");
    // The tests expect the child's trimmed standard output to read "posted" after a successful
    // save.
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

QString storedText(const QString& folder, const QString& field)
{
    // A fresh table opened in the folder shows what is stored, not what the running program holds.
    store::PersonTable t;
    t.openIn(folder);
    return t.text(field);
}

FolderOptions diagnosisFolder()
{
    FolderOptions o;
    // Calendar years around the birth date plus a mansion entry for that date give the diagnosis
    // what it needs.
    o.calendarYears = {1958, 1959, 1960};
    o.mansions = {{QStringLiteral("1959/05/07"), 7}};
    return o;
}

// One client, shown in edit state as at start-up.
qint64 oneClient(RunningProgram& run)
{
    store::Table& t = *run.ctx().person;
    // Drops the new row that start-up left in insert state, so append starts from a plain table.
    t.cancel();
    t.append();
    t.setValue(QStringLiteral("氏名"), QStringLiteral("山田花子"));
    t.setValue(QStringLiteral("生年月日"), QStringLiteral("1959/05/07"));
    t.setValue(QStringLiteral("性別"), QStringLiteral("女"));
    t.setValue(QStringLiteral("住所"), QStringLiteral("旧住所"));
    t.post();
    t.first();
    // The single client is put in edit state as the main window shows it at start-up; its bookmark
    // identifies it to the second program.
    t.edit();
    return t.bookmark();
}

}  // namespace

class TestTwoPrograms : public QObject {
    Q_OBJECT
private slots:
    void aChangeOfAnotherFieldIsKeptBesideTheTypedOne()
    {
        RunningProgram run(FolderOptions{});
        const qint64 no = oneClient(run);
        const QString folder = run.ctx().userDataFolder;
        QCOMPARE(secondProgramSets(folder, no, QStringLiteral("住所"), QStringLiteral("新住所")), QStringLiteral("posted"));

        Form1& w = *run.ctx().mainWindow;
        typeText(w.DBMemo1, QStringLiteral("次回は六月"));
        // Moving on saves the edit; memo and address are different fields, so both changes survive
        // without a message.
        QTest::mouseClick(w.gosaki, Qt::LeftButton);
        QCOMPARE(run.messageTexts(), QStringList{});
        QCOMPARE(storedText(folder, QStringLiteral("住所")), QStringLiteral("新住所"));
        QCOMPARE(storedText(folder, QStringLiteral("備考")), QStringLiteral("次回は六月"));
    }

    void theSameFieldIsRefusedWithTheTypedTextOnScreen()
    {
        RunningProgram run(FolderOptions{});
        const qint64 no = oneClient(run);
        const QString folder = run.ctx().userDataFolder;
        store::Table& t = *run.ctx().person;
        Form1& w = *run.ctx().mainWindow;
        typeText(w.DBMemo1, QStringLiteral("一の備考"));
        // Both programs now changed the memo, so moving on must not overwrite the other program's
        // text silently.
        QCOMPARE(secondProgramSets(folder, no, QStringLiteral("備考"), QStringLiteral("二の備考")), QStringLiteral("posted"));

        QTest::mouseClick(w.gosaki, Qt::LeftButton);
        const QStringList shown = run.messageTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains(QStringLiteral("客「山田花子」の「備考」は別のプログラムで変更されています。")),
                 qPrintable(shown[0]));
        QCOMPARE(w.DBMemo1->toPlainText(), QStringLiteral("一の備考"));
        // The refusal keeps the same client in edit state, so the typed text can still be saved.
        QCOMPARE(t.state(), store::State::Edit);
        QCOMPARE(t.bookmark(), no);
        QCOMPARE(storedText(folder, QStringLiteral("備考")), QStringLiteral("二の備考"));

        // Saving again stores it deliberately.
        QTest::mouseClick(w.memobtn, Qt::LeftButton);
        // Saving after the warning overwrites deliberately and adds no new message.
        QCOMPARE(run.messageTexts().size(), 1);
        QCOMPARE(storedText(folder, QStringLiteral("備考")), QStringLiteral("一の備考"));
    }

    void aDiagnosisKeepsAnotherProgramsChange()
    {
        RunningProgram run(diagnosisFolder());
        const qint64 no = oneClient(run);
        const QString folder = run.ctx().userDataFolder;
        QCOMPARE(secondProgramSets(folder, no, QStringLiteral("住所"), QStringLiteral("新住所")), QStringLiteral("posted"));
        Form1& w = *run.ctx().mainWindow;
        w.show();
        QTest::mouseClick(w.okbtn, Qt::LeftButton);
        QCOMPARE(run.messageTexts(), QStringList{});
        // The diagnosis reached the print screen, and writing its CLASS field did not undo the
        // address change.
        QCOMPARE(run.printScreenShown, 1);
        QCOMPARE(storedText(folder, QStringLiteral("住所")), QStringLiteral("新住所"));
        QVERIFY(!storedText(folder, QStringLiteral("CLASS")).isEmpty());
    }
};

QTEST_MAIN(TestTwoPrograms)
#include "TestTwoPrograms.moc"
