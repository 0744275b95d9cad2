#include "widgets/scroll_page.h"

#include "utils/app_theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vt {

ScrollPage::ScrollPage(const Look &look, QWidget *parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (look.background)
        setStyleSheet(QStringLiteral("QScrollArea { background: %1; }").arg(AppTheme::css(look.background)));
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("scrollPageHolder"));
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(look.margins);
    row->setSpacing(0);
    m_columnWidget = new QWidget;
    m_columnWidget->setObjectName(QStringLiteral("scrollPageColumn"));
    if (look.maxContentWidth > 0) {
        m_columnWidget->setMaximumWidth(look.maxContentWidth);
        // The column takes all the width up to its maximum; only the rest goes to the sides.
        row->addStretch(0);
        row->addWidget(m_columnWidget, 1);
        row->addStretch(0);
    } else {
        row->addWidget(m_columnWidget);
    }
    m_column = new QVBoxLayout(m_columnWidget);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(look.spacing);
    setWidget(holder);
}

} // namespace vt
