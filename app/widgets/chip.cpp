#include "widgets/chip.h"

#include "utils/app_theme.h"
#include "widgets/material_icons.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

namespace vt {

namespace {
QString rgba(const QColor &c) { return AppTheme::css(c.rgba()); }

bool isEmojiCodePoint(char32_t c) {
    return c >= 0x1F000 || (c >= 0x2190 && c <= 0x2BFF) || c == 0x00A9 || c == 0x00AE;
}

// An emoji picture at a size: always the colour emoji face, whatever the
// character's default presentation, so every chip shows the same kind.
// Square, one text line high: the chip grows no taller than its text.
int emojiSide(int textPx) { return QFontMetrics(AppTheme::font(textPx)).height(); }

QIcon emojiIcon(const QString &emoji, int textPx, qreal dpr) {
    // Colour glyphs are costly to draw and pages rebuild often.
    static QHash<QString, QIcon> drawn;
    const int side = emojiSide(textPx);
    const QString key = QStringLiteral("%1|%2|%3").arg(emoji).arg(side).arg(dpr);
    if (auto it = drawn.constFind(key); it != drawn.constEnd()) return *it;
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(side - 2);
    QPixmap pm(QSize(side, side) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(f);
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, emoji);
    p.end();
    return *drawn.insert(key, QIcon(pm));
}
} // namespace

std::pair<QString, QString> Chip::splitLeadingEmoji(const QString &text) {
    const int space = text.indexOf(QLatin1Char(' '));
    if (space <= 0) return {QString(), text};
    const QList<uint> first = text.left(space).toUcs4();
    if (first.isEmpty() || !isEmojiCodePoint(first.first())) return {QString(), text};
    // The emoji with its presentation selector: the colour form.
    QString emoji = text.left(space);
    if (first.size() == 1 && first.first() < 0x1F000) emoji += QChar(0xFE0F);
    return {emoji, text.mid(space + 1)};
}

Chip::Chip(const QString &text, const QString &icon, QWidget *parent) : QPushButton(parent) {
    setCursor(Qt::PointingHandCursor);
    // A leading emoji becomes the chip's picture: the label text then stands
    // on the same baseline in every chip.
    const auto [emoji, label] = splitLeadingEmoji(text);
    setText(QString(label).replace(QLatin1Char('&'), QStringLiteral("&&")));
    m_emoji = emoji;
    if (!icon.isEmpty()) {
        setIcon(icons::icon(icon, m_c.text, m_c.selectedText, 16));
        setIconSize(QSize(16, 16));
    } else if (!emoji.isEmpty()) {
        setIcon(emojiIcon(emoji, m_px, devicePixelRatioF()));
        setIconSize(QSize(emojiSide(m_px), emojiSide(m_px)));
    }
    setProperty("vtIcon", icon);
    restyle();
}

Chip &Chip::colors(const ChipColors &c) {
    m_c = c;
    const QString icon = property("vtIcon").toString();
    // A checked chip shows its icon in the selected text's colour, not on a fill of its own colour.
    if (!icon.isEmpty()) setIcon(icons::icon(icon, c.text, c.selectedText, 16));
    restyle();
    return *this;
}

void Chip::setLabel(const QString &text) {
    const QString shown = QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (shown != this->text()) setText(shown);
}

Chip &Chip::textSize(int px, int weight) {
    m_px = px;
    m_weight = weight;
    if (!m_emoji.isEmpty() && property("vtIcon").toString().isEmpty()) {
        setIcon(emojiIcon(m_emoji, px, devicePixelRatioF()));
        setIconSize(QSize(emojiSide(px), emojiSide(px)));
    }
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
