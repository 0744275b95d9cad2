#pragma once
#include <QColor>
#include <QPushButton>

// A small rounded pill: a tag, a filter choice or a suggestion. Checkable chips
// show their selected colours while checked.
namespace vt {

struct ChipColors {
    QColor fill = QColor(0xFF, 0xFF, 0xFF);
    QColor text = QColor(0x38, 0x00, 0x05);
    QColor border = QColor(0xE5, 0xDD, 0xD0);
    QColor selectedFill = QColor(0x38, 0x00, 0x05);
    QColor selectedText = QColor(0xFF, 0xD5, 0x4F);
    QColor selectedBorder = QColor(0xFF, 0xD5, 0x4F);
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

private:
    void restyle();
    ChipColors m_c;
    int m_px = 12, m_weight = 600, m_radius = 999, m_pv = 6, m_ph = 12;
};

} // namespace vt
