#pragma once
#include "utils/app_theme.h"

#include <QColor>
#include <QPushButton>

// A small rounded pill: a tag, a filter choice or a suggestion. Checkable chips
// show their selected colours while checked. A leading emoji ("💼 Career")
// is drawn as the chip's picture in the colour emoji face, the rest as its text.
namespace vt {

struct ChipColors {
    QColor fill = AppTheme::color(AppTheme::onPrimary);
    QColor text = AppTheme::color(AppTheme::maroon);
    QColor border = AppTheme::color(AppTheme::chipBorder);
    QColor selectedFill = AppTheme::color(AppTheme::maroon);
    QColor selectedText = AppTheme::color(AppTheme::gold);
    QColor selectedBorder = AppTheme::color(AppTheme::gold);
};

class Chip : public QPushButton {
    Q_OBJECT
public:
    // `icon` is a Material icon name or empty; the text is shown as given.
    explicit Chip(const QString &text, const QString &icon = {}, QWidget *parent = nullptr);
    Chip &colors(const ChipColors &c);
    Chip &textSize(int px, int weight = 600);
    Chip &radius(int r);
    Chip &padding(int vertical, int horizontal);
    // Shows another text (a render in place, a new language); an ampersand stays an ampersand.
    void setLabel(const QString &text);

    // A leading emoji (with its colour presentation selector) and the rest of the text.
    static std::pair<QString, QString> splitLeadingEmoji(const QString &text);
    QString emoji() const { return m_emoji; }

private:
    void restyle();
    ChipColors m_c;
    QString m_emoji;
    int m_px = 12, m_weight = 600, m_radius = 999, m_pv = 6, m_ph = 12;
};

} // namespace vt
