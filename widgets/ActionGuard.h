#pragma once
// One press, one action. An action button's press that arrives while its
// action runs, or within the double-click interval after it ended, is dropped:
// a double-click on 削除 deletes one client, not two. The button is disabled
// while the action runs, and mouse and key input queued meanwhile is discarded
// before it is enabled again.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;

namespace zevavir {

class ActionGuard : public QObject {
    Q_OBJECT
public:
    // Connects the button's clicked() to the action through a guard that
    // lives as long as the button.
    static ActionGuard* guard(QAbstractButton* button, std::function<void()> action);

    // Runs the action unless a run is under way or has just ended; answers
    // whether it ran.
    bool run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ActionGuard(QAbstractButton* button, std::function<void()> action);

    QPointer<QAbstractButton> button_;
    std::function<void()> action_;
    bool running_ = false;
    bool discarding_ = false;
    QElapsedTimer ended_;
};

}  // namespace zevavir
