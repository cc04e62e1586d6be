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

// The 24 booklet pages in order, each filled as for printing. Throws
// PictureError, OutputError or store::StoreError; a file begun before the
// error keeps the pages written so far.
void writeBookletPdf(ReportPages& pages, ProgramContext& context, TDispSub& disp, const QString& path);

// The cover and the three talisman sheets.
void writeSheetsPdf(ReportPages& pages, const ProgramContext& context, const QString& path);

}  // namespace zevavir::reports
