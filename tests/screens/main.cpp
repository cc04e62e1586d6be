// Runs every test class of the maintenance screens in one program, so the
// user-interface library is linked once.
#include <QApplication>
#include <QtTest>

#include "TestRunaForm.h"
#include "TestRunadbfrm.h"
#include "TestTextTableScreens.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    {
        zevavir::test::TestRunaForm t;
        failures += QTest::qExec(&t, argc, argv);
    }
    {
        zevavir::test::TestRunadbfrm t;
        failures += QTest::qExec(&t, argc, argv);
    }
    {
        zevavir::test::TestTextTableScreens t;
        failures += QTest::qExec(&t, argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
