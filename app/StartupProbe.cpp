#include "app/StartupProbe.h"

#include <QFile>
#include <QWidget>
#include <cstdio>

#include "app/MainUnit1.h"
#include "app/ProgramContext.h"

namespace zevavir {

QString startupProbeFile()
{
    return qEnvironmentVariable("ZEVAVIR_STARTUP_PROBE");
}

void PrintedMessages::show(const std::string& text, const std::optional<std::string>& caption)
{
    if (caption)
        std::fprintf(stderr, "[%s] ", caption->c_str());
    std::fprintf(stderr, "%s\n", text.c_str());
}

bool writeStartupProbe(const QString& file, const ProgramContext& context)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    const QWidget* main = context.mainWindow;
    const QString text = QStringLiteral("window=%1\nvisible=%2\nprogram=%3\nuserData=%4\n")
                             .arg(main ? main->windowTitle() : QString(),
                                  main && main->isVisible() ? QStringLiteral("1") : QStringLiteral("0"),
                                  context.programFolder, context.userDataFolder);
    return out.write(text.toUtf8()) >= 0 && out.flush();
}

}  // namespace zevavir
