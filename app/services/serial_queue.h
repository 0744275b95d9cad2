#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <coroutine>
#include <deque>

// Runs asynchronous sections one after another, in the order they asked:
//
//     auto turn = co_await queue.enter();
//     ... read, change and write; may co_await ...
//   // leaving the scope hands the turn to the next waiter
//
// The next waiter resumes from the event loop, never inside the previous
// section's stack. Waiters of a queue destroyed before their turn never resume.
namespace vt {

class SerialQueue {
public:
    class Turn {
    public:
        explicit Turn(SerialQueue *q) : m_q(q) {}
        Turn(Turn &&o) noexcept : m_q(o.m_q) { o.m_q = nullptr; }
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;
        Turn &operator=(Turn &&) = delete;
        ~Turn() {
            if (m_q) m_q->leave();
        }

    private:
        SerialQueue *m_q;
    };

    struct Awaiter {
        SerialQueue *q;
        bool await_ready() {
            if (q->m_busy) return false;
            q->m_busy = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> h) { q->m_waiters.push_back(h); }
        Turn await_resume() { return Turn(q); }
    };

    SerialQueue() : m_context(new QObject) {}
    ~SerialQueue() { delete m_context; }
    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    Awaiter enter() { return Awaiter{this}; }
    bool busy() const { return m_busy; }
    int waiting() const { return static_cast<int>(m_waiters.size()); }

private:
    void leave() {
        if (m_waiters.empty()) {
            m_busy = false;
            return;
        }
        // The turn passes straight to the next waiter; m_busy stays set.
        const std::coroutine_handle<> next = m_waiters.front();
        m_waiters.pop_front();
        QTimer::singleShot(0, m_context, [next] { next.resume(); });
    }

    bool m_busy = false;
    std::deque<std::coroutine_handle<>> m_waiters;
    QObject *m_context; // timers die with the queue
};

} // namespace vt
