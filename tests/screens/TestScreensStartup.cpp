// Start-up creates the maintenance windows hidden, each on the table the
// program opened for it, and the settings screen's dbbtn shows the text table
// screens.
#include <QtTest>

#include "AppFixture.h"
#include "screens/BunDB2Unit.h"
#include "screens/BunDBUnit.h"
#include "screens/EnvUnit.h"
#include "screens/RunaUnit1.h"
#include "screens/TableGrid.h"
#include "screens/runadbunt.h"
#include "store/MansionTable.h"
#include "store/TextTable.h"
#include "widgets/DBNavigator.h"
#include "widgets/ShapeButton.h"

namespace zevavir::test {

class TestScreensStartup : public QObject {
    Q_OBJECT
private slots:
    void windowsOnTheProgramsTables()
    {
        FolderOptions o;
        o.mansions = {{"1959/05/07", 5}, {"1959/12/06", 9}};
        RunningProgram run(o);
        ProgramContext& ctx = run.ctx();

        auto* runadb = qobject_cast<Trunadbfrm*>(ctx.window(QStringLiteral("Trunadbfrm")));
        auto* list = qobject_cast<TRunaForm*>(ctx.window(QStringLiteral("TRunaForm")));
        auto* bun = qobject_cast<TDBbunForm*>(ctx.window(QStringLiteral("TDBbunForm")));
        auto* bun2 = qobject_cast<TdbBunForm2*>(ctx.window(QStringLiteral("TdbBunForm2")));
        auto* env = qobject_cast<Tenvfrm*>(ctx.window(QStringLiteral("Tenvfrm")));
        QVERIFY(runadb && list && bun && bun2 && env);
        for (QWidget* w : std::initializer_list<QWidget*>{runadb, list, bun, bun2})
            QVERIFY(!w->isVisible());

        QCOMPARE(runadb->DBGrid1->table(), static_cast<store::Table*>(ctx.runa));
        QCOMPARE(runadb->CaptionDBNavi1->table(), static_cast<store::Table*>(ctx.runa));
        QCOMPARE(bun->DBGrid1->table(), static_cast<store::Table*>(ctx.bunsyo));
        QCOMPARE(bun2->DBGrid1->table(), static_cast<store::Table*>(ctx.bunsyo2));
        QVERIFY(ctx.runa->isOpen() && ctx.bunsyo->isOpen() && ctx.bunsyo2->isOpen());

        // The program's own lookup moves the row the screen shows.
        RecordingMessages m;
        QCOMPARE(ctx.runa->getruna(1959, 12, 6, m), 9);
        const QModelIndex current = runadb->DBGrid1->currentIndex();
        QCOMPARE(runadb->DBGrid1->model()->index(current.row(), 0).data().toString(), QStringLiteral("1959/12/06"));

        env->show();
        QTest::mouseClick(env->dbbtn, Qt::LeftButton);
        QVERIFY(bun->isVisible());
        QVERIFY(bun2->isVisible());
    }
};

}  // namespace zevavir::test

QTEST_MAIN(zevavir::test::TestScreensStartup)
#include "TestScreensStartup.moc"
