#pragma once
#include <QMargins>
#include <QRgb>
#include <QScrollArea>

class QHBoxLayout;
class QVBoxLayout;

// A vertically scrolling page: a frameless scroll area whose content is one
// column, optionally held to a maximum width and centred when the window is
// wider (desktop sizes). Pages add their sections to contentLayout().
namespace vt {

// Puts `column` in `row` at most `maxWidth` wide, centred: the column takes
// all the width up to its maximum and only the rest goes to the sides.
void addCentred(QHBoxLayout *row, QWidget *column, int maxWidth);
// A widget holding `column` so (a card in a wider pane).
QWidget *centred(QWidget *column, int maxWidth);

// A strip that scrolls sideways (chips, pills, cards): frameless and
// see-through, `height` tall, or the content's own height plus `extra` when
// `height` is 0. The strip takes `content`.
QScrollArea *sideStrip(QWidget *content, int height = 0, int extra = 0, QWidget *parent = nullptr);

// The same strip with its row already inside, for items made straight in the
// row (moving a filled row into a strip restyles every item again); call
// fitSideStrip once the row is filled.
struct SideStripRow {
    QScrollArea *strip;
    QWidget *holder;
    QHBoxLayout *row;
};
SideStripRow sideStripRow(int spacing, QWidget *parent);
void fitSideStrip(QScrollArea *strip, int extra = 0);

class ScrollPage : public QScrollArea {
    Q_OBJECT
public:
    struct Look {
        QMargins margins = {0, 0, 0, 0};
        int maxContentWidth = 0; // 0: the column takes the whole width
        int spacing = 0;
        QRgb background = 0;     // 0: transparent, the page behind shows
    };
    explicit ScrollPage(const Look &look, QWidget *parent = nullptr);
    explicit ScrollPage(QWidget *parent = nullptr) : ScrollPage(Look{}, parent) {}

    QVBoxLayout *contentLayout() const { return m_column; }
    QWidget *contentWidget() const { return m_columnWidget; }

private:
    QWidget *m_columnWidget;
    QVBoxLayout *m_column;
};

} // namespace vt
