#pragma once
// A small INI profile file in code page 932: read a string by section and key,
// write one back, keeping every other line of the file byte for byte as it was
// (bytes code page 932 cannot decode included). Section and key names compare
// without regard to ASCII case, as profile files do.
#include <QString>
#include <QStringList>
#include <optional>

namespace zevavir {

class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    // A settings file is a few hundred bytes: one larger than this is not read.
    static constexpr qint64 kMaximumBytes = 1024 * 1024;

    // Reads the file; a missing file reads as empty. Answers false (and keeps
    // nothing) when the file exists but cannot be read or is over
    // kMaximumBytes (tooLarge() tells which).
    bool load();
    bool tooLarge() const { return tooLarge_; }
    // The value, or `fallback` when the section or key is missing.
    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    // Writes the whole file at once (never half a file), readable by the owner
    // alone. On failure answers the Japanese message; nothing when it was written.
    std::optional<QString> save() const;

    // The first character of text that code page 932 cannot hold (after the
    // JIS forms input methods type are mapped), or nothing.
    static std::optional<QString> unstorable(const QString& text);
    // True when text holds a line break or another control character: a value
    // is one line, and a pasted newline must never add lines or sections.
    static bool hasControlCharacter(const QString& text);

    QString path() const { return path_; }
    const QStringList& lines() const { return lines_; }

private:
    int sectionLine(const QString& section) const;  // -1 when missing
    int sectionEnd(int headerLine) const;           // line after the section's last line
    static bool keyOf(const QString& line, const QString& key, QString* value);

    QString path_;
    QStringList lines_;               // decoded, for finding sections and keys
    QList<QByteArray> raw_;           // each line's bytes with its line end, as read
    QList<bool> rewritten_;           // lines set here: written from lines_
    bool tooLarge_ = false;
};

}  // namespace zevavir
