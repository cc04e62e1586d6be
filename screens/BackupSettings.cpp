/*
 * Reads the practitioner's backup budget from the settings file and takes the two kinds of backup
 * that use it. The backup before an import or restore hands its report back to the caller. The
 * shutdown backup shows its own failure through Messages.
 */
#include "screens/BackupSettings.h"

#include "engine/Messages.h"
#include "screens/IniFile.h"
#include "screens/SettingsFile.h"

namespace zevavir {

store::BackupPolicy readBackupPolicy(const QString& iniPath)
{
    store::BackupPolicy policy;
    IniFile ini(iniPath);
    // A settings file that cannot be loaded yields the policy exactly as constructed.
    if (!ini.load())
        return policy;
    bool ok = false;
    // Trimmed before parsing. A non-number, zero or a negative leaves the policy's own budget; 2
    // becomes 2 × 1024 × 1024 = 2097152 bytes.
    const qint64 megabytes = ini.value(QStringLiteral("backup"), QStringLiteral("budget_mb")).trimmed().toLongLong(&ok);
    if (ok && megabytes > 0)
        policy.budgetBytes = megabytes * 1024 * 1024;
    return policy;
}

store::BackupReport backupBeforeChange(const QString& programFolder, const QString& reason)
{
    return store::backupBeforeChange(programFolder, reason, readBackupPolicy(settingsFilePath()));
}

void backupAtShutdown(const QString& programFolder, const QString& iniPath, Messages& messages)
{
    const store::BackupReport report = store::backupTables(programFolder, store::backupFolder(programFolder),
                                                           store::backupReason::shutdown, readBackupPolicy(iniPath));
    if (!report.ok())
        messages.show((QStringLiteral("終了時のバックアップに失敗しました。それまでのバックアップはそのまま残っています。\n") +
                       report.problems.join(u'\n'))
                          .toStdString());
}

}  // namespace zevavir
