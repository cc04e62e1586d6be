#pragma once
// Where printed pages go: one print job per page on a printer, every page of
// a run into one PDF file, or a preview window that waits until it is closed.
#include <QDate>
#include <QString>
#include <stdexcept>
#include <memory>

class QPrinter;
class QPdfWriter;
class QPainter;
class QSaveFile;

namespace zevavir::reports {

class ReportPage;

class OutputError : public std::runtime_error {
public:
    explicit OutputError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

class PageOutput {
public:
    virtual ~PageOutput() = default;
    // Hands one page over; throws OutputError.
    virtual void print(const ReportPage& page, const QString& documentName) = 0;
    // Shows the page in a preview window captioned "印刷プレビュー - <caption>"
    // with its own print command and returns when the window is closed.
    // Outputs without a screen print instead.
    virtual void preview(const ReportPage& page, const QString& documentName, const QString& caption) {
        (void)caption;
        print(page, documentName);
    }
    // Ends the run (closes a PDF file).
    virtual void finish() {}
    // Where the pages went when it was a file; empty for a printer.
    virtual QString fileName() const { return {}; }
};

// Sets up a printer or PDF device for A4 landscape pages drawn from the
// paper's corner, and a painter on it working in millimetres.
void setUpPaper(QPrinter& printer);
void scaleToMillimetres(QPainter& painter);

// One job per page on the given printer (the application's current printer).
class PrinterOutput : public PageOutput {
public:
    explicit PrinterOutput(QPrinter& printer) : printer_(printer) {}
    void print(const ReportPage& page, const QString& documentName) override;
    void preview(const ReportPage& page, const QString& documentName, const QString& caption) override;

private:
    QPrinter& printer_;
};

// Every page of the run into one PDF file. The pages are written to a
// temporary file beside it, which takes the file's name only once the PDF is
// complete and on disk: a reader never sees a cut file under that name, and
// an earlier file of that name is never left half overwritten.
class PdfRunOutput : public PageOutput {
public:
    explicit PdfRunOutput(QString fileName, QString title = {});
    ~PdfRunOutput() override;  // an unfinished run leaves no file
    void print(const ReportPage& page, const QString& documentName) override;
    void preview(const ReportPage& page, const QString& documentName, const QString& caption) override;
    // Ends the PDF and puts it in place; throws OutputError (naming the file
    // and the cause) when it could not be written, and then no file is left.
    void finish() override;
    // Empty until finish() has put a file in place.
    QString fileName() const override { return placed_ ? fileName_ : QString(); }
    // The name the run writes to, whether or not it got there.
    QString targetName() const { return fileName_; }
    int pages() const { return pages_; }

private:
    class CheckedWrites;
    void discard();
    void throwIfWriteFailed();

    QString fileName_;
    QString title_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<CheckedWrites> device_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    int pages_ = 0;
    bool placed_ = false;
};

// Why a file could not be written, in words (the last system error).
QString writeFailureCause(int error, const QString& fallback);

// Shows `page` in a QPrintPreviewDialog over `printer`, captioned in words
// the practitioner knows; returns when it closes.
void previewOnPrinter(QPrinter& printer, const ReportPage& page, const QString& documentName,
                      const QString& caption);

// Where runs without a printer write their PDF files: the user's documents
// folder (the home folder when there is none).
QString documentsFolder();

// A PDF file name in the user's documents folder for a run: base + "_" +
// yyyyMMdd (+ "_2", "_3" ... so an earlier run's file is never overwritten).
QString documentsPdfPath(const QString& base, const QDate& date);

}  // namespace zevavir::reports
