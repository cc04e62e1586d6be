#include "app/StartupChecks.h"

#include <QGuiApplication>
#include <QPrinterInfo>
#include <QScreen>

namespace zevavir {

MachineFacts MachineFacts::probe()
{
    MachineFacts f;
    if (const QScreen* s = QGuiApplication::primaryScreen())
        f.screen = s->size();
    f.hasPrinter = !QPrinterInfo::availablePrinterNames().isEmpty();
    return f;
}

void runStartupChecks(const MachineFacts& facts, Messages& messages)
{
    if (facts.screen.width() < 800 || facts.screen.height() < 600)
        messages.show("画面サイズが規定値（800X600）以下です。この設定では、画面が全部表示できません。"
                      "コントロールパネルの画面設定でサイズを変更して下さい！");
    if (!facts.hasPrinter)
        messages.show("このPCにはプリンタが設定されていません！これ以降、動作異常になります。"
                      "最初にプリンタドライバーを導入して下さい。");
}

}  // namespace zevavir
