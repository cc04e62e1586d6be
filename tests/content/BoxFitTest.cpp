// Every text fits the box it prints in, at the box's font and size, laid out
// by the pages' own layout code: the appraisal texts of both seed tables and
// the running texts of the explanation and afterword pages. A cut text fails
// naming the entry; boxes filled under 60 % are listed, not failed.
#include <QFontInfo>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>

#include "ContentChecks.h"
#include "ContentSources.h"
#include "TextTopics.h"
#include "reports/Booklet.h"
#include "reports/PageTexts.h"
#include "reports/ReportFonts.h"
#include "reports/ReportPages.h"
#include "store/StoreError.h"

namespace zevavir::contenttest {
namespace {

constexpr double kSparseFill = 0.60;

struct Measured {
    QString entry, where;
    BoxFit fit;
};

// Prints the fill figures of one group of boxes: the lowest and highest fill
// and every box under kSparseFill.
void reportFill(const char* group, QVector<Measured> all) {
    if (all.isEmpty()) return;
    std::sort(all.begin(), all.end(), [](const Measured& a, const Measured& b) { return a.fit.fill() < b.fit.fill(); });
    const auto line = [](const Measured& m) {
        return QStringLiteral("%1 %2 of %3 lines (%4 %) — %5")
            .arg(m.entry).arg(m.fit.lines).arg(m.fit.capacity)
            .arg(qRound(m.fit.fill() * 100)).arg(m.where).toStdString();
    };
    std::cout << "[fill] " << group << ": " << all.size() << " texts\n"
              << "[fill]   lowest  " << line(all.front()) << "\n"
              << "[fill]   highest " << line(all.back()) << "\n";
    for (const Measured& m : all)
        if (m.fit.fill() < kSparseFill) std::cout << "[fill]   under 60 %: " << line(m) << "\n";
}

QString boxPlace(const QString& pageClass, const reports::TextBox& box) {
    return QStringLiteral("page %1 %2 %3, %4")
        .arg(bookletPageOf(pageClass)).arg(pageClass, box.name, describeBox(box));
}

class BoxFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A missing IPA font would silently measure in a fallback font.
        for (const QString& designed : {reports::kMincho, reports::kGothic}) {
            const QFontInfo info(reports::reportFont(designed, 10));
            ASSERT_EQ(info.family(), reports::substituteFamily(designed))
                << "font for " << designed.toStdString() << " is not installed";
        }
    }
    reports::ReportPages pages_;
};

TEST_F(BoxFitTest, AppraisalTextsFitTheirPageBoxes) {
    QVector<Measured> measured;
    for (const char* folder : {"db", "db2"}) {
        QVector<TextRow> rows;
        try {
            rows = readSeedTexts(QString::fromLatin1(folder));
        } catch (const store::StoreError& e) {
            FAIL() << "seed " << folder << "/bunsyo.db: " << e.what();
        }
        for (const TextRow& row : rows) {
            const TextTopic* topic = findTopic(QString::fromLatin1(folder), row.key1);
            if (!topic) continue;  // a stray key: the key check names it
            const reports::TextBox* box = pages_.page(topic->pageClass).findTextBox(topic->box);
            ASSERT_NE(box, nullptr) << topic->pageClass.toStdString() << " has no " << topic->box.toStdString();
            const QString entry = QStringLiteral("%1/%2 %3").arg(QLatin1String(folder), row.key1, row.key2).trimmed();
            const BoxFit fit = measureInBox(row.memo, *box);
            EXPECT_FALSE(fit.cut()) << entry.toStdString() << " (" << boxPlace(topic->pageClass, *box).toStdString()
                                    << ") is cut: needs " << fit.lines << " lines, " << fit.capacity << " fit";
            measured.append({entry, boxPlace(topic->pageClass, *box), fit});
        }
    }
    EXPECT_EQ(measured.size(), expectedKeys("db").size() + expectedKeys("db2").size());
    reportFill("appraisal texts", measured);
}

TEST_F(BoxFitTest, PageTextsFitTheirPageBoxes) {
    QVector<Measured> measured;
    QSet<QString> usedSources;
    for (const reports::BookletPage& page : reports::bookletPages()) {
        const QString pageClass = QString::fromLatin1(page.className);
        const QString stem = reports::pageTextFile(pageClass);
        if (stem.isEmpty()) continue;
        usedSources.insert(stem);
        bool read = false;
        const QStringList entries = reports::parsePageTexts(readUtf8(pageTextPath(stem), &read));
        EXPECT_TRUE(read) << "page " << page.number << ": " << pageTextPath(stem).toStdString() << " cannot be read";

        int boxes = 0;
        const reports::ReportPage& tmpl = pages_.page(pageClass);
        for (const auto* elements : {&tmpl.bandElements(), &tmpl.pageElements()}) {
            for (const reports::Element& element : *elements) {
                const auto* box = std::get_if<reports::TextBox>(&element);
                if (!box) continue;
                ++boxes;
                bool numbered = false;
                const int n = box->name.mid(QStringLiteral("QRRichText").size()).toInt(&numbered);
                const QString entry = QStringLiteral("%1.txt @ %2").arg(stem).arg(n);
                if (!box->name.startsWith(QStringLiteral("QRRichText")) || !numbered || n < 1
                    || n > entries.size() || entries[n - 1].trimmed().isEmpty()) {
                    ADD_FAILURE() << "page " << page.number << " box " << box->name.toStdString()
                                  << " has no text in " << stem.toStdString() << ".txt";
                    continue;
                }
                const BoxFit fit = measureInBox(entries[n - 1], *box);
                EXPECT_FALSE(fit.cut()) << entry.toStdString() << " (" << boxPlace(pageClass, *box).toStdString()
                                        << ") is cut: needs " << fit.lines << " lines, " << fit.capacity << " fit";
                measured.append({entry, boxPlace(pageClass, *box), fit});
            }
        }
        EXPECT_EQ(entries.size(), boxes) << stem.toStdString() << ".txt has " << entries.size()
                                         << " entries for the " << boxes << " text boxes of page " << page.number;
    }
    for (const QString& stem : pageTextStems())
        EXPECT_TRUE(usedSources.contains(stem)) << "data/pages/" << stem.toStdString() << ".txt belongs to no page";
    reportFill("explanation and afterword page texts", measured);
}

}  // namespace
}  // namespace zevavir::contenttest
