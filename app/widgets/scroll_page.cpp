/*
 * Builds the scrolling frames that pages put their content in: a vertical page with one column,
 * and strips that scroll sideways. A strip has a fixed height, taken from its content or set by
 * the caller, so content added later needs fitSideStrip().
 */
#include "widgets/layout_util.h"
#include "widgets/scroll_page.h"

#include "utils/app_theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vt {

void addCentred(QHBoxLayout *row, QWidget *column, int maxWidth) {
    column->setMaximumWidth(maxWidth);
    // In a row 1000 wide, a column held to 700 leaves 150 on each side. The side stretches have
    // factor 0 and the column 1, so they get nothing until it reaches its maximum.
    row->addStretch(0);
    row->addWidget(column, 1);
    row->addStretch(0);
}

QWidget *centred(QWidget *column, int maxWidth) {
    auto [w, row] = bareRow();
    addCentred(row, column, maxWidth);
    return w;
}

namespace {
QScrollArea *bareStrip(QWidget *parent) {
    auto *strip = new QScrollArea(parent);
    strip->setFrameShape(QFrame::NoFrame);
    strip->setWidgetResizable(true);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return strip;
}
} // namespace

QScrollArea *sideStrip(QWidget *content, int height, int extra, QWidget *parent) {
    QScrollArea *strip = bareStrip(parent);
    strip->setWidget(content);
    // The content is measured once, here: 36 high with an extra of 8 makes a strip of 44.
    strip->setFixedHeight(height > 0 ? height : content->sizeHint().height() + extra);
    return strip;
}

SideStripRow sideStripRow(int spacing, QWidget *parent) {
    QScrollArea *strip = bareStrip(parent);
    auto *holder = new QWidget;
    // The scroll area now owns the holder. No height is set yet, because the row is still empty.
    strip->setWidget(holder);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return {strip, holder, row};
}

// Works from the content's current size hint each time, so repeated calls do not add up `extra`. A
// strip without content keeps its height.
void fitSideStrip(QScrollArea *strip, int extra) {
    if (QWidget *content = strip->widget())
        strip->setFixedHeight(content->sizeHint().height() + extra);
}

ScrollPage::ScrollPage(const Look &look, QWidget *parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's own ground only: the strips and lists inside it keep the application's transparent one.
    if (look.background) {
        // Set before the style sheet, whose selector reads it; a property changed later would not
        // restyle the page by itself.
        setProperty("pageGround", true);
        setStyleSheet(QStringLiteral("QScrollArea[pageGround=\"true\"] { background: %1; }").arg(AppTheme::css(look.background)));
    }
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("scrollPageHolder"));
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(look.margins);
    row->setSpacing(0);
    m_columnWidget = new QWidget;
    m_columnWidget->setObjectName(QStringLiteral("scrollPageColumn"));
    if (look.maxContentWidth > 0) {
        addCentred(row, m_columnWidget, look.maxContentWidth);
    } else {
        row->addWidget(m_columnWidget);
    }
    m_column = new QVBoxLayout(m_columnWidget);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(look.spacing);
    // Comes last because a scroll area expects the widget's layout to be in place when it takes
    // the widget.
    setWidget(holder);
}

} // namespace vt
