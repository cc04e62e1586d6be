#include "tools/seedgen/TextSource.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

#include "store/FieldCheck.h"
#include "store/StoreError.h"
#include "store/TextTable.h"
#include "tools/seedgen/SeedError.h"

namespace zevavir::seedgen {

namespace {

bool isBlank(const QString& line) { return line.trimmed().isEmpty(); }
bool isComment(const QString& line) { return line.startsWith(u'#'); }

// Body lines up to the next header; '#' lines after the last text line belong
// between the entries, so they are comments, not body.
QString bodyText(QStringList lines) {
    while (!lines.isEmpty() && (isBlank(lines.back()) || isComment(lines.back())))
        lines.removeLast();
    while (!lines.isEmpty() && isBlank(lines.front()))
        lines.removeFirst();
    return lines.join(u'\n');
}

}  // namespace

std::vector<TextEntry> readTextFile(const QString& path) {
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly))
        throw SeedError(QStringLiteral("%1: 読めません。").arg(path));
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw SeedError(name, 1, QStringLiteral("UTF-8 ではない文字があります。"));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();

    const store::Schema schema = store::textSchema();
    const store::Field& key1Field = schema.fields[schema.indexOf(QStringLiteral("Key1"))];
    const store::Field& key2Field = schema.fields[schema.indexOf(QStringLiteral("key2"))];

    std::vector<TextEntry> entries;
    QStringList body;
    auto finish = [&] {
        if (!entries.empty())
            entries.back().memo = bodyText(body);
        body.clear();
    };
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const int lineNo = i + 1;
        if (line.startsWith(u'@')) {
            // "@ " + Key1 + (" " + key2): exactly one space after '@', keys
            // without spaces, nothing more.
            if (!line.startsWith(QStringLiteral("@ ")))
                throw SeedError(name, lineNo, QStringLiteral("見出し行は「@ 」（@ と半角スペース）で始めて下さい: %1").arg(line));
            const QStringList parts = line.mid(2).split(u' ');
            if (parts.size() > 2 || parts.contains(QString()))
                throw SeedError(name, lineNo, QStringLiteral("見出し行は「@ Key1」か「@ Key1 key2」の形にして下さい（余分な空白があります）: %1").arg(line));
            TextEntry entry;
            entry.key1 = parts.value(0);
            entry.key2 = parts.value(1);
            entry.file = name;
            entry.line = lineNo;
            try {
                if (store::checkedValue(key1Field, entry.key1).toString() != entry.key1 ||
                    store::checkedValue(key2Field, entry.key2).toString() != entry.key2)
                    throw SeedError(name, lineNo, QStringLiteral("キーに 〜 − ‖ ¢ £ ¬ の JIS の字形があります。CP932 の字形で書いて下さい: %1").arg(line));
            } catch (const store::StoreError& e) {
                throw SeedError(name, lineNo, e.message());
            }
            finish();
            entries.push_back(entry);
            continue;
        }
        if (entries.empty()) {
            if (isBlank(line) || isComment(line))
                continue;
            throw SeedError(name, lineNo, QStringLiteral("最初の見出し行「@ Key1 key2」より前に本文があります: %1").arg(line));
        }
        body << line;
    }
    finish();
    return entries;
}

std::vector<TextEntry> readTextFiles(QStringList paths) {
    std::sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        return QFileInfo(a).fileName() < QFileInfo(b).fileName();
    });
    std::vector<TextEntry> all;
    for (const QString& path : paths) {
        std::vector<TextEntry> entries = readTextFile(path);
        all.insert(all.end(), entries.begin(), entries.end());
    }
    return all;
}

}  // namespace zevavir::seedgen
