#pragma once
#include "widgets/buttons.h"

#include <QCoroTask>
#include <QPointer>
#include <functional>
#include <optional>

// A form's submit: the button turns busy while the call runs, a second submit
// meanwhile is ignored, and the answer is dropped when the form was closed
// before it came.
namespace vt {

class BusySubmit {
public:
    explicit BusySubmit(BusyButton *button = nullptr) : m_button(button) {}
    void setButton(BusyButton *button) { m_button = button; }
    bool isBusy() const { return m_busy; }

    // The call's answer; nothing while busy already or once `owner` is gone.
    // The helper belongs to `owner`, so it is not touched after owner died.
    template <class T>
    QCoro::Task<std::optional<T>> run(QObject *owner, std::function<QCoro::Task<T>()> call) {
        if (m_busy) co_return std::nullopt;
        setBusy(true);
        QPointer<QObject> alive(owner);
        T answer = co_await call();
        if (!alive) co_return std::nullopt;
        setBusy(false);
        co_return answer;
    }

private:
    void setBusy(bool b) {
        m_busy = b;
        if (m_button) m_button->setBusy(b);
    }
    BusyButton *m_button;
    bool m_busy = false;
};

} // namespace vt
