#pragma once
#include "utils/app_theme.h"

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QWidget>
#include <functional>

// Modal surfaces drawn inside the window (never separate top-level windows):
// centred dialogs, sheets from the bottom edge and the side drawer. A scrim
// covers the window; a click on it (or Escape) closes the surface when it is
// dismissible.
namespace vt {

class Card;

class ModalOverlay : public QWidget {
    Q_OBJECT
public:
    enum class Placement { Center, Bottom, Left };

    // Geometry of the content for a window size.
    using Layout = std::function<QRect(QSize window, QSize contentHint)>;

    static ModalOverlay *open(QWidget *anchor, QWidget *content, Placement placement, Layout layout = {},
                              bool dismissible = true);
    // The overlay that holds `inside`, or null.
    static ModalOverlay *of(const QWidget *inside);
    // Closes the overlay that holds `inside`; false when there is none.
    static bool closeFor(const QWidget *inside);
    // Every open overlay of a window, newest last.
    static QList<ModalOverlay *> openIn(const QWidget *window);

    QWidget *content() const { return m_content; }
    QWidget *anchor() const { return m_anchor; }
    Placement placement() const { return m_placement; }
    void setScrim(QColor c) { m_scrim = c; update(); }

public slots:
    void dismiss();

signals:
    void closed();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    ModalOverlay(QWidget *window, QWidget *anchor, QWidget *content, Placement placement, Layout layout,
                 bool dismissible);
    void relayout();
    QPointer<QWidget> m_anchor;
    QWidget *m_content;
    Placement m_placement;
    Layout m_layout;
    bool m_dismissible;
    bool m_closing = false;
    QColor m_scrim = AppTheme::color(AppTheme::scrim);
};

// A dialog of a given size rule, centred.
ModalOverlay *showDialog(QWidget *anchor, QWidget *content, ModalOverlay::Layout layout = {});
// The size rule of most dialogs: centred, at most maxWidth wide, as high as
// the content asks but at least minHeight (both within the window's margin).
ModalOverlay::Layout centredDialog(int maxWidth, int minHeight);
// The card the program's dialogs sit on: a pale ground with a gold rim.
Card *dialogCard(const QString &objectName = {});
// A sheet from the bottom, at most maxHeightFraction of the window high, with curved top corners.
// The grab bar on a sheet's top edge.
QFrame *sheetHandle(QRgb color = AppTheme::textFaint, int height = 5, QWidget *parent = nullptr);

ModalOverlay *showBottomSheet(QWidget *anchor, QWidget *content, double maxHeightFraction = 0.9,
                              int maxWidth = 720);

} // namespace vt
