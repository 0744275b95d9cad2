/*
 * Covers a window with a child widget that paints a scrim and holds one content widget as a
 * dialog, sheet or drawer. open constructs the overlay, which adopts the content, lays it out and
 * shows it; open then animates the edge placements. An event filter on the window calls relayout
 * at each resize, so the overlay keeps covering it. Closing goes through dismiss, which hides the
 * overlay at once, emits closed and leaves deletion to the event loop. The free functions are
 * ready-made size rules and decorations on top of open.
 */
#include "widgets/bottom_sheet.h"

#include "widgets/card.h"
#include "widgets/ui_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace vt {

// The content is adopted before relayout because its geometry is relative to the overlay. Focus is
// taken last, once the overlay is visible, so that Escape arrives here.
ModalOverlay::ModalOverlay(QWidget *window, QWidget *anchor, QWidget *content, Placement placement,
                           Layout layout, bool dismissible)
    : QWidget(window), m_anchor(anchor), m_content(content), m_placement(placement), m_layout(std::move(layout)),
      m_dismissible(dismissible) {
    setProperty("vtOverlayAnchor", QVariant::fromValue<QObject *>(anchor));
    setAttribute(Qt::WA_StyledBackground, false);
    setFocusPolicy(Qt::StrongFocus);
    content->setParent(this);
    window->installEventFilter(this);
    relayout();
    show();
    raise();
    content->show();
    setFocus();
}

// The anchor must not be null: its window becomes the overlay's parent, and so its owner. Content
// passes into the overlay's ownership.
ModalOverlay *ModalOverlay::open(QWidget *anchor, QWidget *content, Placement placement, Layout layout,
                                 bool dismissible) {
    QWidget *window = anchor->window();
    auto *o = new ModalOverlay(window, anchor, content, placement, std::move(layout), dismissible);
    if (placement != Placement::Center) {
        // Slide in from the edge.
        const QRect end = content->geometry();
        // The constructor has already laid the content out, so its geometry is the end position. A
        // sheet starts with its top at the overlay's lower edge, a drawer 300 wide with its left
        // edge at -300.
        QRect start = end;
        if (placement == Placement::Bottom) start.moveTop(o->height());
        else start.moveLeft(-end.width());
        // The overlay is the animation's parent: the animation dies with it, and relayout can find
        // it among the direct children.
        auto *anim = new QPropertyAnimation(content, "geometry", o);
        anim->setDuration(200);
        anim->setStartValue(start);
        anim->setEndValue(end);
        anim->setEasingCurve(QEasingCurve::OutCubic);
        anim->start(QAbstractAnimation::DeleteWhenStopped);
    }
    return o;
}

// The search begins with the widget itself, so an overlay finds itself; with nested overlays the
// innermost one wins.
ModalOverlay *ModalOverlay::of(const QWidget *inside) {
    for (const QWidget *w = inside; w; w = w->parentWidget()) {
        if (auto *o = qobject_cast<ModalOverlay *>(const_cast<QWidget *>(w))) return o;
    }
    return nullptr;
}

bool ModalOverlay::closeFor(const QWidget *inside) {
    if (auto *o = of(inside)) {
        o->dismiss();
        return true;
    }
    return false;
}

QList<ModalOverlay *> ModalOverlay::openIn(const QWidget *window) {
    QList<ModalOverlay *> list;
    if (!window) return list;
    for (QObject *c : window->children()) {
        // A dismissed overlay stays a child of the window until its deferred deletion, so
        // m_closing is what keeps it off the list.
        if (auto *o = qobject_cast<ModalOverlay *>(c); o && !o->m_closing) list << o;
    }
    return list;
}

// m_closing makes repeated calls harmless and closed a one-time signal. deleteLater lets an event
// handler or slot of the overlay that called dismiss still return, and listeners to closed can
// still reach the content.
void ModalOverlay::dismiss() {
    if (m_closing) return;
    m_closing = true;
    if (parentWidget()) parentWidget()->removeEventFilter(this);
    hide();
    emit closed();
    deleteLater();
}

