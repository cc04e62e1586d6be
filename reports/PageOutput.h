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
    // Shows the page in a preview window with its own print command and
    // returns when the window is closed. Outputs without a screen print instead.
    virtual void preview(const ReportPage& page, const QString& documentName) { print(page, documentName); }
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
    void preview(const ReportPage& page, const QString& documentName) override;

private:
    QPrinter& printer_;
};

// Every page of the run into one PDF file.
class PdfRunOutput : public PageOutput {
public:
    explicit PdfRunOutput(QString fileName, QString title = {});
    ~PdfRunOutput() override;
    void print(const ReportPage& page, const QString& documentName) override;
    void preview(const ReportPage& page, const QString& documentName) override;
    void finish() override;
    // Empty while no page has been written (a run of previews only).
    QString fileName() const override { return pages_ > 0 ? fileName_ : QString(); }
    int pages() const { return pages_; }

private:
    QString fileName_;
    QString title_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    int pages_ = 0;
};

// Shows `page` in a QPrintPreviewDialog over `printer`; returns when it closes.
void previewOnPrinter(QPrinter& printer, const ReportPage& page, const QString& documentName);

// A PDF file name in the user's documents folder for a run: base + "_" +
// yyyyMMdd (+ "_2", "_3" ... so an earlier run's file is never overwritten).
QString documentsPdfPath(const QString& base, const QDate& date);

}  // namespace zevavir::reports
