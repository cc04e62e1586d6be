// Every PDF the program writes is either whole or absent: a write that fails
// (here a per-process file-size limit, which any user can set) leaves no file
// and says which file and why; a run stopped by a page keeps a finished PDF
// of the pages before it and says where it stopped.
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

#include "ReportFixture.h"
#include "reports/BookletPdf.h"
#include "reports/PageOutput.h"
#include "reports/tenpuUnit.h"
#include "widgets/dxfColorButton.h"

using namespace zevavir;
using namespace zevavir::reports;
using zevavir::test::ReportFixture;

namespace {

// Files this process writes may not grow past `bytes` while it lives; the
// signal the kernel would send is ignored, so the write fails with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// Pages of a PDF by pdfinfo; -1 when pdfinfo finds it broken.
int pdfPages(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return -1;
    const QString err = QString::fromUtf8(p.readAllStandardError());
    if (!err.trimmed().isEmpty()) return -1;
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Everything in the folder but the fixture's own subfolders: no stray
// temporary file may be left beside the target.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

struct Screen {
    ReportFixture f;
    QString outFolder = f.folder() + QStringLiteral("/out");
    QString pdf = outFolder + QStringLiteral("/鑑定書.pdf");
    std::unique_ptr<Ttenpufrm> screen;
    QList<QUrl> opened;
    bool openerWorks = true;
    Screen() {
        QDir().mkpath(outFolder);
        f.clientA();
        screen = std::make_unique<Ttenpufrm>(f.context, *f.disp, f.pages);
        screen->setOutputFactory([this](const QString&) { return std::make_unique<PdfRunOutput>(pdf); });
        screen->setFolderOpener([this](const QUrl& url) {
            opened << url;
            return openerWorks;
        });
    }
};

}  // namespace

class TestPdfWrites : public QObject {
    Q_OBJECT
private slots:
    void failedWriteLeavesNoFile();
    void failedWriteKeepsAnEarlierFileOfThatName();
    void stoppedBookletKeepsTheEarlierPages();
    void stoppedSheetsKeepTheCover();
    void screenSaysWhenThePdfCouldNotBeWritten();
    void screenShowsWhereThePdfWentAndOpensItsFolder();
    void screenSaysWhereAStoppedRunEnded();
};

void TestPdfWrites::failedWriteLeavesNoFile() {
    ReportFixture f;
    f.clientA();
    const QString folder = f.folder() + "/out";
    QDir().mkpath(folder);
    const QString pdf = folder + "/booklet.pdf";
    QString message;
    {
        FileSizeLimit limit(64 * 1024);
        try {
            writeBookletPdf(f.pages, f.context, *f.disp, pdf);
        } catch (const OutputError& e) {
            message = e.message();
        }
    }
    QVERIFY2(message.contains(QDir::toNativeSeparators(pdf)), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("ファイルの大きさが上限を超えました")), qPrintable(message));
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(filesIn(folder), QStringList{});
}

void TestPdfWrites::failedWriteKeepsAnEarlierFileOfThatName() {
    ReportFixture f;
    f.clientA();
    const QString pdf = f.folder() + "/booklet.pdf";
    QCOMPARE(writeBookletPdf(f.pages, f.context, *f.disp, pdf).pages, 24);
    const QByteArray before = [&] { QFile file(pdf); file.open(QIODevice::ReadOnly); return file.readAll(); }();
    {
        FileSizeLimit limit(64 * 1024);
        QVERIFY_THROWS_EXCEPTION(OutputError, writeBookletPdf(f.pages, f.context, *f.disp, pdf));
    }
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(pdfPages(pdf), 24);
}

void TestPdfWrites::stoppedBookletKeepsTheEarlierPages() {
    ReportFixture f;
    f.clientA();
    QVERIFY(QFile::remove(f.folder() + "/bmp/QR27-7.bmp"));
    const QString pdf = f.folder() + "/booklet.pdf";
    const PdfRunResult run = writeBookletPdf(f.pages, f.context, *f.disp, pdf);
    QVERIFY(!run.complete());
    QCOMPARE(run.stoppedAt, QStringLiteral("18ページ"));
    QVERIFY2(run.stopReason.contains(QStringLiteral("bmp/QR27-7.bmp")), qPrintable(run.stopReason));
    QCOMPARE(run.fileName, pdf);
    QCOMPARE(run.pages, 17);
    QCOMPARE(pdfPages(pdf), 17);
}

