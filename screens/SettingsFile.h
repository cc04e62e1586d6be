#pragma once
// kairon.ini: the practitioner's details in section `owner` (title, tel, url,
// email), code page 932 text in the user's configuration folder
// ($XDG_CONFIG_HOME/zevavir, by default ~/.config/zevavir).
#include <QString>
#include <optional>

#include "app/OwnerSettings.h"

namespace zevavir {

QString settingsFilePath();

// Missing file, section or keys read as empty values.
OwnerSettings readSettings(const QString& path);
// Writes the four keys in the order title, tel, url, email, keeping the rest
// of the file. Answers the Japanese message of a failure, nothing on success.
std::optional<QString> writeSettings(const QString& path, const OwnerSettings& settings);

// Section `print`, key `chartsheet`: "1" appends the chart sheet to the print
// screen's full run. Missing or anything else reads as off.
bool readChartSheetInFullRun(const QString& path);
std::optional<QString> writeChartSheetInFullRun(const QString& path, bool on);

}  // namespace zevavir
