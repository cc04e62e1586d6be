// Texts under one topic must each say something of their own: no two entries
// with the same Key1, and no two source passages of the mansion list, share
// more than 40 % of their character trigrams.
#include <QMap>
#include <gtest/gtest.h>
#include <iostream>

#include "ContentChecks.h"
#include "ContentSources.h"
#include "store/StoreError.h"

namespace zevavir::contenttest {
namespace {

constexpr double kMostShared = 0.40;

QString percent(double x) { return QString::number(x * 100, 'f', 1) + QStringLiteral(" %"); }

// Fails for every pair over the limit and prints the group's highest pair.
void checkGroup(const QString& group, const QVector<NamedText>& texts, Likeness* highest) {
    const QVector<Likeness> pairs = pairwiseOverlaps(texts);
    if (pairs.isEmpty()) return;
    for (const Likeness& p : pairs) {
        if (p.overlap <= kMostShared) break;  // highest first
        ADD_FAILURE() << group.toStdString() << ": " << p.a.toStdString() << " and " << p.b.toStdString()
                      << " share " << percent(p.overlap).toStdString() << " of their trigrams";
    }
    const Likeness& top = pairs.front();
    std::cout << "[overlap] " << group.toStdString() << ": highest " << percent(top.overlap).toStdString() << " ("
              << top.a.toStdString() << " / " << top.b.toStdString() << ")\n";
    if (top.overlap > highest->overlap) *highest = top;
}

TEST(TrigramOverlap, EntriesOfOneTopicAreDistinct) {
    Likeness highest;
    for (const char* folder : {"db", "db2"}) {
        QVector<TextRow> rows;
        try {
            rows = readSeedTexts(QString::fromLatin1(folder));
        } catch (const store::StoreError& e) {
            FAIL() << "seed " << folder << "/bunsyo.db: " << e.what();
        }
        QMap<QString, QVector<NamedText>> byKey1;
        for (const TextRow& row : rows)
            byKey1[row.key1].append({QStringLiteral("%1 %2").arg(row.key1, row.key2).trimmed(), row.memo});
        for (auto it = byKey1.cbegin(); it != byKey1.cend(); ++it)
            checkGroup(QStringLiteral("%1/%2").arg(QLatin1String(folder), it.key()), it.value(), &highest);
    }
    std::cout << "[overlap] highest of all texts: " << percent(highest.overlap).toStdString() << " ("
              << highest.a.toStdString() << " / " << highest.b.toStdString() << ")\n";
    EXPECT_GT(highest.overlap, 0.0);  // the texts were compared at all
}

TEST(TrigramOverlap, MansionSourcePassagesAreDistinct) {
    bool read = false;
    QVector<NamedText> passages;
    for (const QString& line : mansionListLines(&read)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() == 4 && !f[3].trimmed().isEmpty()) passages.append({QStringLiteral("%1 %2").arg(f[0], f[1]), f[3]});
    }
    ASSERT_TRUE(read) << "data/mansions/list.tsv cannot be read";
    EXPECT_EQ(passages.size(), 27);
    Likeness highest;
    checkGroup(QStringLiteral("mansion list passages"), passages, &highest);
}

}  // namespace
}  // namespace zevavir::contenttest
