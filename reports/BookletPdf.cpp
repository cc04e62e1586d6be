#include "reports/BookletPdf.h"

#include "app/ProgramContext.h"
#include "reports/Booklet.h"
#include "reports/BookletFill.h"
#include "reports/PageOutput.h"

namespace zevavir::reports {

void writeBookletPdf(ReportPages& pages, ProgramContext& context, TDispSub& disp, const QString& path) {
    PdfRunOutput output(path, QString::fromStdString(context.chart.simei) + QStringLiteral(" 鑑定書"));
    try {
        for (const BookletPage& p : bookletPages())
            output.print(prepareBookletPage(p.number, pages, context, disp), QString::fromLatin1(p.className));
    } catch (...) {
        output.finish();
        throw;
    }
    output.finish();
}

void writeSheetsPdf(ReportPages& pages, const ProgramContext& context, const QString& path) {
    PdfRunOutput output(path, QStringLiteral("表紙とお符"));
    try {
        output.print(prepareCover(pages, context), QStringLiteral("Thyousifrm"));
        for (int sheet = 1; sheet <= 3; ++sheet)
            output.print(prepareTalismanSheet(sheet, pages, context),
                         QString::fromLatin1(talismanSheets()[size_t(sheet - 1)].className));
    } catch (...) {
        output.finish();
        throw;
    }
    output.finish();
}

}  // namespace zevavir::reports
