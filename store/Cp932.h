#pragma once
// Code page 932 at the edge of the table layer: text field sizes count its
// bytes, and what it cannot hold is refused rather than changed.
#include <QByteArray>
#include <QString>
#include <optional>

namespace zevavir::store::cp932 {

// Input methods on Linux type 〜 − ‖ ¢ £ ¬ in their JIS form; the user means
// the code page 932 characters ～ － ∥ ￠ ￡ ￢.
QString mapJisForms(const QString& text);

// The text in code page 932, or nothing when a character cannot be held.
std::optional<QByteArray> encode(const QString& text);

// The first character (a whole surrogate pair) code page 932 cannot hold, or
// nothing when the whole text can be encoded.
std::optional<QString> firstUnencodable(const QString& text);

QString decode(const QByteArray& bytes);

// The bytes read as code page 932, or nothing when they are not code page 932
// text (a byte sequence it does not define).
std::optional<QString> decodeStrict(const QByteArray& bytes);

}  // namespace zevavir::store::cp932
