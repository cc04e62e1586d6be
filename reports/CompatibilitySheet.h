#pragma once
// The compatibility sheet (相性診断表): two A4 landscape pages in the
// booklet's frame. The first sets both charts side by side (pillars, facts,
// the five phases as bars facing each other) with the mansion pair in brief;
// the second holds the readings: the mansion relation as each client sees the
// other, then every relation of the two day stems and day branches.
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "reports/ReportPage.h"

namespace zevavir {
struct ChartOverview;
struct Compatibility;
struct PhaseSideBySide;
struct OwnerSettings;
namespace store {
class CompatibilityTexts;
}
}  // namespace zevavir

namespace zevavir::reports {

// One relation of the day pillars with its reading, as the sheet and the
// window show it.
struct RelationReading {
    QString title;  // "日干（甲・己）：干合"
    QString text;
};
// The relations of the two day pillars in order: 干合, then the branch
// relations; the "none" reading when there is no relation at all.
QList<RelationReading> pillarReadings(const ChartOverview& a, const ChartOverview& b, const Compatibility& c,
                                      const store::CompatibilityTexts& texts);

// Heading and reading of the mansion relation as one side sees the other
// ("山田様から見た佐藤様：栄・近距離"); empty texts when there is no pair.
RelationReading mansionReading(const ChartOverview& seer, const ChartOverview& seen, const Compatibility& c,
                               bool seerIsA, const store::CompatibilityTexts& texts);

// How a reading under this key fits the sheet's box for it (the mansion
// readings' half-width boxes, the day-pillar readings' full-width ones).
struct ReadingBox {
    double widthMm, heightMm, pt;
};
ReadingBox readingBox(const QString& key1);

// What the five phases of the two give each other, for the readings page.
QString phaseNote(const PhaseSideBySide& phases);

class CompatibilitySheet {
public:
    static inline const QString kFactsPage = QStringLiteral("CompatibilityFacts");
    static inline const QString kReadingsPage = QStringLiteral("CompatibilityReadings");
    static constexpr int kPillarReadings = 3;  // 干合 and at most two branch relations (e.g. 冲 and 刑)

    CompatibilitySheet();
    ~CompatibilitySheet();

    // Writes every variable element of both pages.
    void fill(const ChartOverview& a, const ChartOverview& b, const Compatibility& c,
              const store::CompatibilityTexts& texts, const OwnerSettings& settings);

    ReportPage& facts() { return *facts_; }
    ReportPage& readings() { return *readings_; }
    std::array<const ReportPage*, 2> pages() const { return {facts_.get(), readings_.get()}; }

private:
    class FacingBars;
    std::unique_ptr<ReportPage> facts_, readings_;
    std::shared_ptr<FacingBars> bars_;
};

}  // namespace zevavir::reports
