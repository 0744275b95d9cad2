/*
 * Paints a rounded fill and border under a widget through an event filter owned by that widget.
 * setBackdrop reserves room as contents margins, then either updates the filter already attached,
 * found by its object name, or installs a new one, so repeated calls keep one painter per widget.
 * The filter draws on a paint event and then lets the event through.
 */
#include "widgets/rounded_backdrop.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace vt {

namespace {

class BackdropPainter : public QObject {
public:
    BackdropPainter(const Backdrop &b, QObject *parent) : QObject(parent), m_b(b) { setObjectName(kName); }
    static constexpr const char *kName = "vtBackdrop";
    void set(const Backdrop &b) { m_b = b; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Paint) {
            auto *w = static_cast<QWidget *>(o);
            QPainter p(w);
            p.setRenderHint(QPainter::Antialiasing);
            const bool bordered = m_b.border.isValid() && m_b.borderWidth > 0;
            // The pen straddles its outline, so a border of 2 is pulled in by 1 to stay inside the
            // widget.
            const double inset = bordered ? m_b.borderWidth / 2 : 0;
            const QRectF r = QRectF(w->rect()).adjusted(inset, inset, -inset, -inset);
            const double radius = std::min(m_b.radius, std::min(r.width(), r.height()) / 2);
            p.setPen(bordered ? QPen(m_b.border, m_b.borderWidth) : QPen(Qt::NoPen));
            p.setBrush(m_b.fill);
            p.drawRoundedRect(r, radius, radius);
        }
        return false; // the widget paints its own contents on top
    }

private:
    Backdrop m_b;
};

} // namespace

void setBackdrop(QWidget *w, const Backdrop &b) {
    // Margins are whole pixels, so a border of 1.5 reserves 2.
    const int bw = b.border.isValid() ? int(std::ceil(b.borderWidth)) : 0;
    w->setContentsMargins(b.padding + QMargins(bw, bw, bw, bw));
    if (QObject *existing = w->findChild<QObject *>(QString::fromLatin1(BackdropPainter::kName), Qt::FindDirectChildrenOnly)) {
        static_cast<BackdropPainter *>(existing)->set(b);
        w->update();
        return;
    }
    w->installEventFilter(new BackdropPainter(b, w));
}

} // namespace vt
