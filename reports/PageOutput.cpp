#include "reports/PageOutput.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "reports/ReportPage.h"

namespace zevavir::reports {
namespace {

QPageLayout a4Landscape() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(), QPageLayout::Millimeter);
}

void scaleTo(QPainter& painter, int resolution) {
    painter.scale(resolution / 25.4, resolution / 25.4);
}

}  // namespace

void setUpPaper(QPrinter& printer) {
    printer.setFullPage(true);
    printer.setPageLayout(a4Landscape());
    printer.setCopyCount(1);
}

void scaleToMillimetres(QPainter& painter) {
    scaleTo(painter, painter.device()->logicalDpiX());
}

void PrinterOutput::print(const ReportPage& page, const QString& documentName) {
    setUpPaper(printer_);
    printer_.setDocName(documentName);
    QPainter painter;
    if (!painter.begin(&printer_))
        throw OutputError(QStringLiteral("プリンタ「%1」で印刷を始められません（%2）。")
                              .arg(printer_.printerName(), documentName));
    scaleTo(painter, printer_.resolution());
    page.render(painter);
    if (!painter.end() || printer_.printerState() == QPrinter::Error)
        throw OutputError(QStringLiteral("プリンタ「%1」への印刷に失敗しました（%2）。")
                              .arg(printer_.printerName(), documentName));
}

void PrinterOutput::preview(const ReportPage& page, const QString& documentName) {
    previewOnPrinter(printer_, page, documentName);
}

void previewOnPrinter(QPrinter& printer, const ReportPage& page, const QString& documentName) {
    setUpPaper(printer);
    printer.setDocName(documentName);
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("印刷プレビュー - %1").arg(documentName));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&page](QPrinter* target) {
        setUpPaper(*target);
        QPainter painter(target);
        scaleTo(painter, target->resolution());
        page.render(painter);
    });
    dialog.resize(1000, 760);
    dialog.exec();
}

PdfRunOutput::PdfRunOutput(QString fileName, QString title)
    : fileName_(std::move(fileName)), title_(std::move(title)) {}

PdfRunOutput::~PdfRunOutput() {
    if (painter_) painter_->end();
}

void PdfRunOutput::print(const ReportPage& page, const QString& documentName) {
    if (!painter_) {
        QDir().mkpath(QFileInfo(fileName_).absolutePath());
        writer_ = std::make_unique<QPdfWriter>(fileName_);
        writer_->setPageLayout(a4Landscape());
        writer_->setResolution(600);
        writer_->setTitle(title_.isEmpty() ? documentName : title_);
        writer_->setCreator(QStringLiteral("zevavir"));
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(writer_.get())) {
            painter_.reset();
            throw OutputError(QStringLiteral("PDFファイル「%1」を書き込めません。").arg(QDir::toNativeSeparators(fileName_)));
        }
    } else {
        writer_->newPage();
    }
    painter_->save();
    scaleTo(*painter_, writer_->resolution());
    page.render(*painter_);
    painter_->restore();
    ++pages_;
}

void PdfRunOutput::preview(const ReportPage& page, const QString& documentName) {
    // Without a printer the preview's own print command writes a PDF beside the run's file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QFileInfo run(fileName_);
    printer.setOutputFileName(run.absolutePath() + QLatin1Char('/') + run.completeBaseName() + QLatin1Char('_') +
                              documentName + QStringLiteral(".pdf"));
    previewOnPrinter(printer, page, documentName);
}

void PdfRunOutput::finish() {
    if (painter_ && !painter_->end())
        throw OutputError(QStringLiteral("PDFファイル「%1」を書き込めません。").arg(QDir::toNativeSeparators(fileName_)));
    painter_.reset();
    writer_.reset();
}

QString documentsPdfPath(const QString& base, const QDate& date) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QString safe = base;
    for (const QChar c : QStringLiteral("/\\:*?\"<>|")) safe.replace(c, QLatin1Char('_'));
    // Control characters (a pasted line break, a name from older data) and
    // halves of characters never reach a file name.
    for (QChar& c : safe)
        if (c.category() == QChar::Other_Control || c.isSurrogate() || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char('_');
    safe = safe.trimmed();
    if (safe.isEmpty()) safe = QStringLiteral("鑑定書");
    const QString stem = folder + QLatin1Char('/') + safe + QLatin1Char('_') + date.toString(QStringLiteral("yyyyMMdd"));
    QString path = stem + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(path); ++n) path = stem + QStringLiteral("_%1.pdf").arg(n);
    return path;
}

}  // namespace zevavir::reports
