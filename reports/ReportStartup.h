#pragma once
// The creation steps of the reports at start-up: the text lookup module, the
// print screen and the page templates, each once, in the program's fixed order.
#include <QString>

namespace zevavir {

struct ProgramContext;

namespace reports {

// DispSub, the text lookup module.
void createDispSub(ProgramContext& context);
// The print screen, hidden; its print year is context.printYear as it stands
// now. Fills context.showPrintScreen (called after a completed diagnosis).
void createPrintScreen(ProgramContext& context);
// The page templates from `first` to `last` in start-up order (class names).
void createReportPages(const QString& first, const QString& last);

}  // namespace reports
}  // namespace zevavir
