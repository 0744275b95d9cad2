#include "widgets/chip.h"

#include "utils/app_theme.h"
#include "widgets/material_icons.h"

namespace vt {

namespace {
QString rgba(const QColor &c) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}
} // namespace

Chip::Chip(const QString &text, const QString &icon, QWidget *parent)
    : QPushButton(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")), parent) {
    setCursor(Qt::PointingHandCursor);
    if (!icon.isEmpty()) {
        setIcon(icons::icon(icon, m_c.text, 16));
        setIconSize(QSize(16, 16));
    }
    setProperty("vtIcon", icon);
    restyle();
}

Chip &Chip::colors(const ChipColors &c) {
    m_c = c;
    const QString icon = property("vtIcon").toString();
    if (!icon.isEmpty()) setIcon(icons::icon(icon, c.text, 16));
    restyle();
    return *this;
}

Chip &Chip::textSize(int px, int weight) {
    m_px = px;
    m_weight = weight;
    restyle();
    return *this;
}

Chip &Chip::radius(int r) {
    m_radius = r;
    restyle();
    return *this;
}

Chip &Chip::padding(int v, int h) {
    m_pv = v;
    m_ph = h;
    restyle();
    return *this;
}

void Chip::restyle() {
    // Qt draws no rounding at all when the radius exceeds half the height.
    const int r = std::min(m_radius, (qRound(m_px * 1.35) + 2 * m_pv) / 2);
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: %4px;"
                                 " padding: %5px %6px; font-size: %7px; font-weight: %8; }"
                                 "QPushButton:hover { border-color: %9; }"
                                 "QPushButton:checked { background: %10; color: %11; border: 1.5px solid %12;"
                                 " font-weight: 700; }")
                      .arg(rgba(m_c.fill), rgba(m_c.text), rgba(m_c.border))
                      .arg(r)
                      .arg(m_pv)
                      .arg(m_ph)
                      .arg(m_px)
                      .arg(m_weight)
                      .arg(rgba(m_c.selectedBorder), rgba(m_c.selectedFill), rgba(m_c.selectedText),
                           rgba(m_c.selectedBorder)));
}

} // namespace vt
