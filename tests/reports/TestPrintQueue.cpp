// The real print path: the print screen's full run against a CUPS daemon
// private to the test run (tests/reports/print-queue/private-cupsd, started
// and stopped by ctest fixtures). Its one raw queue hands every job unchanged
// to a backend that copies it into the run's output folder by job id. Every
// page must arrive as a job of its own, in booklet order, as one A4
// landscape page. The system's CUPS is never asked.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QtTest>

#include "ReportFixture.h"
#include "reports/tenpuUnit.h"
#include "widgets/dxfColorButton.h"

using namespace zevavir;
using zevavir::test::ReportFixture;

namespace {

const QString queue = QStringLiteral("zevavir-test");

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Completed job ids of the test queue, oldest first.
QList<int> completedJobs() {
    QList<int> ids;
    for (const QString& line : run("lpstat", {"-W", "completed", "-o", queue}).split('\n', Qt::SkipEmptyParts)) {
        const QString id = line.section(' ', 0, 0);
        if (id.startsWith(queue + '-')) ids << id.mid(queue.size() + 1).toInt();
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString pdfInfo(const QString& file) { return run("pdfinfo", {file}); }

bool isA4Landscape(const QString& info) {
    const auto size = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(info);
    if (!size.hasMatch()) return false;
    const double w = size.captured(1).toDouble(), h = size.captured(2).toDouble();
    return std::abs(w - 842) < 2 && std::abs(h - 595) < 2;
}

bool onePage(const QString& info) { return QRegularExpression("Pages:\\s+1\\n").match(info).hasMatch(); }

}  // namespace

class TestPrintQueue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fullRunGivesTwentyFourJobsInOrder();

private:
    QString dir_;  // the private daemon's folder
    QString log() const { return QString::fromUtf8(contents(dir_ + "/log/error_log")); }
};

void TestPrintQueue::initTestCase() {
    dir_ = qEnvironmentVariable("ZV_PRINT_QUEUE_DIR");
    if (dir_.isEmpty())
        QSKIP("ZV_PRINT_QUEUE_DIR is not set: run this test through ctest, which starts its private CUPS daemon");
    const QByteArray unavailable = contents(dir_ + "/unavailable");
    if (!unavailable.isEmpty())
        QSKIP(qPrintable("no private CUPS daemon: " + QString::fromUtf8(unavailable).trimmed()));
    // Anything else would print on the machine's own printers.
    QCOMPARE(qEnvironmentVariable("CUPS_SERVER"), dir_ + "/private/cups.sock");
    QCOMPARE(QPrinterInfo::availablePrinterNames(), QStringList{queue});
}

void TestPrintQueue::fullRunGivesTwentyFourJobsInOrder() {
    ReportFixture f;
    f.clientA();
    Ttenpufrm screen(f.context, *f.disp, f.pages);
    const QList<int> before = completedJobs();
    screen.dxfColorButton1->click();
    QCOMPARE(screen.StaticText1->text(), QStringLiteral("印刷完了しました。"));
    QVERIFY(f.messages.shown.empty());

    // Jobs complete asynchronously in cupsd; wait until all 24 are through.
    QList<int> jobs;
    QTRY_VERIFY2_WITH_TIMEOUT((jobs = completedJobs(), jobs.size() - before.size() >= 24), qPrintable(log()), 240000);
    QList<int> ours;
    for (int id : jobs)
        if (!before.contains(id)) ours << id;
    QCOMPARE(ours.size(), 24);

    for (int i = 0; i < 24; ++i) {
        const QString job = QStringLiteral("%1/out/%2").arg(dir_).arg(ours[i]);
        QVERIFY2(QFileInfo::exists(job + ".job"), qPrintable(job + '\n' + log()));
        // The job's title carries its booklet page; the ids give the order.
        const QString page = QStringLiteral("zevavir-p%1-").arg(i + 1, 2, 10, QLatin1Char('0'));
        const QString title = QString::fromUtf8(contents(job + ".title"));
        QVERIFY2(title.startsWith(page), qPrintable(title));
        // The queue passed on what the program sent, unchanged (the spool keeps
        // the document): one A4 landscape page titled with its booklet page.
        const QByteArray sent = contents(QStringLiteral("%1/spool/d%2-001").arg(dir_).arg(ours[i], 5, 10, QLatin1Char('0')));
        QVERIFY(!sent.isEmpty());
        QVERIFY2(contents(job + ".job") == sent, qPrintable(job));
        const QString info = pdfInfo(job + ".job");
        QVERIFY2(onePage(info) && isA4Landscape(info), qPrintable(job + '\n' + info));
        QVERIFY2(info.contains(page), qPrintable(info));
    }
}

QTEST_MAIN(TestPrintQueue)
#include "TestPrintQueue.moc"
