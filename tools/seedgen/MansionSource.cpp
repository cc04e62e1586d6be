#include "tools/seedgen/MansionSource.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "tools/seedgen/SeedError.h"

namespace zevavir::seedgen {

std::vector<MansionRow> readMansionFile(const QString& path) {
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly))
        throw SeedError(QStringLiteral("%1: 読めません。").arg(path));
    static const QRegularExpression form(QStringLiteral("^(\\d{4})/(\\d{2})/(\\d{2}),(\\d{1,2})$"));
    std::vector<MansionRow> rows;
    int lineNo = 0;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        ++lineNo;
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch m = form.match(line);
        if (!m.hasMatch())
            throw SeedError(name, lineNo, QStringLiteral("「yyyy/mm/dd,番号」の形ではありません: %1").arg(line));
        if (!QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid())
            throw SeedError(name, lineNo, QStringLiteral("ありえない日付です: %1").arg(line));
        const int runa = m.captured(4).toInt();
        if (runa < 1 || runa > 28 || runa == 20)
            throw SeedError(name, lineNo, QStringLiteral("宿の番号は 1 から 28（20 を除く）です: %1").arg(line));
        const QString date = line.left(10);
        if (!rows.empty() && date <= rows.back().date)
            throw SeedError(name, lineNo, QStringLiteral("日付が前の行より後になっていません: %1").arg(line));
        rows.push_back({date, runa});
    }
    return rows;
}

}  // namespace zevavir::seedgen
