#pragma once
// Where the program reads its own files and where it keeps the practitioner's.
//
// Two layouts:
// - portable (the build folder, or --home DIR): one folder holds both, the
//   calendar files, bmp/, BTN/ and seed/ beside the tables jinmei/, db/, db2/
//   and runa/;
// - installed: read-only data in ../share/zevavir beside the executable
//   (/usr/bin -> /usr/share/zevavir), the tables in $XDG_DATA_HOME/zevavir.
// The installed layout is told by that data folder alone, never by whether the
// executable's folder can be written: as root every folder can.
#include <QString>

namespace zevavir {

struct ProgramFolders {
    QString program;   // calendar files, pictures, button art, seed tables (only read)
    QString userData;  // the four tables; created at start-up, never replaced
    bool installed = false;
};

// homeOption: the folder given with --home (empty when none was given).
ProgramFolders findProgramFolders(const QString& executableFolder, const QString& homeOption = {});

// $XDG_DATA_HOME/zevavir, by default ~/.local/share/zevavir.
QString userDataFolder();

}  // namespace zevavir
