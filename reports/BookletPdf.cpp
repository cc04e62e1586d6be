#include "reports/BookletPdf.h"

#include "app/ProgramContext.h"
#include "reports/Booklet.h"
#include "reports/BookletFill.h"
#include "reports/PageOutput.h"
#include "reports/PictureLoader.h"
#include "store/StoreError.h"

namespace zevavir::reports {
namespace {

// Runs `step` for one page; a page that cannot be made is recorded as the
// run's stop. Answers false when the run stopped.
template <typename Step>
bool page(PdfRunResult& result, const QString& where, Step&& step) {
    try {
        step();
        return true;
    } catch (const PictureError& e) {
        result.stopReason = e.message();
    } catch (const store::StoreError& e) {
        result.stopReason = e.message();
    }
    result.stoppedAt = where;
    return false;
}

void finishInto(PdfRunOutput& output, PdfRunResult& result) {
    output.finish();  // OutputError leaves no file
    result.fileName = output.fileName();
    result.pages = output.pages();
}

}  // namespace

PdfRunResult writeBookletPdf(ReportPages& pages, ProgramContext& context, TDispSub& disp, const QString& path) {
    PdfRunOutput output(path, QString::fromStdString(context.chart.simei) + QStringLiteral(" 鑑定書"));
    PdfRunResult result;
    for (const BookletPage& p : bookletPages()) {
        const bool made = page(result, QStringLiteral("%1ページ").arg(p.number), [&] {
            output.print(prepareBookletPage(p.number, pages, context, disp), QString::fromLatin1(p.className));
        });
        if (!made) break;
    }
    finishInto(output, result);
    return result;
}

PdfRunResult writeSheetsPdf(ReportPages& pages, const ProgramContext& context, const QString& path) {
    PdfRunOutput output(path, QStringLiteral("表紙とお符"));
    PdfRunResult result;
    bool going = page(result, QStringLiteral("表紙"), [&] {
        output.print(prepareCover(pages, context), QStringLiteral("Thyousifrm"));
    });
    for (int sheet = 1; going && sheet <= 3; ++sheet) {
        going = page(result, QStringLiteral("お符の%1枚目").arg(sheet), [&] {
            output.print(prepareTalismanSheet(sheet, pages, context),
                         QString::fromLatin1(talismanSheets()[size_t(sheet - 1)].className));
        });
    }
    finishInto(output, result);
    return result;
}

}  // namespace zevavir::reports
