#include "ContentChecks.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>

#include "reports/ReportPage.h"
#include "reports/TextFit.h"

namespace zevavir::contenttest {
namespace {

QString keyName(const QString& key1, const QString& key2) {
    return key2.isEmpty() ? QStringLiteral("(%1, \"\")").arg(key1) : QStringLiteral("(%1, %2)").arg(key1, key2);
}

QSet<quint64> trigrams(const QString& text) {
    QVector<uint> chars;
    for (uint c : text.toUcs4())
        if (!QChar::isSpace(c)) chars.append(c);
    QSet<quint64> set;
    for (qsizetype i = 0; i + 2 < chars.size(); ++i)
        set.insert((quint64(chars[i]) << 42) | (quint64(chars[i + 1]) << 21) | quint64(chars[i + 2]));
    return set;
}

}  // namespace

QStringList keyProblems(const QVector<TextRow>& rows, const QVector<KeyPair>& expected) {
    QMap<QPair<QString, QString>, QList<int>> positions;  // sorted for a stable report
    for (const TextRow& row : rows) positions[{row.key1, row.key2}].append(row.position);
    QSet<QPair<QString, QString>> asked;
    for (const KeyPair& k : expected) asked.insert({k.key1, k.key2});

    QStringList problems;
    for (const KeyPair& k : expected) {
        const QList<int> at = positions.value({k.key1, k.key2});
        if (at.isEmpty()) problems << QStringLiteral("missing %1").arg(keyName(k.key1, k.key2));
        else if (at.size() > 1) {
            QStringList where;
            for (int p : at) where << QString::number(p);
            problems << QStringLiteral("%1 present %2 times (rows %3)")
                            .arg(keyName(k.key1, k.key2)).arg(at.size()).arg(where.join(QStringLiteral(", ")));
        }
    }
    for (const TextRow& row : rows) {
        if (!asked.contains({row.key1, row.key2}))
            problems << QStringLiteral("row %1: %2 is not a key the booklet asks for")
                            .arg(row.position).arg(keyName(row.key1, row.key2));
        else if (row.memo.trimmed().isEmpty())
            problems << QStringLiteral("row %1: %2 has an empty text").arg(row.position).arg(keyName(row.key1, row.key2));
    }
    return problems;
}

double trigramOverlap(const QString& a, const QString& b) {
    const QSet<quint64> ta = trigrams(a), tb = trigrams(b);
    const qsizetype smaller = std::min(ta.size(), tb.size());
    if (smaller == 0) return 0;
    const QSet<quint64>& few = ta.size() <= tb.size() ? ta : tb;
    const QSet<quint64>& many = ta.size() <= tb.size() ? tb : ta;
    qsizetype shared = 0;
    for (quint64 t : few) shared += many.contains(t);
    return double(shared) / double(smaller);
}

QVector<Likeness> pairwiseOverlaps(const QVector<NamedText>& texts) {
    QVector<Likeness> pairs;
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            pairs.append({texts[i].name, texts[j].name, trigramOverlap(texts[i].text, texts[j].text)});
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Likeness& x, const Likeness& y) { return x.overlap > y.overlap; });
    return pairs;
}

BoxFit measureInBox(const QString& text, const reports::TextBox& box) {
    const double w = box.rect.width(), h = box.rect.height();
    const reports::TextFit fit = reports::measureTextFit(text, box.family, box.pt, w, h);
    // The box's room in lines: a column of empty lines longer than any box
    // fills it to the last whole line.
    const reports::TextFit room = reports::measureTextFit(QString(400, QLatin1Char('\n')), box.family, box.pt, w, h);
    return {fit.lines, room.fittingLines};
}

QString describeBox(const reports::TextBox& box) {
    return QStringLiteral("%1 × %2 mm, %3 %4 pt")
        .arg(box.rect.width()).arg(box.rect.height()).arg(box.family).arg(box.pt);
}

QStringList mansionNameSlips(const QString& text) {
    static const QString names = QStringLiteral("昴畢觜参井鬼柳星張翼軫角亢氐房心尾箕斗女虚危室壁奎婁胃");
    static const QString separators = QStringLiteral("・、，,／/ 　\t");
    const QChar slip(0x6C0F);  // 氏
    const auto neighbour = [&](qsizetype i, int step) -> QChar {
        for (i += step; i >= 0 && i < text.size(); i += step)
            if (!separators.contains(text[i])) return text[i];
        return QChar();
    };
    QStringList hits;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != slip) continue;
        const QChar before = neighbour(i, -1), after = neighbour(i, +1);
        const bool asName = (i + 1 < text.size() && text[i + 1] == QChar(0x5BBF))  // 宿
                            || (!before.isNull() && names.contains(before))
                            || (!after.isNull() && names.contains(after));
        if (asName) hits << text.mid(std::max<qsizetype>(0, i - 8), 17);
    }
    return hits;
}

}  // namespace zevavir::contenttest
