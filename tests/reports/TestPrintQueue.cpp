// The real print path: the print screen's full run against the local CUPS
// server's PDF queue (started by scripts/start-cups as a test fixture). Every
// page must arrive as a job of its own, in booklet order, as one A4
// landscape page.
#include <QDir>
#include <QLabel>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QtTest>

#include "ReportFixture.h"
#include "reports/tenpuUnit.h"
#include "widgets/dxfColorButton.h"

using namespace zevavir;
using zevavir::test::ReportFixture;

namespace {

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Completed job ids of the PDF queue, oldest first.
QList<int> completedJobs() {
    QList<int> ids;
    for (const QString& line : run("lpstat", {"-W", "completed", "-o", "PDF"}).split('\n', Qt::SkipEmptyParts)) {
        const QString id = line.section(' ', 0, 0);
        if (id.startsWith("PDF-")) ids << id.mid(4).toInt();
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// cups-pdf writes to the printing user's PDF folder, or the anonymous one.
QString jobFile(int id) {
    const QStringList folders{QDir::homePath() + "/PDF", "/root/PDF", "/var/spool/cups-pdf/ANONYMOUS"};
    for (const QString& folder : folders) {
        const QStringList found = QDir(folder).entryList({QStringLiteral("*-job_%1.pdf").arg(id)}, QDir::Files);
        if (!found.isEmpty()) return folder + '/' + found.first();
    }
    return {};
}

QString pdfInfo(const QString& file) { return run("pdfinfo", {file}); }

// The document of a job as the queue received it (kept in CUPS's spool).
QString spooledDocument(int id) { return QStringLiteral("/var/spool/cups/d%1-001").arg(id, 5, 10, QLatin1Char('0')); }

bool isA4(const QString& info, bool landscapeOnly) {
    const auto size = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(info);
    if (!size.hasMatch()) return false;
    const double w = size.captured(1).toDouble(), h = size.captured(2).toDouble();
    const bool landscape = std::abs(w - 842) < 2 && std::abs(h - 595) < 2;
    const bool portrait = std::abs(w - 595) < 2 && std::abs(h - 842) < 2;
    return landscapeOnly ? landscape : landscape || portrait;
}

bool onePage(const QString& info) { return QRegularExpression("Pages:\\s+1\\n").match(info).hasMatch(); }

}  // namespace

class TestPrintQueue : public QObject {
    Q_OBJECT
private slots:
    void fullRunGivesTwentyFourJobsInOrder();
};

void TestPrintQueue::fullRunGivesTwentyFourJobsInOrder() {
    bool queue = false;
    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters()) queue = queue || p.printerName() == "PDF";
    QVERIFY2(queue, "the PDF queue of scripts/start-cups is not there");

    ReportFixture f;
    f.clientA();
    Ttenpufrm screen(f.context, *f.disp, f.pages);
    const QList<int> before = completedJobs();
    screen.dxfColorButton1->click();
    QCOMPARE(screen.StaticText1->text(), QStringLiteral("印刷完了しました。"));
    QVERIFY(f.messages.shown.empty());

    // Jobs complete asynchronously in cupsd; wait until all 24 are through.
    QList<int> jobs;
    QTRY_VERIFY_WITH_TIMEOUT((jobs = completedJobs(), jobs.size() - before.size() >= 24), 240000);
    QList<int> ours;
    for (int id : jobs)
        if (!before.contains(id)) ours << id;
    QCOMPARE(ours.size(), 24);

    for (int i = 0; i < 24; ++i) {
        QString file;
        QTRY_VERIFY_WITH_TIMEOUT(!(file = jobFile(ours[i])).isEmpty(), 30000);
        // The job's title carries its booklet page; the ids give the order.
        QVERIFY2(QFileInfo(file).fileName().startsWith(QStringLiteral("zevavir-p%1-").arg(i + 1, 2, 10, QLatin1Char('0'))),
                 qPrintable(file));
        // What the queue wrote: one A4 sheet (cups-pdf turns a landscape page
        // onto its portrait sheet, as a printer does).
        QString info;
        QTRY_VERIFY_WITH_TIMEOUT((info = pdfInfo(file)).contains("Pages:"), 30000);
        QVERIFY2(onePage(info) && isA4(info, false), qPrintable(file + '\n' + info));
        // What the program sent: one A4 landscape page titled with its booklet page.
        const QString sent = spooledDocument(ours[i]);
        if (!QFileInfo(sent).isReadable()) QSKIP("CUPS's spool folder is not readable by this user");
        const QString sentInfo = pdfInfo(sent);
        QVERIFY2(onePage(sentInfo) && isA4(sentInfo, true), qPrintable(sent + '\n' + sentInfo));
        QVERIFY(sentInfo.contains(QStringLiteral("zevavir-p%1-").arg(i + 1, 2, 10, QLatin1Char('0'))));
    }
}

QTEST_MAIN(TestPrintQueue)
#include "TestPrintQueue.moc"
