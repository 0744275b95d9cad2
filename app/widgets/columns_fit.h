#pragma once
#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace vt {

// Lays a row's parts side by side while they fit `watched` (less `margins`)
// and one below the other when they do not. It follows the watched widget's
// resizes and the layout requests of the widget holding the row (add the row
// to its parent layout first); it goes with the row.
class ColumnsFit : public QObject {
public:
    ColumnsFit(QBoxLayout *row, QWidget *watched, int margins)
        : QObject(row), m_row(row), m_watched(watched), m_margins(margins) {
        watched->installEventFilter(this);
        if (QWidget *holder = row->parentWidget()) holder->installEventFilter(this);
        fit();
    }
    // The width the parts need side by side; the same in either direction.
    int sideBySideWidth() const {
        int need = m_margins;
        int shown = 0;
        for (int i = 0; i < m_row->count(); ++i) {
            QLayoutItem *it = m_row->itemAt(i);
            if (it->isEmpty()) continue;
            // A part that scrolls sideways when narrower may name the width it reads whole at.
            const int whole = it->widget() ? it->widget()->property("sideBySideWidth").toInt() : 0;
            need += std::max(it->minimumSize().width(), whole);
            ++shown;
        }
        return need + std::max(0, shown - 1) * m_row->spacing();
    }
    void fit() {
        const auto dir = m_watched->width() >= sideBySideWidth() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (m_row->direction() != dir) m_row->setDirection(dir);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show) fit();
        return QObject::eventFilter(o, e);
    }

public:
    // The viewport of the page scrolling `w`, or `w` itself when none does:
    // the width a row inside the page may take.
    static QWidget *pageOf(QWidget *w) {
        for (QWidget *p = w; p; p = p->parentWidget())
            if (auto *area = qobject_cast<QAbstractScrollArea *>(p)) return area->viewport();
        return w;
    }

private:
    QBoxLayout *m_row;
    QWidget *m_watched;
    int m_margins;
};

} // namespace vt
