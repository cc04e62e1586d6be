#pragma once
// The booklet and the sheets written straight into one PDF file, without the
// print screen: what the command line and the benchmarks produce.
#include <QString>

namespace zevavir {
struct ProgramContext;
class TDispSub;
}  // namespace zevavir

namespace zevavir::reports {

class ReportPages;

// What a PDF run left behind.
struct PdfRunResult {
    QString fileName;    // the finished PDF; empty when no page was written
    int pages = 0;       // pages in it
    QString stoppedAt;   // the page that stopped the run ("18ページ", "表紙"); empty when complete
    QString stopReason;  // the message of that stop
    bool complete() const { return stoppedAt.isEmpty(); }
};

// The 24 booklet pages in order, each filled as for printing. A page that
// cannot be made (a missing picture, an unreadable table) stops the run: the
// pages before it are kept as a finished PDF and the result says where it
// stopped. Throws OutputError when the file itself could not be written; then
// no file is left at `path`.
PdfRunResult writeBookletPdf(ReportPages& pages, ProgramContext& context, TDispSub& disp, const QString& path);

// The cover and the three talisman sheets, by the same rules.
PdfRunResult writeSheetsPdf(ReportPages& pages, const ProgramContext& context, const QString& path);

}  // namespace zevavir::reports