void TestPdfWrites::stoppedSheetsKeepTheCover() {
    ReportFixture f;
    const QString pdf = f.folder() + "/sheets.pdf";
    QVERIFY(QFile::remove(f.folder() + "/bmp/syobai.jpg"));
    const PdfRunResult run = writeSheetsPdf(f.pages, f.context, pdf);
    QVERIFY(!run.complete());
    QVERIFY2(run.stoppedAt.startsWith(QStringLiteral("お符の")), qPrintable(run.stoppedAt));
    QCOMPARE(pdfPages(pdf), run.pages);
    QVERIFY(run.pages >= 1);

    // Stopped at the very first page: nothing to keep, no file.
    QVERIFY(QFile::remove(f.folder() + "/bmp/HYOUSI01.BMP"));
    const QString none = f.folder() + "/none.pdf";
    const PdfRunResult first = writeSheetsPdf(f.pages, f.context, none);
    QCOMPARE(first.stoppedAt, QStringLiteral("表紙"));
    QCOMPARE(first.pages, 0);
    QVERIFY(first.fileName.isEmpty());
    QVERIFY(!QFile::exists(none));
}

void TestPdfWrites::screenSaysWhenThePdfCouldNotBeWritten() {
    Screen s;
    {
        FileSizeLimit limit(64 * 1024);
        s.screen->dxfColorButton1->click();
    }
    QVERIFY(!QFile::exists(s.pdf));
    QCOMPARE(filesIn(s.outFolder), QStringList{});
    QCOMPARE(s.screen->StaticText1->text(), QStringLiteral("PDFファイルを保存できませんでした。"));
    QVERIFY(s.screen->savedFile().isEmpty());
    QVERIFY(!s.screen->openFolderButton->isVisibleTo(s.screen.get()));
    QVERIFY(!s.f.messages.shown.empty());
    const QString message = QString::fromStdString(s.f.messages.shown.back().text);
    QVERIFY2(message.contains(QDir::toNativeSeparators(s.pdf)) &&
                 message.contains(QStringLiteral("ファイルの大きさが上限を超えました")),
             qPrintable(message));
}

void TestPdfWrites::screenShowsWhereThePdfWentAndOpensItsFolder() {
    Screen s;
    // A long folder name: the line keeps the start and the file's name.
    s.outFolder = s.f.folder() + QStringLiteral("/とても長いフォルダの名前が続いていく例/さらに深い階層/お客様の鑑定書");
    QDir().mkpath(s.outFolder);
    s.pdf = s.outFolder + QStringLiteral("/田中陽_20240601.pdf");
    s.screen->btn07->click();
    QCOMPARE(pdfPages(s.pdf), 1);
    QCOMPARE(s.screen->savedFile(), s.pdf);
    const QString shown = s.screen->StaticText1->text();
    QVERIFY2(shown.startsWith(QStringLiteral("PDFファイルに保存しました：")), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("田中陽_20240601.pdf")), qPrintable(shown));
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));  // cut in the middle, not at the end
    QCOMPARE(s.screen->StaticText1->toolTip(), QDir::toNativeSeparators(s.pdf));
    QVERIFY(QFontMetrics(s.screen->StaticText1->font()).horizontalAdvance(shown) <= s.screen->StaticText1->width());

    QVERIFY(s.screen->openFolderButton->isVisibleTo(s.screen.get()));
    s.screen->openFolderButton->click();
    QCOMPARE(s.opened, QList<QUrl>{QUrl::fromLocalFile(s.outFolder)});
    QVERIFY(s.f.messages.shown.empty());

    // Nothing could open it: the message says where the file is.
    s.openerWorks = false;
    s.screen->openFolderButton->click();
    QCOMPARE(s.f.messages.shown.size(), size_t(1));
    QVERIFY(QString::fromStdString(s.f.messages.shown[0].text).contains(QDir::toNativeSeparators(s.pdf)));
}

void TestPdfWrites::screenSaysWhereAStoppedRunEnded() {
    Screen s;
    QVERIFY(QFile::remove(s.f.folder() + "/bmp/QR27-7.bmp"));
    s.screen->dxfColorButton1->click();
    QVERIFY2(s.screen->StaticText1->text().startsWith(QStringLiteral("18ページで止まりました。その前までを保存：")),
             qPrintable(s.screen->StaticText1->text()));
    QCOMPARE(s.screen->savedFile(), s.pdf);
    QCOMPARE(pdfPages(s.pdf), 17);
    QCOMPARE(filesIn(s.outFolder), QStringList{QFileInfo(s.pdf).fileName()});
}

QTEST_MAIN(TestPdfWrites)
#include "TestPdfWrites.moc"
