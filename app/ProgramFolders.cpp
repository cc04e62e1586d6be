#include "app/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>

namespace zevavir {

QString userDataFolder()
{
    // The XDG rule: a relative value is ignored.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/zevavir"));
}

ProgramFolders findProgramFolders(const QString& executableFolder, const QString& homeOption)
{
    if (!homeOption.isEmpty()) {
        const QString home = QDir(homeOption).absolutePath();
        return {home, home, false};
    }
    const QString exe = QDir(executableFolder).absolutePath();
    const QString shared = QDir::cleanPath(exe + QStringLiteral("/../share/zevavir"));
    if (QFileInfo(shared).isDir())
        return {shared, userDataFolder(), true};
    return {exe, exe, false};
}

}  // namespace zevavir
