#include "screens/MaintenanceScreens.h"

#include <QWidget>

#include "app/ProgramContext.h"
#include "screens/BunDB2Unit.h"
#include "screens/BunDBUnit.h"
#include "screens/RunaUnit1.h"
#include "screens/runadbunt.h"
#include "store/MansionTable.h"
#include "store/TextTable.h"

namespace zevavir {

void createMansionScreens(ProgramContext& ctx)
{
    auto* list = new TRunaForm;
    auto* screen = new Trunadbfrm(ctx.runa, list, ctx.messages);
    ctx.windows.insert(QStringLiteral("Trunadbfrm"), screen);
    ctx.windows.insert(QStringLiteral("TRunaForm"), list);
}

void createTextTableScreen(ProgramContext& ctx)
{
    ctx.windows.insert(QStringLiteral("TDBbunForm"), new TDBbunForm(ctx.bunsyo, ctx.messages));
    ctx.showTextTableScreens = [&ctx] { showTextTableScreens(ctx); };
}

void createSiblingTextTableScreen(ProgramContext& ctx)
{
    ctx.windows.insert(QStringLiteral("TdbBunForm2"), new TdbBunForm2(ctx.bunsyo2, ctx.messages));
}

void showTextTableScreens(ProgramContext& ctx)
{
    for (const char* name : {"TDBbunForm", "TdbBunForm2"}) {
        if (QWidget* w = ctx.window(QString::fromLatin1(name))) {
            w->show();
            w->raise();
            w->activateWindow();
        }
    }
}

}  // namespace zevavir
