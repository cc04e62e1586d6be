/*
 * Turns a value into what a field stores, or refuses it with a Japanese StoreError message.
 * checkedValue switches on the field type. Integers are parsed and range-checked, text is mapped
 * from its JIS forms, encoded to code page 932 and measured in bytes, and memos pass as text. The
 * field's own check then runs on the converted value. blankValue gives a field's empty value, and
 * unfitCharacters reports control characters and broken surrogates.
 */
#include "store/FieldCheck.h"

#include "store/Cp932.h"
#include "store/StoreError.h"

namespace zevavir::store {

namespace {

bool isBlank(const QVariant& v) {
    // Whitespace-only text counts as blank, so a blank integer cell becomes 0.
    return v.isNull() || !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

// A null QString binds as SQL NULL; blank text is stored as the empty string.
QString textOf(const QVariant& v) {
    QString s = v.toString();
    // A null string would bind as NULL, so it is turned into an empty one.
    if (s.isNull())
        s = QStringLiteral("");
    return s;
}

QString refused(const Field& field, const QString& why) {
    return QStringLiteral("「%1」%2 この内容は登録しませんでした。").arg(field.name, why);
}

qlonglong toInteger(const Field& field, const QVariant& value) {
    if (isBlank(value))
        return 0;
    bool ok = false;
    qlonglong n = 0;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // A double is accepted only when it is whole: 3.0 gives 3 and 3.5 is refused. Text goes
        // through toLongLong, so " 12 " gives 12 and "12.0" is refused.
        ok = d == static_cast<double>(static_cast<qlonglong>(d));
        n = static_cast<qlonglong>(d);
        break;
    }
    default:
        n = value.toString().trimmed().toLongLong(&ok);
    }
    if (!ok)
        throw StoreError(refused(field, QStringLiteral("には整数を入力して下さい（「%1」は整数ではありません）。")
                                            .arg(value.toString())));
    return n;
}

}  // namespace

QString unfitCharacters(const QString& text, bool multiLine) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid surrogate pair is skipped as one character.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return QStringLiteral("に壊れた文字（対になっていないサロゲート U+%1）が含まれています。")
                .arg(QString::number(c.unicode(), 16).toUpper());
        const char16_t u = c.unicode();
        // Multi-line fields allow LF, CR and tab; single-line fields refuse LF and CR with their
        // own message.
        if (multiLine && (u == u'\n' || u == u'\r' || u == u'\t'))
            continue;
        // Refuses C0 controls, DEL, the C1 range and the line and paragraph separators. Example:
        // U+0007 is reported as "U+0007", padded to four hex digits.
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029) {
            if (u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029)
                return QStringLiteral("は一行の項目なので、改行は入れられません。");
            return QStringLiteral("に制御文字（U+%1）が含まれています。")
                .arg(QString::number(u, 16).toUpper().rightJustified(4, u'0'));
        }
    }
    return {};
}

QVariant blankValue(const Field& field) {
    switch (field.type) {
    // The AutoInc field's blank is an invalid QVariant, so the field gets no value here.
    case FieldType::AutoInc: return {};
    case FieldType::SmallInt:
    case FieldType::Integer: return qlonglong(0);
    case FieldType::Float: return 0.0;
    case FieldType::Text:
    case FieldType::Memo: return QStringLiteral("");
    }
    return {};
}

QVariant checkedValue(const Field& field, const QVariant& value) {
    QVariant out;
    switch (field.type) {
    case FieldType::AutoInc:
        // The AutoInc value passes unchanged; the import checks No separately with fileNumber.
        return value;
    case FieldType::SmallInt: {
        const qlonglong n = toInteger(field, value);
        if (n < -32768 || n > 32767)
            throw StoreError(refused(field, QStringLiteral("には -32768 から 32767 までの整数を入力して下さい。")));
        out = n;
        break;
    }
    case FieldType::Integer:
        out = toInteger(field, value);
        break;
    case FieldType::Float: {
        if (isBlank(value)) {
            out = 0.0;
            break;
        }
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            throw StoreError(refused(field, QStringLiteral("には数値を入力して下さい（「%1」は数値ではありません）。")
                                                .arg(value.toString())));
        out = d;
        break;
    }
    case FieldType::Text: {
        // The JIS forms are mapped before encoding, and the mapped text is what gets stored.
        const QString text = cp932::mapJisForms(textOf(value));
        const std::optional<QByteArray> bytes = cp932::encode(text);
        if (!bytes) {
            const QString bad = cp932::firstUnencodable(text).value_or(QString());
            const QString code = bad.isEmpty() ? QString() : QString::number(bad.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
            throw StoreError(refused(field, QStringLiteral("に使えない文字「%1」（U+%2）が含まれています。").arg(bad, code)));
        }
        // The size counts code page 932 bytes. Example: size 20 takes 10 full-width characters; 11
        // make 22 bytes and are refused.
        if (bytes->size() > field.size)
            throw StoreError(refused(field, QStringLiteral("に入力できるのは %1 バイト（全角 %2 文字）までです。入力された内容は %3 バイトあります。")
                                                .arg(field.size)
                                                .arg(field.size / 2)
                                                .arg(bytes->size())));
        out = text;
        break;
    }
    case FieldType::Memo:
        // Memo text is neither encoded nor measured here.
        out = textOf(value);
        break;
    }
    // The field's own check sees the converted value, and its non-empty reason is thrown as it
    // stands, without the refused wording.
    if (field.check) {
        const QString why = field.check(out);
        if (!why.isEmpty())
            throw StoreError(why);
    }
    return out;
}

}  // namespace zevavir::store
