#pragma once
// The title window shown while the engine's objects are built: the title
// picture filling a borderless, centred, orange window with a thin border.
#include <QWidget>

class QLabel;

namespace zevavir {

class Ttitlefrm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPictureWidth = 796, kPictureHeight = 560, kBorder = 2;

    // Loads the picture from picturePath; pictureMissing() tells whether it failed.
    explicit Ttitlefrm(const QString& picturePath, QWidget* parent = nullptr);
    bool pictureMissing() const { return missing_; }

    QLabel* picture = nullptr;
    QLabel* urlLabel = nullptr;

    // Shows the window and paints it at once, before the caller goes on with
    // work that keeps the event loop from running.
    void showPainted();

private:
    bool missing_ = false;
};

// Keeps the title window up for at least the minimum time, counted from
// `startTicks`, while repainting it (a window left unpainted for two seconds
// looks hung).
void waitForTitleTime(Ttitlefrm& title, class TickSource& ticks, qint64 startTicks, qint64 minimumMs);

}  // namespace zevavir
