#include "app/ProgramContext.h"

#include <QLabel>

#include "app/MainUnit1.h"

namespace zevavir {

QString ProgramContext::path(const QString& relative) const
{
    return programFolder + QLatin1Char('/') + relative;
}

QString ProgramContext::kanlblText() const
{
    return mainWindow ? mainWindow->kanlbl->text() : QString();
}

QString ProgramContext::silblText() const
{
    return mainWindow ? mainWindow->silbl->text() : QString();
}

}  // namespace zevavir
