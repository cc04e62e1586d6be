#pragma once
// "Today" and the millisecond tick counter come through these two interfaces,
// so tests fix the date and drive the title window's minimum time without
// waiting for real seconds.
#include <QDate>
#include <QElapsedTimer>

namespace zevavir {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

// Monotonic milliseconds; only differences between two readings mean anything.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual qint64 ticks() = 0;
};

class MonotonicTicks : public TickSource {
public:
    MonotonicTicks() { timer_.start(); }
    qint64 ticks() override { return timer_.elapsed(); }

private:
    QElapsedTimer timer_;
};

}  // namespace zevavir
