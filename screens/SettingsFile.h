#pragma once
// kairon.ini: the practitioner's details in section `owner` (title, tel, url,
// email), code page 932 text in the user's configuration folder
// ($XDG_CONFIG_HOME/zevavir, by default ~/.config/zevavir).
#include <QDateTime>
#include <QString>
#include <optional>

#include "app/OwnerSettings.h"

namespace zevavir {

QString settingsFilePath();

// Missing file, section or keys read as empty values; so does a file over
// IniFile::kMaximumBytes, which is not read at all.
OwnerSettings readSettings(const QString& path);
// Writes the four keys in the order title, tel, url, email, keeping the rest
// of the file byte for byte. A value with a line break or another control
// character is refused. Answers the Japanese message of a failure, nothing on
// success.
std::optional<QString> writeSettings(const QString& path, const OwnerSettings& settings);

// A settings file too large to be read (and so never rewritten in place).
bool settingsFileTooLarge(const QString& path);
QString settingsTooLargeMessage(const QString& path);
// Renames the file to "<name>.<yyyyMMdd-HHmmss>" beside it, so a new one can
// be written. Answers the new path, or nothing with *error set.
std::optional<QString> setAsideSettingsFile(const QString& path, const QDateTime& now, QString* error);

// Section `print`, key `chartsheet`: "1" appends the chart sheet to the print
// screen's full run. Missing or anything else reads as off.
bool readChartSheetInFullRun(const QString& path);
std::optional<QString> writeChartSheetInFullRun(const QString& path, bool on);

}  // namespace zevavir
