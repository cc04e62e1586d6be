#include "store/ClientExport.h"

#include <QLocale>
#include <QSaveFile>

#include "store/Cp932.h"
#include "store/Csv.h"
#include "store/StoreError.h"
#include "store/Table.h"

namespace zevavir::store {

QString csvText(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return QString();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

int exportClients(const Table& register_, const QString& path, CsvEncoding encoding) {
    const Schema& schema = register_.schema();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw StoreError(QStringLiteral("ファイル「%1」に書き込めません（%2）。").arg(path, file.errorString()));

    QByteArray chunk;
    auto flush = [&](bool force) {
        if (!force && chunk.size() < (1 << 20))
            return;
        if (file.write(chunk) != chunk.size())
            throw StoreError(QStringLiteral("ファイル「%1」に書き込めません（%2）。").arg(path, file.errorString()));
        chunk.clear();
    };
    const int noField = schema.indexOf(QStringLiteral("No"));
    auto put = [&](const QStringList& fields) {
        QString line;
        csv::appendRecord(line, fields);
        if (encoding == CsvEncoding::Utf8) {
            chunk += line.toUtf8();
        } else {
            // A memo may hold the JIS forms an input method types (〜 −); they
            // go out as the code page 932 forms, as a text field stores them.
            const std::optional<QByteArray> bytes = cp932::encode(cp932::mapJisForms(line));
            if (!bytes) {
                // Text fields hold only what code page 932 can; a memo can hold more.
                for (int i = 0; i < fields.size(); ++i) {
                    if (const auto bad = cp932::firstUnencodable(cp932::mapJisForms(fields[i]))) {
                        const QString code = QString::number(bad->toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
                        throw StoreError(QStringLiteral("No %1 の「%2」に CP932 で書けない文字「%3」（U+%4）があるため、"
                                                        "書き出しませんでした。UTF-8 で書き出して下さい。")
                                             .arg(noField >= 0 ? fields.value(noField) : QString(), schema.fields[i].name, *bad, code));
                    }
                }
                throw StoreError(QStringLiteral("CP932 で書けない文字があるため、書き出しませんでした。"));
            }
            chunk += *bytes;
        }
        flush(false);
    };

    if (encoding == CsvEncoding::Utf8)
        chunk += QByteArray("\xEF\xBB\xBF");
    QStringList header;
    for (const Field& f : schema.fields)
        header << f.name;
    put(header);

    int count = 0;
    QStringList fields;
    register_.forEachRow([&](const QVector<QVariant>& values) {
        fields.clear();
        for (const QVariant& v : values)
            fields << csvText(v);
        put(fields);
        ++count;
    });
    flush(true);
    if (!file.commit())
        throw StoreError(QStringLiteral("ファイル「%1」に書き込めません（%2）。").arg(path, file.errorString()));
    return count;
}

}  // namespace zevavir::store
