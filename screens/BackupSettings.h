#pragma once
// The practitioner's backup settings in kairon.ini: section `backup`, key
// `budget_mb`, the most space all backups together may take, in megabytes
// (default 1024, that is 1 GB). A missing or unreadable value means the default.
#include <QString>

#include "store/Backup.h"

namespace zevavir {
class Messages;
}

namespace zevavir {

store::BackupPolicy readBackupPolicy(const QString& iniPath);

// The backup taken before an import or a restore, into the backup folder beside
// the tables, rotated with the practitioner's budget. The change goes ahead
// only when the report is ok(); its problems are the messages to show.
store::BackupReport backupBeforeChange(const QString& programFolder, const QString& reason);

// The backup of a normal shutdown, taken after the tables are closed; a
// failure is shown in a message (the earlier backups stay as they were).
void backupAtShutdown(const QString& programFolder, const QString& iniPath, Messages& messages);

}  // namespace zevavir
