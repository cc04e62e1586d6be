#include "store/Cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "store/StoreError.h"

namespace zevavir::store::cp932 {

namespace {

// Qt's ICU-backed converter by this name is the Microsoft variant (～ － ① 髙
// encode) and is strict: anything it cannot hold sets the error flag.
constexpr const char* kName = "windows-31j";

void requireConverter(const QStringEncoder& encoder) {
    if (!encoder.isValid())
        throw StoreError(QStringLiteral("文字コード（CP932）の変換が使えません。Qt を ICU 付きで導入して下さい。"));
}

// Opening the converter by name costs more than converting a field, and an
// import checks millions of fields: one stateless converter per thread serves
// them all. Its error flag cannot be cleared (resetting an ICU converter's
// state releases the converter), so after a refusal a fresh one is opened.
QStringEncoder& sharedEncoder() {
    thread_local std::optional<QStringEncoder> encoder;
    if (!encoder || encoder->hasError()) {
        encoder.emplace(kName, QStringConverter::Flag::Stateless);
        requireConverter(*encoder);
    }
    return *encoder;
}

}  // namespace

QString mapJisForms(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        switch (c.unicode()) {
        case 0x301C: c = QChar(0xFF5E); break;  // 〜 -> ～
        case 0x2212: c = QChar(0xFF0D); break;  // − -> －
        case 0x2016: c = QChar(0x2225); break;  // ‖ -> ∥
        case 0x00A2: c = QChar(0xFFE0); break;  // ¢ -> ￠
        case 0x00A3: c = QChar(0xFFE1); break;  // £ -> ￡
        case 0x00AC: c = QChar(0xFFE2); break;  // ¬ -> ￢
        default: break;
        }
    }
    return out;
}

std::optional<QByteArray> encode(const QString& text) {
    // ASCII is the same bytes in code page 932; most codes, dates and numbers
    // need no converter at all.
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return text.toLatin1();
    QStringEncoder& encoder = sharedEncoder();
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

std::optional<QString> firstUnencodable(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString piece = text.mid(i, len);
        QStringEncoder encoder(kName);
        requireConverter(encoder);
        const QByteArray bytes = encoder.encode(piece);  // the conversion runs when the result is taken
        (void)bytes;
        if (encoder.hasError())
            return piece;
        i += len - 1;
    }
    return std::nullopt;
}

QString decode(const QByteArray& bytes) {
    QStringDecoder decoder(kName);
    return decoder.decode(bytes);
}

std::optional<QString> decodeStrict(const QByteArray& bytes) {
    QStringDecoder decoder(kName);
    if (!decoder.isValid())
        throw StoreError(QStringLiteral("文字コード（CP932）の変換が使えません。Qt を ICU 付きで導入して下さい。"));
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

}  // namespace zevavir::store::cp932
