#include "screens/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    for (const QString* v : {&settings.title, &settings.tel, &settings.url, &settings.email})
        if (IniFile::hasControlCharacter(*v))
            return QStringLiteral("改行などの制御文字は設定に入れられません。1 行の文字で入力して下さい。");
    IniFile ini(path);
    if (!ini.load())
        return ini.tooLarge() ? settingsTooLargeMessage(path)
                              : QStringLiteral("設定ファイル %1 を読み込めません。").arg(QDir::toNativeSeparators(path));
    ini.setValue(kSection, QStringLiteral("title"), settings.title);
    ini.setValue(kSection, QStringLiteral("tel"), settings.tel);
    ini.setValue(kSection, QStringLiteral("url"), settings.url);
    ini.setValue(kSection, QStringLiteral("email"), settings.email);
    return ini.save();
}

bool settingsFileTooLarge(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > IniFile::kMaximumBytes;
}

QString settingsTooLargeMessage(const QString& path)
{
    return QStringLiteral("設定ファイル %1 が大きすぎる（%2 MB）ため読み込みませんでした。設定は空のまま使います。"
                          "設定ファイルは通常 1 KB ほどです。")
        .arg(QDir::toNativeSeparators(path))
        .arg(QFileInfo(path).size() / (1024.0 * 1024.0), 0, 'f', 1);
}

std::optional<QString> setAsideSettingsFile(const QString& path, const QDateTime& now, QString* error)
{
    const QString aside = path + u'.' + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFileInfo::exists(aside) || !QFile::rename(path, aside)) {
        if (error)
            *error = QStringLiteral("設定ファイル %1 を %2 という名前に変えられませんでした。")
                         .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside));
        return std::nullopt;
    }
    return aside;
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
        return ini.tooLarge() ? settingsTooLargeMessage(path)
                              : QStringLiteral("設定ファイル %1 を読み込めません。").arg(QDir::toNativeSeparators(path));
    ini.setValue(QStringLiteral("print"), QStringLiteral("chartsheet"), on ? QStringLiteral("1") : QStringLiteral("0"));
    return ini.save();
}

}  // namespace zevavir
