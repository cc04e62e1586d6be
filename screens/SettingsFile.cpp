#include "screens/SettingsFile.h"

#include <QDir>

#include "screens/IniFile.h"

namespace zevavir {

namespace {
const QString kSection = QStringLiteral("owner");
}

QString settingsFilePath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/zevavir/kairon.ini");
}

OwnerSettings readSettings(const QString& path)
{
    IniFile ini(path);
    OwnerSettings s;
    if (!ini.load())
        return s;
    s.title = ini.value(kSection, QStringLiteral("title"));
    s.tel = ini.value(kSection, QStringLiteral("tel"));
    s.url = ini.value(kSection, QStringLiteral("url"));
    s.email = ini.value(kSection, QStringLiteral("email"));
    return s;
}

std::optional<QString> writeSettings(const QString& path, const OwnerSettings& settings)
{
    IniFile ini(path);
    if (!ini.load())
        return QStringLiteral("設定ファイル %1 を読み込めません。").arg(QDir::toNativeSeparators(path));
    ini.setValue(kSection, QStringLiteral("title"), settings.title);
    ini.setValue(kSection, QStringLiteral("tel"), settings.tel);
    ini.setValue(kSection, QStringLiteral("url"), settings.url);
    ini.setValue(kSection, QStringLiteral("email"), settings.email);
    return ini.save();
}

bool readChartSheetInFullRun(const QString& path)
{
    IniFile ini(path);
    return ini.load() && ini.value(QStringLiteral("print"), QStringLiteral("chartsheet")) == QLatin1String("1");
}

std::optional<QString> writeChartSheetInFullRun(const QString& path, bool on)
{
    IniFile ini(path);
    if (!ini.load())
        return QStringLiteral("設定ファイル %1 を読み込めません。").arg(QDir::toNativeSeparators(path));
    ini.setValue(QStringLiteral("print"), QStringLiteral("chartsheet"), on ? QStringLiteral("1") : QStringLiteral("0"));
    return ini.save();
}

}  // namespace zevavir
