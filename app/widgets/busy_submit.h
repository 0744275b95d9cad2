#pragma once
#include <QCoroTask>
#include <QPointer>
#include <functional>
#include <optional>

// A form's submit: the form is busy while any of its calls runs (its main
// button disabled, a ring in place of its text), and an answer that comes
// after the form was closed is dropped without touching it.
namespace vt {

class BusySubmit {
public:
    // `onBusy` is told each change of the busy state; the form renders it.
    explicit BusySubmit(std::function<void(bool)> onBusy) : m_onBusy(std::move(onBusy)) {}
    bool isBusy() const { return m_pending > 0; }

    // The answer of the call (a task already started), or nothing once
    // `owner` is gone. The helper belongs to `owner`, so it is not touched
    // after the owner died.
    template <class T>
    QCoro::Task<std::optional<T>> run(QObject *owner, QCoro::Task<T> call) {
        if (m_pending++ == 0) m_onBusy(true);
        QPointer<QObject> alive(owner);
        T answer = co_await std::move(call);
        if (!alive) co_return std::nullopt;
        if (--m_pending == 0) m_onBusy(false);
        co_return answer;
    }

private:
    std::function<void(bool)> m_onBusy;
    int m_pending = 0;
};

} // namespace vt
