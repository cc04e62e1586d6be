#include "app/StartupChecks.h"

#include <QDir>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QScreen>

#include "reports/PageOutput.h"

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
        // Runs are written to PDF files when there is no printer, so the
        // message says where they go rather than warning of faults.
        messages.show(QStringLiteral("このPCにはプリンタが設定されていません。鑑定書などの印刷は、PDFファイルとして"
                                     "「%1」に保存します。紙に印刷するときは、先にプリンタを設定して下さい。")
                          .arg(QDir::toNativeSeparators(reports::documentsFolder()))
                          .toStdString());
}

}  // namespace zevavir
