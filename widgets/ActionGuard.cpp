#include "widgets/ActionGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

namespace zevavir {

ActionGuard::ActionGuard(QAbstractButton* button, std::function<void()> action)
    : QObject(button), button_(button), action_(std::move(action))
{
}

ActionGuard* ActionGuard::guard(QAbstractButton* button, std::function<void()> action)
{
    auto* g = new ActionGuard(button, std::move(action));
    connect(button, &QAbstractButton::clicked, g, [g] { g->run(); });
    return g;
}

bool ActionGuard::run()
{
    if (running_)
        return false;
    if (ended_.isValid() && ended_.elapsed() < QApplication::doubleClickInterval())
        return false;
    running_ = true;
    const bool wasEnabled = button_ && button_->isEnabled();
    if (button_)
        button_->setEnabled(false);
    struct Finish {
        ActionGuard* g;
        bool wasEnabled;
        ~Finish()
        {
            // Input that queued up while the action ran (a second click, keys
            // typed at a busy window) is thrown away, not replayed.
            g->discarding_ = true;
            qApp->installEventFilter(g);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            qApp->removeEventFilter(g);
            g->discarding_ = false;
            if (g->button_)
                g->button_->setEnabled(wasEnabled);
            g->running_ = false;
            g->ended_.start();
        }
    } finish{this, wasEnabled};
    action_();
    return true;
}

bool ActionGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (discarding_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::InputMethod:
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zevavir
