// The shipped compatibility readings (seed aisyo/bunsyo.db): exactly the
// fixed keys the program asks for, each text fitting its box on the
// compatibility sheet, and no two texts near-copies of each other.
#include <QSet>
#include <gtest/gtest.h>
#include <iostream>

#include "ContentChecks.h"
#include "ContentSources.h"
#include "reports/CompatibilitySheet.h"
#include "reports/TextFit.h"
#include "reports/ReportFonts.h"
#include "store/CompatibilityTexts.h"
#include "store/StoreError.h"
#include "store/TableFiles.h"

namespace zevavir::contenttest {
namespace {

QVector<TextRow> seedRows() {
    try {
        return readSeedTexts(store::compatibilityTextLocation().folder);
    } catch (const store::StoreError& e) {
        ADD_FAILURE() << "seed aisyo/bunsyo.db: " << e.what();
        return {};
    }
}

TEST(CompatibilityTexts, EveryFixedKeyExactlyOnceAndNoOther) {
    const QVector<TextRow> rows = seedRows();
    const QList<store::TextKey> keys = store::compatibilityTextKeys();
    EXPECT_EQ(keys.size(), 35);  // 命, 業, 胎, 8 relations × 3 distances, 干合, 6 branch readings, none
    QSet<store::TextKey> seen;
    for (const TextRow& r : rows) {
        const store::TextKey key{r.key1, r.key2};
        EXPECT_TRUE(keys.contains(key)) << "unasked key " << r.key1.toStdString() << " " << r.key2.toStdString();
        EXPECT_FALSE(seen.contains(key)) << "twice: " << r.key1.toStdString() << " " << r.key2.toStdString();
        EXPECT_FALSE(r.memo.trimmed().isEmpty()) << r.key2.toStdString();
        seen.insert(key);
    }
    for (const store::TextKey& k : keys)
        EXPECT_TRUE(seen.contains(k)) << "missing " << k.first.toStdString() << " " << k.second.toStdString();
}

TEST(CompatibilityTexts, EveryTextFitsItsSheetBox) {
    double lowest = 2, highest = 0;
    for (const TextRow& r : seedRows()) {
        const reports::ReadingBox box = reports::readingBox(r.key1);
        const reports::TextFit fit = reports::measureTextFit(r.memo, reports::kMincho, box.pt, box.widthMm, box.heightMm);
        const int capacity = reports::measureTextFit(QString(400, QChar(0x3042)), reports::kMincho, box.pt,
                                                     box.widthMm, box.heightMm).fittingLines;
        EXPECT_TRUE(fit.fits()) << r.key1.toStdString() << " " << r.key2.toStdString() << ": " << fit.fittingLines
                                << " of " << fit.lines << " lines fit";
        const double fill = double(fit.lines) / capacity;
        lowest = std::min(lowest, fill);
        highest = std::max(highest, fill);
        if (qEnvironmentVariableIsSet("ZV_FILL_ALL") || fill < 0.6)
            std::cout << "[fill] " << r.key1.toStdString() << " " << r.key2.toStdString() << " "
                      << fit.lines << " of " << capacity << " lines\n";
    }
    std::cout << "[fill] compatibility readings: lowest " << qRound(lowest * 100) << " %, highest "
              << qRound(highest * 100) << " %\n";
}

TEST(CompatibilityTexts, NoTwoReadingsAreNearCopies) {
    QVector<NamedText> texts;
    for (const TextRow& r : seedRows()) texts.append({r.key1 + QLatin1Char(' ') + r.key2, r.memo});
    const QVector<Likeness> pairs = pairwiseOverlaps(texts);
    ASSERT_FALSE(pairs.isEmpty());
    for (const Likeness& p : pairs) {
        if (p.overlap <= 0.40) break;  // highest first
        ADD_FAILURE() << p.a.toStdString() << " and " << p.b.toStdString() << " share " << p.overlap * 100
                      << " % of their trigrams";
    }
    std::cout << "[overlap] compatibility readings: highest " << pairs.front().overlap * 100 << " % ("
              << pairs.front().a.toStdString() << " / " << pairs.front().b.toStdString() << ")\n";
}

}  // namespace
}  // namespace zevavir::contenttest
