// Without a printer (CUPS_SERVER points at no server) a run must not report
// success for pages that went nowhere: it writes them into one PDF file in
// the documents folder and says where.
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "ReportFixture.h"
#include "reports/PageOutput.h"
#include "reports/tenpuUnit.h"
#include "widgets/dxfColorButton.h"

using namespace zevavir;
using zevavir::test::ReportFixture;

class TestNoPrinter : public QObject {
    Q_OBJECT
private slots:
    void fullRunWritesOnePdfAndSaysWhere();
    void fileNamesHoldNoControlCharacters();
    void printerSetupChoosesTheFile();
};

void TestNoPrinter::fullRunWritesOnePdfAndSaysWhere() {
    QVERIFY2(QPrinterInfo::availablePrinters().isEmpty(), "this test needs CUPS_SERVER to point at no server");
    ReportFixture f;
    f.clientA();
    Ttenpufrm screen(f.context, *f.disp, f.pages);
    QStringList statuses;
    connect(&screen, &Ttenpufrm::statusChanged, [&](const QString& s) { statuses << s; });

    screen.dxfColorButton1->click();
    const QString status = statuses.last();
    QVERIFY2(status.startsWith(QStringLiteral("PDFファイルに保存しました：")), qPrintable(status));
    QVERIFY(!statuses.contains(QStringLiteral("印刷完了しました。")));
    const QString file = screen.savedFile();
    QCOMPARE(status.section(QStringLiteral("："), 1), file);
    QCOMPARE(QFileInfo(file).absolutePath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QVERIFY2(QFileInfo(file).fileName().startsWith(QStringLiteral("山田花子_20240601")), qPrintable(file));

    QProcess info;
    info.start("pdfinfo", {file});
    QVERIFY(info.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+24\\n")));

    // A second run never overwrites the first run's file.
    screen.btn07->click();
    const QString second = screen.savedFile();
    QVERIFY(second != file);
    QVERIFY(QFileInfo::exists(file) && QFileInfo::exists(second));
}

void TestNoPrinter::fileNamesHoldNoControlCharacters() {
    const QString name = QStringLiteral("山田\n花子\t") + QChar(0x01) + QChar(0xD842) + QStringLiteral("/様");
    const QString file = QFileInfo(reports::documentsPdfPath(name, QDate(2024, 6, 1))).fileName();
    QCOMPARE(file, QStringLiteral("山田_花子____様_20240601.pdf"));
}

// Printer setup's "print to file" is what the runs use: each run one PDF at
// the chosen name, later runs _2, _3 beside it.
void TestNoPrinter::printerSetupChoosesTheFile() {
    ReportFixture f;
    f.clientA();
    Ttenpufrm screen(f.context, *f.disp, f.pages);
    const QString chosen = f.folder() + QStringLiteral("/選んだ名前.pdf");
    QString title;
    QTimer::singleShot(300, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        title = dialog->windowTitle();
        // The dialog offers only the PDF file here; type the name and accept.
        for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
            if (e->objectName() == QLatin1String("filename")) e->setText(chosen);
        dialog->accept();
    });
    screen.BitBtn4->click();
    QCOMPARE(title, QStringLiteral("プリンタ設定"));
    QCOMPARE(screen.printer().outputFileName(), chosen);

    screen.btn07->click();
    QCOMPARE(screen.savedFile(), chosen);
    screen.btn01->click();
    const QString second = f.folder() + QStringLiteral("/選んだ名前_2.pdf");
    QCOMPARE(screen.savedFile(), second);
    QVERIFY(QFileInfo::exists(chosen) && QFileInfo::exists(second));
    QProcess info;
    info.start("pdfinfo", {second});
    QVERIFY(info.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+3\\n")));
}

QTEST_MAIN(TestNoPrinter)
#include "TestNoPrinter.moc"
