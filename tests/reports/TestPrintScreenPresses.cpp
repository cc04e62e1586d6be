// One press of a print screen button, one run: a double-click or a press
// that arrives right after a run ends prints nothing more.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include "ReportFixture.h"
#include "reports/PageOutput.h"
#include "reports/tenpuUnit.h"
#include "widgets/dxfColorButton.h"

using namespace zevavir;
using namespace zevavir::reports;
using zevavir::test::ReportFixture;

namespace {

class CountingOutput : public PageOutput {
public:
    explicit CountingOutput(QStringList& jobs) : jobs_(jobs) {}
    void print(const ReportPage&, const QString& name) override { jobs_ << name; }
    void preview(const ReportPage&, const QString& name, const QString&) override { jobs_ << name; }

private:
    QStringList& jobs_;
};

}  // namespace

class TestPrintScreenPresses : public QObject {
    Q_OBJECT
private slots:
    void doublePressRunsOnce_data();
    void doublePressRunsOnce();
};

void TestPrintScreenPresses::doublePressRunsOnce_data() {
    QTest::addColumn<QString>("button");
    for (const char* b : {"btn01", "btn02", "btn03", "btn04", "btn05", "btn06", "btn07", "dxfColorButton1", "BitBtn1",
                          "BitBtn2"})
        QTest::newRow(b) << QString::fromLatin1(b);
}

void TestPrintScreenPresses::doublePressRunsOnce() {
    QFETCH(QString, button);
    ReportFixture f;
    f.clientA();
    Ttenpufrm screen(f.context, *f.disp, f.pages);
    QStringList jobs;
    screen.setOutputFactory([&jobs](const QString&) { return std::make_unique<CountingOutput>(jobs); });
    screen.prev1->setChecked(false);
    screen.show();
    const QHash<QString, QPushButton*> buttons{
        {"btn01", screen.btn01}, {"btn02", screen.btn02}, {"btn03", screen.btn03},
        {"btn04", screen.btn04}, {"btn05", screen.btn05}, {"btn06", screen.btn06},
        {"btn07", screen.btn07}, {"dxfColorButton1", screen.dxfColorButton1},
        {"BitBtn1", screen.BitBtn1}, {"BitBtn2", screen.BitBtn2}};
    QPushButton* b = buttons.value(button);
    QVERIFY(b);

    QTest::mouseClick(b, Qt::LeftButton);
    const QStringList once = jobs;
    QVERIFY(!once.isEmpty());
    jobs.clear();
    QTest::qWait(QApplication::doubleClickInterval() + 50);

    QTest::mouseDClick(b, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);  // right after the run ended
    QCOMPARE(jobs, once);
    QVERIFY(b->isEnabled());
}

QTEST_MAIN(TestPrintScreenPresses)
#include "TestPrintScreenPresses.moc"
