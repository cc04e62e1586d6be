#pragma once
// The chart sheet (命式表): one A4 landscape page in the booklet's frame with
// the client pages' header, holding the whole chart of the last diagnosis:
// the four pillars, the five phases as bars, pattern, class, mansion, void
// branches, the luck pillars with the current decade shaded and the coming
// yearly pillars. Not one of the 24 booklet pages; the print screen prints it
// on its own or after a full run, the command line into a PDF of its own.
#include <QString>
#include <QStringList>

#include "reports/ReportPage.h"

namespace zevavir {
struct ChartOverview;
struct OwnerSettings;
struct ProgramContext;
}  // namespace zevavir

namespace zevavir::reports {

class ReportPages;

class ChartSheet : public ReportPage {
public:
    static inline const QString kClassName = QStringLiteral("ChartSheet");
    ChartSheet();

    // Writes every variable element; nothing of an earlier client stays.
    // `kanlbl` and `silbl` are the pillar lines the main window shows.
    void fill(const ChartOverview& overview, const QString& kanlbl, const QString& silbl,
              const OwnerSettings& settings);

private:
    class PhaseBars;
    class DecadeShade;
    std::shared_ptr<PhaseBars> bars_;
    std::shared_ptr<DecadeShade> shade_;
};

// Thrown when there is no completed diagnosis to print from.
class NoChartError : public std::runtime_error {
public:
    NoChartError() : std::runtime_error("no completed diagnosis") {}
    static QString message() { return QStringLiteral("命式表を印刷するには、先に診断を実行して下さい。"); }
};

// The chart sheet of `pages` filled from the last diagnosis of `context`
// (the yearly pillars from its print year). Throws NoChartError.
ReportPage& prepareChartSheet(ReportPages& pages, const ProgramContext& context);

// Every text element of `page` that does not fit its box: a label wider or
// taller than its cell (or running off the band), a text box with lines cut.
// Measured by the layout the pages print with.
QStringList unfittedElements(const ReportPage& page);

}  // namespace zevavir::reports
