#include "reports/PageTexts.h"

#include <QFile>
#include <QHash>

namespace zevavir::reports {
namespace {

bool isComment(const QString& line) { return line.startsWith(QLatin1Char('#')); }

void closeEntry(QStringList& entries, int number, QStringList body) {
    // Trailing blank and comment lines belong between entries, not to the text.
    while (!body.isEmpty() && (body.last().trimmed().isEmpty() || isComment(body.last()))) body.removeLast();
    while (!body.isEmpty() && body.first().trimmed().isEmpty()) body.removeFirst();
    if (number < 1) return;
    while (entries.size() < number) entries << QString();
    entries[number - 1] = body.join(QLatin1Char('\n'));
}

}  // namespace

QStringList parsePageTexts(const QString& content) {
    QStringList entries;
    int number = 0;
    QStringList body;
    QString text = content;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("@ "))) {
            closeEntry(entries, number, body);
            body.clear();
            bool ok = false;
            number = line.mid(2).trimmed().toInt(&ok);
            if (!ok) number = 0;
            continue;
        }
        if (number == 0) continue;  // comments before the first entry
        body << line;
    }
    closeEntry(entries, number, body);
    return entries;
}

QString pageTextFile(const QString& className) {
    // Named after the template's module: TQRttl2frm -> QRttl2, TQRttlfrm9 -> QRttl9.
    static const QHash<QString, QString> files{
        {QStringLiteral("TQRttl01"), QStringLiteral("QRttl01")},
        {QStringLiteral("TQRttl2frm"), QStringLiteral("QRttl2")},
        {QStringLiteral("TQRttl3frm"), QStringLiteral("QRttl3")},
        {QStringLiteral("TQRttl5frm"), QStringLiteral("QRttl5")},
        {QStringLiteral("TQRttl6frm"), QStringLiteral("QRttl6")},
        {QStringLiteral("TQRttl7frm"), QStringLiteral("QRttl7")},
        {QStringLiteral("TQRttl8frm"), QStringLiteral("QRttl8")},
        {QStringLiteral("TQRttlfrm9"), QStringLiteral("QRttl9")},
        {QStringLiteral("TQRttl10frm"), QStringLiteral("QRttl10")},
        {QStringLiteral("TQRttl11frm"), QStringLiteral("QRttl11")},
        {QStringLiteral("TQRttl12frm"), QStringLiteral("QRttl12")},
        {QStringLiteral("TQRttl13frm"), QStringLiteral("QRttl13")},
        {QStringLiteral("TQRttl14frm"), QStringLiteral("QRttl14")},
        {QStringLiteral("TQRkansyuufrm"), QStringLiteral("QRkansyu")},
    };
    return files.value(className);
}

QString pageText(const QString& className, int box) {
    static QHash<QString, QStringList> cache;
    auto found = cache.find(className);
    if (found == cache.end()) {
        QFile file(QStringLiteral(":/pages/%1.txt").arg(pageTextFile(className)));
        QStringList entries;
        if (file.open(QIODevice::ReadOnly)) entries = parsePageTexts(QString::fromUtf8(file.readAll()));
        found = cache.insert(className, entries);
    }
    return box >= 1 && box <= found->size() ? found->at(box - 1) : QString();
}

}  // namespace zevavir::reports
