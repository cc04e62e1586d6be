#pragma once
// The chart window (命式表): the whole chart of the last completed diagnosis,
// shown beside the main window so that the register stays in view. Created
// once at start-up, hidden; every completed diagnosis refreshes and shows it.
#include <QWidget>
#include <array>

class QGridLayout;
class QLabel;
class QProgressBar;

namespace zevavir {

struct ProgramContext;
struct ChartOverview;

class TChartWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 480;

    explicit TChartWindow(ProgramContext& ctx, QWidget* parent = nullptr);

    // Refreshes from the chart record and shows the window beside the main
    // window (moving the main window aside when the screen has no room).
    void showChart();
    // Fills every element from `overview`.
    void setOverview(const ChartOverview& overview);

    // Each cell by its place, for the tests and screen readers alike
    // (object names "hour.stem", "luck3.pillar", "year0.god", ...).
    QLabel* cell(const QString& objectName) const;
    QProgressBar* phaseBar(int phase) const { return bars_.at(size_t(phase - 1)); }

private:
    QLabel* addCell(QGridLayout* grid, int row, int column, const QString& objectName,
                    const QString& accessibleName, const QString& style);
    void placeBesideMainWindow();

    ProgramContext& ctx_;
    QLabel* nameLine_ = nullptr;
    QLabel* timeLine_ = nullptr;
    QLabel* luckTitle_ = nullptr;
    QLabel* luckNote_ = nullptr;
    QLabel* yearsTitle_ = nullptr;
    QWidget* luckGrid_ = nullptr;
    std::array<QProgressBar*, 5> bars_{};
};

// Where the chart window goes beside the main window's frame `main` on a
// screen area `room`: right of it, else left of it, else both side by side
// with the main window moved by `mainShift`; on a screen too narrow for both,
// at the right edge.
struct ChartPlacement {
    QPoint chart;
    QPoint mainShift;
};
ChartPlacement placeBeside(const QRect& room, const QRect& main, const QSize& chart);

// The start-up step: creates the window hidden and fills context.showChart.
void createChartWindow(ProgramContext& context);

}  // namespace zevavir