void ModalOverlay::relayout() {
    if (!parentWidget()) return;
    setGeometry(parentWidget()->rect());
    const QSize win = size();
    // A caller's layout overrides the rules for all placements. Otherwise a drawer is 304 wide but
    // leaves 56 px of the window free (284 in a window 340 wide), a sheet takes up to 90% of the
    // height, and a dialog keeps 16 px on each side.
    const auto place = [&](QSize hint) {
        if (m_layout) return m_layout(win, hint);
        if (m_placement == Placement::Left) return QRect(0, 0, std::min(304, win.width() - 56), win.height());
        if (m_placement == Placement::Bottom) {
            const int w = std::min(win.width(), 720);
            const int h = std::min(hint.height(), int(win.height() * 0.9));
            return QRect((win.width() - w) / 2, win.height() - h, w, h);
        }
        const int w = std::min(hint.width(), win.width() - 32);
        const int h = std::min(hint.height(), win.height() - 32);
        return QRect((win.width() - w) / 2, (win.height() - h) / 2, w, h);
    };
    QSize hint = m_content->sizeHint();
    QRect r = place(hint);
    // The hint's height is for the hint's width: wrapped texts may need more
    // at the width the content is given.
    if (m_content->hasHeightForWidth() && r.width() > 0 && r.width() != hint.width()) {
        // The height is only ever raised. With a hint of 500 x 100 placed 300 wide, text that
        // needs 160 at that width makes the hint 500 x 160, and the rule runs again so that its
        // limits still hold.
        if (const int need = m_content->heightForWidth(r.width()); need > hint.height()) {
            hint.setHeight(need);
            r = place(hint);
        }
    }
    m_content->setGeometry(r);
    // A slide-in still running would otherwise carry the content back to
    // where it was laid out before the window changed size.
    for (auto *a : findChildren<QPropertyAnimation *>(Qt::FindDirectChildrenOnly))
        if (a->targetObject() == m_content && a->propertyName() == "geometry") a->setEndValue(r);
}

bool ModalOverlay::eventFilter(QObject *o, QEvent *e) {
    // Only watches: the event is passed on, so the window still handles its own resize.
    if (o == parentWidget() && e->type() == QEvent::Resize) relayout();
    return QWidget::eventFilter(o, e);
}

void ModalOverlay::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), m_scrim);
}

void ModalOverlay::mousePressEvent(QMouseEvent *e) {
    // A press outside the content closes a dismissible overlay. Any other press that arrives here
    // is accepted, which stops it from travelling up to the window behind.
    if (!m_content->geometry().contains(e->position().toPoint()) && m_dismissible) {
        dismiss();
        return;
    }
    e->accept();
}

void ModalOverlay::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape && m_dismissible) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(e);
}

ModalOverlay *showDialog(QWidget *anchor, QWidget *content, ModalOverlay::Layout layout) {
    return ModalOverlay::open(anchor, content, ModalOverlay::Placement::Center, std::move(layout));
}

// For centredDialog(480, 200), a hint 150 high in a 400 x 600 window gives 368 x 200 at (16, 200).
// The window's limit is applied last, so it beats minHeight in a very low window.
ModalOverlay::Layout centredDialog(int maxWidth, int minHeight) {
    return [maxWidth, minHeight](QSize win, QSize hint) {
        const int w = std::min(maxWidth, win.width() - 32);
        const int h = std::min(std::max(hint.height(), minHeight), win.height() - 32);
        return QRect((win.width() - w) / 2, (win.height() - h) / 2, w, h);
    };
}

Card *dialogCard(const QString &objectName) {
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::goldDeep), 1.2).radius(18);
    if (!objectName.isEmpty())
        card->setObjectName(objectName);
    return card;
}

// With the default limits, a hint 900 high in a 1000 x 800 window gives a sheet of 720 x 720 at
// (140, 80), flush with the bottom edge.
ModalOverlay *showBottomSheet(QWidget *anchor, QWidget *content, double maxHeightFraction, int maxWidth) {
    return ModalOverlay::open(anchor, content, ModalOverlay::Placement::Bottom,
                              [maxHeightFraction, maxWidth](QSize win, QSize hint) {
                                  const int w = std::min(win.width(), maxWidth);
                                  const int h = std::min(hint.height(), int(win.height() * maxHeightFraction));
                                  return QRect((win.width() - w) / 2, win.height() - h, w, h);
                              });
}

QFrame *sheetHandle(QRgb color, int height, QWidget *parent)
{
    auto *handle = new QFrame(parent);
    handle->setFixedSize(44, height);
    ui::setBox(handle, {.fill = color, .radius = 2});
    return handle;
}

} // namespace vt
