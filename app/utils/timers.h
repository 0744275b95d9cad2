#pragma once
#include <QObject>
#include <memory>

// The waits a view or service runs on (a play step, a debounce), made through
// `Timers` so that tests fire them by hand instead of waiting real seconds.
namespace vt {

class Timer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // (Re)starts the period; a single-shot timer stops when it fires.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;

signals:
    void timeout();
};

class Timers {
public:
    virtual ~Timers() = default;
    // A stopped timer of `intervalMs`.
    virtual std::unique_ptr<Timer> make(int intervalMs, bool singleShot = false) const = 0;
    // QTimers: the program's.
    static const Timers &real();
};

} // namespace vt
