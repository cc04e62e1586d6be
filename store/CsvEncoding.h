#pragma once
// The two encodings a client file may have: UTF-8 with a byte order mark
// (what spreadsheet programs in Japan recognise as UTF-8) and code page 932.
#include <QByteArray>
#include <QString>
#include <optional>

namespace zevavir::store {

enum class CsvEncoding { Utf8, Cp932 };

// "utf-8" / "cp932" as the command line spells them (also "utf8", "sjis",
// "shift_jis", "windows-31j", any case); nothing for an unknown name.
std::optional<CsvEncoding> encodingNamed(const QString& name);
QString encodingLabel(CsvEncoding encoding);  // "UTF-8" / "CP932"

struct DecodedText {
    QString text;
    CsvEncoding encoding = CsvEncoding::Utf8;
    QString error;   // Japanese; empty when the bytes were read
    int errorLine = 0;
};

// Reads a file's bytes. Without `forced`: a UTF-8 byte order mark means UTF-8;
// else bytes that are valid UTF-8 are UTF-8 (code page 932 text with Japanese
// in it practically never is); else a strict code page 932 reading. Nothing is
// ever read with replacement characters: bytes that fit neither are an error
// naming the first line that does not fit.
DecodedText decodeText(const QByteArray& bytes, std::optional<CsvEncoding> forced);

}  // namespace zevavir::store
