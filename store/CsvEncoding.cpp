/*
 * Decides a client file's encoding and decodes it without replacement characters. decodeText tries
 * a forced encoding, then a byte order mark, then UTF-8, then code page 932. When decoding fails
 * it calls firstBadLine to find the first line that does not decode, so the message can point at
 * it.
 */
#include "store/CsvEncoding.h"

#include <QStringDecoder>

#include "store/Cp932.h"

namespace zevavir::store {

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

std::optional<QString> decodeUtf8Strict(const QByteArray& bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> decodeStrict(const QByteArray& bytes, CsvEncoding encoding) {
    return encoding == CsvEncoding::Utf8 ? decodeUtf8Strict(bytes) : cp932::decodeStrict(bytes);
}

// The first line (1-based) that does not decode. LF never occurs inside a
// character of either encoding, so lines can be tried one by one.
int firstBadLine(const QByteArray& bytes, CsvEncoding encoding) {
    int line = 1;
    qsizetype start = 0;
    // `<=` also tries the text after the last LF, even when it is empty. A CR stays at the end of
    // its line, which decodes as plain ASCII.
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        if (!decodeStrict(bytes.mid(start, end - start), encoding))
            return line;
        start = end + 1;
        ++line;
    }
    // 0 when every line decodes on its own even though the whole text did not.
    return 0;
}

}  // namespace

std::optional<CsvEncoding> encodingNamed(const QString& name) {
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("utf-8") || n == QLatin1String("utf8"))
        return CsvEncoding::Utf8;
    if (n == QLatin1String("cp932") || n == QLatin1String("windows-31j") || n == QLatin1String("sjis") ||
        n == QLatin1String("shift_jis") || n == QLatin1String("shift-jis"))
        return CsvEncoding::Cp932;
    return std::nullopt;
}

QString encodingLabel(CsvEncoding encoding) {
    return encoding == CsvEncoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("CP932");
}

DecodedText decodeText(const QByteArray& bytes, std::optional<CsvEncoding> forced) {
    DecodedText out;
    const bool bom = bytes.startsWith(kBom);
    const QByteArray body = bom ? bytes.mid(kBom.size()) : bytes;
    CsvEncoding encoding = CsvEncoding::Utf8;
    std::optional<QString> text;
    if (forced) {
        encoding = *forced;
        // Forced UTF-8 drops the byte order mark; forced code page 932 reads all the bytes, any
        // mark included.
        text = decodeStrict(encoding == CsvEncoding::Utf8 ? body : bytes, encoding);
    } else if (bom) {
        text = decodeUtf8Strict(body);
    } else if ((text = decodeUtf8Strict(bytes))) {
        encoding = CsvEncoding::Utf8;
    } else if ((text = cp932::decodeStrict(bytes))) {
        encoding = CsvEncoding::Cp932;
    } else {
        // When neither encoding fits, the line reported is the one code page 932 fails on.
        out.encoding = CsvEncoding::Cp932;
        out.errorLine = firstBadLine(bytes, CsvEncoding::Cp932);
        out.error = QStringLiteral("ファイルの文字コードが UTF-8 でも CP932（シフト JIS）でもありません。");
        return out;
    }
    out.encoding = encoding;
    if (!text) {
        out.errorLine = firstBadLine(encoding == CsvEncoding::Utf8 ? body : bytes, encoding);
        out.error = QStringLiteral("文字コード %1 として読めない文字があります。").arg(encodingLabel(encoding));
        return out;
    }
    out.text = *text;
    return out;
}

}  // namespace zevavir::store
