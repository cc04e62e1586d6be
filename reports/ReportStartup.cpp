#include "reports/ReportStartup.h"

#include "app/DispUnit1.h"
#include "app/ProgramContext.h"
#include "reports/ReportPages.h"
#include "reports/tenpuUnit.h"

namespace zevavir::reports {

void createDispSub(ProgramContext& context) {
    if (!DispSub) DispSub = new TDispSub(context);  // lives until the program ends
}

void createPrintScreen(ProgramContext& context) {
    createDispSub(context);
    auto* screen = new Ttenpufrm(context, *DispSub, ReportPages::program());
    context.windows.insert(QStringLiteral("Ttenpufrm"), screen);
    context.showPrintScreen = [screen] { screen->showAfterDiagnosis(); };
}

void createReportPages(const QString& first, const QString& last) {
    const QStringList& order = ReportPages::startupOrder();
    const qsizetype from = order.indexOf(first), to = order.indexOf(last);
    Q_ASSERT(from >= 0 && to >= from);
    for (qsizetype i = from; i <= to; ++i) ReportPages::program().create(order[i]);
}

}  // namespace zevavir::reports
