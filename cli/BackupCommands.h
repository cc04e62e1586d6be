#pragma once

namespace zevavir::cli {

// `zevavir backup [--to DIR] [--home DIR]`: copies every table that changed
// since its last backup into the backup folder (or DIR), then rotates.
int runBackup(int argc, char** argv);
// `zevavir restore FILE [--home DIR]`: puts a backup copy back in place of its
// table; refused while another program has the table open.
int runRestore(int argc, char** argv);
// `zevavir backups [--home DIR]`: lists the backups, newest first.
int runBackups(int argc, char** argv);

}  // namespace zevavir::cli
