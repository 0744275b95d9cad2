/*
 * Supplies the current time through one interface, read either from the system or from a stored
 * moment that stands still until set() replaces it.
 */
#pragma once
#include <QDateTime>

// "Now", injected wherever a calculation reads the clock.
namespace vt {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    // Built on the first call and shared by all callers.
    static const SystemClock &instance() {
        static const SystemClock c;
        return c;
    }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime t) : m_t(std::move(t)) {}
    QDateTime now() const override { return m_t; }
    void set(QDateTime t) { m_t = std::move(t); }

private:
    QDateTime m_t;
};

} // namespace vt
