#include "screens/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "store/Cp932.h"

namespace zevavir {

namespace {

bool isSectionHeader(const QString& line, QString* name = nullptr)
{
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    if (name)
        *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

}  // namespace

bool IniFile::load()
{
    lines_.clear();
    QFile f(path_);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = store::cp932::decode(f.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines_ = text.split(QLatin1Char('\n'));
    if (!lines_.isEmpty() && lines_.last().isEmpty())
        lines_.removeLast();
    return true;
}

int IniFile::sectionLine(const QString& section) const
{
    for (int i = 0; i < lines_.size(); ++i) {
        QString name;
        if (isSectionHeader(lines_[i], &name) && name.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int IniFile::sectionEnd(int headerLine) const
{
    int end = headerLine + 1;
    int lastContent = headerLine;
    for (; end < lines_.size() && !isSectionHeader(lines_[end]); ++end) {
        if (!lines_[end].trimmed().isEmpty())
            lastContent = end;
    }
    return lastContent + 1;
}

bool IniFile::keyOf(const QString& line, const QString& key, QString* value)
{
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || line.trimmed().startsWith(QLatin1Char(';')))
        return false;
    if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return true;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const
{
    const int header = sectionLine(section);
    if (header < 0)
        return fallback;
    for (int i = header + 1; i < lines_.size() && !isSectionHeader(lines_[i]); ++i) {
        QString v;
        if (keyOf(lines_[i], key, &v))
            return v;
    }
    return fallback;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString line = key + QLatin1Char('=') + value;
    int header = sectionLine(section);
    if (header < 0) {
        if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty())
            lines_.append(QString());
        lines_.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines_.append(line);
        return;
    }
    for (int i = header + 1; i < lines_.size() && !isSectionHeader(lines_[i]); ++i) {
        if (keyOf(lines_[i], key, nullptr)) {
            lines_[i] = line;
            return;
        }
    }
    lines_.insert(sectionEnd(header), line);
}

std::optional<QString> IniFile::unstorable(const QString& text)
{
    return store::cp932::firstUnencodable(store::cp932::mapJisForms(text));
}

std::optional<QString> IniFile::save() const
{
    const QString text = store::cp932::mapJisForms(lines_.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
    const auto bytes = store::cp932::encode(text);
    if (!bytes) {
        return QStringLiteral("設定ファイルに保存できない文字「%1」が含まれています。")
            .arg(store::cp932::firstUnencodable(text).value_or(QString()));
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly) || f.write(*bytes) != bytes->size() || !f.commit())
        return QStringLiteral("設定ファイル %1 に書き込めません。（%2）").arg(QDir::toNativeSeparators(path_), f.errorString());
    return std::nullopt;
}

}  // namespace zevavir
