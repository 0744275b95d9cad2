#pragma once
#include <QObject>
#include <QPointer>

// After every co_await a view checks that it is still there before touching
// itself:  auto alive = vt::guard(this); co_await ...; if (!alive) co_return;
namespace vt {

template <class T>
class ViewGuard {
public:
    explicit ViewGuard(T *view) : m_view(view) {}
    explicit operator bool() const { return !m_view.isNull(); }
    T *get() const { return m_view.data(); }
    T *operator->() const { return m_view.data(); }

private:
    QPointer<T> m_view;
};

template <class T>
ViewGuard<T> guard(T *view) {
    return ViewGuard<T>(view);
}

} // namespace vt
