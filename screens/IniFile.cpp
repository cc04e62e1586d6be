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
    raw_.clear();
    rewritten_.clear();
    tooLarge_ = false;
    QFile f(path_);
    if (!f.exists())
        return true;
    if (f.size() > kMaximumBytes) {
        tooLarge_ = true;
        return false;
    }
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.read(kMaximumBytes + 1);
    if (bytes.size() > kMaximumBytes) {
        tooLarge_ = true;
        return false;
    }
    // Lines end at LF (0x0A is never the second byte of a code page 932
    // character); each keeps its own bytes and line end for saving.
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        const QByteArray raw = bytes.mid(start, end - start);
        QByteArray content = raw;
        while (content.endsWith('\n') || content.endsWith('\r'))
            content.chop(1);
        raw_.append(raw);
        lines_.append(store::cp932::decode(content));
        rewritten_.append(false);
        start = end;
    }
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
    auto insertLine = [this](int at, const QString& text) {
        lines_.insert(at, text);
        raw_.insert(at, QByteArray());
        rewritten_.insert(at, true);
    };
    int header = sectionLine(section);
    if (header < 0) {
        if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty())
            insertLine(lines_.size(), QString());
        insertLine(lines_.size(), QLatin1Char('[') + section + QLatin1Char(']'));
        insertLine(lines_.size(), line);
        return;
    }
    for (int i = header + 1; i < lines_.size() && !isSectionHeader(lines_[i]); ++i) {
        if (keyOf(lines_[i], key, nullptr)) {
            if (lines_[i] != line) {
                lines_[i] = line;
                rewritten_[i] = true;
            }
            return;
        }
    }
    insertLine(sectionEnd(header), line);
}

bool IniFile::hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029)
            return true;
    }
    return false;
}

std::optional<QString> IniFile::unstorable(const QString& text)
{
    return store::cp932::firstUnencodable(store::cp932::mapJisForms(text));
}

std::optional<QString> IniFile::save() const
{
    // Lines this file did not set go back exactly as they were read; only the
    // lines set here are encoded.
    QByteArray out;
    for (int i = 0; i < lines_.size(); ++i) {
        if (!rewritten_[i]) {
            out += raw_[i];
            if (!raw_[i].endsWith('\n') && i + 1 < lines_.size())
                out += "\r\n";  // the last line read had no line end and is no longer last
            continue;
        }
        for (const QChar c : lines_[i])
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                return QStringLiteral("設定ファイルの値に改行は入れられません。");
        const QString text = store::cp932::mapJisForms(lines_[i]);
        const auto bytes = store::cp932::encode(text);
        if (!bytes) {
            return QStringLiteral("設定ファイルに保存できない文字「%1」が含まれています。")
                .arg(store::cp932::firstUnencodable(text).value_or(QString()));
        }
        out += *bytes + "\r\n";
    }
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QSaveFile f(path_);
    const QByteArray* bytes = &out;
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        f.write(*bytes) != bytes->size() || !f.commit())
        return QStringLiteral("設定ファイル %1 に書き込めません。（%2）").arg(QDir::toNativeSeparators(path_), f.errorString());
    return std::nullopt;
}

}  // namespace zevavir
