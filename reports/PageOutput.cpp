#include "reports/PageOutput.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>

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

void PrinterOutput::preview(const ReportPage& page, const QString& documentName, const QString& caption) {
    previewOnPrinter(printer_, page, documentName, caption);
}

void previewOnPrinter(QPrinter& printer, const ReportPage& page, const QString& documentName,
                      const QString& caption) {
    setUpPaper(printer);
    printer.setDocName(documentName);
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("印刷プレビュー - %1").arg(caption.isEmpty() ? documentName : caption));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&page](QPrinter* target) {
        setUpPaper(*target);
        QPainter painter(target);
        scaleTo(painter, target->resolution());
        page.render(painter);
    });
    dialog.resize(1000, 760);
    // The preview's own print command may write a PDF straight to a file;
    // one it left cut short is removed and reported, never left looking whole.
    const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    const QDateTime before = file.isEmpty() ? QDateTime() : QFileInfo(file).lastModified();
    dialog.exec();
    if (file.isEmpty() || !QFileInfo::exists(file) || QFileInfo(file).lastModified() == before) return;
    bool whole = false;
    if (QFile written(file); written.open(QIODevice::ReadOnly)) {
        written.seek(std::max<qint64>(0, written.size() - 64));  // a finished PDF ends with %%EOF
        whole = written.readAll().contains("%%EOF");
    }
    if (!whole) {
        QFile::remove(file);
        throw OutputError(QStringLiteral("PDFファイル「%1」を最後まで書き込めませんでした。途中までのファイルは削除しました。")
                              .arg(QDir::toNativeSeparators(file)));
    }
}

// Passes the PDF writer's output on to the file and remembers the first write
// that did not go through whole. A file device reports a write that stopped
// part-way (a full disk, a size limit) as a success of fewer bytes, which the
// PDF writer does not look at; a PDF with a hole in it must not be kept.
class PdfRunOutput::CheckedWrites : public QIODevice {
public:
    explicit CheckedWrites(QSaveFile& file) : file_(file) { QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool failed() const { return failed_; }
    int failure() const { return errno_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        if (failed_) return -1;
        for (qint64 done = 0; done < length;) {
            errno = 0;
            const qint64 n = file_.write(data + done, length - done);
            if (n <= 0) {
                // The write after a short one fails and says why.
                failed_ = true;
                errno_ = errno;
                return -1;
            }
            done += n;
        }
        return length;
    }

private:
    QSaveFile& file_;
    bool failed_ = false;
    int errno_ = 0;
};

PdfRunOutput::PdfRunOutput(QString fileName, QString title)
    : fileName_(std::move(fileName)), title_(std::move(title)) {}

PdfRunOutput::~PdfRunOutput() { discard(); }

void PdfRunOutput::discard() {
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    writer_.reset();
    device_.reset();
    if (file_) file_->cancelWriting();  // removes the temporary file
    file_.reset();
}

QString writeFailureCause(int error, const QString& fallback) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が足りません");
    case EFBIG:
        return QStringLiteral("ファイルの大きさが上限を超えました");
    case EACCES:
    case EPERM:
        return QStringLiteral("このフォルダに書き込む権限がありません");
    case EROFS:
        return QStringLiteral("書き込みのできない場所です");
    case EIO:
        return QStringLiteral("ディスクの読み書きに失敗しました");
    default:
        return fallback.isEmpty() ? QStringLiteral("原因不明のエラー") : fallback;
    }
}

namespace {

OutputError writeFailure(const QString& fileName, const QString& cause) {
    return OutputError(QStringLiteral("PDFファイル「%1」を書き込めませんでした（%2）。このファイルは作られていません。")
                           .arg(QDir::toNativeSeparators(fileName), cause));
}

}  // namespace

void PdfRunOutput::print(const ReportPage& page, const QString& documentName) {
    if (!painter_) {
        QDir().mkpath(QFileInfo(fileName_).absolutePath());
        file_ = std::make_unique<QSaveFile>(fileName_);
        errno = 0;
        if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QString cause = writeFailureCause(errno, file_->errorString());
            file_.reset();
            throw writeFailure(fileName_, cause);
        }
        device_ = std::make_unique<CheckedWrites>(*file_);
        writer_ = std::make_unique<QPdfWriter>(device_.get());
        writer_->setPageLayout(a4Landscape());
        writer_->setResolution(600);
        writer_->setTitle(title_.isEmpty() ? documentName : title_);
        writer_->setCreator(QStringLiteral("zevavir"));
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(writer_.get())) {
            const QString cause = writeFailureCause(errno, file_->errorString());
            discard();
            throw writeFailure(fileName_, cause);
        }
    } else {
        writer_->newPage();
    }
    painter_->save();
    scaleTo(*painter_, writer_->resolution());
    page.render(*painter_);
    painter_->restore();
    ++pages_;
    // A failed write is reported at once rather than after the whole run.
    throwIfWriteFailed();
}

void PdfRunOutput::throwIfWriteFailed() {
    if (!device_->failed() && file_->error() == QFileDevice::NoError) return;
    const QString cause = writeFailureCause(device_->failed() ? device_->failure() : errno, file_->errorString());
    discard();
    throw writeFailure(fileName_, cause);
}

void PdfRunOutput::preview(const ReportPage& page, const QString& documentName, const QString& caption) {
    // Without a printer the preview's own print command writes a PDF beside the run's file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QFileInfo run(fileName_);
    printer.setOutputFileName(run.absolutePath() + QLatin1Char('/') + run.completeBaseName() + QLatin1Char('_') +
                              documentName + QStringLiteral(".pdf"));
    previewOnPrinter(printer, page, documentName, caption);
}

void PdfRunOutput::finish() {
    if (!painter_) return;  // nothing was written: no file
    errno = 0;
    const bool ended = painter_->end();
    painter_.reset();
    writer_.reset();
    throwIfWriteFailed();
    if (!ended) {
        const QString cause = writeFailureCause(errno, file_->errorString());
        discard();
        throw writeFailure(fileName_, cause);
    }
    errno = 0;
    // commit() flushes, syncs and renames; on failure it removes the temporary file.
    device_.reset();
    if (!file_->commit()) {
        const QString cause = writeFailureCause(errno, file_->errorString());
        file_.reset();
        throw writeFailure(fileName_, cause);
    }
    device_.reset();
    file_.reset();
    placed_ = true;
}

QString documentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

QString documentsPdfPath(const QString& base, const QDate& date) {
    const QString folder = documentsFolder();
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
