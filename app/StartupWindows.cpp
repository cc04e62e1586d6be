#include "app/StartupWindows.h"

#include "app/ChartWindow.h"
#include "app/InpUnit.h"
#include "app/Startup.h"
#include "reports/ReportStartup.h"
#include "screens/BackupWindow.h"
#include "screens/EnvUnit.h"
#include "screens/MaintenanceScreens.h"

namespace zevavir {

namespace {

template <typename W>
void create(Program& p, const QString& className)
{
    ProgramContext& ctx = p.context();
    ctx.windows.insert(className, new W(ctx));
}

}  // namespace

const std::vector<StartupStep>& startupWindows()
{
    static const std::vector<StartupStep> steps{
        // The mansion table screen and the mansion list; the mansion table is
        // opened where its screen is created.
        {"RUNANO.DB", [](Program& p) { p.openMansionTable(); }},
        {"Trunadbfrm", [](Program& p) { createMansionScreens(p.context()); }},
        {"InpForm",
         [](Program& p) {
             create<InpForm>(p, QStringLiteral("InpForm"));
             static_cast<InpForm*>(p.context().window(QStringLiteral("InpForm")))->attachPersonTable();
         }},
        // The text table screen; the text table is opened with it.
        {"db/bunsyo.db", [](Program& p) { p.openTextTable(); }},
        {"TDBbunForm", [](Program& p) { createTextTableScreen(p.context()); }},
        // The text lookup module, then the print screen: the print year is
        // fixed when the print screen is created.
        {"DispSub", [](Program& p) { reports::createDispSub(p.context()); }},
        {"print year", [](Program& p) { p.context().printYear = p.context().clock->today().year(); }},
        {"Ttenpufrm", [](Program& p) { reports::createPrintScreen(p.context()); }},
        {"TChartWindow", [](Program& p) { createChartWindow(p.context()); }},
        {"Tenvfrm", [](Program& p) { create<Tenvfrm>(p, QStringLiteral("Tenvfrm")); }},
        {"BackupWindow", [](Program& p) { create<BackupWindow>(p, QStringLiteral("BackupWindow")); }},
        // Report pages TQRttl01 .. TQRkantei1frm, then the sibling text table
        // screen with its table.
        {"TQRttl01 .. TQRkantei1frm", [](Program&) { reports::createReportPages("TQRttl01", "TQRkantei1frm"); }},
        {"db2/bunsyo.db", [](Program& p) { p.openSiblingTextTable(); }},
        {"TdbBunForm2", [](Program& p) { createSiblingTextTableScreen(p.context()); }},
        // Report pages TQRkantei2frm .. TQRkansyuufrm, cover and talismans.
        {"TQRkantei2frm .. TQRkansyuufrm", [](Program&) { reports::createReportPages("TQRkantei2frm", "TQRkansyuufrm"); }},
    };
    return steps;
}

}  // namespace zevavir
